// The album's steps on Android: each photo on its dark mount, the photo laid over
// the whole screen to draw on, saved under a new name at every close.
#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/photoAlbum/PhotoAlbum.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
constexpr double contentWidth = platform::Screen::contentWidth,
                 contentHeight = platform::Screen::contentHeight;
// The mount is this much wider and taller than the picture on it.
constexpr double borderBuffer = 30;
// Widths of the resting photo and of a pinned copy, mount included.
constexpr double restingWidth = 185, pinnedWidth = 180;
constexpr platform::Point restingCentre{240, 96};
constexpr std::array<const char*, 2> androidKinds{"main", "notes"};

}  // namespace

platform::Point PhotoAlbum::screenSize() const {
  const platform::Screen& screen = tandril().engine().display().screen();
  return {contentWidth - 2 * screen.originX(), contentHeight - 2 * screen.originY()};
}

// The mount, the picture and the print's frame over it, centred on the group's origin.
platform::GroupRef PhotoAlbum::mountedPicture(const AndroidPhoto& photo, double width, double height) const {
  auto& display = tandril().engine().display();
  platform::GroupRef group = display.newGroup();
  auto border = display.newImage(dataFile("scenes/newPhotoAlbum/ex2/border.png"), width + borderBuffer,
                                 height + borderBuffer, group.get());
  border->x = 2;
  group->insert(photo.picture(display, tandril().services().directories, width, height));
  display.newImage(dataFile("scenes/newPhotoAlbum/ex2/filter.png"), width, height, group.get());
  return group;
}

void PhotoAlbum::loadAndroidThumbnail(const photos::PhotoRecord& photo, platform::Group& group) {
  auto& display = tandril().engine().display();
  platform::GroupRef picture;
  if (const auto p = AndroidPhoto::fromFileName(photo.fileName)) {
    picture = p->picture(display, tandril().services().directories, 53, 36);
  }
  if (!picture || picture->numChildren() == 0) {
    // A photo whose pictures do not load keeps its slot, as an empty frame.
    auto blank = display.newRect(50, 33, &group);
    blank->setFillColor(platform::Color::bytes(22, 26, 24));
    blank->x = 26.5;
    blank->y = 18;
    return;
  }
  group.insert(picture);
  picture->x = 26.5;
  picture->y = 18;
}

bool PhotoAlbum::loadAndroidPhoto(ShownPhoto& shown) {
  shown.android = AndroidPhoto::fromFileName(shown.photo.fileName);
  if (!shown.android) {
    shown.group->removeSelf();
    return false;
  }
  const platform::Point size = screenSize();
  platform::Group& g = *shown.group;
  g.insert(mountedPicture(*shown.android, size.x, size.y));
  g.xScale = g.yScale = restingWidth / (size.x + borderBuffer);
  g.x = restingCentre.x;
  g.y = restingCentre.y;
  shown.touch = g.onTouch([](const platform::TouchEvent&) { return true; });
  return true;
}

void PhotoAlbum::enlargeAndroidPhoto() {
  sendFilmStripToFront_ = false;
  if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = false;
  const platform::Screen& screen = tandril().engine().display().screen();
  if (tandril::SceneElement* close = scene().getElement("closePhotoButton")) {
    // Out towards the screen's corner, but only across the inner half of the
    // letterbox margin: the game's side bars cover the outer half on Android,
    // and would cut the button in two.
    if (close->field("origX").isNil()) {
      close->fields["origX"] = close->x;
      close->fields["origY"] = close->y;
    }
    close->x = close->field("origX").asNumber(close->x) - screen.originX() / 2;
    close->y = close->field("origY").asNumber(close->y) + screen.originY();
    close->alpha = 1;
    if (close->getVisual()) close->getVisual()->toFront();
  }
  if (selected_ && *selected_ < thumbnails_.size() && thumbnails_[*selected_].glow) {
    thumbnails_[*selected_].glow->isVisible = false;
  }
  currentPhoto_->group->toFront();
  enlargeTransition_ = tandril().transitionTo(
      currentPhoto_->group, {.x = contentWidth / 2, .y = contentHeight / 2, .xScale = 1, .yScale = 1},
      {.time = 300ms, .onComplete = [this] { finishEnlargingAndroid(); }}, tandril::Owned::No);
}

void PhotoAlbum::finishEnlargingAndroid() {
  enlargeTransition_ = {};
  if (!currentPhoto_) return;
  photoEnlarged_ = true;
  currentPhoto_->group->isVisible = false;
  // The photo over the content area in its mount, and the layer over it that
  // takes every touch there, so that the album's buttons under it rest.
  drawnPicture_ = mountedPicture(*currentPhoto_->android, contentWidth, contentHeight);
  drawnPicture_->x = contentWidth / 2;
  drawnPicture_->y = contentHeight / 2;
  scene().getVisual().insert(drawnPicture_);
  Canvas::Params params;
  params.transparent = true;
  params.penEnds = false;
  params.keepOffEdges = true;
  canvas_ = std::make_unique<Canvas>(tandril(), std::move(params));
  canvas_->setBrushSize(5);
  canvas_->setBrushColour(255, 0, 0);
  scene().getVisual().insert(canvas_->getVisual());
}

void PhotoAlbum::shrinkAndroidPhoto() {
  // Every close saves, drawn on or not: the pair gets the name of this second.
  if (canvas_ && currentPhoto_->android) {
    platform::Group* drawing = canvas_->drawing();
    const auto strokes = std::static_pointer_cast<platform::Group>(drawing->shared_from_this());
    const auto now = static_cast<long long>(std::floor(tandril().engine().clock().wallSeconds()));
    currentPhoto_->android->saveNotes(tandril().engine().display(), tandril().services().directories,
                                      contentScale(), strokes, now, tandril().engine().events());
  }
  if (canvas_) canvas_->cleanUp();
  canvas_.reset();
  if (drawnPicture_) drawnPicture_->removeSelf();
  drawnPicture_.reset();
  callbacks().HUD_HideElement("cameraTutorialStage4");
  if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = true;
  if (tandril::SceneElement* close = scene().getElement("closePhotoButton")) close->alpha = 0;
  photoEnlarged_ = false;
  sendFilmStripToFront_ = true;
  refresh(selectedSlot().value_or(1));
}

void PhotoAlbum::deleteAndroidPhoto(const photos::PhotoRecord& photo, int rememberedSlot) {
  callbacks().Audio_PlaySFX("deletePhoto");
  // The thumbnail the camera wrote stays until the game's reset.
  if (const auto p = AndroidPhoto::fromFileName(photo.fileName)) {
    p->remove(tandril().services().directories, tandril().engine().events());
  } else {
    photos::remove(tandril().services().directories, photo, androidKinds);
  }
  destroyCurrentPhoto();
  refresh(slotBefore(rememberedSlot, 1));
}

void PhotoAlbum::clearAndroidPhoto(const photos::PhotoRecord& photo, int rememberedSlot) {
  callbacks().Audio_PlaySFX("clearPhoto");
  later(10ms, [this, photo] {
    if (const auto p = AndroidPhoto::fromFileName(photo.fileName)) {
      p->clearNotes(tandril().services().directories, tandril().engine().events());
    } else {
      photos::remove(tandril().services().directories, photo, std::array<const char*, 1>{"notes"});
    }
  });
  later(15ms, [this, rememberedSlot] { refresh(rememberedSlot); });
}

void PhotoAlbum::floatAndroidPhoto() {
  if (!currentPhoto_->android || !floating_) return;
  auto& display = tandril().engine().display();
  const platform::Point size = screenSize();
  platform::GroupRef group = display.newGroup();
  platform::GroupRef mounted = mountedPicture(*currentPhoto_->android, size.x, size.y);
  const double s = pinnedWidth / (size.x + borderBuffer);
  mounted->xScale = mounted->yScale = s;
  const double w = pinnedWidth, h = (size.y + borderBuffer) * s;
  mounted->x = w / 2;
  mounted->y = h / 2;
  group->insert(mounted);
  auto close =
      display.newImage(dataFile("scenes/newPhotoAlbum/images/photoHud/exit.png"), 54, 51, group.get());
  close->xScale = close->yScale = 0.7;
  close->x = w - 0.25 * 54 * 0.7;
  close->y = 0.25 * 51 * 0.7;
  // Each pinned copy lands somewhere a little different on the right.
  auto& random = tandril().engine().random();
  group->x = contentWidth - w - 10 + random.range(-50, 30);
  group->y = 60 + random.range(-50, 50);
  floating_->add(tandril(), group, close);
  callbacks().Core_RemoveOverlayScene("PhotoAlbum");
}

}  // namespace brimvale
