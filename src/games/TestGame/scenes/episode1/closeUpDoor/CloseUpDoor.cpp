// The close-up of a door between a corridor and a room. The door it shows comes
// from the corridor's hotspot on the way in, from the room's way back on the way
// out, or else from the last door shown here (as on Continue). A tap anywhere
// opens it and enters the room; the back button returns to the corridor.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

constexpr auto folder = "scenes/episode1/closeUpDoor/";

class CloseUpDoor final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value& param) override {
    auto isScreen = [this](const std::string& key) { return isSceneKey(key); };
    std::optional<DoorRecord> door;
    if (param.isNil()) {
      play("genericDoorClose");
      door = DoorRecord::from(callbacks().Game_GetFlag("previousScreen")["door"], isScreen);
    } else {
      door = DoorRecord::from(param["door"], isScreen);
    }
    if (!door) door = DoorRecord::from(callbacks().Game_GetFlag("currentCloseUpDoorData"), isScreen);
    if (!door) return;

    if (door->back) back_ = drawPicture(folder + *door->back, 480, 360);
    if (door->source) setBackTarget(*door->source);
    if (door->destination) addTapArea(*door->destination);
    setFlag("currentCloseUpDoorData", door->toValue());
  }

 private:
  void leave() override {
    if (back_) back_->removeSelf();
    if (hotspot_) hotspot_->removeSelf();
  }

  // The whole content area, invisible but taking touches, over everything else.
  void addTapArea(const std::string& room) {
    hotspot_ = tandril().engine().display().newRect(480, 320, &scene().getVisual());
    hotspot_->x = 240;
    hotspot_->y = 160;
    hotspot_->alpha = 0.01;
    touch_ = hotspot_->onTouch([this, room](const platform::TouchEvent& e) {
      switch (e.phase) {
        case platform::TouchPhase::Began:
          if (platform::Stage* stage = hotspot_->stage()) stage->setFocus(hotspot_, e.id);
          return true;
        case platform::TouchPhase::Ended:
          if (!hotspot_->contentBounds().contains({e.x, e.y})) return true;
          [[fallthrough]];
        case platform::TouchPhase::Cancelled:
          play("genericDoorOpen");
          changeScene(room);
          return true;
        default:
          return true;
      }
    });
  }

  std::shared_ptr<platform::Picture> back_;
  std::shared_ptr<platform::RectShape> hotspot_;
  platform::Subscription touch_;
};

}  // namespace

void registerCloseUpDoor(tandril::SceneCodeRegistry& registry) {
  registry.add<CloseUpDoor>("scenes.episode1.closeUpDoor.main");
}

}  // namespace brimvale
