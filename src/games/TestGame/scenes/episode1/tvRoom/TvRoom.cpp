// The TV room off corridor C: a television left on, hissing to nobody, with its
// light breathing over the room; the low table with a photograph and a tablet; the
// whiteboard and the projector. The hiss carries on into the table, the photo, the
// whiteboard and the tablet, and stops when the player goes anywhere else.
#include <algorithm>
#include <memory>

#include "Tandril/Framework.h"
#include "Tandril/MusicManager.h"
#include "games/TestGame/config/Items.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "games/TestGame/scenes/episode1/TvStatic.h"
#include "games/TestGame/scenes/episode1/tvRoom/TabletLinks.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Alert.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr auto roomKey = "Ep1_TvRoom";
constexpr auto tableKey = "Ep1_TvRoom_Table";
constexpr auto chainMusic = "ep1_ChainGame_MusicPlaying";
constexpr auto hasTorch = "ep1_TvRoom_HasTorch";

const TvStaticFlags tvFlags{"ep1_TvRoom_StaticStreamCreated", "ep1_TvRoom_StaticChannel"};

// A screen of the family that the television's hiss carries across.
class TvScreen : public EpisodeScreen {
 public:
  TvScreen(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {}

  // Nothing here takes an item, and the player is told so.
  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 protected:
  void startStatic() { tvStatic_.startIfNeeded(callbacks(), services_->framework); }
  void leave() override {
    if (stopStaticOnExit_) tvStatic_.stop(callbacks());
  }

  EpisodeServicesRef services_;
  TvStatic tvStatic_{tvFlags};
  bool stopStaticOnExit_ = false;
};

class Room final : public TvScreen {
 public:
  using TvScreen::TvScreen;

  void load(const tandril::Value&) override {
    applyRadioFactor(0.2);
    setBackTargetThroughDoor({.back = "tvRoom.jpg", .destination = roomKey, .source = "Ep1_CorridorC"});
    if (tandril::SceneElement* glow = element("glow")) glow_ = glow->shared_from_this();
    startStatic();
    transitionGlowOut();
    stopStaticOnExit_ = true;
  }

  // The two close-ups keep the hiss; any touch on the way to them says so.
  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "hotspotWhiteBoard" || e.name == "hotspotTable") stopStaticOnExit_ = false;
  }

 private:
  [[nodiscard]] Millis flicker() const { return Millis{tandril().engine().random().range(500, 1000)}; }

  void transitionGlowOut() {
    if (!glow_) return;
    tandril().transitionTo(glow_, {.alpha = 0.5},
                           {.time = flicker(), .onComplete = [this] { transitionGlowIn(); }});
  }
  void transitionGlowIn() {
    if (!glow_) return;
    tandril().transitionTo(glow_, {.alpha = 1},
                           {.time = flicker(), .onComplete = [this] { transitionGlowOut(); }});
  }

  tandril::SceneElementRef glow_;
};

// The table, the photo and the whiteboard: they keep the hiss going, whatever follows.
class CloseUp final : public TvScreen {
 public:
  CloseUp(tandril::Scene& scene, EpisodeServicesRef services, std::string back)
      : TvScreen(scene, std::move(services)), back_(std::move(back)) {}

  void load(const tandril::Value&) override {
    setBackTarget(back_);
    startStatic();
  }

 private:
  std::string back_;
};

// The projector has no hiss and no way back of its own: the screen before it left one.
class Projector final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
};

class Desktop final : public TvScreen {
 public:
  using TvScreen::TvScreen;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  // A question left open goes with the screen that asked it, whose answer it holds.
  ~Desktop() override {
    if (question_) question_->cancel();
  }

  void load(const tandril::Value&) override {
    tandril().setTransitionMethod(false);
    setBackTarget(tableKey);
    startStatic();
    if (flag(chainMusic)) {
      setFlag(chainMusic, false);
      bringBackChapterMusic();
    }
    if (flag(hasTorch)) {
      give(items::uvTorch);
      setFlag(hasTorch, false);
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t id,
                           platform::DisplayObject*) override {
    if (&e.scene() != &scene() || !e.getComponent("icon")) return;
    const Press::Step step = press_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e);
    if (step == Press::Step::Began) {
      e.alpha = 1;
      return;
    }
    if (step != Press::Step::Completed) return;
    play("genericClick");
    e.alpha = 0.01;
    act(e.name);
  }

 private:
  // The chapter's music again, rising over five seconds, never louder than the
  // player's own setting.
  void bringBackChapterMusic() const {
    callbacks().Music_PlayBackgroundTracks({"song-slowDarkness", "song-darkThoughts"});
    if (!services_->framework) return;
    const double volume = std::min(0.2, number("Global_MusicVolume", 0.3));
    auto& audio = services_->framework->audio();
    audio.setVolume(tandril::Channels::BackgroundMusic, 0);
    services_->framework->music().setBackgroundMusicVolume(volume);
    audio.fadeChannel(tandril::Channels::BackgroundMusic, Millis{5000}, volume);
  }

  void act(const std::string& icon) {
    if (icon == "chain") {
      stopStaticOnExit_ = true;
      changeScene("Ep1_ChainGame_Overview");
    } else if (icon == "appStore") {
      ask("Rate Brimvale?", "Would you like to rate Brimvale?", rateLink());
    } else if (icon == "mail") {
      ask("Email Someone?", "Would you like to email someone about Brimvale?", mailLink());
    } else if (icon == "safari") {
      ask("Visit Website?", "Would you like to visit our website?",
          callbacks().System_GetSetting("links/website"));
    }
  }

  // A question whose Yes opens the link; with no link, Yes opens nothing.
  void ask(const std::string& title, const std::string& message, std::string link) {
    question_ = callbacks().System_ShowAlert(title, message, {"Yes", "No"},
                                             [this, link = std::move(link)](int button) {
                                               if (button == 1 && !link.empty())
                                                 callbacks().System_OpenUrl(link);
                                             });
  }

  [[nodiscard]] std::string rateLink() const {
    return tablet::rateLink(tandril().tables().appData, tandril().tables().buildData);
  }
  [[nodiscard]] std::string mailLink() const {
    return tablet::mailLink(tandril().tables().appData, tandril().tables().buildData);
  }

  Press press_;
  std::shared_ptr<platform::Alert> question_;
};

}  // namespace

void registerTvRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  const auto closeUp = [&](const std::string& module, const std::string& back) {
    registry.add(module, tandril::SceneCodeRegistry::defaultClass, [services, back](tandril::Scene& scene) {
      return std::make_unique<CloseUp>(scene, services, back);
    });
  };
  registry.add("scenes.episode1.tvRoom.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<Room>(scene, services); });
  closeUp("scenes.episode1.tvRoom.table.main", roomKey);
  closeUp("scenes.episode1.tvRoom.table.photo.main", tableKey);
  closeUp("scenes.episode1.tvRoom.whiteboard.main", roomKey);
  registry.add<Projector>("scenes.episode1.tvRoom.projector.main");
  registry.add("scenes.episode1.tvRoom.ipad.desktop.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<Desktop>(scene, services); });
  // The tablet's own screen, beside the prototype's classes: nothing leads to it and it does nothing.
  registry.add<tandril::SceneCode>("scenes.episode1.tvRoom.ipad.main");
}

}  // namespace brimvale
