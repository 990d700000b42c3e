// The cutscene screen: plays the cutscene that the flag ep1_CurrentCutsceneIndex
// names, picture after picture, with the HUD's buttons kept out of sight, then
// marks it shown and moves on to the screen that follows it. A cutscene shown
// before passes straight on; so does one whose pictures are not all there, which
// would otherwise flash half-drawn frames or, left unmarked, send its screen back
// here for ever.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/StoredIndex.h"
#include "games/TestGame/scenes/episode1/cutscene/CutsceneStages.h"
#include "platform/display/Picture.h"

namespace brimvale {

namespace {

using platform::Millis;

// The HUD's buttons that a cutscene keeps hidden.
constexpr const char* hiddenButtons[] = {"backButton", "inventoryButton", "cameraButton", "photoAlbumButton",
                                         "homeButton"};

// The screen after each cutscene, and how it is entered.
struct FollowUp {
  std::string key;
  tandril::SceneEffect effect = tandril::SceneEffect::None;
};

class Cutscene final : public EpisodeScreen {
 public:
  explicit Cutscene(tandril::Scene& scene) : EpisodeScreen(scene) {
    scene.setAutoSaveOnLoad(false);
    scene.setHideBackButtonOnLoad(true);
  }

  void load(const tandril::Value&) override {
    n_ = cutsceneNumber(callbacks().Game_GetFlag("ep1_CurrentCutsceneIndex"));
    stages_ = cutsceneStages(n_);
    if (flag(shownFlag()) || !allPicturesThere()) {
      passOn_ = true;
      return;
    }
    if (n_ == 1) callbacks().Music_StopBackgroundTracks(Millis{500});
    showStage(0);
  }

  void update() override {
    for (const char* button : hiddenButtons) callbacks().HUD_HideElement(button);
    // A cutscene that plays nothing ends once the screen may change again.
    if (passOn_ && tandril().inputOpen() && !tandril().isChangingScene()) {
      passOn_ = false;
      finish();
    }
  }

  void onItemPickup(const tandril::ItemRef&) override {}

 private:
  [[nodiscard]] std::string shownFlag() const { return "ep1_Cutscene_" + std::to_string(n_) + "_Shown"; }
  [[nodiscard]] std::string picture(const CutsceneStage& stage) const {
    return "scenes/episode1/cutscene/" + std::to_string(n_) + "/" + stage.imageName + ".jpg";
  }

  [[nodiscard]] bool allPicturesThere() const {
    for (const CutsceneStage& stage : stages_) {
      std::error_code ignored;
      if (!std::filesystem::exists(gameFile(picture(stage)), ignored)) return false;
    }
    return true;
  }

  void showStage(std::size_t i) {
    if (i >= stages_.size()) {
      finish();
      return;
    }
    const CutsceneStage& stage = stages_[i];
    // Those before the last faded out a stage ago: they show nothing and would hold
    // a screenful of pixels each to the end.
    if (pictures_.size() > 1) {
      for (auto it = pictures_.begin(); it + 1 != pictures_.end(); ++it) (*it)->removeSelf();
      pictures_.erase(pictures_.begin(), pictures_.end() - 1);
    }
    if (!pictures_.empty()) tandril().transitionTo(pictures_.back(), {.alpha = 0.0}, {.time = stage.time});
    auto image = drawPicture(picture(stage), 480, 360);
    if (!image) return;
    pictures_.push_back(image);
    image->alpha = stage.initialAlpha;
    if (stage.scaleFrom) image->xScale = image->yScale = *stage.scaleFrom;

    if (stage.shake) callbacks().Core_StartShakingCurrentScene();
    if (stage.soundName) play(*stage.soundName);
    if (stage.flash) callbacks().Core_FlashCurrentScene();
    tandril().transitionTo(image, {.alpha = 1.0, .xScale = stage.scaleTo, .yScale = stage.scaleTo},
                           {.time = stage.time, .onComplete = [this, i] { shown(i); }});
  }

  // The picture is in: its lines, then the hold, then the next stage.
  void shown(std::size_t i) {
    const CutsceneStage& stage = stages_[i];
    for (const CutsceneLine& line : stage.lines) {
      if (line.delay.count() > 0) {
        after(line.delay, [this, line] { speech(line.text, line.time); });
      } else {
        speech(line.text, line.time);
      }
    }
    after(stage.duration, [this, i] {
      if (stages_[i].shake) callbacks().Core_StopShakingCurrentScene();
      showStage(i + 1);
    });
  }

  [[nodiscard]] FollowUp followUp() const {
    switch (n_) {
      case 1:
        return {"Ep1_NewChapter", tandril::SceneEffect::Fade};
      case 2:
        return {"Ep1_ObservationRoom"};
      case 3: {
        // Back to the file page that led here: pages 2 to 4 do.
        const int page =
            storedIndex(callbacks().Game_GetFlag("Ep1_Offices_Cabinet_Files_CurrentPage"), 2, 4).value_or(2);
        return {"Ep1_Offices_Cabinet_Files_Page" + std::to_string(page)};
      }
      case 4:
        return {"Ep1_StartingRoom_LeftDesk"};
      default:
        return {"Ep1_PatientRoom2_MirrorWall"};
    }
  }

  void finish() {
    callbacks().HUD_HideElement("backButton");
    const std::string index = std::to_string(n_);
    setFlag("ep1_Cutscene_" + index + "_Shown");
    setFlag("ep1_Cutscene_" + index + "_JustShown");
    if (n_ == 1) setFlag("ep1_CurrentChapterIndex", 1);
    const FollowUp next = followUp();
    finished_ = true;
    changeScene(next.key, next.effect);
    // On a timer of the screen that follows, once this one no longer hides them.
    // Not this screen's own: a change without a transition drops this code before
    // the timer is due.
    tandril().performWithDelay(Millis{5},
                               [&cb = callbacks()](const platform::TimerEvent&) { restoreHudButtons(cb); });
  }

  void leave() override {
    // Left before the end (the game closed, or a jump away): the buttons come
    // back all the same, or the next screen would have none.
    if (!finished_) restoreHudButtons(callbacks());
    for (const auto& image : pictures_) image->removeSelf();
  }

  int n_ = 1;
  std::vector<CutsceneStage> stages_;
  std::vector<std::shared_ptr<platform::Picture>> pictures_;
  bool passOn_ = false;
  bool finished_ = false;
};

}  // namespace

void registerCutscene(tandril::SceneCodeRegistry& registry) {
  registry.add<Cutscene>("scenes.episode1.cutscene.main");
}

}  // namespace brimvale
