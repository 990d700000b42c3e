// One photo of the first album: shown small above the film strip in a frame with
// two strips of tape, enlarged to draw on it with a choice of three inks and a
// brush from 2 to 30 wide, and turned into a copy that floats over the game.
//
// Its files lie in the documents folder: the picture "<name>.<ext>", the notes
// picture "<name>-notes.<ext>" (the photo with its drawing, taken when the large
// view closes) and the strokes as JSON lists, "photoLines-<name>.dat" and
// "photoPoints-<name>.dat", in the photo's own pixels from its top-left corner.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/Canvas.h"
#include "games/TestGame/scenes/photoAlbum/FloatingPhoto.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"
#include "platform/time/Tweens.h"

namespace tandril {
class Callbacks;
class Scene;
class Tandril;
}  // namespace tandril
namespace platform {
class Picture;
}

namespace brimvale {

class FrontEndPopup;

class FirstPhoto final : public PictureInPicturePhoto {
 public:
  struct Record {
    std::string filename, extension;
    double time = 0;
  };
  // The photo class's three modules. The first album's; its twin's, with every
  // picture from the twin's folder; and the copy's, whose large view has close,
  // clear and pen buttons of its own and which takes no step of the camera
  // tutorial after the enlargement (the end of a touch, the close, the copy).
  struct Module {
    const char* folder;   // as the settings' "photoAlbumPhoto" names it
    const char* images;   // frame, tapes, inks, slider
    const char* buttons;  // the large view's close, clear and pen; the copy's close
    bool tutorialSteps;
  };
  static constexpr std::array<Module, 3> modules{{
      {"scenes/photoAlbum", "scenes/photoAlbum/", "scenes/photoAlbum/photoHud/", true},
      {"scenes/photoAlbumArt", "scenes/photoAlbumArt/", "scenes/photoAlbumArt/photoHud/", true},
      {"scenes/newPhotoAlbum/images", "scenes/photoAlbum/", "scenes/newPhotoAlbum/photoHud/", false},
  }};
  // The module of that folder; the first album's for any other text.
  [[nodiscard]] static const Module& module(std::string_view folder);

  // The album hears when the large view has shrunk back.
  FirstPhoto(tandril::Tandril& tandril, Record record, std::function<void()> shrunk,
             const Module& module = modules[0]);
  ~FirstPhoto() override;

  [[nodiscard]] const Record& record() const { return record_; }
  [[nodiscard]] bool isShown() const { return group_ != nullptr; }
  [[nodiscard]] bool isLarge() const { return large_; }
  // The notes picture when there is one, else the picture.
  [[nodiscard]] std::string thumbnailPath() const;

  void show(platform::Group& parent, platform::Point centre, double scale);
  // Saves the strokes and leaves the screen.
  void hide();
  void zoomIn();
  void close();
  void deleteNotes();
  [[nodiscard]] bool isAsking() const { return popup_ != nullptr; }
  // Every file and display object of the photo; it writes nothing afterwards.
  void remove();

  void enableForPIP(tandril::Scene& currentScene) override;
  void cleanUp() override;

  static constexpr double photoWidth = 480, photoHeight = 320;

 private:
  struct Brush {
    double size = 15;
    platform::Color colour;
  };
  [[nodiscard]] tandril::Callbacks& cb() const;
  [[nodiscard]] std::filesystem::path documents(const std::string& name) const;
  [[nodiscard]] std::filesystem::path image(const std::string& name) const;
  [[nodiscard]] std::filesystem::path buttonImage(const std::string& name) const;
  [[nodiscard]] std::filesystem::path resource(const std::string& name) const;
  [[nodiscard]] bool tutorialAt(int stage) const;
  [[nodiscard]] bool tutorialRuns() const;
  void setStage(int stage, const char* hide, const char* show);
  void drawRecords();
  void saveNotes();
  void captureNotes();
  void makeButtons();
  void removeButtons();
  // The large view's clear button asks before the drawing goes.
  void askToClear();
  void toggleToolbox();
  void makeToolbox();
  void setBrush(std::optional<double> size, std::optional<platform::Color> colour);
  void raise();
  // A button that acts when a touch that began on it ends on it.
  platform::Subscription press(const platform::DisplayRef& button, std::function<void()> act);

  tandril::Tandril& tandril_;
  const Module& module_;
  Record record_;
  std::function<void()> shrunk_;
  nlohmann::json lines_ = nlohmann::json::array(), points_ = nlohmann::json::array();
  Brush brush_;
  bool removed_ = false, large_ = false, tapesOnTop_ = true, toolboxIn_ = false;

  platform::GroupRef group_;
  std::shared_ptr<platform::Picture> frame_, tapeLeft_, tapeRight_;
  platform::Point restPlace_, framePlace_;
  double restScale_ = 1, frameRestX_ = 1, frameRestY_ = 1;
  std::unique_ptr<Canvas> canvas_;
  platform::GroupRef buttons_, toolbox_;
  std::shared_ptr<FrontEndPopup> popup_;
  std::vector<platform::Subscription> listening_;
  platform::Subscription frameListener_, tap_;
  platform::TweenHandle tween_, frameTween_, toolboxTween_;
  FloatingPhotos copy_;
};

}  // namespace brimvale
