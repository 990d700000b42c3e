// The first album: the photos of the data box "photos", newest first, five to a
// page in a film strip, the chosen one small above it, taped to the page. Its
// buttons turn pages, step through photos, enlarge the photo to draw on it
// (FirstPhoto), float a copy of it over the game, and delete it or clear its
// drawing after asking.
//
// Three editions share it: the first; a twin whose film strip takes its own
// frames and glow; and a copy in which the camera tutorial no longer holds back
// delete, clear and the floating copy, and ends at the first enlargement.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tandril/SceneCode.h"
#include "games/TestGame/scenes/photoAlbum/FirstPhoto.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace brimvale {

class FrontEndPopup;

class FirstAlbum final : public tandril::SceneCode {
 public:
  enum class Tutorial { Gated, EndsAtFirstZoom };
  struct Edition {
    const char* modulePath;
    const char* stripImages;  // the film strip's frames and glow
    Tutorial tutorial;
  };
  static constexpr std::array<Edition, 3> editions{{
      {"scenes.photoAlbum.main", "scenes/photoAlbum/", Tutorial::Gated},
      {"scenes.photoAlbumArt.main", "scenes/photoAlbumArt/", Tutorial::Gated},
      {"scenes.newPhotoAlbum.images.main", "scenes/photoAlbum/", Tutorial::EndsAtFirstZoom},
  }};
  static constexpr int perPage = 5;

  FirstAlbum(tandril::Scene& scene, Edition edition);
  ~FirstAlbum() override;

  void load(const tandril::Value& param) override;
  void onSceneElementTouch(tandril::SceneElement& element, platform::TouchPhase phase, double x, double y,
                           std::int64_t id, platform::DisplayObject* target) override;
  void cleanUp() override;

  [[nodiscard]] int currentPage() const { return page_; }
  [[nodiscard]] int totalPages() const { return totalPages_; }
  [[nodiscard]] int selectedSlot() const { return slot_; }
  [[nodiscard]] int iconCount() const;
  [[nodiscard]] const FirstPhoto* currentPhoto() const { return current_.get(); }
  [[nodiscard]] bool isAsking() const { return popup_ != nullptr; }

 private:
  struct Icon {
    platform::GroupRef group;
    std::shared_ptr<platform::Picture> filter;
    int index = 0;
    platform::Subscription touch;
  };

  [[nodiscard]] std::filesystem::path dataFile(const std::string& name) const;
  [[nodiscard]] bool tutorialRuns() const;
  [[nodiscard]] bool tutorialAt(int stage) const;
  void setStage(int stage, const char* hide, const char* show);
  void endTutorial();
  [[nodiscard]] int firstIndex() const { return (page_ - 1) * perPage + 1; }

  void loadPhotoData();
  void refresh();
  void createIcon(int slot, int index);
  void removeIcons();
  void selectIcon(int slot);
  void loadPhoto(int index);
  void nextPage();
  void previousPage(bool lastSlot = false);
  void nextPhoto();
  void previousPhoto();
  void pressed(const std::string& name);
  void ask(bool toDelete);
  void deletePhoto(const std::string& filename);
  void clearPhoto(const std::string& filename);
  void closePopup();
  void keepPopupInFront();
  [[nodiscard]] std::shared_ptr<FirstPhoto> photoAt(int index) const;

  Edition edition_;
  const FirstPhoto::Module* photoModule_ = &FirstPhoto::modules[0];
  std::vector<FirstPhoto::Record> records_;
  std::map<int, std::shared_ptr<FirstPhoto>> photos_;
  int page_ = 1, totalPages_ = 1, slot_ = 1, currentIndex_ = 1;
  std::array<std::optional<Icon>, perPage> icons_;
  std::shared_ptr<platform::Picture> glow_;
  std::shared_ptr<FirstPhoto> current_;
  std::shared_ptr<FrontEndPopup> popup_;
  platform::Subscription popupFront_;
  std::vector<platform::Subscription> listening_;
};

// Whether the scene table's "PhotoAlbum" row names one of the first album's
// editions: their camera also keeps a record of each photo.
[[nodiscard]] bool isFirstAlbum(std::string_view modulePath);

void registerFirstAlbums(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
