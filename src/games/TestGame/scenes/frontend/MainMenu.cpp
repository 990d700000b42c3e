// The main menu: start or continue, the other front-end screens, the maker's
// other games and the next two episodes, over a dimmed picture of the last
// screen played. Buttons glow while held and act on release.
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "games/TestGame/scenes/frontend/MenuExtras.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr auto gameStarted = "ep1_Game_HasBeenStarted";
constexpr auto gameFinished = "Global_GameFinished";
constexpr auto lastScreen = "Global_CurrentScreenName";
// A scene key rather than a flag: the place where Continue leads when the saved screen cannot be
// used.
constexpr auto firstRoom = "Ep1_StartingRoom";

// The menu acts on element names: a touch lights the element's glow, and letting go passes its
// name to release(), which holds the whole list of actions. The exit box, the rating prompt and
// the advert are separate objects owned here and dropped in cleanUp(), because their callbacks
// point back to this screen or to its scene.
class MainMenu final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    const bool google = store() == "google";
    // The two buttons share one page address but belong to different stores, so at most one of
    // them stays, and neither does when no page is set.
    hideUnless("otherGamesButton", !google && !otherGamesPage().empty());
    hideUnless("otherGamesButtonGoogle", google && !otherGamesPage().empty());
    // The second episode enters from the left and the third from the right, each from beyond the
    // edge. With an originX of -44, for example, the second starts at -144 and the third at 624,
    // and their resting places move outwards by 44.
    const double originX = tandril().engine().display().screen().originX();
    slideBanner(2, originX, -100 + originX, Millis{500});
    slideBanner(3, -originX, 580 - originX, Millis{1000});
    showPromotionBanner();
    if (auto* offer = element(started() ? "continueButton" : "startButton")) offer->alpha = 1;
    showBackdrop();
    hideUnless("exitButton", callbacks().System_IsWindows() || callbacks().System_IsAndroid());
    // Each element is brought to the front in turn, so those named later end up above those named
    // earlier, and all of them above the backdrop and the other scene elements.
    for (const char* name : {"startButton", "continueButton", "otherGamesButton", "otherGamesButtonGoogle",
                             "optionsButton", "hintsButton", "episode2", "episode3", "appGratis"}) {
      if (auto* e = element(name); e && e->getVisual()) e->getVisual()->toFront();
    }
    for (auto* e : scene().getElementsWithComponent("glow")) e->hideComponent("glow");
    if (!callbacks().Game_GetFlag("Global_MusicVolume")) callbacks().Game_SetFlag("Global_MusicVolume", 0.3);
    if (!callbacks().Game_GetFlag("Global_SFXVolume")) callbacks().Game_SetFlag("Global_SFXVolume", 0.8);
    for (const char* name : {started() ? "continueButton" : "startButton", "optionsButton",
                             "otherGamesButton", "otherGamesButtonGoogle", "languagesButton"}) {
      randomPulse(element(name));
    }
    // When no language is known the test fails for each flag and none is shown.
    const auto language = callbacks().Language_GetLanguage();
    for (auto* flag : scene().getElementsWithComponent("flag")) {
      if (language && flag->field("id").asString() == *language) {
        flag->show();
      } else {
        flag->hide();
      }
    }
    // Every load of the menu counts as one visit for the rating prompt, so coming back from the
    // options screen moves its counter too.
    if (callbacks().System_IsIOS() || callbacks().System_IsAndroid()) {
      rate_ = std::make_unique<RatePrompt>(tandril(), documents("rate.dat"));
      rate_->visit();
    }
    advert_ = std::make_unique<CrossPromotion>(tandril(), scene(), documents("seenAdverts.dat"));
    advert_->start();
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!tandril().inputOpen()) return;
    if (phase == TouchPhase::Began) {
      // The pointer is only compared, never followed. It makes a release count only on the element
      // where the touch began, so sliding from one button to another does not press the second.
      held_ = &e;
      e.showComponent("glow");
    } else if ((phase == TouchPhase::Ended && held_ == &e) || phase == TouchPhase::Cancelled) {
      e.hideComponent("glow");
      held_ = nullptr;
      // After an exit or a reset the game listens to its events again.
      callbacks().Game_Prepare();
      release(e.name);
    }
  }

  // The box lies on the stage, above the screen: it is kept above whatever is
  // added later.
  void update() override {
    if (popup_) popup_->toFront();
    if (rate_) rate_->toFront();
  }

  // Resetting the advert runs its destructor, which stops its timer and fade and turns away
  // downloads still on their way. The backdrop must also be removed from the display, not just
  // released here.
  void cleanUp() override {
    popup_.reset();
    rate_.reset();
    advert_.reset();
    if (backdrop_) backdrop_->removeSelf();
    backdrop_.reset();
  }

 private:
  void release(const std::string& name) {
    if (name == "closeAdvert") {
      if (advert_) advert_->close();
    } else if (name == "startButton") {
      play("menuButton");
      callbacks().Game_SetFlag("ep1_CurrentCutsceneIndex", 1);
      tandril().engine().events().dispatch(tandril::GameStartedEvent{});
      changeScene("Ep1_Cutscene", tandril::SceneEffect::Crossfade, Millis{1000});
    } else if (name == "continueButton") {
      play("menuButton");
      // The target is worked out before the event goes out, so nothing that listens for the start
      // of the game can change where Continue leads.
      changeScene(continueTarget(), tandril::SceneEffect::Fade);
      tandril().engine().events().dispatch(tandril::GameStartedEvent{});
    } else if (name == "otherGamesButton" || name == "otherGamesButtonGoogle") {
      play("menuButton");
      callbacks().System_OpenUrl(otherGamesPage());
    } else if (name == "optionsButton") {
      play("menuButton");
      changeScene("FrontEnd_Options");
    } else if (name == "languagesButton") {
      // Tells the language screen to offer its back button instead of continue; it must be set
      // before the scene changes, as that screen reads it while loading.
      switches().justLeftMainMenu = true;
      play("menuButton");
      changeScene("FrontEnd_LanguageSelection");
    } else if (name == "creditsButton") {
      play("menuButton");
      changeScene("FrontEnd_Credits");
    } else if (name == "hintsButton") {
      play("menuButton");
      changeScene("FrontEnd_Hints");
    } else if (name == "episode2" || name == "episode2Label") {
      openEpisode(2);
    } else if (name == "episode3" || name == "episode3Label") {
      openEpisode(3);
    } else if (name == "appGratis") {
      callbacks().System_OpenUrl(callbacks().System_GetSetting("links/promotion"));
    } else if (name == "exitButton") {
      askToLeave();
    }
  }

  // While a box is held here, another press on exit does nothing, so two boxes never lie on top of
  // each other.
  void askToLeave() {
    if (popup_) return;
    popup_ = std::make_shared<FrontEndPopup>(
        tandril(),
        // The caption promises saved progress only while saving works.
        PopupTexts{"FrontEnd_ExitGameAlert_Title",
                   callbacks().Game_LastSaveFailed() ? "FrontEnd_ExitGameAlert_CaptionUnsaved"
                                                     : "FrontEnd_ExitGameAlert_Caption",
                   "FrontEnd_ExitGameAlert_Yes", "FrontEnd_ExitGameAlert_No"},
        [this] {
          play("menuButton");
          closePopup(tandril(), popup_);
          // Progress is saved before the exit is requested, since nothing after the request can be
          // counted on to run.
          callbacks().Game_Save();
          callbacks().System_RequestExit();
        },
        [this] {
          play("menuButton");
          closePopup(tandril(), popup_);
        });
  }

  [[nodiscard]] bool started() const { return callbacks().Game_GetFlag(gameStarted).truthy(); }
  [[nodiscard]] std::string store() const { return callbacks().System_GetAppStore(); }
  // Each store has a setting of its own: for the store "google" the key is
  // "links/otherGames/google". An empty answer hides the buttons in load().
  [[nodiscard]] std::string otherGamesPage() const {
    return callbacks().System_GetSetting("links/otherGames/" + store());
  }

  // The saved screen, unless the game was finished or the record names no screen
  // of the game: a front-end key or one that no longer exists starts the room again.
  [[nodiscard]] std::string continueTarget() const {
    std::string saved = callbacks().Game_GetFlag(lastScreen).asString();
    if (callbacks().Game_GetFlag(gameFinished).truthy() || saved.empty() || saved.starts_with("FrontEnd_") ||
        tandril().getSceneData(saved) == nullptr) {
      return firstRoom;
    }
    return saved;
  }

  // Only ever hides. A true condition leaves the element as the scene set it up, so this cannot
  // bring back something hidden elsewhere.
  void hideUnless(const std::string& name, bool shown) {
    if (auto* e = element(name); e && !shown) e->hide();
  }

  // An episode's banner and label move by the screen's edge and slide in from
  // beyond it. A banner that leads nowhere is not shown.
  void slideBanner(int episode, double shift, double from, Millis delay) {
    const std::string name = "episode" + std::to_string(episode);
    auto* banner = element(name);
    auto* label = element(name + "Label");
    if (episodeAddress(episode).empty()) {
      if (banner) banner->hide();
      if (label) label->hide();
      return;
    }
    if (banner) banner->x += shift;
    // The label copies the banner's position after the shift, so both start, travel and come to
    // rest together.
    if (label && banner) label->x = banner->x;
    if (label && store() != "google") label->hide();
    for (auto* e : {banner, label}) {
      if (e == nullptr) continue;
      // The resting place must be read before the element is put outside the screen, because the
      // transition leads back to it. A banner at 60 with a shift of -44 therefore ends at 16,
      // wherever it started from.
      const double to = e->x;
      e->x = from;
      tandril().transitionTo(e->shared_from_this(), {.x = to},
                             {.time = Millis{500}, .delay = delay, .easing = platform::Easing::OutExpo});
    }
  }

  void showPromotionBanner() {
    auto* banner = element("appGratis");
    if (banner == nullptr) return;
    // The banner starts transparent. With an address set but the switch off, it is neither hidden
    // nor faded in and simply stays at alpha 0.
    banner->alpha = 0;
    if (callbacks().System_GetSetting("links/promotion").empty()) {
      banner->hide();
    } else if (switches().displayAppGratisBanner) {
      tandril().transitionTo(
          banner->shared_from_this(), {.alpha = 1},
          {.time = Millis{500}, .delay = Millis{1000}, .easing = platform::Easing::OutExpo});
    }
  }

  // The last screen played, dimmed, over the stock backdrop.
  void showBackdrop() {
    const auto file = documents(callbacks().System_IsWeb() ? "mainMenuBack.png" : "mainMenuBack.jpg");
    std::error_code error;
    // With an error code passed in, a path that cannot be examined counts as no picture instead of
    // throwing, and the stock backdrop stays.
    if (!std::filesystem::is_regular_file(file, error)) return;
    // The iPad picture is 40 units taller about the same centre.
    const double height = isIPad() ? 360 : 320;
    backdrop_ = tandril().engine().display().newImage(file, 480, height, &scene().getVisual());
    if (!backdrop_) return;
    backdrop_->x = 240;
    backdrop_->y = 160;
    backdrop_->alpha = 0.3;
    backdrop_->toBack();
    // The stock backdrop goes only now that the saved picture has really loaded; each early return
    // above leaves it in place.
    hideUnless("fakeBack", false);
  }

  [[nodiscard]] bool onDesktopOrWeb() const {
    return callbacks().System_IsDesktop() || callbacks().System_IsWeb();
  }

  // Where an episode's banner leads; empty when nothing is set for this platform.
  [[nodiscard]] std::string episodeAddress(int episode) const {
    const std::string n = std::to_string(episode);
    std::string website = callbacks().System_GetSetting("links/website");
    if (onDesktopOrWeb()) {
      return store() == "steam" ? callbacks().System_GetSetting("links/episode" + n + "Steam") : website;
    }
    if (callbacks().System_CanShowPopup("appStore") &&
        !callbacks().System_GetSetting("storeIds/episode" + n + "/ios").empty()) {
      return "appStore";
    }
    return website;
  }

  void openEpisode(int episode) {
    const std::string address = episodeAddress(episode);
    if (address != "appStore") {
      callbacks().System_OpenUrl(address);
      return;
    }
    const std::string n = std::to_string(episode);
    // The record is built with the entries common to both platforms; the Android package name is
    // added below only where it applies.
    tandril::Record options{{"iOSAppId", callbacks().System_GetSetting("storeIds/episode" + n + "/ios")},
                            {"supportedAndroidStores", tandril::Value::list({"amazon", "google"})}};
    if (callbacks().System_GetPlatformName() == "Android") {
      options["androidAppPackageName"] = callbacks().System_GetSetting("storeIds/episode" + n + "/android");
    }
    callbacks().System_ShowPopup("appStore", tandril::Value::record(std::move(options)));
  }

  tandril::SceneElement* held_ = nullptr;
  std::shared_ptr<FrontEndPopup> popup_;
  std::shared_ptr<platform::Picture> backdrop_;
  std::unique_ptr<RatePrompt> rate_;
  std::unique_ptr<CrossPromotion> advert_;
};

}  // namespace

void registerMainMenu(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<MainMenu>(registry, "scenes.frontend.mainMenu.main", switches);
}

}  // namespace brimvale
