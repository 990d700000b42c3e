/*
 * Runs the album scene: it reads the photo records from the "photos" box, sorts them newest first
 * and shows one page of them as a strip of icons, with the selected photo above. Changes pass
 * through refresh, which rebuilds the page's photos and icons and then selects a slot, and that
 * shows its photo. Slots, pages and photo indices count from 1, while the record list counts from
 * 0. Buttons act on the selected photo, tutorial flags hold some of them back, and deleting or
 * clearing waits for an answer in a popup.
 */
#include "games/TestGame/scenes/photoAlbum/FirstAlbum.h"

#include <algorithm>
#include <cctype>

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
#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
using platform::TouchPhase;
using tandril::SceneElement;

constexpr std::array<const char*, 8> buttons{"previousPageButton", "nextPageButton",    "previousPhotoButton",
                                             "nextPhotoButton",    "deletePhotoButton", "clearPhotoButton",
                                             "pipButton",          "zoomInButton"};
// Left edges of the icons; createIcon anchors its groups at their top left corner.
constexpr std::array<double, FirstAlbum::perPage> slotX{100, 156, 212, 269, 326};
constexpr double slotY = 219, iconScale = 0.115;

bool isExtension(const std::string& s) {
  // The extension becomes part of a file name, so a dot or a path separator must not pass. The
  // character is taken as unsigned because isalnum is undefined for negative values.
  return !s.empty() && s.size() <= 8 &&
         std::ranges::all_of(s, [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

bool isFirstAlbum(std::string_view modulePath) {
  // The match is exact. The camera asks the same question to decide whether a photo needs a
  // record.
  return std::ranges::any_of(FirstAlbum::editions, [&](const auto& e) { return modulePath == e.modulePath; });
}

FirstAlbum::FirstAlbum(tandril::Scene& scene, Edition edition) : SceneCode(scene), edition_(edition) {
  scene.forceToFront = true;
  scene.setAutoSaveOnLoad(false);
}

FirstAlbum::~FirstAlbum() = default;

std::filesystem::path FirstAlbum::dataFile(const std::string& name) const { return tandril().gameFile(name); }

bool FirstAlbum::tutorialRuns() const {
  return callbacks().Game_GetFlag("ep1_CameraTutorial_Active").truthy();
}
bool FirstAlbum::tutorialAt(int stage) const {
  // A flag without a number reads as stage 10, the same value that endTutorial leaves behind, so a
  // test for 10 says something only while the tutorial runs.
  return callbacks().Game_GetFlag("ep1_CameraTutorialStage").asNumber(10) == stage;
}
void FirstAlbum::setStage(int stage, const char* hide, const char* show) {
  callbacks().Game_SetFlag("ep1_CameraTutorialStage", stage);
  // Either name may be null, and an element that the HUD does not have is passed over; the flag is
  // set in any case.
  if (SceneElement* e = hide ? callbacks().HUD_GetElement(hide) : nullptr) e->alpha = 0;
  if (SceneElement* e = show ? callbacks().HUD_GetElement(show) : nullptr) e->alpha = 1;
}
void FirstAlbum::endTutorial() {
  // Stage 10 is also the number of the delete step, so it is the cleared active flag that lifts
  // the limits on the buttons.
  callbacks().Game_SetFlag("ep1_CameraTutorialStage", 10);
  callbacks().Game_SetFlag("Global_CurrentScreenIsActive", true);
  callbacks().Game_SetFlag("ep1_CameraTutorial_Active", false);
}

// Opening and closing ------------------------------------------------------------

void FirstAlbum::load(const tandril::Value&) {
  // Every edition takes the first album's photo class unless the settings name
  // another photo module.
  photoModule_ = &FirstPhoto::module(callbacks().System_GetSetting("photoAlbumPhoto"));
  auto& events = tandril().engine().events();
  albumDoor::open(callbacks(), events, scene(), buttons);
  // The camera has put the photo's record into the box before it says so.
  listening_.push_back(events.listen<PhotoTakenEvent>([this](const PhotoTakenEvent&) {
    loadPhotoData();
    refresh();
  }));
  // The album is an overlay and would otherwise stay on top of the next scene, so it takes itself
  // off.
  listening_.push_back(events.listen<tandril::SceneChangeEvent>(
      [this](const tandril::SceneChangeEvent&) { callbacks().Core_RemoveOverlayScene("PhotoAlbum"); }));
  // refresh builds the photos from the records, so the records are read first; the camera's event
  // above follows the same order.
  loadPhotoData();
  refresh();
  events.dispatch(PhotoAlbumOpenedEvent{});
  if (tutorialRuns()) callbacks().Game_SetFlag("Global_CurrentScreenIsActive", true);
}

void FirstAlbum::cleanUp() {
  // The question goes first, since its frame handler and its answers work on this album.
  closePopup();
  if (tutorialRuns()) callbacks().Game_SetFlag("Global_CurrentScreenIsActive", false);
  albumDoor::close(callbacks(), tandril().engine().events());
  // Dropping the subscriptions ends the handlers that hold a pointer to this album.
  listening_.clear();
  removeIcons();
  if (glow_) glow_->removeSelf();
  glow_.reset();
  if (current_) {
    // Closed while the photo was large: its drawing is kept and the HUD comes back.
    if (current_->isLarge()) callbacks().HUD_Show();
    current_->hide();
  }
}

// The records and the strip ----------------------------------------------------------

// The box's records of the right shape, newest first. A stored name becomes a
// file name in the documents folder, so only a plain name is taken.
void FirstAlbum::loadPhotoData() {
  records_.clear();
  const tandril::Value box = callbacks().Game_RetrieveData("photos");
  if (const auto entries = box.asRecord()) {
    for (const auto& [key, value] : *entries) {
      const FirstPhoto::Record r{value["filename"].asString(), value["extension"].asString(),
                                 value["time"].asNumber(-1)};
      // The key must equal the file name because deletePhoto removes the box's entry by that name.
      // A missing time reads as -1 and fails here as well.
      if (r.filename != key || !photos::isPlainFileName(r.filename) || !isExtension(r.extension) ||
          r.time < 0) {
        continue;
      }
      records_.push_back(r);
    }
  }
  // Photos with equal times keep the order in which the box lists them.
  std::ranges::stable_sort(records_, [](const auto& a, const auto& b) { return a.time > b.time; });
  const int n = static_cast<int>(records_.size());
  // Rounds up: with 5 per page, 11 photos give (11 + 4) / 5 = 3 pages. No photos give 0, which is
  // raised to 1 so that there is a page to stand on.
  totalPages_ = std::max(1, (n + perPage - 1) / perPage);
  // The list may have become shorter since the page was chosen.
  page_ = std::clamp(page_, 1, totalPages_);
}

std::shared_ptr<FirstPhoto> FirstAlbum::photoAt(int index) const {
  const auto it = photos_.find(index);
  return it == photos_.end() ? nullptr : it->second;
}

// Only the places of the present page are rebuilt; photos of other pages stay in the map under
// their index. The selected photo is not cleaned up here even when its object is replaced, since
// it may still be on show: loadPhoto hides it once its successor is selected.
void FirstAlbum::refresh() {
  for (int slot = 1; slot <= perPage; ++slot) {
    const int i = firstIndex() + slot - 1;
    if (i <= static_cast<int>(records_.size())) {
      if (auto old = photoAt(i); old && old != current_) old->cleanUp();
      photos_[i] = std::make_shared<FirstPhoto>(
          tandril(), records_[static_cast<std::size_t>(i - 1)], [this] { refresh(); }, *photoModule_);
    } else if (auto old = photoAt(i)) {
      if (old != current_) old->cleanUp();
      // A place beyond the end of the list must lose its photo, or createIcon would still find it
      // and draw an icon.
      photos_.erase(i);
    }
  }
  removeIcons();
  for (int slot = 1; slot <= perPage; ++slot) createIcon(slot, firstIndex() + slot - 1);
  // New icons are added to the scene's group on top of what is there, so the front of the strip is
  // raised over them again.
  if (SceneElement* strip = scene().getElement("filmstripFront"); strip && strip->getVisual()) {
    strip->getVisual()->toFront();
  }
  // When the slot has no icon, this only removes the glow and the photo shown before stays
  // current.
  selectIcon(slot_);
}

void FirstAlbum::removeIcons() {
  for (auto& icon : icons_) {
    if (icon) {
      // The group and the filter are separate children of the scene's group, so each is removed;
      // the reset below also ends the icon's touch subscription.
      icon->group->removeSelf();
      icon->filter->removeSelf();
    }
    icon.reset();
  }
}

void FirstAlbum::createIcon(int slot, int index) {
  const auto photo = photoAt(index);
  if (!photo) return;
  auto& display = tandril().engine().display();
  const auto file =
      tandril().services().directories.path(photo->thumbnailPath(), platform::Directory::Documents);
  std::error_code error;
  // A photo without a thumbnail file gets no icon, and its slot cannot be selected. The error code
  // keeps the check from throwing.
  if (!std::filesystem::is_regular_file(file, error)) return;
  Icon icon;
  icon.index = index;
  icon.group = display.newGroup(&scene().getVisual());
  // A black rectangle of the photo's size lies under the thumbnail.
  auto backing = display.newRect(FirstPhoto::photoWidth, FirstPhoto::photoHeight, icon.group.get());
  backing->setFillColor(platform::Color::bytes(0, 0, 0));
  backing->x = FirstPhoto::photoWidth / 2;
  backing->y = FirstPhoto::photoHeight / 2;
  auto thumb = display.newImage(file, FirstPhoto::photoWidth, FirstPhoto::photoHeight, icon.group.get());
  thumb->x = FirstPhoto::photoWidth / 2;
  thumb->y = FirstPhoto::photoHeight / 2;
  icon.group->anchorX = icon.group->anchorY = 0;
  icon.group->xScale = icon.group->yScale = iconScale;
  icon.group->x = slotX[static_cast<std::size_t>(slot - 1)];
  icon.group->y = slotY + 2;
  icon.filter = display.newImage(dataFile(std::string(edition_.stripImages) + "filter.png"), 53, 36,
                                 &scene().getVisual());
  // The filter is placed by its centre and the group by its corner, hence the half of the scaled
  // size: a photoWidth of 480 would give 100 + 27.6 = 127.6 for the first slot.
  icon.filter->x = icon.group->x + FirstPhoto::photoWidth * iconScale / 2;
  icon.filter->y = icon.group->y + FirstPhoto::photoHeight * iconScale / 2;
  // Every phase of a touch arrives here, and the test keeps the later ones from selecting the same
  // slot again. Answering false leaves the touch to others.
  icon.touch = icon.group->onTouch([this, slot](const platform::TouchEvent&) {
    if (slot != slot_ || !current_) selectIcon(slot);
    return false;
  });
  icons_[static_cast<std::size_t>(slot - 1)] = std::move(icon);
}

int FirstAlbum::iconCount() const {
  return static_cast<int>(std::ranges::count_if(icons_, [](const auto& i) { return i.has_value(); }));
}

void FirstAlbum::selectIcon(int slot) {
  if (glow_) glow_->removeSelf();
  glow_.reset();
  // An empty or unknown slot leaves slot_ and the current photo as they were; only the glow has
  // gone.
  if (slot >= 1 && slot <= perPage && icons_[static_cast<std::size_t>(slot - 1)]) {
    const Icon& icon = *icons_[static_cast<std::size_t>(slot - 1)];
    slot_ = slot;
    glow_ = tandril().engine().display().newImage(
        dataFile(std::string(edition_.stripImages) + "photoGlow.png"), 57, 37, &scene().getVisual());
    glow_->x = icon.filter->x;
    glow_->y = icon.filter->y;
    loadPhoto(icon.index);
    currentIndex_ = icon.index;
  }
  if (SceneElement* strip = scene().getElement("filmstripFront"); strip && strip->getVisual()) {
    strip->getVisual()->toFront();
  }
}

void FirstAlbum::loadPhoto(int index) {
  const auto photo = photoAt(index);
  if (!photo) return;
  // After a refresh the same picture has a new object, so the old one counts as different and is
  // hidden before the new one is shown.
  if (current_ && current_ != photo) current_->hide();
  current_ = photo;
  double x = 240;
  if (SceneElement* back = scene().getElement("back"); back && back->getVisual()) x = back->getVisual()->x;
  photo->show(scene().getVisual(), {x, 100}, 0.4);
  if (popup_) keepPopupInFront();
}

// Pages and photos ------------------------------------------------------------------

void FirstAlbum::nextPage() {
  callbacks().Audio_PlaySFX("nextPage");
  // The last page leads on to the first.
  page_ = page_ >= totalPages_ ? 1 : page_ + 1;
  slot_ = 1;
  // firstIndex is read after the page has changed.
  currentIndex_ = firstIndex();
  refresh();
}

void FirstAlbum::previousPage(bool lastSlot) {
  callbacks().Audio_PlaySFX("nextPage");
  page_ = page_ <= 1 ? totalPages_ : page_ - 1;
  // Number of photos on the page now reached: with 12 photos and 5 per page, page 3 has 12 - 10 =
  // 2, so going back from page 1 with lastSlot selects slot 2. An empty page takes its last slot.
  const int onPage = std::clamp(static_cast<int>(records_.size()) - (page_ - 1) * perPage, 0, perPage);
  slot_ = lastSlot ? (onPage == 0 ? perPage : onPage) : 1;
  refresh();
}

void FirstAlbum::nextPhoto() {
  // From the album's last photo on to the first; an empty album's selection walks
  // its empty slots first.
  if (!records_.empty() && currentIndex_ >= static_cast<int>(records_.size())) {
    nextPage();
    return;
  }
  ++slot_;
  ++currentIndex_;
  // Stepping past the last slot turns the page, and nextPage then sets both the slot and the index
  // anew.
  if (slot_ > perPage) {
    nextPage();
    return;
  }
  refresh();
}

void FirstAlbum::previousPhoto() {
  --slot_;
  --currentIndex_;
  // From the first slot the step back leads to the last photo of the page before.
  if (slot_ < 1) {
    previousPage(true);
    return;
  }
  refresh();
}

// Buttons -------------------------------------------------------------------------------

void FirstAlbum::onSceneElementTouch(SceneElement& element, TouchPhase phase, double, double, std::int64_t id,
                                     platform::DisplayObject*) {
  // Touches on the elements of other scenes are not the album's to handle.
  if (&element.scene() != &scene()) return;
  auto& stage = tandril().engine().stage();
  if (phase == TouchPhase::Began) {
    if (element.hasComponent("default")) {
      // With the focus set, the end of the touch reaches the button even when the finger has slid
      // off it, so its look can be restored.
      if (element.getVisual()) stage.setFocus(element.getVisual(), id);
      element.fields["isFocus"] = true;
      element.hideComponent("default");
    }
    if (element.hasComponent("over")) element.showComponent("over");
  } else if (phase == TouchPhase::Ended) {
    stage.setFocus(nullptr, id);
    element.fields["isFocus"] = false;
    if (element.hasComponent("default")) element.showComponent("default");
    if (element.hasComponent("over")) element.hideComponent("over");
    const std::string name = element.name;
    // The press can lead to code that takes the element away, so the name is copied and the
    // element held until pressed returns.
    const auto keep = element.shared_from_this();
    pressed(name);
  }
}

void FirstAlbum::pressed(const std::string& name) {
  const bool gated = edition_.tutorial == Tutorial::Gated && tutorialRuns();
  if (name == "nextPageButton" || name == "previousPageButton" || name == "nextPhotoButton" ||
      name == "previousPhotoButton") {
    // While the tutorial runs, in whichever edition, the selection cannot be moved.
    if (tutorialRuns()) return;
    if (name == "nextPageButton") nextPage();
    if (name == "previousPageButton") previousPage();
    if (name == "nextPhotoButton") nextPhoto();
    if (name == "previousPhotoButton") previousPhoto();
  } else if (!current_) {
    return;
  } else if (name == "deletePhotoButton") {
    // In a gated tutorial the photo can be deleted only at stage 10 and cleared only at stage 9.
    if (!gated || tutorialAt(10)) ask(true);
  } else if (name == "clearPhotoButton") {
    if (!gated || tutorialAt(9)) ask(false);
  } else if (name == "pipButton") {
    bool announce = !gated;
    // A press at stage 6 moves the flag to 7, and the next line reads it again, so the same press
    // also announces the mode. At stage 7 it is announced without a further step; at other gated
    // stages nothing happens.
    if (gated && tutorialAt(6)) setStage(7, "cameraTutorialStage6", "cameraTutorialStage7");
    if (gated && tutorialAt(7)) announce = true;
    if (announce) tandril().engine().events().dispatch(PictureInPictureModeEnabledEvent{current_});
  } else if (name == "zoomInButton") {
    // The tutorial allows zooming at stage 3 only. The photo is enlarged before the stage moves to
    // 4, because the test would fail afterwards.
    if (!tutorialRuns() || tutorialAt(3)) current_->zoomIn();
    if (tutorialRuns() && tutorialAt(3)) {
      setStage(4, "cameraTutorialStage3", "cameraTutorialStage4");
      if (edition_.tutorial == Tutorial::EndsAtFirstZoom) endTutorial();
    }
  }
}

// Delete and clear ------------------------------------------------------------------------

// The question holds the photo by its name: what Yes acts on does not move with
// the selection or with a photo taken meanwhile.
void FirstAlbum::ask(bool toDelete) {
  // One question at a time: a second press must not replace the popup whose answer is awaited.
  if (popup_) return;
  const std::string filename = current_->record().filename;
  const PopupTexts texts =
      toDelete ? PopupTexts{"Ep1_Generic_DeletePhotoMessage_Title", "Ep1_Generic_DeletePhotoMessage_Message",
                            "Ep1_Generic_Yes", "Ep1_Generic_No"}
               : PopupTexts{"Ep1_Generic_ClearPhotoMessage_Title", "Ep1_Generic_ClearPhotoMessage_Message",
                            "Ep1_Generic_Yes", "Ep1_Generic_No"};
  const auto answered = [this, toDelete, filename](bool yes) {
    closePopup();
    // Worked out when the answer comes, and before endTutorial below can change it.
    const bool gated = edition_.tutorial == Tutorial::Gated && tutorialRuns();
    if (gated && toDelete && tutorialAt(10)) {
      endTutorial();
      if (SceneElement* e = callbacks().HUD_GetElement("cameraTutorialStage10")) e->alpha = 0;
    }
    if (gated && !toDelete && tutorialAt(9)) setStage(10, "cameraTutorialStage9", "cameraTutorialStage10");
    // The tutorial has moved on by now, so answering No also completes its step.
    if (!yes) return;
    if (toDelete) {
      deletePhoto(filename);
    } else {
      clearPhoto(filename);
    }
  };
  popup_ = std::make_shared<FrontEndPopup>(
      tandril(), texts, [answered] { answered(true); }, [answered] { answered(false); });
  // The popup becomes part of the scene's group, so it is stacked together with the photos that it
  // must cover.
  scene().getVisual().insert(popup_->group().shared_from_this());
  keepPopupInFront();
}

// The photo raises itself every frame; the question stays above it, also above
// a photo shown after it was asked.
void FirstAlbum::keepPopupInFront() {
  // loadPhoto calls this after each show, and the assignment replaces the earlier subscription, so
  // there is one handler and it was registered after the photo was shown.
  popupFront_ = tandril().engine().onFrame([this](const platform::FrameEvent&) {
    if (popup_) popup_->toFront();
    return false;
  });
}

void FirstAlbum::closePopup() {
  popupFront_.reset();
  brimvale::closePopup(tandril(), popup_);
}

void FirstAlbum::deletePhoto(const std::string& filename) {
  const auto it = std::ranges::find_if(records_, [&](const auto& r) { return r.filename == filename; });
  // The name may be gone by the time of the answer; then nothing is played or removed.
  if (it == records_.end()) return;
  const int index = static_cast<int>(it - records_.begin()) + 1;
  callbacks().Audio_PlaySFX("deletePhoto");
  callbacks().Game_RemoveData("photos", filename);
  const auto photo = photoAt(index);
  if (photo) {
    photo->remove();
  } else {
    // A photo whose page has not been built has no object, so a passing one made from its record
    // removes the files. It gets an empty callback, as the album refreshes itself below.
    FirstPhoto(tandril(), *it, {}).remove();
  }
  if (current_ == photo) current_.reset();
  // The photos behind it move up one place.
  std::map<int, std::shared_ptr<FirstPhoto>> moved;
  // When photo 3 of 5 goes, 1 and 2 keep their index, 4 becomes 3 and 5 becomes 4, in step with
  // the record list.
  for (auto& [i, p] : photos_) {
    if (i != index) moved[i > index ? i - 1 : i] = p;
  }
  photos_ = std::move(moved);
  // Only now, since the iterator was still needed to reach the record above.
  records_.erase(it);
  const int n = static_cast<int>(records_.size());
  totalPages_ = std::max(1, (n + perPage - 1) / perPage);
  // With 5 per page, index 7 stands in slot (7 - 1) % 5 + 1 = 2.
  const int heldSlot = (index - 1) % perPage + 1;
  // Selection is put on the deleted place and then moved back by one. With photo 7 of 8 deleted on
  // page 2, previousPhoto shows photo 6, and the last selectIcon then takes slot 2, where the
  // former photo 8 now stands. Had 7 been the last, slot 2 would be empty and photo 6 would stay
  // on show.
  currentIndex_ = index;
  slot_ = heldSlot;
  previousPhoto();
  // Never on a page that the shorter list no longer has.
  if (page_ > totalPages_) {
    page_ = totalPages_;
    refresh();
  }
  selectIcon(heldSlot);
}

void FirstAlbum::clearPhoto(const std::string& filename) {
  const auto it = std::ranges::find_if(records_, [&](const auto& r) { return r.filename == filename; });
  if (it == records_.end()) return;
  const int index = static_cast<int>(it - records_.begin()) + 1;
  if (const auto photo = photoAt(index)) {
    // The record and the photo's place stay, so the index and the pages need no change here.
    photo->deleteNotes();
  } else {
    FirstPhoto(tandril(), *it, {}).deleteNotes();
  }
  // Rebuilds the page, so that the icon and the photo are made again without the notes.
  refresh();
}

void registerFirstAlbums(tandril::SceneCodeRegistry& registry) {
  for (const FirstAlbum::Edition& edition : FirstAlbum::editions) {
    // Each edition registers under the same scene name with its own module path. The factory
    // captures the edition by value and passes that copy to the album.
    registry.add(edition.modulePath, "PhotoAlbum",
                 [edition](tandril::Scene& scene) { return std::make_unique<FirstAlbum>(scene, edition); });
  }
}

}  // namespace brimvale
