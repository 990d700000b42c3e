/*
 * Runs the album: a strip of thumbnails for one page of photos, with the selected photo framed
 * above it. A refresh rereads the list, rebuilds the strip and selects a slot, and selecting a
 * slot is what loads the shown photo. Slots count from 1, while selected_ is an index from 0 into
 * thumbnails_. The strip is filled by a short timer, so right after a refresh there are no
 * thumbnails and no selection yet. Opening hides the home button and opens the album door; cleanUp
 * undoes both and stops whatever is still pending.
 */
#include "games/TestGame/scenes/photoAlbum/PhotoAlbum.h"

#include <algorithm>
#include <array>

#include "Tandril/Callbacks.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/AlbumDoor.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Display.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
using platform::TouchPhase;
using tandril::SceneElement;

// The names handed to the album door on opening, and the only elements whose touches are answered
// here. A new button needs its name in this list and a branch in pressed.
constexpr std::array<const char*, 9> buttons{"nextPhotoButton",    "previousPhotoButton", "nextPageButton",
                                             "previousPageButton", "zoomInButton",        "closePhotoButton",
                                             "deletePhotoButton",  "clearPhotoButton",    "pipButton"};
constexpr const char* images = "scenes/photoAlbumRedux/images/";

// The two scales are 15/32 and 15/64, which a double holds exactly, so comparing with == works for
// them.
bool isIPadScale(double c) { return c == 0.46875 || c == 0.234375; }

}  // namespace

// The floating copies are shared with whoever passed them in, so they can outlast this album;
// cleanUp does not touch them.
PhotoAlbum::PhotoAlbum(tandril::Scene& scene, std::shared_ptr<FloatingPhotos> floating, AlbumForm form)
    : SceneCode(scene), form_(form), floating_(std::move(floating)) {
  scene.forceToFront = true;
  scene.setAutoSaveOnLoad(false);
  // One place for each slot of the strip. loadThumbnail indexes this array by slot without a
  // check, so a page must not hold more photos than there are places.
  iconPositions_ = {{100, 221}, {157, 221}, {213, 221}, {269, 221}, {326, 221}};
  const double c = contentScale();
  if (c == 0.46875) {
    // Small shifts for this one scale, added to the places above: the second goes from 157, 221 to
    // 156.9, 222.
    const std::array<platform::Point, 5> nudge{{{0.5, 1}, {-0.1, 1}, {0, 1}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < nudge.size(); ++i) {
      iconPositions_[i].x += nudge[i].x;
      iconPositions_[i].y += nudge[i].y;
    }
  } else if (c == 0.5 || c == 1) {
    iconPositions_[3].x += 1;
  }
}

// A pending timer calls back into this object, so it must be stopped here as well, in case the
// album is destroyed without cleanUp.
PhotoAlbum::~PhotoAlbum() {
  for (auto& t : timers_) t.cancel();
  enlargeTransition_.cancel();
  shrinkTransition_.cancel();
}

double PhotoAlbum::contentScale() const { return tandril().services().system.contentScale(); }
std::string PhotoAlbum::extension() const { return callbacks().System_IsWeb() ? "png" : "jpg"; }

std::string PhotoAlbum::stripImage(const char* name) const {
  return (android() ? std::string("scenes/newPhotoAlbum/") : std::string(images)) + name;
}

// On a tall display the screen starts left of the content's zero, so originX is negative; an
// origin of -40 gives a margin of 40.
double PhotoAlbum::margin() const {
  return tandril().isTallNonAndroidDisplay() ? -tandril().engine().display().screen().originX() : 0;
}

std::filesystem::path PhotoAlbum::documents(const std::string& name) const {
  return tandril().services().directories.path(name, platform::Directory::Documents);
}

std::filesystem::path PhotoAlbum::dataFile(const std::string& name) const { return tandril().gameFile(name); }

// Returns null when the file is missing, its size cannot be read or the picture does not load, so
// callers can try one file after another. Without a size given, the picture takes the file's own.
std::shared_ptr<platform::Picture> PhotoAlbum::picture(const std::string& name, platform::Group* parent,
                                                       std::optional<platform::Point> size) const {
  auto& display = tandril().engine().display();
  const auto file = documents(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  const auto own = display.imageSize(file);
  if (!own) return nullptr;
  auto p = display.newImage(file, size ? size->x : own->width, size ? size->y : own->height, parent);
  if (p->loaded()) return p;
  // The picture has already joined its parent by now, so a failed one has to be taken out again.
  p->removeSelf();
  return nullptr;
}

// Opening -------------------------------------------------------------------

void PhotoAlbum::load(const tandril::Value&) {
  callbacks().Audio_PlaySFX("inventoryOpen");
  auto& events = tandril().engine().events();
  albumDoor::open(callbacks(), events, scene(), buttons);
  // The mark is set only when the album itself hides the button, so that cleanUp does not show one
  // that was hidden before.
  if (SceneElement* home = callbacks().HUD_GetElement("homeButton"); home && home->alpha != 0) {
    home->fields["wasVisible"] = true;
    home->alpha = 0;
  }
  // The slot is read when the delay ends, not when the event comes, so a selection made in between
  // is kept.
  listening_.push_back(events.listen<PhotoTakenEvent>(
      [this](const PhotoTakenEvent&) { later(300ms, [this] { refresh(selectedSlot().value_or(1)); }); }));
  // A scene change leaves the album as it is; a photo being enlarged or drawn on
  // keeps the HUD hidden, which the HUD shows again on every scene change.
  listening_.push_back(events.listen<tandril::SceneChangeEvent>([this](const tandril::SceneChangeEvent&) {
    if (photoEnlarged_ || enlargeTransition_.active()) {
      if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = false;
    }
  }));
  events.dispatch(PhotoAlbumOpenedEvent{});
  // True while no photo is large. It decides what update brings to the front and whether cleanUp
  // has to show the HUD again.
  sendFilmStripToFront_ = true;
  refresh(1);
}

// Listing, strip and shown photo -------------------------------------------------

void PhotoAlbum::refresh(int slot) {
  // Dropping the shown photo first matters: loadPhoto does nothing for a file name already on
  // show, so an edited photo would otherwise keep its old picture.
  cleanMemory();
  loadPhotoData();
  loadFilmStrip(slot);
  // The page buttons are lit only when there is another page to go to.
  const bool lit = photoData_.size() > photosPerPage;
  for (const char* name : {"previousPageButton", "nextPageButton"}) {
    if (SceneElement* e = scene().getElement(name)) {
      if (lit) {
        e->showComponent("over");
      } else {
        e->hideComponent("over");
      }
    }
  }
}

void PhotoAlbum::loadPhotoData() {
  photoData_.clear();
  std::error_code error;
  // Without the folder the list stays empty and the page count is left as it was. On a first
  // opening it is then unset, which is why the stepping methods test it before use.
  if (!std::filesystem::is_directory(documents("photos/main"), error)) return;
  photoData_ = photos::list(tandril().services().directories, android() ? "jpg" : extension(),
                            form_ != AlbumForm::Live);
  if (android()) {
    // By the taken part, which an edit does not change: a photo keeps its place.
    const auto taken = [](const photos::PhotoRecord& p) {
      const auto photo = AndroidPhoto::fromFileName(p.fileName);
      // A file name that cannot be read as an Android photo is sorted by its record's time
      // instead.
      return photo ? photo->taken() : p.time;
    };
    std::ranges::stable_sort(photoData_, [&](const auto& a, const auto& b) { return taken(a) > taken(b); });
    // The sort has changed the order, so the indices are numbered again from 1, newest photo
    // first.
    for (std::size_t i = 0; i < photoData_.size(); ++i) photoData_[i].index = static_cast<int>(i) + 1;
  }
  const int n = static_cast<int>(photoData_.size());
  // Rounds up: with five to a page, 11 photos give 15 / 5 = 3 pages. An empty list still counts as
  // one page.
  totalPages_ = std::max(1, (n + photosPerPage - 1) / photosPerPage);
  // Photos deleted behind the album never leave it on a page that is gone.
  currentPageIndex_ = std::clamp(currentPageIndex_, 1, *totalPages_);
}

// The old strip goes at once and the new one is built by the timer, which reads the page number
// and the list as they are by then.
void PhotoAlbum::loadFilmStrip(int slot) {
  removeGlow();
  for (auto& t : thumbnails_) t.group->removeSelf();
  thumbnails_.clear();
  later(1ms, [this, slot] {
    // Two refreshes may come before either timer runs. The second timer finds the first one's
    // thumbnails here and removes them, so the strip is not doubled.
    for (auto& t : thumbnails_) t.group->removeSelf();
    thumbnails_.clear();
    // Page 3 with five to a page starts at index 10. The loop stops at the end of the list, so the
    // last page may be shorter.
    const std::size_t first = static_cast<std::size_t>(currentPageIndex_ - 1) * photosPerPage;
    for (std::size_t i = first; i < photoData_.size() && i < first + photosPerPage; ++i) {
      loadThumbnail(photoData_[i], static_cast<int>(i - first) + 1);
    }
    selectThumbnail(slot);
  });
}

// A photo whose small pictures will not load still takes its slot, shown as an
// empty frame, so that the slots and the photos stay in step.
void PhotoAlbum::loadThumbnail(const photos::PhotoRecord& photo, int slot) {
  auto& display = tandril().engine().display();
  Thumbnail t;
  t.group = display.newGroup(&scene().getVisual());
  t.photo = photo;
  t.slot = slot;
  const double c = contentScale();
  std::shared_ptr<platform::Picture> pic;
  // Where strokes are kept as data, the notes thumbnail is skipped and the drawing is laid over
  // the plain one further down; using both would show it twice.
  if (!android()) {
    if (!keepsStrokes()) pic = picture(photo.path("thumbnailNotes"), t.group.get());
    if (!pic) pic = picture(photo.path("thumbnail"), t.group.get());
  }
  if (android()) {
    loadAndroidThumbnail(photo, *t.group);
  } else if (pic) {
    // Position follows from the scaled size, as objects are placed by their centre. The branches
    // below then correct it for single screen scales, so scale and shift have to be changed
    // together.
    pic->xScale = 0.5;
    pic->yScale = 0.45;
    pic->x = pic->width() * pic->xScale / 2;
    pic->y = pic->height() * pic->yScale * 0.57;
    if (c == 0.234375) {
      pic->yScale = 0.5;
      pic->xScale = 0.51;
      pic->x -= 0.45;
    } else if (c == 0.5) {
      pic->x -= 0.5;
      pic->yScale = 0.5;
    } else if (c != 0.46875) {
      pic->y -= 0.5;
    }
  } else {
    auto blank = display.newRect(50, 33, t.group.get());
    blank->setFillColor(platform::Color::bytes(22, 26, 24));
    blank->x = 26.5;
    blank->y = 18;
  }
  auto frame = display.newImage(dataFile(stripImage(android() ? "thumbnailFilter.png" : "filter.png")), 53,
                                36, t.group.get());
  frame->x = 26.5;
  frame->y = 18;
  // Drawn after the frame so that the strokes lie above it. On Android and for an empty frame pic
  // is null and this is skipped.
  if (pic && keepsStrokes()) drawStrokes(photo, *pic, *t.group);
  // The frame fitted to each screen's pictures; on Android the thumbnail is
  // stretched to the frame as it is, on every screen.
  if (!android()) {
    if (c == 0.46875) {
      frame->y -= 1;
    } else if (c == 0.234375) {
      t.group->yScale = 0.99;
    } else if (c == 0.5) {
      frame->x += 1;
      frame->yScale = 1.05;
      t.group->yScale = 0.95;
    } else {
      frame->y -= 0.5;
    }
  }
  const platform::Point at = iconPositions_[static_cast<std::size_t>(slot - 1)];
  t.group->x = at.x + margin();
  t.group->y = at.y;
  // Sliding a finger along the strip selects each thumbnail it passes.
  const std::size_t index = thumbnails_.size();
  // The handler keeps an index and not a reference, since the vector may move its elements as
  // later thumbnails are added. With nothing selected the last comparison holds too, so the first
  // touch selects.
  t.touch = t.group->onTouch([this, index](const platform::TouchEvent& e) {
    if ((e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved) && index < thumbnails_.size() &&
        selected_ != index) {
      selectThumbnail(thumbnails_[index].slot);
    }
    return false;
  });
  thumbnails_.push_back(std::move(t));
}

// Moves the glow and loads the photo, and is the one place that sets selected_. Asking for slot 5
// on a page of two photos selects slot 2.
void PhotoAlbum::selectThumbnail(int slot) {
  // The last page may hold fewer photos than the slot asked for: its last one then.
  slot = std::min({slot, static_cast<int>(photoData_.size()), static_cast<int>(thumbnails_.size())});
  // An empty strip brings the slot down to 0, and the method ends before anything is indexed.
  if (slot < 1) return;
  // Must come before selected_ changes, because the old glow is found through it.
  removeGlow();
  Thumbnail& t = thumbnails_[static_cast<std::size_t>(slot - 1)];
  // The glow belongs to the thumbnail's group, so it shares that group's place and scale and goes
  // away with it.
  t.glow =
      tandril().engine().display().newImage(dataFile(stripImage("photoGlow.png")), 57, 37, t.group.get());
  const double c = contentScale();
  if (android()) {
    // Centred on the thumbnail, the same on every screen.
    t.glow->x = 26.5;
    t.glow->y = 18;
  } else {
    t.glow->x = 27.5;
    t.glow->y = 18.5;
    t.glow->yScale = 1.05;
    if (c == 0.46875) {
      t.glow->xScale = 1.07;
      t.glow->y -= 1;
    } else if (c == 0.234375) {
      t.glow->xScale = 1.06;
      t.glow->yScale = 1.1;
    } else if (c == 0.5) {
      t.glow->y += 2;
    }
  }
  selected_ = static_cast<std::size_t>(slot - 1);
  loadPhoto(t.photo);
}

// Also clears the selection. The index is checked against the strip, which may have been emptied
// since it was set.
void PhotoAlbum::removeGlow() {
  if (selected_ && *selected_ < thumbnails_.size()) {
    if (auto& glow = thumbnails_[*selected_].glow) {
      glow->removeSelf();
      glow.reset();
    }
  }
  selected_.reset();
}

std::optional<int> PhotoAlbum::selectedSlot() const {
  if (!selected_ || *selected_ >= thumbnails_.size()) return std::nullopt;
  return thumbnails_[*selected_].slot;
}

// The pointer is good only until another photo is loaded or the shown one is destroyed.
const photos::PhotoRecord* PhotoAlbum::shownPhoto() const {
  return currentPhoto_ ? &currentPhoto_->photo : nullptr;
}

void PhotoAlbum::loadPhoto(const photos::PhotoRecord& photo) {
  // Selecting the photo already on show keeps it as it is, without reading its file again.
  if (currentPhoto_ && currentPhoto_->photo.fileName == photo.fileName) return;
  // The old photo goes before the new one is tried, so when no picture loads the album shows none.
  destroyCurrentPhoto();
  auto& display = tandril().engine().display();
  ShownPhoto shown;
  shown.group = display.newGroup(&scene().getVisual());
  shown.photo = photo;
  if (android()) {
    if (loadAndroidPhoto(shown)) currentPhoto_ = std::move(shown);
    return;
  }
  // The notes picture has the main picture's size and framing: the drawing lies
  // on the photo where it was made.
  if (!keepsStrokes())
    shown.image = picture(photo.path("notes"), shown.group.get(), platform::Point{480, 320});
  // Records which of the two pictures is on show, as the main one is used when the notes picture
  // is missing or does not load.
  shown.isNotes = shown.image != nullptr;
  if (!shown.image) shown.image = picture(photo.path("main"), shown.group.get());
  if (!shown.image) {
    shown.group->removeSelf();
    return;
  }
  shown.image->x = 255;
  shown.image->y = 175;
  shown.filter = display.newImage(dataFile(std::string(images) + "mainPhotoOverlayFull.png"), 482, 361,
                                  shown.group.get());
  shown.filter->x = 256;
  shown.filter->y = 173.5;
  shown.filter->xScale = 1.05;
  shown.filter->yScale = 0.92;
  const double c = contentScale();
  // Picture and frame are fitted together for each group of screens. A change to one of them in a
  // branch usually needs the matching change to the other.
  if (isIPadScale(c)) {
    shown.filter->yScale = 1.05;
    shown.filter->x += 5;
    shown.filter->y += 33;
    shown.image->x += 6;
    shown.image->y += 30;
  } else if (c == 0.5 || c == 1) {
    shown.filter->xScale = 1.06;
    shown.filter->yScale = c == 0.5 ? 0.99 : 0.9292;
    shown.filter->y += 4.5;
  } else {
    shown.image->yScale = 0.94;
  }
  // Comes after the adjustments above, so the strokes are drawn against the picture's final place
  // and scale, and over the frame.
  if (keepsStrokes()) drawStrokes(photo, *shown.image, *shown.group);
  platform::Group& g = *shown.group;
  g.xScale = g.yScale = 0.4;
  // The box is in the group's own units, hence the 0.4 in the lines below. A box of 510 by 340
  // gives x = 240 - 102 = 138, before the margin, and y = 160 - 136 = 24.
  const platform::Box box = g.localBounds();
  g.x = 240 - box.width() * 0.4 / 2 + margin();
  g.y = 160 - box.height() * 0.4;
  shown.touch = g.onTouch([](const platform::TouchEvent&) { return true; });
  // Stored only once it is complete, so currentPhoto_ never holds a photo without a picture.
  currentPhoto_ = std::move(shown);
}

void PhotoAlbum::destroyCurrentPhoto() {
  if (currentPhoto_) currentPhoto_->group->removeSelf();
  currentPhoto_.reset();
}

// The glow goes first, while the thumbnail that holds it still exists.
void PhotoAlbum::cleanMemory() {
  removeGlow();
  for (auto& t : thumbnails_) t.group->removeSelf();
  thumbnails_.clear();
  destroyCurrentPhoto();
}

// Stepping ----------------------------------------------------------------------

void PhotoAlbum::nextPage() {
  if (!totalPages_ || *totalPages_ <= 1) return;
  // Wraps round: the page after the last is the first.
  currentPageIndex_ = currentPageIndex_ >= *totalPages_ ? 1 : currentPageIndex_ + 1;
  refresh(1);
}

void PhotoAlbum::previousPage() {
  if (!totalPages_ || *totalPages_ <= 1) return;
  currentPageIndex_ = currentPageIndex_ <= 1 ? *totalPages_ : currentPageIndex_ - 1;
  // Asks for the last slot, so that stepping back goes on from the end of the page. With seven
  // photos, five to a page, going back from page 1 lands on page 2, where slot 5 becomes slot 2.
  refresh(photosPerPage);
}

void PhotoAlbum::selectNextThumbnail() {
  if (!totalPages_) return;
  // From slot 5 of a full page of five the wanted slot is 6, which turns the page, or returns to
  // slot 1 when there is only one page.
  const int wanted = selectedSlot().value_or(1) + 1;
  if (wanted <= static_cast<int>(thumbnails_.size())) {
    selectThumbnail(wanted);
  } else if (*totalPages_ > 1) {
    nextPage();
  } else {
    selectThumbnail(1);
  }
}

void PhotoAlbum::selectPreviousThumbnail() {
  if (!totalPages_) return;
  const int wanted = selectedSlot().value_or(1) - 1;
  if (wanted >= 1) {
    selectThumbnail(wanted);
  } else if (*totalPages_ > 1) {
    previousPage();
  } else {
    // With an empty strip this asks for slot 0, which selectThumbnail ignores.
    selectThumbnail(static_cast<int>(thumbnails_.size()));
  }
}

// Buttons -----------------------------------------------------------------------

void PhotoAlbum::onSceneElementTouch(SceneElement& element, TouchPhase phase, double, double, std::int64_t id,
                                     platform::DisplayObject*) {
  // Touches on other scenes' elements arrive here too, so both the scene and the name are checked.
  if (&element.scene() != &scene() || std::ranges::find(buttons, element.name) == buttons.end()) return;
  auto& stage = tandril().engine().stage();
  const bool pageButton = element.name == "nextPageButton" || element.name == "previousPageButton";
  if (phase == TouchPhase::Began) {
    if (pageButton && photoData_.size() > photosPerPage) {
      // The lit page button goes dark while pressed.
      element.showComponent("default");
      element.hideComponent("over");
    } else {
      element.showComponent("over");
    }
    // With the focus on the button, the end of the touch comes back to it even when the finger has
    // slid off.
    stage.setFocus(element.getVisual(), id);
  } else if (phase == TouchPhase::Ended) {
    element.hideComponent("over");
    // Copied before the press, and used afterwards to choose the action.
    const std::string name = element.name;
    // Held: the press may close the album and its elements with it.
    const auto keep = element.shared_from_this();
    callbacks().Audio_PlaySFX("button3");
    pressed(name);
    stage.setFocus(nullptr, id);
  }
}

void PhotoAlbum::pressed(const std::string& name) {
  if (name == "nextPhotoButton") {
    selectNextThumbnail();
  } else if (name == "previousPhotoButton") {
    selectPreviousThumbnail();
  } else if (name == "nextPageButton") {
    nextPage();
  } else if (name == "previousPageButton") {
    previousPage();
  } else if (name == "zoomInButton") {
    enlargeCurrentPhoto();
  } else if (name == "closePhotoButton") {
    shrinkCurrentPhoto();
  } else if (name == "deletePhotoButton") {
    deleteCurrentPhoto();
  } else if (name == "clearPhotoButton") {
    clearCurrentPhoto();
  } else if (name == "pipButton") {
    enablePIPModeForCurrentPhoto();
  }
  // Letting go has hidden the lit look, so a page button gets it back here. The count is read
  // after the action, which may have changed the list, and the element is looked up again by name.
  if (photoData_.size() > photosPerPage && (name == "nextPageButton" || name == "previousPageButton")) {
    if (SceneElement* e = scene().getElement(name)) e->showComponent("over");
  }
}

// Runs fn once after the delay. The handle is kept so that cleanUp and the destructor can cancel
// it, and finished handles are dropped here so that the list does not keep growing.
void PhotoAlbum::later(platform::Millis delay, std::function<void()> fn) {
  std::erase_if(timers_, [](const platform::TimerHandle& t) { return !t.active(); });
  timers_.push_back(tandril().performWithDelay(
      delay, [fn = std::move(fn)](const platform::TimerEvent&) { fn(); }, 1, tandril::Owned::No));
}

// Every frame and closing -------------------------------------------------------

void PhotoAlbum::update() {
  // Each toFront puts its object above those raised before it, so the order of calls is the order
  // on the screen. With a photo large, that is the photo, the drawn picture, the canvas and the
  // close button on top.
  if (sendFilmStripToFront_) {
    if (SceneElement* strip = scene().getElement("filmstripFront"); strip && strip->getVisual()) {
      strip->getVisual()->toFront();
    }
  } else {
    if (currentPhoto_) currentPhoto_->group->toFront();
    if (drawnPicture_) drawnPicture_->toFront();
    if (canvas_ && canvas_->getVisual()) canvas_->getVisual()->toFront();
    if (SceneElement* close = scene().getElement("closePhotoButton"); close && close->getVisual()) {
      close->getVisual()->toFront();
    }
  }
  if (selected_ && *selected_ < thumbnails_.size() && thumbnails_[*selected_].glow) {
    thumbnails_[*selected_].glow->toFront();
  }
  // Raised last, so that a question to the player is never covered by the strip, the photo or the
  // canvas.
  if (popup_) popup_->toFront();
}

void PhotoAlbum::cleanUp() {
  closePopup();
  callbacks().Audio_PlaySFX("inventoryClose");
  if (SceneElement* home = callbacks().HUD_GetElement("homeButton");
      home && home->field("wasVisible").truthy()) {
    // Cleared so that a later closing does not show a button which something else has hidden
    // meanwhile.
    home->fields["wasVisible"] = false;
    home->alpha = 1;
  }
  // Closed while a photo was large: the HUD comes back, the drawing is dropped.
  if (!sendFilmStripToFront_) {
    if (platform::Group* hud = callbacks().HUD_GetVisual()) hud->isVisible = true;
  }
  albumDoor::close(callbacks(), tandril().engine().events());
  listening_.clear();
  // Timers are cancelled before the display objects go; one left running would build a new strip
  // in a closed album.
  for (auto& t : timers_) t.cancel();
  timers_.clear();
  enlargeTransition_.cancel();
  shrinkTransition_.cancel();
  if (canvas_) canvas_->cleanUp();
  canvas_.reset();
  if (drawnPicture_) drawnPicture_->removeSelf();
  drawnPicture_.reset();
  // Takes away the strip and the shown photo last, when no listener, timer or transition is left
  // to use them.
  cleanMemory();
}

}  // namespace brimvale
