// The last corridors: M, from the scientist room; N, where everything the player
// carries is left behind; and O, the light at the top, where a touch ends the
// episode. The view zooms into white and goes black, the menu's music comes back,
// the credits roll and the saved game starts afresh.
#include "games/TestGame/EventCallbacks.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Group.h"

namespace brimvale {

namespace {

using platform::Millis;

class CorridorM final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_ScientistRoom"); }
};

class CorridorN final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorM");
    introDelayed({"ep1_CorridorN_IntroTextShown", "Ep1_CorridorN_IntroText", Millis{2000}});
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotCentre" || changingScene_) return;
    changingScene_ = true;
    speech("Ep1_CorridorN_DropInventory", Millis{2000});
    // Still recorded as picked up: nothing returns to where it lay.
    callbacks().Inventory_RemoveAllItemsFromInventory();
    after(Millis{3000}, [this] {
      info("Ep1_CorridorO_InventoryDropped", Millis{2000});
      after(Millis{2000}, [this] { changeScene("Ep1_CorridorO"); });
    });
  }

 private:
  bool changingScene_ = false;
};

constexpr Millis zoom{2000}, darken{2000};

class CorridorO final : public EpisodeScreen {
 public:
  CorridorO(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    scene.setHideBackButtonOnLoad(true);
  }

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorN");
    play("ladder");
  }

  // The way back is set but never offered: the climb goes only up.
  void update() override { callbacks().HUD_HideElement("backButton"); }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotCentre" || showingEnd_) return;
    showingEnd_ = true;
    callbacks().Audio_FadeChannel(1, Millis{1000}, 0);
    play("ladder");
    callbacks().HUD_Hide();

    // A zoom by two about the middle of the view, measured now.
    const platform::GroupRef& view = scene().visualRef();
    const platform::Box box = view->contentBounds();
    const double midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
    tandril().transitionTo(view, {.x = view->x - midX, .y = view->y - midY, .xScale = 2.0, .yScale = 2.0},
                           {.time = zoom});
    // The white and black layers lie over the whole view and grow with it, so
    // they cover the screen wherever the zoom takes them.
    tandril().transitionTo(layer("white"), {.alpha = 1.0}, {.time = zoom, .onComplete = [this] { white(); }});
  }

 private:
  tandril::SceneElementRef layer(const std::string& name) const { return element(name)->shared_from_this(); }

  void white() {
    if (services_->framework) fadeInBackgroundTracks(*services_->framework, {"song-menu"});
    tandril().transitionTo(layer("black"), {.alpha = 1.0},
                           {.time = darken, .onComplete = [this] { black(); }});
  }

  void black() {
    for (const char* name : {"back", "white"}) {
      if (const platform::GroupRef& visual = element(name)->getVisual()) visual->removeSelf();
    }
    callbacks().Inventory_Hide(Millis{0}, false, true);
    callbacks().Core_ChangeScene("FrontEnd_Credits", tandril::SceneEffect::Crossfade, Millis{1000});
    callbacks().Game_Reset();
  }

  EpisodeServicesRef services_;
  bool showingEnd_ = false;
};

}  // namespace

void registerCorridorsMToO(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registry.add<CorridorM>("scenes.episode1.corridorM.main");
  registry.add<CorridorN>("scenes.episode1.corridorN.main");
  registry.add("scenes.episode1.corridorO.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<CorridorO>(scene, services); });
}

}  // namespace brimvale
