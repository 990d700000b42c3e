/*
 * Turns touches into segments and dots inside a drawing group, and keeps a record of each in two
 * lists, lines and points. The touch handler remembers the last position of every finger by its
 * id, so several fingers can draw at once without their strokes being joined. Undo and clear work
 * backwards from the records to the display objects. After cleanUp the groups are gone, and
 * touching, drawing and saving do nothing.
 */
#include "games/TestGame/scenes/photoAlbum/Canvas.h"

#include <fmt/core.h>

#include <cmath>

#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using platform::TouchPhase;
// The pen picture is drawn at this size and scaled to the brush.
constexpr double penSize = 30;

// Whether a point lies at least `margin` inside the content area.
bool inside(platform::Point p, double margin) {
  // Points on the border of the inner area count as inside: a margin of 20 admits x from 20 to
  // contentWidth - 20.
  return p.x >= margin && p.x <= platform::Screen::contentWidth - margin && p.y >= margin &&
         p.y <= platform::Screen::contentHeight - margin;
}

// Walks the records from the newest back, removing each, until `steps` stroke
// starts have gone; with fewer starts the whole list goes.
template <class Record>
void takeBack(std::vector<Record>& records, int steps) {
  // For records start, dot, dot, start, dot and one step, the last dot and the second start go and
  // the first three records stay. The start is counted before it is popped, so it goes with its
  // stroke.
  int starts = 0;
  while (!records.empty() && starts < steps) {
    Record& last = records.back();
    if (last.visual) last.visual->removeSelf();
    if (last.isUndoCheckpoint) ++starts;
    records.pop_back();
  }
}

}  // namespace

Canvas::Canvas(tandril::Tandril& tandril, Params params)
    : tandril_(tandril),
      penEnds_(params.penEnds),
      keepOffEdges_(params.keepOffEdges),
      zeroSegments_(params.zeroSegments),
      joinsEnds_(params.joinsEnds),
      toDrawing_(std::move(params.toDrawing)),
      saveExtension_(std::move(params.saveExtension)),
      onTouch_(std::move(params.onTouch)) {
  auto& display = tandril_.engine().display();
  visual_ = display.newGroup();
  const platform::Point centre = params.centre.value_or(
      platform::Point{platform::Screen::contentWidth / 2, platform::Screen::contentHeight / 2});
  // The order of creation is the order of stacking: the background lies lowest, then the drawing,
  // then the overlay.
  back_ = display.newRect(params.width.value_or(platform::Screen::contentWidth),
                          params.height.value_or(platform::Screen::contentHeight), visual_.get());
  back_->x = centre.x;
  back_->y = centre.y;
  // One percent of full opacity, 2.55 of 255.
  if (params.transparent) back_->setFillColor(platform::Color::bytes(255, 255, 255, 255 * 0.01));
  backTouch_ = back_->onTouch([this](const platform::TouchEvent& e) { return touch(e); });
  drawing_ = display.newGroup(visual_.get());
  if (params.overlay) {
    overlay_ =
        display.newImage(params.overlay->path, params.overlay->width, params.overlay->height, visual_.get());
    // The overlay sits at the centre of the content area, even when the params move the background
    // elsewhere.
    overlay_->x = platform::Screen::contentWidth / 2;
    overlay_->y = platform::Screen::contentHeight / 2;
    overlay_->alpha = params.overlay->alpha;
  }
  penImagePath_ = params.penImage.value_or(
      tandril_.services().directories.path("brushImages/pen.png", platform::Directory::Resources));
  setBrushSize(10);
  setBrushColour(platform::Color{0, 0, 0, 1});
}

Canvas::~Canvas() { cleanUp(); }

std::optional<Canvas::Params> Canvas::forModule(std::string_view modulePath) {
  if (modulePath == "scenes.photoAlbumRedux.canvas") return Params{};
  if (modulePath == "scenes.newPhotoAlbum.canvas" || modulePath == "scenes.-photoAlbumX.canvas") {
    return Params{.saveExtension = ".png"};
  }
  return std::nullopt;
}

bool Canvas::touch(const platform::TouchEvent& e) {
  // A touch that arrives after cleanUp is consumed without drawing.
  if (!visual_) return true;
  // The owner hears of every touch in its original coordinates, including those that toDrawing_
  // turns away below.
  if (onTouch_) onTouch_(e);
  platform::Point at{e.x, e.y};
  if (toDrawing_) {
    const auto carried = toDrawing_(at);
    if (!carried) {
      // Forgetting the finger keeps the drawing from joining across the gap: when it comes back,
      // its next move starts at the place where it returns.
      startPositions_.erase(e.id);
      return false;
    }
    at = *carried;
  }
  switch (e.phase) {
    case TouchPhase::Began:
      // The dot and the segment of no length both carry the start mark, which gives each of the
      // two lists its own mark for undo to count.
      drawPoint(at, brushRadius_, brushColour_, true, true);
      if (zeroSegments_) drawLine(at, at, brushWidth_, brushColour_, true);
      startPositions_[e.id] = at;
      break;
    case TouchPhase::Moved: {
      // A finger that came onto the layer from outside starts where it is first seen.
      const platform::Point from = startPositions_.try_emplace(e.id, at).first->second;
      // The segment runs from the finger's last position, and the dot after it has half the brush
      // width as radius, which rounds the joint between two segments.
      drawLine(from, at, brushWidth_, brushColour_, false);
      drawPoint(at, brushRadius_, brushColour_, false, false);
      startPositions_[e.id] = at;
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (const auto last = startPositions_.find(e.id);
          joinsEnds_ && last != startPositions_.end() && last->second != at) {
        drawLine(last->second, at, brushWidth_, brushColour_, false);
      }
      // For a tap without movement this dot falls on the first one and drawPoint drops it.
      drawPoint(at, brushRadius_, brushColour_, true, false);
      startPositions_.erase(e.id);
      break;
  }
  if (overlay_) overlay_->toFront();
  return true;
}

void Canvas::drawPoint(platform::Point at, double radius, platform::Color colour, bool pen,
                       bool startsStroke) {
  if (!drawing_) return;
  // clear() leaves no list at all, so the first dot after it makes a new one. This comes before
  // the edge check, so a dropped dot can leave an empty list, which hasDrawing counts as no
  // drawing.
  if (!points_) points_.emplace();
  // The margin is the dot's diameter, while drawLine asks for twice the line's width: a brush of
  // 10 keeps dots 10 units and segments 20 units from the edge.
  if (keepOffEdges_ && !inside(at, 2 * radius)) return;
  pen = pen && penEnds_;
  // Only the newest record is compared, and exactly; a dot may lie on an older one.
  if (!points_->empty() && points_->back().data.x == at.x && points_->back().data.y == at.y) return;
  auto& display = tandril_.engine().display();
  platform::DisplayRef visual;
  if (pen) {
    auto picture = display.newImage(penImagePath_, penSize, penSize, drawing_.get());
    // A picture that did not load gets no record, so it does not count as something drawn.
    if (!picture->loaded()) {
      picture->removeSelf();
      return;
    }
    // Radius 5 gives a scale of 5 / 15, so the picture of 30 units is drawn 10 wide, the same as a
    // round dot.
    picture->xScale = picture->yScale = radius / (penSize / 2);
    picture->setFillColor(colour);
    visual = picture;
  } else {
    auto circle = display.newCircle(radius, drawing_.get());
    circle->setFillColor(colour);
    visual = circle;
  }
  visual->x = at.x;
  visual->y = at.y;
  points_->push_back({visual, {at.x, at.y, radius, colour, second()}, startsStroke});
}

void Canvas::drawLine(platform::Point from, platform::Point to, double width, platform::Color colour,
                      bool startsStroke) {
  if (!drawing_) return;
  if (!lines_) lines_.emplace();
  // One end too near the edge drops the whole segment; it is not cut short.
  if (keepOffEdges_ && (!inside(from, 2 * width) || !inside(to, 2 * width))) return;
  auto line = tandril_.engine().display().newLine({from, to}, drawing_.get());
  line->setColor(colour);
  line->setWidth(width);
  lines_->push_back({line, {from.x, from.y, to.x, to.y, width, colour, second()}, startsStroke});
}

long long Canvas::second() const {
  return static_cast<long long>(std::floor(tandril_.engine().clock().wallSeconds()));
}

void Canvas::undo(int steps) {
  // Each list is walked by itself and counts its own start marks, so the number of records per
  // stroke may differ between them.
  if (lines_) takeBack(*lines_, steps);
  if (points_) takeBack(*points_, steps);
}

// The fingers' positions are kept: one still down goes on from its last place, unless endStrokes
// is called as well.
void Canvas::clear() {
  if (lines_) {
    for (auto& r : *lines_) r.visual->removeSelf();
  }
  if (points_) {
    for (auto& r : *points_) r.visual->removeSelf();
  }
  lines_.reset();
  points_.reset();
}

void Canvas::setBrushSize(std::optional<double> size) {
  // Without a size the current width stays, or 10 when that is not positive. A given size is taken
  // as it is: 8 makes width 8 and radius 4.
  brushWidth_ = size.value_or(brushWidth_ > 0 ? brushWidth_ : 10);
  brushSize_ = brushWidth_;
  brushRadius_ = brushWidth_ * 0.5;
}

void Canvas::setBrushColour(std::optional<platform::Color> colour) {
  if (colour) brushColour_ = *colour;
}

void Canvas::setBrushColour(double r, double g, double b, double a) {
  brushColour_ = platform::Color::bytes(r, g, b, a);
}

std::optional<std::pair<std::string, std::filesystem::path>> Canvas::save(
    std::optional<std::string> fileName, std::optional<std::filesystem::path> directory,
    const platform::DisplayObject* object) {
  const bool web = tandril_.services().system.platform() == "html5";
  if (!fileName) {
    const auto second = static_cast<long long>(std::floor(tandril_.engine().clock().wallSeconds()));
    // Second 1200 becomes "1200.jpg", or "1200.png" on the web; an extension from the params wins
    // on every platform.
    fileName = fmt::format("{}{}", second, saveExtension_.value_or(web ? ".png" : ".jpg"));
  }
  const auto folder =
      directory.value_or(tandril_.services().directories.root(platform::Directory::Documents));
  // The name is joined to the folder below, so one that is not a plain file name is refused before
  // anything is written.
  if (!photos::isPlainFileName(*fileName)) return std::nullopt;
  // Without an object the whole layer is saved, with its background and overlay, not just the
  // strokes.
  const platform::DisplayObject* what = object ? object : visual_.get();
  if (!what || !tandril_.engine().display().save(*what, folder / *fileName)) return std::nullopt;
  return std::pair{*fileName, folder};
}

void Canvas::cleanUp() {
  // The group doubles as the sign that the layer is alive, which lets the destructor follow an
  // earlier call of the owner's.
  if (!visual_) return;
  clear();
  backTouch_.reset();
  visual_->removeSelf();
  visual_.reset();
  back_.reset();
  drawing_.reset();
  overlay_.reset();
  startPositions_.clear();
}

}  // namespace brimvale
