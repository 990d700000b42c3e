// The offices' filing cabinet and its four file pages, between which four tabs
// switch. The cabinet opens with its key; page 1 carries a clue only the special
// glasses see; the first of pages 2 to 4 brings back the tape.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/offices/OfficeLight.h"

namespace brimvale {

namespace {

using offices::OfficeScreen;
using platform::Millis;

constexpr auto cabinetKey = "ep1_Offices_CabinetKey";
// The key sets this and nothing in this class clears it, so once unlocked the cabinet opens with a
// plain press on later visits.
constexpr auto unlockedFlag = "Ep1_Offices_Cabinet_IsUnlocked";
// Lasts for one visit: leave() clears it whichever way the player goes, so the cabinet is shut
// again on return, even from its own files.
constexpr auto openFlag = "Ep1_Offices_Cabinet_IsOpen";
// Holds more than one shape of value: FilePage's constructor stores a number, a tab press there
// stores the tab's name as text, such as "3", and SingleScreenFiles stores names such as "page3".
// Code that reads it has to allow for all of them.
constexpr auto pageFlag = "Ep1_Offices_Cabinet_Files_CurrentPage";
constexpr auto pagePrefix = "Ep1_Offices_Cabinet_Files_Page";

// The stored page, read as a number; a page that does not exist is page 1.
int storedPage(tandril::Callbacks& cb) {
  const int page = cb.Game_GetFlag(pageFlag).asInt(1);
  return page >= 1 && page <= 4 ? page : 1;
}

class Cabinet final : public OfficeScreen {
 public:
  explicit Cabinet(tandril::Scene& scene) : OfficeScreen(scene, 1) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices");
    // Presses on the cabinet or its hotspot are ignored for the first 100 ms, so a press that
    // comes straight after the scene change does not open anything. Using the key is not held
    // back.
    after(Millis{100}, [this] { enoughTimeHasPassed_ = true; });
    updateLightImage();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != cabinetKey || (e.name != "cabinet" && e.name != "cabinetHotpost")) {
      return tandril::ItemUse::NoEffect;
    }
    callbacks().Inventory_RemoveItem(cabinetKey);
    play("officesCabinetOpen");
    // Both flags go in before updateLightImage(), which reads the open flag to choose the drawing.
    setFlag(openFlag);
    setFlag(unlockedFlag);
    updateLightImage();
    return tandril::ItemUse::Used;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!enoughTimeHasPassed_) return;
    if (e.name == "cabinet") {
      if (!flag(unlockedFlag)) {
        // light() may hold no position; the comparison then fails and the player gets the too-dark
        // text.
        if (light() == 3) {
          info("Ep1_Offices_LockedCabinet", Millis{1000});
          play("genericDoorLocked");
        } else {
          info("Ep1_Offices_TooDark", Millis{1000});
        }
      } else if (!flag(openFlag)) {
        // Reached when the cabinet is unlocked but shut, as on a return visit. The key was taken
        // from the inventory at the first opening and is not asked for again.
        setFlag(openFlag);
        play("officesCabinetOpen");
        updateLightImage();
      }
    } else if (e.name == "cabinetHotpost" && flag(unlockedFlag) && flag(openFlag)) {
      // Cleared before the scene change, so that leave() stays silent: looking at the files is not
      // shutting the cabinet.
      exitingScreen_ = false;
      changeScene(pagePrefix + std::to_string(storedPage(callbacks())));
    }
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void updateLightImage() const {
    const auto position = light();
    if (tandril::SceneElement* cabinet = element("cabinet"); cabinet && position) {
      // Both drawings are hidden before one is shown, since the cabinet may have changed state
      // since the last call. The same pair serves at each light position; the overlay below
      // supplies the darkness.
      cabinet->hideComponent("lightPos3-open");
      cabinet->hideComponent("lightPos3-closed");
      cabinet->showComponent(flag(openFlag) ? "lightPos3-open" : "lightPos3-closed");
    }
    // The overlay is the dark: 0.95 at position 1, 0.9 at position 2 and 0.1 otherwise. With no
    // position known it keeps the alpha it had.
    if (position) setAlpha("overlay", *position == 1 ? 0.95 : *position == 2 ? 0.9 : 0.1);
  }

  void leave() override {
    // The sound needs an open cabinet and an exit other than into the files; the flag is cleared
    // either way.
    if (exitingScreen_ && flag(openFlag)) play("officesCabinetClose");
    setFlag(openFlag, false);
  }

  bool enoughTimeHasPassed_ = false;
  bool exitingScreen_ = true;
};

class FilePage final : public OfficeScreen {
 public:
  FilePage(tandril::Scene& scene, int page) : OfficeScreen(scene, 3), page_(page) {
    // Stored when there is no page yet, so a page reached some other way than by a tab does not
    // overwrite the player's last choice.
    if (callbacks().Game_GetFlag(pageFlag).isNil()) setFlag(pageFlag, page);
  }

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices_Cabinet");
    if (const auto position = light(); position && element("light")) {
      // Positions outside 1 to 3 leave the element as the layout has it. Inside, the alpha falls
      // from 0.9 through 0.5 to 0.01, where it can hardly be seen.
      if (*position >= 1 && *position <= 3)
        setAlpha("light", *position == 1 ? 0.9 : *position == 2 ? 0.5 : 0.01);
    }
    if (page_ == 1) hideSecretsUnlessGlassesOn();
    // Page 1 needs its tabs raised too, so this stands before the early return that keeps the
    // cutscene to pages 2 to 4.
    sendTabsToFront();
    if (page_ == 1) return;
    if (!flag("ep1_Cutscene_3_Shown")) {
      after(Millis{1000}, [this] {
        // The index goes in ahead of the scene change, so that it already reads 3 when the
        // cutscene scene loads.
        setFlag("ep1_CurrentCutsceneIndex", 3);
        changeScene("Ep1_Cutscene");
      });
    }
    if (flag("ep1_Cutscene_3_JustShown")) {
      // Cleared as soon as it is seen, so that the line is spoken once after the cutscene and not
      // at each later page.
      setFlag("ep1_Cutscene_3_JustShown", false);
      speech("Ep1_Flashback_Tape", Millis{1000});
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!e.field("isPage").truthy()) return;
    // A tab's name is its page number: "3" gives 3. A name that is no number falls to 0 and is
    // turned away by the range check.
    const int page = tandril::Value(e.name).asInt(0);
    if (page < 1 || page > 4) return;
    setFlag(pageFlag, e.name);
    exitingScreen_ = false;
    changeScene(pagePrefix + std::to_string(page), tandril::SceneEffect::None);
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void sendTabsToFront() const {
    for (const char* tab : {"1", "2", "3", "4"}) {
      if (tandril::SceneElement* e = element(tab)) e->getVisual()->toFront();
    }
  }

  // Turning to another tab clears exitingScreen_ first and sounds like paper; other ways out sound
  // like the cabinet closing.
  void leave() override { play(exitingScreen_ ? "officesCabinetClose" : "pageTurn"); }

  int page_;
  bool exitingScreen_ = true;
};

// The older design of the file pages, kept beside them and loaded by no scene key:
// one overlay over the offices, whose tabs `page1` to `page4` lay the whole sheet
// over the screen in place of the last. Only on page 1 does the glasses' clue keep
// its part (on the other tabs it is renamed out of the glasses' reach and sent
// behind the sheet). No sounds, no cutscene, no lighting.
class SingleScreenFiles final : public EpisodeScreen {
 public:
  explicit SingleScreenFiles(tandril::Scene& scene) : EpisodeScreen(scene) {
    if (callbacks().Game_GetFlag(pageFlag).isNil()) setFlag(pageFlag, "page1");
  }

  void load(const tandril::Value&) override {
    setOverlayBackTarget("Ep1_Offices");
    showTab(storedTab());
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!isTab(e.name)) return;
    setFlag(pageFlag, e.name);
    showTab(e.name);
  }

 private:
  static bool isTab(const std::string& name) {
    return name == "page1" || name == "page2" || name == "page3" || name == "page4";
  }

  // The tab stored by this design, or the page stored by the live one.
  std::string storedTab() const {
    // With "page3" stored the text is used as it is. With "3", left by a FilePage tab, isTab()
    // fails and storedPage() turns it into 3, which gives "page3" again.
    const tandril::Value stored = callbacks().Game_GetFlag(pageFlag);
    if (stored.isString() && isTab(stored.asString())) return stored.asString();
    return "page" + std::to_string(storedPage(callbacks()));
  }

  void showTab(const std::string& tab) {
    if (page_) page_->removeSelf();
    page_ = drawPicture("scenes/episode1/offices/cabinet/files/" + tab + ".jpg", 482, 361);
    if (tandril::SceneElement* clue = element("clue"); clue && !clue->components().empty()) {
      const bool first = tab == "page1";
      for (const auto& c : clue->components()) {
        // Both names are matched because an earlier call may have renamed the part; coming back to
        // page 1 has to restore "secret" before the calls below look for it.
        if (c->name == "secret" || c->name == "secretRENAMED") c->name = first ? "secret" : "secretRENAMED";
      }
      if (first) {
        // Shown first and then hidden again if the glasses are off, so the part ends up right
        // whatever state the last tab left it in.
        clue->showComponent("secret");
        hideSecretsUnlessGlassesOn();
        clue->getVisual()->toFront();
      } else {
        clue->getVisual()->toBack();
      }
    }
    // Raised last, over the new sheet and the clue, so that the tabs can still be pressed.
    for (const char* name : {"page1", "page2", "page3", "page4"}) {
      if (tandril::SceneElement* e = element(name)) e->getVisual()->toFront();
    }
  }

  void leave() override {
    if (page_) page_->removeSelf();
    setBackTarget("Ep1_Offices");
  }

  std::shared_ptr<platform::Picture> page_;
};

}  // namespace

void registerCabinet(tandril::SceneCodeRegistry& registry) {
  registry.add<Cabinet>("scenes.episode1.offices.cabinet.main");
  registry.add<SingleScreenFiles>("scenes.episode1.offices.cabinet.files.main");
  for (int page = 1; page <= 4; ++page) {
    // FilePage needs its number as well as the scene, so each key gets a factory of its own. The
    // number is captured by value because the loop variable is gone by the time a scene is built.
    registry.add("scenes.episode1.offices.cabinet.files.page" + std::to_string(page) + ".main",
                 tandril::SceneCodeRegistry::defaultClass,
                 [page](tandril::Scene& scene) { return std::make_unique<FilePage>(scene, page); });
  }
}

}  // namespace brimvale
