// The offices behind the scanner door: the room, the lamp desk whose lamp lights
// every office screen, and the poster that can be read only in full light.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/offices/OfficeLight.h"

namespace brimvale {

namespace {

using offices::OfficeScreen;
using platform::Millis;

constexpr auto cabinetKey = "ep1_Offices_CabinetKey";

class Offices final : public OfficeScreen {
 public:
  explicit Offices(tandril::Scene& scene) : OfficeScreen(scene, 1) {}

  void load(const tandril::Value&) override {
    applyRadioFactor(0.2);
    setBackTarget("Ep1_CorridorC_OfficeDoor");
    showLit("back");
    showLit("keyboard");
    setAlpha("keyboard", flag("Ep1_Offices_ComputerDesk_KeyboardPlaced") ? 1 : 0.01);
  }
};

class LeftDesk final : public OfficeScreen {
 public:
  explicit LeftDesk(tandril::Scene& scene) : OfficeScreen(scene, 1) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices");
    updateLightImage();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "lamp") return;
    play(tandril().engine().random().range(1, 100) > 50 ? "lampMove2" : "lampMove1");
    const auto position = light();
    setFlag(offices::lightFlag, position ? *position % 3 + 1 : 2);
    updateLightImage();
  }

  void onItemPickup(const tandril::ItemRef& item) override {
    if (item && item->id == cabinetKey) hideKeys();
  }

 private:
  void updateLightImage() const {
    showLit("back");
    if (const auto position = light()) {
      setAlpha("keyLight", *position == 2 ? 1 : 0);
      setAlpha("keyDark", *position == 3 ? 1 : 0);
    }
    if (pickedUp(cabinetKey)) hideKeys();
  }

  void hideKeys() const {
    setAlpha("keyLight", 0);
    setAlpha("keyDark", 0);
  }
};

class Poster final : public OfficeScreen {
 public:
  explicit Poster(tandril::Scene& scene) : OfficeScreen(scene, 1) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices");
    // The poster is drawn in each of the lamp's three lights, as the room is:
    // dim but there at 1 and 2, legible only at 3, rather than under a dark cover.
    showLit("background");
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "back") return;
    info(light() == 3 ? "Ep1_Offices_Poster" : "Ep1_Offices_TooDark", Millis{1000});
  }
};

}  // namespace

void registerOffices(tandril::SceneCodeRegistry& registry) {
  registry.add<Offices>("scenes.episode1.offices.main");
  registry.add<LeftDesk>("scenes.episode1.offices.leftDesk.main");
  registry.add<Poster>("scenes.episode1.offices.poster.main");
}

}  // namespace brimvale
