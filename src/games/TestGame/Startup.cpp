#include "games/TestGame/Startup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "Tandril/Events.h"
#include "games/TestGame/EventCallbacks.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/net/Settings.h"

namespace brimvale {

namespace {

// The black bars over the screen's strips outside the content area, shown while a
// game screen is, on Android and on desktop computers. They live as long as their
// frame listener, which the framework's frame work has run before.
struct SideBars {
  std::shared_ptr<platform::RectShape> left, right;
  platform::Subscription frames;
};

void addSideBars(tandril::Framework& framework) {
  auto& cb = framework.callbacks();
  const bool android = cb.System_GetPlatformName() == "Android";
  if (!android && !cb.System_IsDesktop()) return;
  auto& engine = framework.tandril().engine();
  auto& display = engine.display();
  const double w = std::abs(display.screen().originX());
  if (w <= 0) return;
  auto bars = std::make_shared<SideBars>();
  const double width = platform::Screen::contentWidth, height = platform::Screen::contentHeight;
  for (auto* bar : {&bars->left, &bars->right}) {
    *bar = display.newRect(w, height, &display.stage().root());
    (*bar)->setFillColor(platform::Color::bytes(0, 0, 0));
    (*bar)->y = height / 2;
  }
  bars->left->x = android ? -w : -w / 2;
  bars->right->x = android ? width + w : width + w / 2;
  std::weak_ptr<SideBars> weak = bars;
  bars->frames = engine.onFrame([weak, bars, &cb](const platform::FrameEvent&) mutable {
    (void)bars;  // the listener owns the bars
    if (const auto b = weak.lock()) {
      const bool inGame = !cb.Game_GetIsInFrontEnd().value_or(false);
      for (const auto& bar : {b->left, b->right}) {
        bar->toFront();
        bar->isVisible = inGame;
      }
    }
    return false;
  });
}

// The splash reads advert.dat from the temporary folder; its absence means no
// promotion. The answer is not waited for, and a failure changes nothing.
void fetchAdvertFlag(tandril::Framework& framework) {
  const auto& services = framework.services();
  const std::string host = services.settings.text("hosts/advertFlag");
  if (host.empty()) return;
  services.http.download({.url = host + "/advert.dat"},
                         services.directories.path("advert.dat", platform::Directory::Temporary),
                         [](const platform::HttpDownload&) {});
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void startGame(tandril::Framework& framework) {
  auto& cb = framework.callbacks();
  auto& tandril = framework.tandril();
  fetchAdvertFlag(framework);
  cb.Core_LoadData("TestGame");
  // Nothing plays yet in a new run: flags saved while music, water or a radio ran
  // would keep music off and mute the wrong channels.
  for (const auto& flag : runningAudioFlags) cb.Game_SetFlag(flag, false);

  const std::string mode = cb.Game_GetFlag("Build_Mode").asString();
  if (lowered(mode) == "debug" || lowered(mode) == "active") cb.Game_Reset();
  fillDefaultSettings(cb);
  cb.Core_SetBrightness(framework.numberFlag("Global_BrightnessLevel", 1));
  tandril.setTransitionMethod(false);
  fadeInBackgroundTracks(framework, {"song-menu"});
  cb.Game_SetFlag("Global_CurrentScreenIsActive", true);

  if (mode == "testing" || mode == "final") {
    cb.Core_ChangeScene("FrontEnd_Splash");
  } else {
    cb.Game_Prepare();
    tandril.engine().events().dispatch(tandril::GameStartedEvent{});
    tandril.loadScene("Ep1_StartingRoom_CameraPuzzle_Box");
  }
  addSideBars(framework);
}

}  // namespace brimvale
