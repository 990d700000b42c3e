// The bathroom off the starting room, its sink and its mirror. The sink's hot tap
// is missing; fitted with the one from patient room 1 and turned on, it steams up
// the room and fogs the mirror. Looked at straight away, the mirror shows steam
// rising and, slowly, what someone drew in the steam on the glass.
#include <string>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto bathroomKey = "Ep1_StartingRoom_Bathroom";
constexpr auto tapFitted = "ep1_StartingRoom_Bathroom_Sink_TapReplaced";
// The hot water runs while the sink is open, and its steam is still to be seen
// after: the first of the bathroom and the mirror to be entered shows it and
// clears the flag.
constexpr auto hotRunning = "ep1_StartingRoom_Bathroom_Sink_HotTap_TurnedOn";
constexpr auto coldRunning = "ep1_StartingRoom_Bathroom_Sink_ColdTap_TurnedOn";
constexpr auto tapItem = "ep1_PatientRoom1_Tap";

class Bathroom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_StartingRoom");
    if (tandril::SceneElement* tap = element("hotWaterTap")) tap->alpha = flag(tapFitted) ? 1 : 0.01;
    if (flag(hotRunning)) {
      setFlag(hotRunning, false);
      tandril::SceneElement& steam = *element("steam");
      steam.alpha = 1;
      tandril().transitionTo(steam.shared_from_this(), {.alpha = 0.0}, {.time = Millis{3000}});
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }
};

// One of the sink's taps: its element, the water running from it, its flags.
struct Tap {
  const char* element;
  const char* water;
  const char* running;
  const char* channel;
  const char* onText;
  const char* offText;
};

constexpr Tap hotTap{"hotWaterTap",
                     "hotWater",
                     hotRunning,
                     "ep1_StartingRoom_Bathroom_Sink_HotTap_WaterChannel",
                     "Ep1_StartingRoom_Bathroom_HotWaterOn",
                     "Ep1_StartingRoom_Bathroom_HotWaterOff"};
constexpr Tap coldTap{"coldWaterTap",
                      "coldWater",
                      coldRunning,
                      "ep1_StartingRoom_Bathroom_Sink_ColdTap_WaterChannel",
                      "Ep1_StartingRoom_Bathroom_ColdWaterOn",
                      "Ep1_StartingRoom_Bathroom_ColdWaterOff"};

class SinkAndMirror final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(bathroomKey);
    // Leaving always ends both loops and forgets their channels, so a channel
    // still named here was stored by a game that has since closed: it plays
    // nothing of ours.
    setFlag(hotTap.channel, tandril::Value{});
    setFlag(coldTap.channel, tandril::Value{});
    part("hotWaterTap").alpha = flag(tapFitted) ? 1 : 0.01;
    if (flag(hotRunning)) {
      part("hotWater").alpha = 1;
      part("steam").alpha = 1;
      steamToFront();
      startWater(hotTap);
    }
    if (flag(coldRunning)) {
      part("coldWater").alpha = 1;
      startWater(coldTap);
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (&e.scene() != &scene()) return;
    if (e.name == hotTap.element) {
      if (!flag(tapFitted)) {
        info("Ep1_StartingRoom_Bathroom_TapMissing", Millis{1000});
        return;
      }
      turn(hotTap);
    } else if (e.name == coldTap.element) {
      turn(coldTap);
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != tapItem || e.name != hotTap.element || flag(tapFitted)) return tandril::ItemUse::NoEffect;
    callbacks().Inventory_RemoveItem(tapItem);
    info("Ep1_StartingRoom_Bathroom_TapReplaced", Millis{1000});
    setFlag(tapFitted);
    e.alpha = 1;
    play("startingRoomTapReplace");
    return tandril::ItemUse::Used;
  }

 private:
  // The close-up's parts are used without a test: its layout carries them.
  [[nodiscard]] tandril::SceneElement& part(const std::string& name) const { return *element(name); }

  void turn(const Tap& tap) {
    play("tapOff");
    if (flag(tap.running)) {
      info(tap.offText, Millis{1000});
      setFlag(tap.running, false);
      part(tap.water).alpha = 0;
      if (&tap == &hotTap) steamDown();
      stopWater(tap);
      return;
    }
    info(tap.onText, Millis{1000});
    setFlag(tap.running, true);
    part(tap.water).alpha = 1;
    startWater(tap);
    part(tap.element).getVisual()->toFront();
    if (&tap == &hotTap) steamUp();
  }

  // The tap's water loops on a channel of its own, kept in its flag while the
  // close-up is open. It is a sound effect like any other and is heard at the
  // player's effects volume.
  void startWater(const Tap& tap) const {
    if (!callbacks().Game_GetFlag(tap.channel).isNumber()) {
      const tandril::Channel channel = callbacks().Audio_PlaySFX("water", {.loops = -1});
      if (channel) setFlag(tap.channel, *channel);
    }
    const tandril::Value channel = callbacks().Game_GetFlag(tap.channel);
    if (channel.isNumber()) callbacks().Audio_SetVolume(channel.asInt(), number("Global_SFXVolume", 0.8));
  }

  void stopWater(const Tap& tap) const {
    const tandril::Value channel = callbacks().Game_GetFlag(tap.channel);
    if (channel.isNumber()) callbacks().Audio_FadeOutChannel(channel.asInt(), Millis{750});
    setFlag(tap.channel, tandril::Value{});
  }

  void steamUp() {
    setFlag("ep1_StartingRoom_Bathroom_Sink_HotTapHasBeenTurnedOn");
    fade("steam", 1, Millis{2000});
    fade("foggedMirror", 1, Millis{3000}, Millis{1000});
    steamToFront();
  }

  // The steam lies over the basin and the mirror; the taps and the way to the
  // mirror stay above it, so that a touch reaches them first.
  void steamToFront() const {
    part("steam").getVisual()->toFront();
    for (const char* name : {"mirror", coldTap.element, hotTap.element}) {
      if (tandril::SceneElement* e = element(name)) e->getVisual()->toFront();
    }
  }

  void steamDown() {
    fade("steam", 0, Millis{2000});
    fade("foggedMirror", 0, Millis{3000}, Millis{1000});
  }

  void fade(const std::string& name, double alpha, Millis time, Millis delay = Millis{0}) const {
    tandril().transitionTo(part(name).shared_from_this(), {.alpha = alpha}, {.time = time, .delay = delay});
  }

  // The cold water is turned off whenever the close-up is left; the hot tap's
  // flag stays, so that the next screen shows its steam.
  void leave() override {
    steamDown();
    if (flag(hotRunning) || flag(coldRunning)) play("tapOff");
    stopWater(coldTap);
    setFlag(coldRunning, false);
    stopWater(hotTap);
  }
};

// The message in the steam shows slowly, stays a while and fades again.
class Mirror final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(bathroomKey);
    if (!flag(hotRunning)) return;
    setFlag(hotRunning, false);
    for (int i = 0; i < 20; ++i) steamCloud();
    const auto message = element("steamedUp")->shared_from_this();
    tandril().transitionTo(message, {.alpha = 1.0},
                           {.time = Millis{10000}, .delay = Millis{8000}, .onComplete = [this, message] {
                              tandril().transitionTo(message, {.alpha = 0.0},
                                                     {.time = Millis{10000}, .delay = Millis{8000}});
                            }});
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  [[nodiscard]] Millis randomTime(int from, int to) const { return Millis{random(from, to)}; }
  [[nodiscard]] int random(int from, int to) const { return tandril().engine().random().range(from, to); }

  // A cloud starts small and faint below the glass, drifts up past the top while
  // it grows and turns, and fades once grown.
  void steamCloud() const {
    auto cloud = drawPictureAt("scenes/episode1/startingRoom/bathroom/mirror/steamCloud.png", 93, 93,
                               random(190, 290), 320 + 93 + random(0, 300));
    if (!cloud) return;
    cloud->xScale = cloud->yScale = 0.1;
    cloud->alpha = 0.1;
    const double x = random(90, 390);
    const double y = -random(50, 200);
    tandril().transitionTo(cloud, {.x = x, .y = y}, {.time = randomTime(24000, 34000)});
    tandril().transitionTo(cloud, {.alpha = 0.9, .xScale = 1.0, .yScale = 1.0},
                           {.time = randomTime(10000, 16000), .onComplete = [this, cloud] {
                              tandril().transitionTo(cloud, {.alpha = 0.0},
                                                     {.time = randomTime(10000, 16000),
                                                      .onComplete = [cloud] { cloud->removeSelf(); }});
                            }});
    const double turn = random(1800, 3600);
    tandril().transitionTo(cloud, {.rotation = turn}, {.time = randomTime(30000, 46000)});
  }
};

}  // namespace

void registerBathroom(tandril::SceneCodeRegistry& registry) {
  registry.add<Bathroom>("scenes.episode1.startingRoom.bathroom.main");
  registry.add<SinkAndMirror>("scenes.episode1.startingRoom.bathroom.sinkAndMirror.main");
  registry.add<Mirror>("scenes.episode1.startingRoom.bathroom.mirror.main");
}

}  // namespace brimvale
