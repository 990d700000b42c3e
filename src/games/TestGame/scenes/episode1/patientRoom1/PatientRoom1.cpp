// Patient room 1 behind a door of corridor B, and its close-ups: the hand mirror
// on the wall, the token on the desk, the tap that the wrench frees from the sink,
// and two bananas under the bed, one of which the special glasses read.
#include <memory>

#include "Tandril/Events.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "games/TestGame/scenes/episode1/WayBack.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

// Shows the room and its close-ups according to what the player has already picked up. The mirror
// and the token are taken with a press and then held up in a HeldUp view owned by the screen,
// which is dropped by a touch or when the screen is left. While such a view is up, the back target
// names the screen itself, and closing the view restores the usual one. The two bananas share one
// close-up class: the screen under the bed stores an index in a flag before changing scene, and
// the close-up reads it on loading.
constexpr auto roomKey = "Ep1_PatientRoom1";
constexpr auto underBedKey = "Ep1_PatientRoom1_UnderBed";
constexpr auto mirrorItem = "ep1_PatientRoom1_MirrorWall_Mirror";
constexpr auto tapItem = "ep1_PatientRoom1_Tap";
constexpr auto tokenItem = "ep1_Token";
constexpr auto bananaItem = "ep1_Banana";
// 1 for the special banana, 2 for the ordinary one. UnderBed writes it and Banana::load reads it.
constexpr auto bananaIndex = "ep1_PatientRoom1_BananaIndex";

// The rooms are named for the doors of the corridor: this is the second door.
const DoorRecord roomDoor{"patientRoom2.jpg", roomKey, "Ep1_CorridorB"};

// A picture held up close over the screen; a touch that begins on it puts it away
// when it ends.
class HeldUp {
 public:
  // The touch handler captures `this` and lives in touch_, a member of this object. onClose
  // therefore runs inside a handler that this object owns and must not destroy the object
  // directly; the callers put that off with a zero delay.
  HeldUp(tandril::Tandril& tandril, platform::GroupRef view, std::function<void()> onClose)
      : stage_(tandril.engine().stage()), view_(std::move(view)) {
    touch_ = view_->onTouch([this, onClose = std::move(onClose)](const platform::TouchEvent& e) {
      if (press_.feed(stage_, view_, e.phase, e.id) == Press::Step::Completed) onClose();
      return true;
    });
  }
  // A copy would share the view, and its handler would still point at the first object.
  HeldUp(const HeldUp&) = delete;
  HeldUp& operator=(const HeldUp&) = delete;
  // Removing the group takes the pictures in it off the screen, so owners close the view just by
  // resetting their pointer.
  ~HeldUp() { view_->removeSelf(); }

 private:
  platform::Stage& stage_;
  platform::GroupRef view_;
  platform::Subscription touch_;
  Press press_;
};

class PatientRoom1 final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  // The tap and the token are made visible only while they have not been picked up, the token
  // slightly see-through at 0.8. The banana works the other way round: it is hidden once it has
  // been taken.
  void load(const tandril::Value&) override {
    setBackTargetThroughDoor(roomDoor);
    if (tandril::SceneElement* tap = element("tap"); tap && !pickedUp(tapItem)) tap->alpha = 1;
    if (tandril::SceneElement* token = element("token"); token && !pickedUp(tokenItem)) token->alpha = 0.8;
    if (tandril::SceneElement* banana = element("banana"); banana && pickedUp(bananaItem)) banana->hide();
  }

  // Repeated on each update while the mirror is up, so that a message shown meanwhile is not left
  // behind the picture.
  void update() override {
    if (mirrorView_) callbacks().HUD_SendCurrentMessageToFront();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    // While the mirror is held up, further presses are ignored, so it cannot be taken twice or get
    // a second view.
    if (e.name != "mirror" || mirrorView_) return;
    // Back now reloads the room at once, which puts the mirror away.
    setFlag("previousScreen", tandril::Value::record({{"name", roomKey}}));
    callbacks().HUD_ShowElement("backButton");
    take(mirrorItem);
    e.hide();
    showMirror();
  }

 private:
  void showMirror() {
    auto& display = tandril().engine().display();
    auto view = display.newGroup(&scene().getVisual());
    view->x = 240 + drawnOffset();
    view->y = 160;
    // The disc has a radius of 133.6, so at 267.2 across it is narrower than the 334 picture. It
    // is made first so that it lies behind the mirror.
    auto disc = display.newCircle(0.4 * 334, view.get());
    disc->setFillColor(platform::Color::bytes(128, 128, 128));
    auto mirror = display.newImage(gameFile("scenes/episode1/patientRoom2/mirrorWall/mirror.png"), 334, 334,
                                   view.get());
    mirror->rotation = 23;
    // Closing by touch does not reload the room, so the steps a reload would take are done here:
    // the mirror on the wall is hidden and the back target leads through the door again.
    mirrorView_ = std::make_unique<HeldUp>(tandril(), view, [this] {
      if (tandril::SceneElement* m = element("mirror")) m->hide();
      // The reset waits for the running touch handler to return, since it destroys the HeldUp that
      // owns that handler.
      after(Millis{0}, [this] { mirrorView_.reset(); });
      setBackTargetThroughDoor(roomDoor);
    });
  }

  // Covers leaving with Back while the mirror is still held up, when the closing touch has not
  // come.
  void leave() override { mirrorView_.reset(); }

  std::unique_ptr<HeldUp> mirrorView_;
};

class Desk final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTarget(roomKey); }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "token" || tokenView_) return;
    // Back names the desk itself while the token is up, so using it reloads the desk, and leave
    // drops the view. Closing by touch sets the target back to the room.
    setFlag("previousScreen", tandril::Value::record({{"name", "Ep1_PatientRoom1_Desk"}}));
    callbacks().HUD_ShowElement("backButton");
    take(tokenItem);
    e.hide();
    auto view = tandril().engine().display().newGroup(&scene().getVisual());
    view->x = 240 + drawnOffset();
    view->y = 160;
    tandril().engine().display().newImage(gameFile("scenes/episode1/patientRoom1/desk/token.jpg"), 482, 361,
                                          view.get());
    tokenView_ = std::make_unique<HeldUp>(tandril(), view, [this] {
      after(Millis{0}, [this] { tokenView_.reset(); });
      setBackTarget(roomKey);
    });
  }

 private:
  void leave() override { tokenView_.reset(); }

  std::unique_ptr<HeldUp> tokenView_;
};

class Sink final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTarget(roomKey); }

  // Both the item and the element have to match; any other pair reports NoEffect and changes
  // nothing. On a match the tap enters the inventory, the wrench leaves it and the tap disappears
  // from the sink.
  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != "ep1_StorageRoom_Wrench" || e.name != "tap") return tandril::ItemUse::NoEffect;
    // A pick-up of its own, without the room's longer icon and sound.
    callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", tapItem}});
    callbacks().Inventory_RemoveItem(item->id);
    play("startingRoomTapReplace");
    e.hide();
    return tandril::ItemUse::Used;
  }

  // Brings the back button into view again once an overlay over the sink is closed.
  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }
};

class UnderBed final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    hideSecretsUnlessGlassesOn();
    if (pickedUp(bananaItem)) hideOrdinaryBanana();
  }

  // Handles a pick-up that happens while this screen is loaded; load does the same for later
  // visits.
  void onItemPickup(const tandril::ItemRef& item) override {
    if (item && item->id == bananaItem) hideOrdinaryBanana();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    // Zero stands for an element that is neither banana. The flag must be written before the scene
    // changes, because the close-up chooses its behaviour from it while loading.
    const int index = e.name == "hotspotBanana1" ? 1 : e.name == "hotspotBanana2" ? 2 : 0;
    if (!index) return;
    setFlag(bananaIndex, index);
    changeScene("Ep1_PatientRoom1_UnderBed_Banana");
  }

 private:
  void hideOrdinaryBanana() const {
    if (tandril::SceneElement* hotspot = element("hotspotBanana2")) hotspot->hide();
  }
};

// One banana up close. The special one hides a clue under a sticker that only the
// glasses see through; the ordinary one is simply taken.
class Banana final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    // Back from the close-up returns to the screen under the bed with a crossfade, so the full
    // record is written here instead of a plain target.
    auto target = tandril::Value::record({{"name", underBedKey},
                                          {"effect", "crossfade"},
                                          {"isOverlay", false},
                                          {"overlayName", "Ep1_PatientRoom1_UnderBed_Banana"}});
    setFlag("previousScreen", target);
    callbacks().HUD_ShowElement("backButton");
    hideSecretsUnlessGlassesOn();
    // With no number in the flag, the index falls back to 1 and the special banana is shown.
    special_ = number(bananaIndex, 1) == 1;
    tandril::SceneElement* clue = element("clue");
    if (special_) {
      if (tandril::SceneElement* overlay = element("overlay")) overlay->alpha = 1;
      // The glasses look for components named "secret". Renaming the clue's component makes it
      // answer to them on the special banana and keeps it out of their reach on the ordinary one.
      if (clue) renameComponent(*clue, "notSecret", "secret");
    } else {
      if (clue) renameComponent(*clue, "secret", "notSecret");
      // Opening the close-up is enough to take the ordinary banana; pressing it afterwards just
      // goes back under the bed.
      take(bananaItem);
    }
    auto& events = tandril().engine().events();
    listeners_.push_back(events.listen<SpecialGlassesActivatedEvent>([this](const auto&) { glasses(true); }));
    listeners_.push_back(
        events.listen<SpecialGlassesDeactivatedEvent>([this](const auto&) { glasses(false); }));
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "banana") return;
    if (special_) {
      speech("Ep1_PatientRoom1_SpecialBanana", Millis{1500});
    } else {
      changeScene(underBedKey);
    }
  }

 private:
  // Glasses on hides the overlay and shows the secret components; glasses off reverses both. The
  // ordinary banana ignores the events.
  void glasses(bool on) {
    if (!special_) return;
    if (tandril::SceneElement* overlay = element("overlay")) on ? overlay->hide() : overlay->show();
    for (tandril::SceneElement* e : scene().getElementsWithComponent("secret")) {
      on ? e->showComponent("secret") : e->hideComponent("secret");
    }
  }

  // An element without a component called `from` is left as it is.
  static void renameComponent(tandril::SceneElement& e, const std::string& from, const std::string& to) {
    if (tandril::Component* c = e.getComponent(from)) c->name = to;
  }

  // Drops the glasses listeners, whose handlers use this object, and replaces the crossfade record
  // with the plain way back to the room.
  void leave() override {
    listeners_.clear();
    setBackTarget(roomKey);
  }

  bool special_ = true;
  std::vector<platform::Subscription> listeners_;
};

}  // namespace

// The bed has no class of its own here: addWayBack registers it with the room as its target.
void registerPatientRoom1(tandril::SceneCodeRegistry& registry) {
  registry.add<PatientRoom1>("scenes.episode1.patientRoom1.main");
  addWayBack(registry, "scenes.episode1.patientRoom1.bed.main", roomKey);
  registry.add<Desk>("scenes.episode1.patientRoom1.desk.main");
  registry.add<Sink>("scenes.episode1.patientRoom1.sink.main");
  registry.add<UnderBed>("scenes.episode1.patientRoom1.underBed.main");
  registry.add<Banana>("scenes.episode1.patientRoom1.underBed.banana.main");
}

}  // namespace brimvale
