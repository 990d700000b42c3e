// The maker's other games and the ways to reach the maker: a tile per title and a
// button per channel. Each asks first; "Yes" opens the link that the settings give
// it, and nothing when they give none.
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/widgets/Alert.h"

namespace brimvale {

namespace {

using platform::TouchPhase;

// A control on this screen is any element with an "over" component. Touching it lights that
// component, and a release on the same element goes to the main menu for backButton or to ask()
// for the rest. ask() picks the texts, link() finds the address, and confirm() puts the question
// and carries the address until the answer comes.
class OtherGames final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;
  OtherGames(const OtherGames&) = delete;
  OtherGames& operator=(const OtherGames&) = delete;
  // A question left open goes with the screen that asked it, whose answer it holds.
  ~OtherGames() override {
    if (question_) question_->cancel();
  }

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    // Every control starts unpressed, in the same two ways that pressedLook() uses later: the back
    // button's look is hidden as a component, the others are dimmed to 0.01. Change one place and
    // the other must follow.
    for (auto* e : scene().getElementsWithComponent("over")) {
      if (e->name == "backButton") {
        e->hideComponent("over");
      } else if (auto* over = e->getComponent("over"); over && over->getVisual()) {
        over->getVisual()->alpha = 0.01;
      }
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!e.hasComponent("over")) return;
    // The touched element is remembered, so that a release which slid over from another control
    // does not set this one off.
    if (phase == TouchPhase::Began) {
      held_ = &e;
      pressedLook(e, true);
    } else if ((phase == TouchPhase::Ended && held_ == &e) || phase == TouchPhase::Cancelled) {
      held_ = nullptr;
      pressedLook(e, false);
      play("genericClick");
      if (e.name == "backButton") {
        changeScene("FrontEnd_MainMenu");
      } else {
        ask(e);
      }
    }
  }

 private:
  void pressedLook(tandril::SceneElement& e, bool pressed) {
    if (e.name == "backButton") {
      if (pressed) {
        e.showComponent("over");
      } else {
        e.hideComponent("over");
      }
    } else if (auto* over = e.getComponent("over"); over && over->getVisual()) {
      over->getVisual()->alpha = pressed ? 1 : 0.01;
    }
  }

  [[nodiscard]] bool onAndroid() const { return callbacks().System_GetPlatformName() == "Android"; }

  // Elements with a truthy "game" field are titles and build their message from "title"; the rest
  // are channels, whose text keys come from the element's name, as in
  // FrontEnd_OtherGames_email_Title.
  void ask(const tandril::SceneElement& e) {
    const std::string name = e.name;
    if (e.field("game").truthy()) {
      const std::string title = e.field("title").asString();
      // Only an explicit false marks a title as absent from Android. This notice has no callback
      // that refers to the screen, so it is not kept in question_.
      if (onAndroid() && e.field("android") == tandril::Value(false)) {
        callbacks().System_ShowAlert(title, "FrontEnd_OtherGames_NotOnAndroid", {"FrontEnd_OtherGames_Ok"});
        return;
      }
      const std::string message =
          tandril().localise("FrontEnd_OtherGames_CheckOut") + " '" + tandril().localise(title) + "'?";
      confirm(title, message, link(name));
      return;
    }
    const std::string key = "FrontEnd_OtherGames_" + name;
    confirm(key + "_Title", key + "_Message", link(name));
  }

  void confirm(const std::string& title, const std::string& message, std::string link) {
    question_ = callbacks().System_ShowAlert(title, message, {"Ep1_Generic_Yes", "Ep1_Generic_No"},
                                             [this, link = std::move(link)](int button) {
                                               // Buttons count from one in the order listed, so 1
                                               // is "Yes".
                                               if (button == 1 && !link.empty())
                                                 callbacks().System_OpenUrl(link);
                                             });
  }

  // Where each control leads: the maker's data in the settings, empty when unset.
  [[nodiscard]] std::string link(const std::string& name) const {
    auto setting = [this](const std::string& path) { return callbacks().System_GetSetting(path); };
    if (name == "email") {
      const std::string to = setting("supportMail");
      // An unset address must stay empty: with the prefix added it would pass the check in
      // confirm() and open a mail without a recipient.
      return to.empty() ? to : "mailto:" + to + "?subject=Brimvale%20Feedback";
    }
    if (name == "appStore") {
      if (onAndroid()) return setting("links/storeHD");
      const std::string rate = callbacks().Game_GetFlag("App_RateLink").asString();
      const std::string edition = callbacks().Game_GetFlag("Build_Type").asString();
      // The address is the rate link followed by the edition's own id, read for edition HD from
      // App_AppleID_HD. Without the rate link the id alone leads nowhere, so the result is empty.
      return rate.empty() ? rate : rate + callbacks().Game_GetFlag("App_AppleID_" + edition).asString();
    }
    if (name == "website") return setting("links/website");
    if (name == "facebook" || name == "twitter") return setting("links/maker/" + name);
    // Any other name is taken as a title: "abc" reads links/maker/games/abc/ios, or /android
    // there.
    return setting("links/maker/games/" + name + (onAndroid() ? "/android" : "/ios"));
  }

  // Only compared with the touched element, never followed.
  tandril::SceneElement* held_ = nullptr;
  std::shared_ptr<platform::Alert> question_;
};

}  // namespace

void registerOtherGames(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<OtherGames>(registry, "scenes.frontend.otherGames.main", switches);
}

}  // namespace brimvale
