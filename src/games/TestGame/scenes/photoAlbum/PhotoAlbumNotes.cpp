// The album's enlarged photo with its notes, the questions before delete and
// clear, and the floating copy.
#include <algorithm>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "games/TestGame/scenes/photoAlbum/FirstAlbum.h"
#include "games/TestGame/scenes/photoAlbum/PhotoAlbum.h"
#include "games/TestGame/scenes/photoAlbum/StrokeNotes.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
// Shared by growing and shrinking, so both directions take equally long; the Android steps use a
// time of their own.
constexpr platform::Millis tweenTime = 250ms;
// The drawing stays this far inside the photo, so that no stroke runs off it.
constexpr double brushSize = 5, inset = brushSize;

}  // namespace

// Enlarging and shrinking ---------------------------------------------------------

void PhotoAlbum::enlargeCurrentPhoto(std::optional<double> scale) {
  // Nothing happens while the photo is still moving either way, when it is already large, or when
  // no photo is shown. A second start during a tween would also record a half-grown place and
  // scale as the resting ones.
  if (enlargeTransition_.active() || shrinkTransition_.active() || photoEnlarged_ || !currentPhoto_) return;
  if (android()) {
    enlargeAndroidPhoto();
    return;
  }
  sendFilmStripToFront_ = false;
  if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = false;
  if (tandril::SceneElement* close = scene().getElement("closePhotoButton")) {
    close->alpha = 1;
    if (close->getVisual()) close->getVisual()->toFront();
  }
  platform::Group& g = *currentPhoto_->group;
  // Taken before the tween moves the group, because shrinkCurrentPhoto goes back to exactly these
  // values.
  restPlace_ = {g.x, g.y};
  restScale_ = g.xScale;
  double s = scale.value_or(0.95);
  const platform::Box box = g.contentBounds();
  // The target starts as the part of the resting box that s leaves over: a box 200 wide with s =
  // 0.95 gives x = 200 - 190 = 10. The last branch below makes that -3, and the margin is then
  // added.
  double x = box.width() - box.width() * s, y = box.height() - box.height() * s;
  const double c = contentScale();
  // These constants are exact in binary (15/32, 15/64 and, below, 1/2), so comparing with == loses
  // nothing to rounding in the literals. Both special branches replace s after x and y were worked
  // out from it, so there a scale passed by the caller affects only the place, not the final size.
  if (c == 0.46875 || c == 0.234375) {
    x -= 3;
    y -= currentPhoto_->isNotes ? 10 : 40;
    s = 0.91;
  } else if (c == 0.5) {
    x -= 3;
    y -= 10;
    s = 0.91;
  } else {
    x -= 13;
    y -= 12;
  }
  x += margin();
  enlargeTransition_ = tandril().transitionTo(
      currentPhoto_->group, {.x = x, .y = y, .xScale = s, .yScale = s},
      {.time = tweenTime, .onComplete = [this] { finishEnlarging(); }}, tandril::Owned::No);
}

void PhotoAlbum::finishEnlarging() {
  enlargeTransition_ = {};
  // The photo may have been destroyed while it grew. The album then stays in its unenlarged state
  // and no drawing layer is made.
  if (!currentPhoto_) return;
  // Set only once the tween has ended, so shrinkCurrentPhoto does nothing while the photo is still
  // growing.
  photoEnlarged_ = true;
  // The layer covers the photo itself, so that what is drawn lands on the picture.
  const platform::Box box = currentPhoto_->image->contentBounds();
  Canvas::Params params;
  // The inset comes off both sides: a picture 456 wide on screen gets a layer 446 wide, centred on
  // it.
  params.width = box.width() - 2 * inset;
  params.height = box.height() - 2 * inset;
  params.centre = box.centre();
  params.penImage = dataFile("scenes/photoAlbumRedux/images/pen.png");
  params.transparent = true;
  canvas_ = std::make_unique<Canvas>(tandril(), std::move(params));
  canvas_->setBrushSize(brushSize);
  canvas_->setBrushColour(255, 0, 0);
  scene().getVisual().insert(canvas_->getVisual());
}

void PhotoAlbum::shrinkCurrentPhoto(std::optional<double> scale) {
  if (shrinkTransition_.active() || !photoEnlarged_ || !currentPhoto_) return;
  if (android()) {
    shrinkAndroidPhoto();
    return;
  }
  // Saving has to come first. Both ways of saving read the strokes from canvas_, which is dropped
  // just below, and both measure the picture at its enlarged place, which the shrinking tween is
  // about to change. An untouched layer writes nothing.
  if (canvas_ && canvas_->hasDrawing()) {
    if (keepsStrokes()) {
      saveStrokes();
    } else {
      saveNotes();
    }
  }
  if (canvas_) canvas_->cleanUp();
  canvas_.reset();
  // Cleared before the tween starts; from here until it ends, the active shrinkTransition_ is what
  // keeps enlargeCurrentPhoto from starting.
  photoEnlarged_ = false;
  if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = true;
  if (tandril::SceneElement* close = scene().getElement("closePhotoButton")) close->alpha = 0;
  // Back to where it stood before it grew.
  const double s = scale.value_or(restScale_);
  shrinkTransition_ = tandril().transitionTo(
      currentPhoto_->group, {.x = restPlace_.x, .y = restPlace_.y, .xScale = s, .yScale = s},
      {.time = tweenTime, .onComplete = [this] { finishShrinking(); }}, tandril::Owned::No);
}

void PhotoAlbum::finishShrinking() {
  shrinkTransition_ = {};
  sendFilmStripToFront_ = true;
  // The slot is read when the delay runs out, not now, so a selection made in between is kept.
  // With nothing selected the refresh falls back to slot 1.
  later(100ms, [this] { refresh(selectedSlot().value_or(1)); });
}

// The photo as shown with the strokes laid on it, at the main picture's size and
// framing: the strokes are carried from the screen into the picture's own
// coordinates, and nothing outside the picture is kept.
void PhotoAlbum::saveNotes() {
  const ShownPhoto& shown = *currentPhoto_;
  // The picture is built again from its file, and the photo's time becomes the name of the saved
  // files, so without a file or with a time that is no plain file name nothing is saved.
  if (!shown.image->file() || !photos::isPlainFileName(shown.photo.time)) return;
  auto& display = tandril().engine().display();
  const double w = shown.image->width(), h = shown.image->height();
  const platform::Box onScreen = shown.image->contentBounds();

  const platform::GroupRef holder = display.newGroup();
  auto base = display.newImage(*shown.image->file(), w, h, holder.get());
  base->x = w / 2;
  base->y = h / 2;
  const platform::GroupRef strokes = display.newGroup(holder.get());
  // Undoes the picture's place and size on screen. With w = 480 and the picture 456 wide from left
  // = 12, the scale is 480 / 456, about 1.053, and x about -12.63: a stroke point at 12 lands on
  // 0, one at 468 on 480.
  strokes->xScale = w / onScreen.width();
  strokes->yScale = h / onScreen.height();
  strokes->x = -onScreen.left * strokes->xScale;
  strokes->y = -onScreen.top * strokes->yScale;
  platform::Group* drawing = canvas_->drawing();
  const auto drawingRef = std::static_pointer_cast<platform::Group>(drawing->shared_from_this());
  // The live drawing itself is moved under the holder, not copied, so it has to be handed back to
  // the canvas before the holder is removed.
  strokes->insert(drawingRef);
  holder->setClip(platform::Box{0, 0, w, h});

  const auto& dirs = tandril().services().directories;
  const double c = contentScale();
  platform::Point thumb{0.11 * c, 0.11 * c};
  if (c == 0.46875 || c == 0.234375) thumb = {thumb.x * 0.99, thumb.y * 0.91};
  photos::makeFolder(dirs, "notes");
  // The small picture is written only if the full one was, so a failed save does not leave a new
  // notes thumbnail without its notes picture.
  if (callbacks().Core_TakeScreenshot(
          {.name = shown.photo.time, .object = holder, .scale = {c, c}, .folderPrefix = "photos/notes/"})) {
    photos::makeFolder(dirs, "thumbnailNotes");
    callbacks().Core_TakeScreenshot({.name = shown.photo.time,
                                     .object = holder,
                                     .scale = {thumb.x * 2, thumb.y * 2},
                                     .folderPrefix = "photos/thumbnailNotes/"});
  }
  canvas_->getVisual()->insert(drawingRef);
  holder->removeSelf();
}

// The strokes carried from the screen into the photo's own 480 by 320 units.
void PhotoAlbum::saveStrokes() {
  // Measured while the photo is still enlarged, since the stroke points are in screen coordinates.
  // With the picture 456 wide from left = 12, a point at x = 240 becomes 228 * 480 / 456 = 240.
  const platform::Box onScreen = currentPhoto_->image->contentBounds();
  const double sx = 480 / onScreen.width(), sy = 320 / onScreen.height();
  strokes::append(
      callbacks(), currentPhoto_->photo.time, *canvas_,
      [&](platform::Point p) {
        return platform::Point{(p.x - onScreen.left) * sx, (p.y - onScreen.top) * sy};
      },
      sx);
}

// The reverse of saveStrokes: both rely on the same 480 by 320 units, so changing them in one
// place alone would shift every stored stroke. The picture must already be placed and scaled
// within parent, because the overlay copies its position. A photo without a record gets no
// overlay.
void PhotoAlbum::drawStrokes(const photos::PhotoRecord& photo, const platform::Picture& picture,
                             platform::Group& parent) {
  const auto record = strokes::read(callbacks(), photo.time);
  if (!record) return;
  const platform::GroupRef over = tandril().engine().display().newGroup(&parent);
  // The picture is centred on its place; the strokes start at its corner.
  const double w = picture.width() * picture.xScale, h = picture.height() * picture.yScale;
  // For a picture shown 48 by 32 and centred at x = 26.5, the overlay starts at 2.5 with scale
  // 0.1, so a stroke point at 240 falls on 26.5, the middle.
  over->x = picture.x - w / 2;
  over->y = picture.y - h / 2;
  over->xScale = w / 480;
  over->yScale = h / 320;
  over->setClip(platform::Box{0, 0, 480, 320});
  strokes::draw(tandril().engine().display(), *over, *record);
}

// Delete and clear ----------------------------------------------------------------

void PhotoAlbum::deleteCurrentPhoto() {
  // One question at a time: while a popup is open, further requests to delete or clear are
  // ignored.
  if (currentPhoto_ && !popup_) ask(Ask::Delete);
}

void PhotoAlbum::clearCurrentPhoto() {
  if (currentPhoto_ && !popup_) ask(Ask::Clear);
}

// The question keeps the photo and slot of the moment it is asked: a photo taken
// meanwhile does not change what Yes acts on.
void PhotoAlbum::ask(Ask what) {
  const photos::PhotoRecord photo = currentPhoto_->photo;
  const int slot = selectedSlot().value_or(1);
  const PopupTexts texts =
      what == Ask::Delete
          ? PopupTexts{"Ep1_Generic_DeletePhotoMessage_Title", "Ep1_Generic_DeletePhotoMessage_Message",
                       "Ep1_Generic_Yes", "Ep1_Generic_No"}
          : PopupTexts{"Ep1_Generic_ClearPhotoMessage_Title", "Ep1_Generic_ClearPhotoMessage_Message",
                       "Ep1_Generic_Yes", "Ep1_Generic_No"};
  // The answer comes after this method has returned, so the callbacks hold their own copies of the
  // photo, the slot and the kind of question.
  popup_ = std::make_shared<FrontEndPopup>(
      tandril(), texts,
      [this, what, photo, slot] {
        callbacks().Audio_PlaySFX("menuButton");
        closePopup();
        if (what == Ask::Delete) {
          deletePhoto(photo, slot);
        } else {
          clearPhoto(photo, slot);
        }
      },
      [this] {
        callbacks().Audio_PlaySFX("menuButton");
        closePopup();
      });
  platform::Group& group = popup_->group();
  scene().getVisual().insert(group.shared_from_this());
}

void PhotoAlbum::closePopup() { brimvale::closePopup(tandril(), popup_); }

void PhotoAlbum::deletePhoto(const photos::PhotoRecord& photo, int rememberedSlot) {
  if (android()) {
    deleteAndroidPhoto(photo, rememberedSlot);
    return;
  }
  callbacks().Audio_PlaySFX("deletePhoto");
  photos::remove(tandril().services().directories, photo, photos::allKinds);
  if (keepsStrokes()) strokes::remove(callbacks(), photo.time);
  // Matches by file name, so every entry with that name leaves the list.
  std::erase_if(photoData_, [&](const photos::PhotoRecord& p) { return p.fileName == photo.fileName; });
  destroyCurrentPhoto();
  if (keepsStrokes()) {
    // With one page, from its first slot to the last photo.
    refresh(slotBefore(rememberedSlot, photosPerPage));
    return;
  }
  // Slot 3 gives 2; slot 1 stays 1.
  int slot = std::max(1, rememberedSlot - 1);
  const int left = static_cast<int>(photos::list(tandril().services().directories, extension()).size());
  // Counted after the files are removed. With 11 photos, deleting the only one on page 3 leaves
  // 10, and (3 - 1) * 5 >= 10 shows the page is now empty, so the album goes to slot 5 of page 2.
  // Page 1 is kept even when empty.
  if (currentPageIndex_ > 1 && (currentPageIndex_ - 1) * photosPerPage >= left) {
    --currentPageIndex_;
    slot = photosPerPage;
  }
  refresh(slot);
}

// Also turns the page, so a refresh has to follow. Slot 4 gives 3 on the same page; slot 1 of page
// 2 gives slot 5 of page 1; slot 1 of page 1 out of 3 gives slot 5 of page 3. An unknown page
// count is treated as one page.
int PhotoAlbum::slotBefore(int rememberedSlot, int alone) {
  if (rememberedSlot > 1) return rememberedSlot - 1;
  if (totalPages_.value_or(1) <= 1) return alone;
  currentPageIndex_ = currentPageIndex_ <= 1 ? *totalPages_ : currentPageIndex_ - 1;
  return photosPerPage;
}

void PhotoAlbum::clearPhoto(const photos::PhotoRecord& photo, int rememberedSlot) {
  if (android()) {
    clearAndroidPhoto(photo, rememberedSlot);
    return;
  }
  callbacks().Audio_PlaySFX("clearPhoto");
  // Takes only notesKinds where deletePhoto takes allKinds, and the refresh returns to the same
  // slot instead of stepping back.
  photos::remove(tandril().services().directories, photo, photos::notesKinds);
  if (keepsStrokes()) strokes::remove(callbacks(), photo.time);
  refresh(rememberedSlot);
}

// The floating copy ---------------------------------------------------------------

void PhotoAlbum::enablePIPModeForCurrentPhoto() {
  if (!currentPhoto_) return;
  if (android()) {
    floatAndroidPhoto();
    return;
  }
  const std::string name = currentPhoto_->photo.fileName;
  // Looked up again by file name, so a photo that has left the list is not floated and the album
  // stays open.
  const auto it = std::ranges::find_if(photoData_, [&](const auto& p) { return p.fileName == name; });
  if (it == photoData_.end()) return;
  FloatingPhotos::Look look;
  if (keepsStrokes()) {
    look.notes = false;
    // Left of the middle, its bottom on the middle's line: the whole copy on the screen.
    look.place = [](const platform::Box& b) {
      // Three quarters of the copy's width lies left of 240: a box 200 by 140 with left and top at
      // 0 goes to x = 90, y = 20, and so spans 90 to 290 across and 20 to 160 down.
      return platform::Point{240 - b.width() * 0.75 - b.left, 160 - b.height() - b.top};
    };
    if (const auto record = strokes::read(callbacks(), it->time)) {
      look.overlay = [this, record](platform::Group& over) {
        strokes::draw(tandril().engine().display(), over, *record);
      };
    }
  }
  // The album closes only once the copy has been added; otherwise it stays open.
  if (floating_ && floating_->add(tandril(), *it, look)) callbacks().Core_RemoveOverlayScene("PhotoAlbum");
}

void registerPhotoAlbum(tandril::SceneCodeRegistry& registry) {
  // One FloatingPhotos is shared by the three PhotoAlbum forms registered here. The factories hold
  // it, so it outlives each album scene, and an album opened later works with the same object.
  auto floating = std::make_shared<FloatingPhotos>();
  registry.add(PhotoAlbum::modulePath, PhotoAlbum::className,
               [floating](tandril::Scene& scene) { return std::make_unique<PhotoAlbum>(scene, floating); });
  registry.add(PhotoAlbum::androidModulePath, PhotoAlbum::className, [floating](tandril::Scene& scene) {
    return std::make_unique<PhotoAlbum>(scene, floating, AlbumForm::Android);
  });
  registerFirstAlbums(registry);
  registry.add(PhotoAlbum::strokesModulePath, PhotoAlbum::className, [floating](tandril::Scene& scene) {
    return std::make_unique<PhotoAlbum>(scene, floating, AlbumForm::Strokes);
  });
}

}  // namespace brimvale
