// The photo album, an overlay scene over the game: the photos of the store newest
// first, five to a page, as thumbnails in a film strip, with the selected photo
// larger above it in a frame. Its buttons step through photos and pages, enlarge
// the photo to draw notes on it, delete it or clear its notes after asking, and
// float a copy of it over the game.
//
// Three forms share this controller and differ in how they keep a photo and how
// they show it. The album of every platform but Android keeps a photo's notes as
// extra pictures of the photo store's folders and grows the photo in place to
// draw on it. The album on Android keeps two pictures whose name changes at every
// save (AndroidPhoto), shows each photo on a dark mount, lays the photo over the
// whole screen to draw on it, and saves on every close. A third form keeps the
// notes as the strokes themselves, in a data box of the photo's (StrokeNotes),
// and lays them over every picture of the photo it shows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/SceneCode.h"
#include "games/TestGame/scenes/photoAlbum/AndroidPhoto.h"
#include "games/TestGame/scenes/photoAlbum/Canvas.h"
#include "games/TestGame/scenes/photoAlbum/FloatingPhoto.h"
#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace brimvale {

class FrontEndPopup;

enum class AlbumForm { Live, Android, Strokes };

class PhotoAlbum final : public tandril::SceneCode {
 public:
  static constexpr const char* modulePath = "scenes.photoAlbumRedux.main";
  static constexpr const char* androidModulePath = "scenes.newPhotoAlbum.main";
  static constexpr const char* strokesModulePath = "scenes.-photoAlbumX.main";
  static constexpr const char* className = "PhotoAlbum";
  static constexpr int photosPerPage = 5;

  PhotoAlbum(tandril::Scene& scene, std::shared_ptr<FloatingPhotos> floating,
             AlbumForm form = AlbumForm::Live);
  ~PhotoAlbum() override;

  void load(const tandril::Value& param) override;
  void update() override;
  void onSceneElementTouch(tandril::SceneElement& element, platform::TouchPhase phase, double x, double y,
                           std::int64_t id, platform::DisplayObject* target) override;
  void cleanUp() override;

  void refresh(int slot = 1);
  void nextPage();
  void previousPage();
  void selectNextThumbnail();
  void selectPreviousThumbnail();
  void selectThumbnail(int slot);

  void enlargeCurrentPhoto(std::optional<double> scale = std::nullopt);
  void shrinkCurrentPhoto(std::optional<double> scale = std::nullopt);
  void deleteCurrentPhoto();
  void clearCurrentPhoto();
  void enablePIPModeForCurrentPhoto();

  // What the album shows now.
  [[nodiscard]] int currentPage() const { return currentPageIndex_; }
  [[nodiscard]] std::optional<int> totalPages() const { return totalPages_; }
  [[nodiscard]] std::optional<int> selectedSlot() const;
  [[nodiscard]] const photos::PhotoRecord* shownPhoto() const;
  [[nodiscard]] bool isEnlarged() const { return photoEnlarged_; }
  [[nodiscard]] bool isAsking() const { return popup_ != nullptr; }
  [[nodiscard]] int thumbnailCount() const { return static_cast<int>(thumbnails_.size()); }

 private:
  struct Thumbnail {
    platform::GroupRef group;
    photos::PhotoRecord photo;
    int slot = 0;
    std::shared_ptr<platform::Picture> glow;
    platform::Subscription touch;
  };
  struct ShownPhoto {
    platform::GroupRef group;
    std::shared_ptr<platform::Picture> image;
    std::shared_ptr<platform::Picture> filter;
    bool isNotes = false;
    photos::PhotoRecord photo;
    std::optional<AndroidPhoto> android;
    platform::Subscription touch;
  };
  enum class Ask { Delete, Clear };

  void loadPhotoData();
  void loadFilmStrip(int slot);
  void loadThumbnail(const photos::PhotoRecord& photo, int slot);
  void loadPhoto(const photos::PhotoRecord& photo);
  void destroyCurrentPhoto();
  void cleanMemory();
  void removeGlow();
  void pressed(const std::string& name);
  void later(platform::Millis delay, std::function<void()> fn);

  void finishEnlarging();
  void finishShrinking();
  void saveNotes();
  void ask(Ask what);
  void answered(Ask what, bool yes);
  void deletePhoto(const photos::PhotoRecord& photo, int rememberedSlot);
  void clearPhoto(const photos::PhotoRecord& photo, int rememberedSlot);
  // The slot one photo back from a deleted one: from a page's first slot the last
  // of the page before (of the last page from page 1), or `alone` with one page.
  int slotBefore(int rememberedSlot, int alone);
  void closePopup();

  // The Android form's own steps.
  [[nodiscard]] bool android() const { return form_ == AlbumForm::Android; }
  [[nodiscard]] bool keepsStrokes() const { return form_ == AlbumForm::Strokes; }
  // Lays the photo's strokes over a picture of it.
  void drawStrokes(const photos::PhotoRecord& photo, const platform::Picture& picture,
                   platform::Group& parent);
  void saveStrokes();
  [[nodiscard]] std::string stripImage(const char* name) const;
  [[nodiscard]] platform::Point screenSize() const;
  [[nodiscard]] platform::GroupRef mountedPicture(const AndroidPhoto& photo, double width,
                                                  double height) const;
  void loadAndroidThumbnail(const photos::PhotoRecord& photo, platform::Group& group);
  bool loadAndroidPhoto(ShownPhoto& shown);
  void enlargeAndroidPhoto();
  void finishEnlargingAndroid();
  void shrinkAndroidPhoto();
  void deleteAndroidPhoto(const photos::PhotoRecord& photo, int rememberedSlot);
  void clearAndroidPhoto(const photos::PhotoRecord& photo, int rememberedSlot);
  void floatAndroidPhoto();

  [[nodiscard]] double contentScale() const;
  [[nodiscard]] double margin() const;
  [[nodiscard]] std::string extension() const;
  [[nodiscard]] std::filesystem::path documents(const std::string& name) const;
  [[nodiscard]] std::filesystem::path dataFile(const std::string& name) const;
  // A picture of the documents folder at its own size, or nothing when it does not load.
  [[nodiscard]] std::shared_ptr<platform::Picture> picture(const std::string& name, platform::Group* parent,
                                                           std::optional<platform::Point> size = {}) const;

  AlbumForm form_;
  std::shared_ptr<FloatingPhotos> floating_;
  std::vector<photos::PhotoRecord> photoData_;
  int currentPageIndex_ = 1;
  std::optional<int> totalPages_;
  std::vector<platform::Point> iconPositions_;
  std::vector<Thumbnail> thumbnails_;
  std::optional<std::size_t> selected_;
  std::optional<ShownPhoto> currentPhoto_;
  bool sendFilmStripToFront_ = true;

  bool photoEnlarged_ = false;
  platform::TweenHandle enlargeTransition_, shrinkTransition_;
  // Where the shown photo stood before it grew, to go back to.
  platform::Point restPlace_;
  double restScale_ = 0.4;
  std::unique_ptr<Canvas> canvas_;
  // On Android the photo drawn on, over the whole screen, under the layer.
  platform::GroupRef drawnPicture_;
  std::shared_ptr<FrontEndPopup> popup_;

  // The album's delayed work is its own, not the room's: a scene change under the
  // album leaves it running, and the album's closing cancels it.
  std::vector<platform::TimerHandle> timers_;
  std::vector<platform::Subscription> listening_;
};

void registerPhotoAlbum(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
