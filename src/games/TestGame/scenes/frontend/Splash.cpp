// The maker's mark, and the promotion screen that may follow it. The splash
// waits a second, then decides from a few small files whether the promotion
// comes on this launch: at most every other launch, never once declined, and
// with its cancel from the third showing on.
#include <charconv>

#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto advertFile = "advert.dat";                   // temporary: "a" wants the promotion
constexpr auto countFile = "appGratisCount.dat";            // documents: showings so far
constexpr auto viewedFile = "appGratisViewedLastTime.dat";  // documents: shown on the last launch
constexpr auto declinedFile = "dontShowAppGratis.dat";      // documents: never again

// A file that cannot be written is skipped: the screen goes on all the same.
void put(const std::filesystem::path& file, std::string_view text) {
  if (!platform::writeFileAtomically(file, text)) platform::log::warn("could not write {}", file.string());
}

void erase(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

int count(const std::string& text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc{} && end == text.data() + text.size() && n >= 0 ? n : 0;
}

class Splash final : public FrontEndScreen {
 public:
  Splash(tandril::Scene& scene, SwitchesRef switches) : FrontEndScreen(scene, std::move(switches)) {
    initAnalytics();
  }

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    tandril().performWithDelay(Millis{1000}, [this](const platform::TimerEvent&) { loadNextScreen(); });
  }

 private:
  void initAnalytics() {
    const std::string edition = callbacks().Game_GetFlag("Build_Type").asString();
    platform::log::info("edition {}", edition);
    if (edition != "HD" && edition != "SD") return;
    const std::string platform = isAndroid() ? "android" : "other";
    callbacks().Analytics_Init(callbacks().System_GetSetting("analytics/" + platform + edition));
  }

  [[nodiscard]] bool isAndroid() const { return callbacks().System_GetPlatformName() == "Android"; }

  void loadNextScreen() {
    // Android has no promotion and touches none of its files.
    if (isAndroid()) {
      fadeOutThen([this] { changeScene("FrontEnd_TapAnywhere"); });
      return;
    }
    bool show = false;
    int shown = 0;
    if (const auto advert = platform::readFile(temporary(advertFile))) {
      show = *advert == "a";
      erase(temporary(advertFile));
    }
    if (const auto text = platform::readFile(documents(countFile))) shown = count(*text);
    if (platform::readFile(documents(viewedFile))) {
      erase(documents(viewedFile));
      show = false;
    }
    if (shown >= 2) switches().allowAppGratisCancel = true;
    if (platform::readFile(documents(declinedFile))) show = false;
    fadeOutThen([this, show, shown] {
      if (!show) {
        changeScene("FrontEnd_TapAnywhere");
        return;
      }
      put(documents(countFile), std::to_string(shown + 1));
      put(documents(viewedFile), "");
      changeScene("FrontEnd_AppGratis");
    });
  }

  void fadeOutThen(std::function<void()> next) {
    tandril().transitionTo(scene().visualRef(), {.alpha = 0},
                           {.time = Millis{1000}, .onComplete = std::move(next)});
  }
};

class AppGratis final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    if (auto* callToAction = element("callToAction")) {
      // Without a page to open, the call to action is not offered.
      if (downloadPage().empty()) {
        callToAction->hide();
      } else {
        if (isIPad()) callToAction->y += 5;
        twoStepPulse(callToAction);
      }
    }
    if (switches().allowAppGratisCancel) {
      switches().allowAppGratisCancel = false;
      if (auto* cancel = element("cancel")) cancel->alpha = 1;
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "callToAction") {
      put(documents(declinedFile), "");
      callbacks().System_OpenUrl(downloadPage());
    } else if (e.name == "cancel") {
      put(documents(declinedFile), "");
    } else if (e.name != "back") {
      return;
    }
    play("genericClick");
    changeScene("FrontEnd_MainMenu");
  }

 private:
  [[nodiscard]] std::string downloadPage() const {
    const std::string host = callbacks().System_GetSetting("links/promotion");
    return host.empty() ? host : host + "/download/?source=Brimvale";
  }
};

}  // namespace

void registerSplash(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<Splash>(registry, "scenes.frontend.splash.main", switches);
}

void registerAppGratis(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<AppGratis>(registry, "scenes.frontend.appGratis.main", switches);
}

}  // namespace brimvale
