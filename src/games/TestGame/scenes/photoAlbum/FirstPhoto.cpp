/*
 * Shows one saved photo small on its page, enlarges it for drawing, and keeps the drawing as JSON
 * records of dots and segments beside the picture. The constructor reads the records, show()
 * builds the small view from them, and zoomIn() lays a Canvas over the photo. close() adds the new
 * strokes to the records, takes the notes picture, saves, shrinks the photo and then calls the
 * owner back. group_ tells whether the photo is on display and large_ whether it takes strokes,
 * and most methods test one or both first. Once removed_ is set nothing is shown or written again,
 * so deleted files do not come back.
 */
#include "games/TestGame/scenes/photoAlbum/FirstPhoto.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Tandril/Callbacks.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using platform::TouchPhase;

// Limits for the brush size the slider can set. The constructor starts in the middle of the scale,
// at 30 / 2 = 15.
constexpr double minSize = 2, maxSize = 30;
const platform::Color black = platform::Color::bytes(0, 0, 0), blue = platform::Color::bytes(25, 73, 162),
                      red = platform::Color::bytes(196, 16, 16);
constexpr double screenWidth = platform::Screen::contentWidth, screenHeight = platform::Screen::contentHeight;

// Turns a colour's 0 to 1 channels into the 0 to 255 numbers that drawRecords() hands to
// Color::bytes. Channels out of range are clamped first, and 0.5 becomes 127.5, which rounds to
// 128.
json colourOf(const platform::Color& c) {
  const auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return json::array({byte(c.r), byte(c.g), byte(c.b)});
}

// A list of stroke records of the right shape, from a file that may be missing.
json readRecords(const fs::path& file, std::initializer_list<const char*> keys) {
  // A missing file, broken JSON or a top level that is not a list gives an empty array, so a photo
  // without a drawing needs no special case.
  json out = json::array();
  const auto text = platform::readFile(file);
  if (!text) return out;
  // With exceptions turned off, a parse error yields a discarded value, which the is_array() test
  // below turns away.
  const json list = json::parse(*text, nullptr, false);
  if (!list.is_array()) return out;
  for (const json& r : list) {
    // drawRecords() reads these keys with get<double>(), which throws on a wrong type, so a
    // malformed record is dropped here while its neighbours are kept. The time is not required.
    const bool ok =
        r.is_object() &&
        std::ranges::all_of(keys, [&](const char* k) { return r.contains(k) && r[k].is_number(); }) &&
        r.contains("colour") && r["colour"].is_array() && r["colour"].size() == 3 &&
        std::ranges::all_of(r["colour"], [](const json& v) { return v.is_number(); });
    if (ok) out.push_back(r);
  }
  return out;
}

// A record without a time counts as 0 and so sorts ahead of those with positive times.
double timeOf(const json& r) { return r.value("time", 0.0); }

}  // namespace

// Finds the module by its folder; an unknown folder falls back to the first entry, so the caller
// always gets a valid reference.
const FirstPhoto::Module& FirstPhoto::module(std::string_view folder) {
  const auto it = std::ranges::find_if(modules, [&](const Module& m) { return folder == m.folder; });
  return it == modules.end() ? modules[0] : *it;
}

// The stroke records are loaded at once, but no picture is opened until show() or enableForPIP().
FirstPhoto::FirstPhoto(tandril::Tandril& tandril, Record record, std::function<void()> shrunk,
                       const Module& module)
    : tandril_(tandril), module_(module), record_(std::move(record)), shrunk_(std::move(shrunk)) {
  lines_ =
      readRecords(documents("photoLines-" + record_.filename + ".dat"), {"x1", "y1", "x2", "y2", "size"});
  points_ = readRecords(documents("photoPoints-" + record_.filename + ".dat"), {"x", "y", "radius"});
  brush_ = {maxSize / 2, red};
}

// Destroying a photo that was not removed also writes its two record files, because cleanUp() goes
// through hide().
FirstPhoto::~FirstPhoto() { cleanUp(); }

tandril::Callbacks& FirstPhoto::cb() const { return tandril_.callbacks(); }

fs::path FirstPhoto::documents(const std::string& name) const {
  return tandril_.services().directories.path(name, platform::Directory::Documents);
}

fs::path FirstPhoto::resource(const std::string& name) const { return tandril_.gameFile(name); }
fs::path FirstPhoto::image(const std::string& name) const { return resource(module_.images + name); }
fs::path FirstPhoto::buttonImage(const std::string& name) const { return resource(module_.buttons + name); }

// Gives a file name relative to the documents directory, not a full path. The picture with the
// drawing wins if it exists; a failed check counts as absent, since the error code overload does
// not throw.
std::string FirstPhoto::thumbnailPath() const {
  const std::string notes = record_.filename + "-notes." + record_.extension;
  std::error_code error;
  return fs::is_regular_file(documents(notes), error) ? notes : record_.filename + "." + record_.extension;
}

// The camera tutorial: in play it has ended, but its stages stay as they were made.
bool FirstPhoto::tutorialRuns() const { return cb().Game_GetFlag("ep1_CameraTutorial_Active").truthy(); }
// Compares the stage alone, whether or not the tutorial is running, so callers that care must ask
// tutorialRuns() as well.
bool FirstPhoto::tutorialAt(int stage) const {
  return cb().Game_GetFlag("ep1_CameraTutorialStage").asNumber(10) == stage;
}
// Hints are switched through their alpha and stay in the HUD. Either name may be null, and a hint
// the HUD does not find is skipped, but the stage is set regardless.
void FirstPhoto::setStage(int stage, const char* hide, const char* show) {
  cb().Game_SetFlag("ep1_CameraTutorialStage", stage);
  if (tandril::SceneElement* e = hide ? cb().HUD_GetElement(hide) : nullptr) e->alpha = 0;
  if (tandril::SceneElement* e = show ? cb().HUD_GetElement(show) : nullptr) e->alpha = 1;
}

// Showing it small -----------------------------------------------------------------

void FirstPhoto::show(platform::Group& parent, platform::Point centre, double scale) {
  // Calling this on a photo already on display, or on a removed one, does nothing.
  if (group_ || removed_) return;
  auto& display = tandril_.engine().display();
  const fs::path file = documents(record_.filename + "." + record_.extension);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return;
  auto picture = display.newImage(file, photoWidth, photoHeight);
  // The group is made only after the picture has loaded, so a non-null group_ means there is a
  // photo to see.
  if (!picture->loaded()) {
    picture->removeSelf();
    return;
  }
  group_ = display.newGroup(&parent);
  // The backing and the picture must stay the group's first two children, in this order:
  // deleteNotes() strips whatever comes after the second.
  auto backing = display.newRect(photoWidth, photoHeight, group_.get());
  backing->setFillColor(black);
  backing->x = photoWidth / 2;
  backing->y = photoHeight / 2;
  group_->insert(picture);
  picture->x = photoWidth / 2;
  picture->y = photoHeight / 2;
  drawRecords();

  // With its anchor at 0 the group is placed by its top left corner, so group_->x and y are the
  // photo's origin. The touch conversion in zoomIn() depends on that.
  group_->anchorX = group_->anchorY = 0;
  group_->xScale = group_->yScale = scale;
  group_->x = centre.x - photoWidth * scale / 2;
  group_->y = centre.y - photoHeight * scale / 2;
  restPlace_ = {group_->x, group_->y};
  restScale_ = scale;

  // The frame belongs to the parent, not to the photo's group, so it needs its own tween and stays
  // out of the group that captureNotes() photographs.
  frame_ = display.newImage(image("mainPhotoOverlayFull.png"), 482, 361, &parent);
  frameRestX_ = scale * 1.02;
  frameRestY_ = scale * 0.92;
  frame_->xScale = frameRestX_;
  frame_->yScale = frameRestY_;
  // The frame is placed by its centre: its corner lies 3 units outside the photo's, and half its
  // scaled width is added to that.
  frame_->x = group_->x - 3 + 482 * frameRestX_ / 2;
  frame_->y = group_->y - 3 + 361 * frameRestY_ / 2;
  framePlace_ = {frame_->x, frame_->y};
  tapeLeft_ = display.newImage(image("tapeLeft.png"), 49, 48, &parent);
  tapeLeft_->x = 155;
  tapeLeft_->y = 45;
  tapeRight_ = display.newImage(image("tapeRight.png"), 62, 43, &parent);
  tapeRight_->x = 325;
  tapeRight_->y = 45;
  tapesOnTop_ = true;

  tap_ = group_->onTap([this](const platform::TapEvent& e) {
    // While the tutorial runs, a double tap enlarges only at stage 3, and the same tap moves the
    // stage on to 4. The stage is changed after zoomIn(), which would otherwise be refused.
    if (e.numTaps == 2 && !large_) {
      if (!tutorialRuns() || tutorialAt(3)) zoomIn();
      if (tutorialAt(3)) setStage(4, "cameraTutorialStage3", "cameraTutorialStage4");
    }
    return true;
  });
  frameListener_ = tandril_.engine().onFrame([this](const platform::FrameEvent&) {
    raise();
    return false;
  });
}

// All dots first, then all segments, each in the order they were drawn.
void FirstPhoto::drawRecords() {
  // Sorting works on copies, so the stored lists keep their order. The sort is stable, so records
  // with equal times stay as they were added.
  auto& display = tandril_.engine().display();
  const auto byTime = [](const json& list) {
    std::vector<json> out(list.begin(), list.end());
    std::ranges::stable_sort(out, {}, timeOf);
    return out;
  };
  const auto colour = [](const json& c) {
    return platform::Color::bytes(c[0].get<double>(), c[1].get<double>(), c[2].get<double>());
  };
  for (const json& p : byTime(points_)) {
    auto dot = display.newCircle(p["radius"].get<double>(), group_.get());
    dot->setFillColor(colour(p["colour"]));
    dot->x = p["x"].get<double>();
    dot->y = p["y"].get<double>();
  }
  for (const json& l : byTime(lines_)) {
    auto line = display.newLine(
        {{l["x1"].get<double>(), l["y1"].get<double>()}, {l["x2"].get<double>(), l["y2"].get<double>()}},
        group_.get());
    line->setColor(colour(l["colour"]));
    line->setWidth(l["size"].get<double>());
  }
}

// Whatever is brought forward later ends up higher, so the order of these calls is the stacking
// order: photo, frame, tapes, buttons, toolbox, popup, hints, HUD. It runs on each frame while the
// photo is shown.
void FirstPhoto::raise() {
  if (group_) group_->toFront();
  if (frame_) frame_->toFront();
  // In the large view the tapes are not raised, so the photo and frame, raised each frame, cover
  // them.
  if (tapesOnTop_) {
    if (tapeLeft_) tapeLeft_->toFront();
    if (tapeRight_) tapeRight_->toFront();
  }
  if (buttons_) buttons_->toFront();
  if (toolbox_) toolbox_->toFront();
  if (popup_) popup_->toFront();
  if (large_) {
    for (int stage : {4, 5}) {
      if (stage == 5 && !module_.tutorialSteps) continue;
      const std::string hint = "cameraTutorialStage" + std::to_string(stage);
      tandril::SceneElement* e = cb().HUD_GetElement(hint);
      if (tutorialAt(stage) && e && e->getVisual()) e->getVisual()->toFront();
    }
  }
  cb().HUD_ToFront();
  cb().HUD_SendCurrentMessageToFront();
}

void FirstPhoto::hide() {
  // Writes the records as they stand. Strokes still on the canvas are not among them, since
  // close() is where they are added.
  if (!removed_) saveNotes();
  large_ = false;
  removeButtons();
  if (canvas_) canvas_->cleanUp();
  canvas_.reset();
  // The tweens' completion handlers use this object and its group, so they are cancelled before
  // the display objects go.
  tween_.cancel();
  frameTween_.cancel();
  for (auto* p : {&frame_, &tapeLeft_, &tapeRight_}) {
    if (*p) (*p)->removeSelf();
    p->reset();
  }
  if (group_) group_->removeSelf();
  group_.reset();
  tap_.reset();
  frameListener_.reset();
}

// The large view -----------------------------------------------------------------------

void FirstPhoto::zoomIn() {
  // Refuses while a tween is running, so a double tap on a photo that is still shrinking has no
  // effect.
  if (!group_ || large_ || tween_.active()) return;
  makeButtons();
  // Set before the movement starts, so further double taps are ignored and raise() lets go of the
  // tapes at once.
  large_ = true;
  tapesOnTop_ = false;
  const double s = 0.95;
  group_->toFront();
  tween_ = tandril_.transitionTo(
      group_,
      {.x = (screenWidth - photoWidth * s) / 2,
       .y = (screenHeight - photoHeight * s) / 2,
       .xScale = s,
       .yScale = s},
      {.time = 250ms,
       .onComplete =
           [this] {
             tween_ = {};
             if (!group_) return;
             cb().HUD_Hide();
             // The strokes are drawn in the photo's own pixels, inside its group.
             Canvas::Params params;
             // The canvas has the photo's size and centre, so a point on it has the same
             // coordinates as in the saved records.
             params.width = photoWidth;
             params.height = photoHeight;
             params.centre = platform::Point{photoWidth / 2, photoHeight / 2};
             params.transparent = true;
             params.penEnds = false;
             params.zeroSegments = false;
             params.joinsEnds = true;
             params.toDrawing = [this](platform::Point p) -> std::optional<platform::Point> {
               // Shrinking back, the photo takes no more strokes.
               if (!large_) return std::nullopt;
               // Keeps the stroke's width on the screen: a brush of 10 stays 5 from the edges.
               // From 15 upwards the margin is 15, enough for the largest brush, 30, whose half is
               // 15.
               const double margin = brush_.size < 15 ? brush_.size / 2 : 15;
               if (p.x < margin || p.y < margin || p.x > screenWidth - margin ||
                   p.y > screenHeight - margin) {
                 return std::nullopt;
               }
               // Undoes the group's offset and scale. At scale 0.95, a touch 95 units right of the
               // group's left edge is photo pixel 100.
               return platform::Point{(p.x - group_->x) / group_->xScale, (p.y - group_->y) / group_->yScale};
             };
             // The end of a stroke at stage 4 leads to stage 5, the stage at which the exit button
             // works while the tutorial runs.
             params.onTouch = [this](const platform::TouchEvent& e) {
               if ((e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) &&
                   module_.tutorialSteps && tutorialAt(4)) {
                 setStage(5, "cameraTutorialStage4", "cameraTutorialStage5");
               }
             };
             canvas_ = std::make_unique<Canvas>(tandril_, std::move(params));
             // Each enlargement makes a new canvas, so the remembered brush has to be handed to
             // it, after canvas_ is set.
             setBrush(brush_.size, brush_.colour);
             // Inside the group the strokes move and scale with the photo and are part of its
             // screenshot.
             group_->insert(canvas_->getVisual());
           }},
      tandril::Owned::No);
  frameTween_ =
      tandril_.transitionTo(frame_, {.x = screenWidth / 2, .y = screenHeight / 2, .xScale = 1, .yScale = 0.9},
                            {.time = 250ms}, tandril::Owned::No);
}

// An empty argument keeps the present value, so the ink buttons change only the colour and the
// slider only the size. Without a canvas the choice is still remembered in brush_.
void FirstPhoto::setBrush(std::optional<double> size, std::optional<platform::Color> colour) {
  brush_.size = size.value_or(brush_.size);
  if (colour) brush_.colour = *colour;
  if (canvas_) {
    canvas_->setBrushSize(brush_.size);
    canvas_->setBrushColour(brush_.colour);
  }
}

// Runs the action when a touch that began on this button ends, wherever the finger is by then;
// touches that began elsewhere lack its focus and are ignored. The listener holds a raw pointer so
// that it does not own its own button.
platform::Subscription FirstPhoto::press(const platform::DisplayRef& button, std::function<void()> act) {
  platform::Stage& stage = tandril_.engine().stage();
  platform::DisplayObject* raw = button.get();
  return button->onTouch([raw, &stage, act = std::move(act)](const platform::TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
      stage.setFocus(raw->shared_from_this(), e.id);
    } else if ((e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) &&
               stage.focusOf(e.id) == raw) {
      // Focus is given back before the action runs, because the action may remove the button.
      stage.setFocus(nullptr, e.id);
      act();
    }
    return true;
  });
}

void FirstPhoto::makeButtons() {
  removeButtons();
  auto& display = tandril_.engine().display();
  buttons_ = display.newGroup();
  const auto button = [&](const char* name, double x, double y) {
    auto b = display.newImage(buttonImage(name), 54, 51, buttons_.get());
    b->xScale = b->yScale = 0.8;
    b->x = x;
    b->y = y;
    return b;
  };
  // The buttons are 43.2 by 40.8 units. Exit sits floor(21.6) + 3 = 24 from the right edge and
  // floor(20.4) + 3 = 23 from the top, with clear one button width to its left.
  const double w = 54 * 0.8, h = 51 * 0.8;
  auto close = button("exit.png", screenWidth - std::floor(w / 2) - 3, std::floor(h / 2) + 3);
  auto clear = button("clear.png", close->x - w, close->y);
  auto pen = button("pen.png", std::floor(w / 2) + 3, h / 2 + 3);
  // With tutorial steps, exit waits for stage 5 while the tutorial runs. Modules without them can
  // be closed at once, though clearing is still held back until the tutorial is over.
  listening_.push_back(press(close, [this] {
    if (!module_.tutorialSteps || !tutorialRuns() || tutorialAt(5)) this->close();
  }));
  listening_.push_back(press(clear, [this] {
    if (!tutorialRuns()) askToClear();
  }));
  listening_.push_back(press(pen, [this] { toggleToolbox(); }));
  buttons_->alpha = 0;
  tandril_.transitionTo(buttons_, {.alpha = 1}, {.time = 500ms}, tandril::Owned::No);
}

// One popup at a time. A stroke in progress is ended first, so it does not carry on beneath the
// question.
void FirstPhoto::askToClear() {
  if (popup_) return;
  if (canvas_) canvas_->endStrokes();
  popup_ = std::make_shared<FrontEndPopup>(
      tandril_,
      PopupTexts{"Ep1_Generic_ClearPhotoMessage_Title", "Ep1_Generic_ClearPhotoMessage_Message",
                 "Ep1_Generic_Yes", "Ep1_Generic_No"},
      [this] {
        closePopup(tandril_, popup_);
        deleteNotes();
      },
      [this] { closePopup(tandril_, popup_); });
}

// Takes down the popup, buttons and toolbox together and can be called with none of them present.
// The toolbox tween is cancelled first because its completion would set toolboxIn_ again after the
// reset below.
void FirstPhoto::removeButtons() {
  popup_.reset();
  listening_.clear();
  toolboxTween_.cancel();
  for (auto* g : {&buttons_, &toolbox_}) {
    if (*g) (*g)->removeSelf();
    g->reset();
  }
  toolboxIn_ = false;
}

void FirstPhoto::makeToolbox() {
  auto& display = tandril_.engine().display();
  toolbox_ = display.newGroup();
  double y = 0;
  for (const auto& ink :
       {std::pair{"black.png", black}, std::pair{"blue.png", blue}, std::pair{"red.png", red}}) {
    auto b = display.newImage(image(std::string("photoHud/") + ink.first), 60, 60, toolbox_.get());
    b->xScale = b->yScale = 0.7;
    b->y = y;
    y += 60 * 0.7;
    const platform::Color colour = ink.second;
    listening_.push_back(press(b, [this, colour] { setBrush(std::nullopt, colour); }));
  }

  auto track = display.newImage(image("photoHud/sliderBack.png"), 40, 124, toolbox_.get());
  track->xScale = track->yScale = 0.8;
  // Worked through: the inks are 42 apart at 0, 42 and 84, leaving y at 126. The last one ends at
  // 126 - 21 = 105, so a track 99.2 high with a gap of 4 is centred at 158.6.
  track->y = y - 60 * 0.35 + 124 * 0.4 + 4;
  auto runner = display.newImage(image("photoHud/slider.png"), 34, 25, toolbox_.get());
  runner->xScale = runner->yScale = 0.8;
  runner->y = track->y;
  // How far the runner's centre may go from the track's: half the track less half the runner and a
  // border of 3, or 49.6 - 10 - 3 = 36.6 either way.
  const double reach = 124 * 0.4 - 25 * 0.4 - 3;
  const double minY = track->y - reach, maxY = track->y + reach;
  platform::Stage& stage = tandril_.engine().stage();
  platform::Picture* raw = runner.get();
  const auto slide = [this, raw, minY, maxY, &stage](const platform::TouchEvent& e) {
    if (canvas_) canvas_->endStrokes();
    if (e.phase == TouchPhase::Began) stage.setFocus(raw->shared_from_this(), e.id);
    if (e.phase == TouchPhase::Moved && stage.focusOf(e.id) == raw) {
      // The touch is in screen units and the runner in toolbox units, hence the subtraction.
      raw->y = std::clamp(e.y - toolbox_->y, minY, maxY);
      // Higher means thicker: the top gives 30, a quarter of the way up gives floor(7.5) = 7, and
      // the bottom's 0 is raised to 2.
      setBrush(std::clamp(std::floor(maxSize * (maxY - raw->y) / (maxY - minY)), minSize, maxSize),
               std::nullopt);
    }
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) stage.setFocus(nullptr, e.id);
    return true;
  };
  listening_.push_back(runner->onTouch(slide));
  listening_.push_back(track->onTouch([this](const platform::TouchEvent&) {
    if (canvas_) canvas_->endStrokes();
    return true;
  }));
  toolbox_->y = screenHeight / 2 - toolbox_->contentBounds().height() / 3;
  // The children are centred on the toolbox's own x, so moving it left by its full width puts it
  // entirely off the screen, ready to slide in.
  toolbox_->x = -toolbox_->contentBounds().width();
}

// The toolbox is built on first use in each large view. toolboxIn_ changes only when the slide has
// finished, so a press during the slide starts it again in the same direction. Its resting x is
// floor(21.6) + 3 = 24, in line with the pen button.
void FirstPhoto::toggleToolbox() {
  if (canvas_) canvas_->endStrokes();
  if (!toolbox_) makeToolbox();
  const bool in = toolboxIn_;
  const double pen = std::floor(54 * 0.8 / 2) + 3;
  toolboxTween_ = tandril_.transitionTo(toolbox_, {.x = in ? -toolbox_->contentBounds().width() : pen},
                                        {.time = 200ms, .onComplete = [this, in] { toolboxIn_ = !in; }},
                                        tandril::Owned::No);
}

// The photo as it is now, with its drawing, as the notes picture.
void FirstPhoto::captureNotes() {
  if (tandril::SceneElement* hint = cb().HUD_GetElement("cameraTutorialStage5")) hint->alpha = 0;
  // Position and scale are noted before the screenshot and put back afterwards, so the shrinking
  // in close() starts from where the photo was.
  const double x = group_->x, y = group_->y, sx = group_->xScale, sy = group_->yScale;
  const double c = tandril_.services().system.contentScale();
  // Name and suffix together make the file that thumbnailPath() and enableForPIP() look for first.
  cb().Core_TakeScreenshot({.name = record_.filename, .object = group_, .suffix = "-notes", .scale = {c, c}});
  group_->x = x;
  group_->y = y;
  group_->xScale = sx;
  group_->yScale = sy;
}

// The order matters: strokes are collected and the picture taken while the photo is still large
// with its canvas inside, then large_ is cleared so no more strokes are accepted. The files are
// written before the tween, so they are ready when the owner is called.
void FirstPhoto::close() {
  if (!large_ || !group_) return;
  if (canvas_) {
    // What was drawn becomes part of the photo's own records.
    if (const auto& l = canvas_->getLines()) {
      for (const Canvas::Line& line : *l) {
        // The ends are stored swapped, which draws the same straight segment. The keys must match
        // those the constructor asks readRecords() for, or the record is dropped at the next load.
        lines_.push_back({{"x1", line.data.x2},
                          {"y1", line.data.y2},
                          {"x2", line.data.x1},
                          {"y2", line.data.y1},
                          {"size", line.data.width},
                          {"colour", colourOf(line.data.colour)},
                          {"time", line.data.time}});
      }
    }
    if (const auto& p = canvas_->getPoints()) {
      for (const Canvas::Point& point : *p) {
        points_.push_back({{"x", point.data.x},
                           {"y", point.data.y},
                           {"radius", point.data.radius},
                           {"colour", colourOf(point.data.colour)},
                           {"time", point.data.time}});
      }
    }
  }
  captureNotes();
  removeButtons();
  large_ = false;
  saveNotes();
  const double sx = restScale_;
  tween_ = tandril_.transitionTo(group_, {.x = restPlace_.x, .y = restPlace_.y, .xScale = sx, .yScale = sx},
                                 {.time = 250ms,
                                  .onComplete =
                                      [this] {
                                        tween_ = {};
                                        if (module_.tutorialSteps && tutorialAt(5))
                                          setStage(6, "cameraTutorialStage5", "cameraTutorialStage6");
                                        tapesOnTop_ = true;
                                        cb().HUD_Show();
                                        // The album rebuilds its strip, which may let this photo
                                        // go: nothing of it is touched after the call.
                                        const auto shrunk = shrunk_;
                                        // The local copy keeps the function alive even if the
                                        // photo holding shrunk_ is destroyed during the call.
                                        if (shrunk) shrunk();
                                      }},
                                 tandril::Owned::No);
  frameTween_ = tandril_.transitionTo(
      frame_, {.x = framePlace_.x, .y = framePlace_.y, .xScale = frameRestX_, .yScale = frameRestY_},
      {.time = 250ms}, tandril::Owned::No);
}

// Empty lists are written too. If the lines cannot be written the points are not tried, and either
// failure takes down the HUD's current message.
void FirstPhoto::saveNotes() {
  if (removed_) return;
  if (!platform::writeFileAtomically(documents("photoLines-" + record_.filename + ".dat"), lines_.dump()) ||
      !platform::writeFileAtomically(documents("photoPoints-" + record_.filename + ".dat"), points_.dump())) {
    tandril_.callbacks().HUD_RemoveCurrentMessage();
  }
}

// Clears the drawing but keeps the photo: records in memory, their files, the notes picture and
// the strokes on display. Files that do not exist are passed over through the error code.
void FirstPhoto::deleteNotes() {
  lines_ = json::array();
  points_ = json::array();
  std::error_code error;
  for (const std::string& name :
       {"photoLines-" + record_.filename + ".dat", "photoPoints-" + record_.filename + ".dat",
        record_.filename + "-notes." + record_.extension}) {
    fs::remove(documents(name), error);
  }
  if (canvas_) canvas_->clear();
  if (group_) {
    // Back to the picture alone: the backing and the photo stay, the strokes go.
    while (group_->numChildren() > 2) group_->children().back()->removeSelf();
    // The loop above takes out the canvas's visual as well, so it goes back in as the third child.
    if (canvas_) group_->insert(canvas_->getVisual());
  }
}

void FirstPhoto::remove() {
  // Must come before cleanUp(), whose hide() would otherwise save the records and create the
  // deleted files anew.
  removed_ = true;
  std::error_code error;
  for (const std::string& name :
       {record_.filename + "." + record_.extension, "photoLines-" + record_.filename + ".dat",
        "photoPoints-" + record_.filename + ".dat", record_.filename + "-notes." + record_.extension}) {
    fs::remove(documents(name), error);
  }
  cleanUp();
}

// The floating copy ----------------------------------------------------------------------

void FirstPhoto::enableForPIP(tandril::Scene&) {
  // The floating copy is made only while this object is not showing its small view, and never for
  // a removed photo.
  if (group_ || removed_) return;
  auto& display = tandril_.engine().display();
  platform::GroupRef copy = display.newGroup();
  std::shared_ptr<platform::Picture> picture;
  std::error_code error;
  // Prefers the picture with the drawing and falls back to the plain one if that is missing or
  // does not load.
  for (const std::string& name :
       {record_.filename + "-notes." + record_.extension, record_.filename + "." + record_.extension}) {
    if (!fs::is_regular_file(documents(name), error)) continue;
    auto p = display.newImage(documents(name), photoWidth, photoHeight, copy.get());
    if (p->loaded()) {
      picture = p;
      break;
    }
    p->removeSelf();
  }
  if (!picture) {
    copy->removeSelf();
    return;
  }
  const double s = 0.4;
  picture->xScale = picture->yScale = s;
  // The picture sits 3 units inside the copy's corner, the same offset from the frame as in
  // show().
  picture->x = 3 + photoWidth * s / 2;
  picture->y = 3 + photoHeight * s / 2;
  auto frame = display.newImage(image("mainPhotoOverlayFull.png"), 482, 361, copy.get());
  frame->xScale = s * 1.02;
  frame->yScale = s * 0.92;
  frame->x = 482 * frame->xScale / 2;
  frame->y = 361 * frame->yScale / 2;
  auto close = display.newImage(buttonImage("exit.png"), 54, 51, copy.get());
  close->xScale = close->yScale = 0.5;
  // The icon is 27 wide and centred 6.75 inside the frame's right edge, so a quarter of it hangs
  // over the corner.
  close->x = 482 * frame->xScale - 54 * 0.5 / 4;
  close->y = 51 * 0.5 / 4;
  auto maximise = display.newImage(buttonImage("exit.png"), 54, 51, copy.get());
  maximise->xScale = maximise->yScale = 0.5;
  maximise->rotation = 35;
  maximise->x = close->x - 54 * 0.5;
  maximise->y = close->y;
  maximise->alpha = 0.01;
  listening_.push_back(maximise->onTap([](const platform::TapEvent&) { return true; }));
  // Less the 3 units of border, so the picture itself starts at 270, 20.
  copy->x = 270 - 3;
  copy->y = 20 - 3;
  FloatingPhotos::Hooks hooks;
  if (module_.tutorialSteps) {
    // At stage 7 the hint follows the copy, and its close icon is what the stage waits for.
    hooks.moved = [this](platform::Point by) {
      tandril::SceneElement* hint = cb().HUD_GetElement("cameraTutorialStage7");
      if (!tutorialAt(7) || !hint) return;
      hint->x += by.x;
      hint->y += by.y;
    };
    hooks.closing = [this] {
      if (tutorialAt(7)) setStage(8, "cameraTutorialStage7", "cameraTutorialStage8");
    };
  }
  copy_.add(tandril_, copy, close, std::move(hooks));
}

// hide() alone leaves the floating copy up; this takes it down too. A second call, as when the
// destructor follows remove(), finds the handles already empty.
void FirstPhoto::cleanUp() {
  hide();
  copy_.clear();
}

}  // namespace brimvale
