/*
 * Builds small framed copies of photos, lets a finger drag them and takes them off when their
 * close icon is released. The first add makes the picture, frame and icon for a stored photo, then
 * hands the group to the second, which also takes groups built elsewhere and attaches the touch
 * handling. Live copies sit in copies_, and a removed one waits in retired_ until the next frame,
 * because its own touch handler may still be running. One frame listener, started with the first
 * copy, empties retired_ and brings the copies to the front.
 */
#include "games/TestGame/scenes/photoAlbum/FloatingPhoto.h"

#include <algorithm>
#include <filesystem>

#include "Tandril/Callbacks.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Tandril.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using platform::TouchPhase;

// A photo of 480 by 320 units becomes 192 by 128 on the screen.
constexpr double pictureScale = 0.4;
// The frame picture and where its window lies in it, in its own units.
constexpr double frameWidth = 482, frameHeight = 361;
// The window is 449 wide and 305 high. These edges must be measured again if the frame picture
// changes, or the photo will show beside its frame.
constexpr double windowLeft = 16, windowTop = 26, windowRight = 465, windowBottom = 331;
constexpr double closeWidth = 54, closeHeight = 51, closeScale = 0.7;

}  // namespace

// The work that can fail comes before any display object is made, so a false return leaves nothing
// on the stage to take away.
bool FloatingPhotos::add(tandril::Tandril& tandril, const photos::PhotoRecord& photo, const Look& look) {
  tandril::GameInterface* game = tandril.getCurrentGame();
  if (!game || !photos::isPlainFileName(photo.fileName)) return false;
  auto& display = tandril.engine().display();
  const auto& dirs = tandril.services().directories;

  // The picture is read into memory now, so that the copy keeps it as it is.
  std::shared_ptr<platform::Bitmap> pixels;
  // The notes picture is tried before the main one. A file that exists but does not load is passed
  // over too, so a damaged notes picture still gives a copy of the plain photo.
  for (const char* kind : {"notes", "main"}) {
    if (!look.notes && std::string_view(kind) == "notes") continue;
    const auto file = dirs.path(photo.path(kind), platform::Directory::Documents);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (auto loaded = platform::Bitmap::load(file)) {
      pixels = std::move(loaded);
      break;
    }
  }
  if (!pixels) return false;

  platform::GroupRef groupRef = display.newGroup();
  platform::Group& group = *groupRef;
  // The photo at the size the album shows a plain photo, 480 by 320 units, scaled down.
  auto picture = display.newImage(pixels, 480, 320, &group);
  picture->xScale = picture->yScale = pictureScale;
  const double w = 480 * pictureScale, h = 320 * pictureScale;
  picture->x = w / 2;
  picture->y = h / 2;
  if (look.overlay) {
    const platform::GroupRef over = display.newGroup(&group);
    over->xScale = over->yScale = pictureScale;
    // The overlay draws in the photo's own units, and the clip keeps strokes that run past the
    // picture's edge off the frame.
    over->setClip(platform::Box{0, 0, 480, 320});
    look.overlay(*over);
  }

  // The frame is laid so that its window lies on the picture.
  const double sx = w / (windowRight - windowLeft), sy = h / (windowBottom - windowTop);
  const auto framePath =
      dirs.path(game->getDataDirectory() + "/scenes/photoAlbumRedux/images/mainPhotoOverlayFull.png",
                platform::Directory::Resources);
  auto frame = display.newImage(framePath, frameWidth, frameHeight, &group);
  frame->xScale = sx;
  frame->yScale = sy;
  // Objects are placed by their centre. Across, sx is 192 / 449, about 0.428, so the frame's left
  // edge falls at -6.8 and its window starts at 0, where the picture starts.
  frame->x = -windowLeft * sx + frameWidth * sx / 2;
  frame->y = -windowTop * sy + frameHeight * sy / 2;

  const auto closePath =
      dirs.path(game->getDataDirectory() + "/scenes/photoAlbumRedux/images/photoHud/exit.png",
                platform::Directory::Resources);
  auto close = display.newImage(closePath, closeWidth, closeHeight, &group);
  close->xScale = close->yScale = closeScale;
  // The group has not been moved yet, so these bounds can serve as positions inside it. Moving the
  // group earlier would put the icon in the wrong place.
  const platform::Box frameBox = frame->contentBounds();
  close->x = frameBox.right - closeWidth * closeScale / 4;
  close->y = frameBox.top + 10;

  const platform::Box box = group.contentBounds();
  const platform::Point at = look.place ? look.place(box) : platform::Point{480 - box.width() - 10, 90};
  group.x = at.x;
  group.y = at.y;
  add(tandril, groupRef, close);
  return true;
}

// The handlers keep a plain pointer to the Copy. It stays good when copies_ grows, because the
// vector moves the unique_ptr and not the Copy itself.
void FloatingPhotos::add(tandril::Tandril& tandril, platform::GroupRef group, platform::DisplayRef close,
                         Hooks hooks) {
  auto copy = std::make_unique<Copy>();
  copy->group = std::move(group);
  copy->close = std::move(close);
  copy->hooks = std::move(hooks);
  platform::Stage& stage = tandril.engine().stage();
  Copy* raw = copy.get();
  copy->drag = copy->group->onTouch([raw, &stage](const platform::TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        // With the origin at 250 and the finger at 300 the grip is 50, so a move to 310 puts the
        // origin at 260 and reports a step of 10.
        raw->grip = {e.x - raw->group->x, e.y - raw->group->y};
        stage.setFocus(raw->group, e.id);
        raw->group->toFront();
        break;
      case TouchPhase::Moved:
        // Only the touch that holds the focus on this group may drag it; a second finger changes
        // nothing.
        if (stage.focusOf(e.id) == raw->group.get()) {
          const platform::Point was{raw->group->x, raw->group->y};
          raw->group->x = e.x - raw->grip.x;
          raw->group->y = e.y - raw->grip.y;
          if (raw->hooks.moved) raw->hooks.moved({raw->group->x - was.x, raw->group->y - was.y});
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        stage.setFocus(nullptr, e.id);
        break;
    }
    return true;
  });
  copy->closing = copy->close->onTouch([this, raw, &stage, &tandril](const platform::TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
      stage.setFocus(raw->close, e.id);
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
      tandril.callbacks().Audio_PlaySFX("button3");
      stage.setFocus(nullptr, e.id);
      // The owner hears of the close while the group is still in place. If its hook clears the
      // copies itself, the remove that follows finds no such copy and does nothing.
      if (raw->hooks.closing) raw->hooks.closing();
      remove(raw);
    }
    return true;
  });
  copies_.push_back(std::move(copy));

  // After the framework's own ordering of scenes, overlays and HUD, every frame.
  if (!frame_.active()) {
    frame_ = tandril.engine().onFrame([this](const platform::FrameEvent&) {
      retired_.clear();
      // Raised in the order they were made, so the newest copy ends above the others.
      for (const auto& c : copies_) c->group->toFront();
      return false;
    });
  }
}

// The pointers are not owned by the caller and should not be kept past the removal of a copy.
std::vector<platform::Group*> FloatingPhotos::groups() const {
  std::vector<platform::Group*> out;
  for (const auto& c : copies_) out.push_back(c->group.get());
  return out;
}

void FloatingPhotos::clear() {
  while (!copies_.empty()) remove(copies_.front().get());
}

void FloatingPhotos::remove(Copy* copy) {
  const auto it = std::ranges::find_if(copies_, [copy](const auto& c) { return c.get() == copy; });
  if (it == copies_.end()) return;
  (*it)->group->removeSelf();
  // The touch that closes it is still being delivered: the record goes next frame.
  retired_.push_back(std::move(*it));
  copies_.erase(it);
}

}  // namespace brimvale
