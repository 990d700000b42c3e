// The office computer's search engine: a query page with a text field that wants
// the keyboard, a page for what it cannot find, the result of the one question it
// answers, and the two pages that result links to.
#include <algorithm>
#include <map>

#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Widgets.h"

namespace brimvale {

namespace {

using platform::Millis;

// Runs the search pages as a small web of screens joined by scene keys. Half a second after
// loading, the query page builds either a text field or a notice that there is no keyboard,
// depending on whether the keyboard has been placed. Text from the field, the on-screen search
// button or the HUD's submit button ends in one lookup, which leads to the answer page or the
// not-found page. The answer page leads on to two linked pages, one of which sets a flag that
// recolours its link on the next load. The field and the HUD button need explicit cleanup when the
// query page is left.
constexpr auto searchKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_Search";
constexpr auto notFoundKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_NotFound";
constexpr auto answerKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer";
constexpr auto correctKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_Correct";
constexpr auto ibdbKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_IBDB";
constexpr auto desktopKey = "Ep1_Offices_ComputerDesk_ComputerScreen_Desktop";
constexpr auto keyboardItem = "ep1_Library_ComputerKeyboard";
constexpr auto keyboardPlaced = "Ep1_Offices_ComputerDesk_KeyboardPlaced";
// Set by the linked page that records its visit and read by TheAnswer::load, which then shows the
// purple link.
constexpr auto ibdbVisited = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_IBDBPageVisited";

class SearchPage final : public EpisodeScreen {
 public:
  SearchPage(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    // The album and overlay events come in pairs that hide and show the field. They are heard from
    // construction on, so an overlay that opens before the field exists is still counted.
    auto& events = tandril().engine().events();
    listeners_.push_back(events.listen<PhotoAlbumOpenedEvent>([this](const auto&) { showField(false); }));
    listeners_.push_back(events.listen<PhotoAlbumClosedEvent>([this](const auto&) { showField(true); }));
    listeners_.push_back(
        events.listen<tandril::OverlaySceneLoadedEvent>([this](const auto&) { showField(false); }));
    listeners_.push_back(
        events.listen<tandril::OverlaySceneRemovedEvent>([this](const auto&) { showField(true); }));
    // The HUD's button stands in for the keyboard's own submit key. It does nothing until
    // createTextField has made the field, and focus is dropped first so that the system keyboard
    // is gone before the scene changes.
    listeners_.push_back(events.listen<SubmitButtonPressedEvent>([this](const auto&) {
      if (!field_) return;
      dropFocus();
      if (submit_) submit_(field_->text());
    }));
  }

  // On the first visit with the keyboard in hand, this places it: the flag is set, the item leaves
  // the inventory and the typing sound plays. The flag is tested again just below, so that same
  // visit already gets the text field. Without the keyboard, the notice comes up instead.
  void load(const tandril::Value&) override {
    setBackTarget(desktopKey);
    if (pickedUp(keyboardItem) && !flag(keyboardPlaced)) {
      setFlag(keyboardPlaced);
      callbacks().Inventory_RemoveItem(keyboardItem);
      play("receptionTyping");
    }
    if (flag(keyboardPlaced)) {
      after(Millis{500}, [this] { createTextField(); });
    } else {
      after(Millis{500}, [this] { showNoKeyboard(); });
    }
    platform::Stage& stage = tandril().engine().stage();
    // The field itself takes the taps on it, as a field drawn by the system does.
    listeners_.push_back(stage.onTap([this](const platform::TapEvent& e) {
      // A tap outside the field's bounds closes the keyboard; one inside leaves the focus alone so
      // that typing can go on.
      if (field_ && !field_->contentBounds().contains({e.x, e.y})) dropFocus();
      return false;
    }));
    listeners_.push_back(stage.onTouch([this](const platform::TouchEvent& e) {
      if (field_ && (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled)) {
        dropFocus();
      }
      return false;
    }));
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "searchButton" && field_) performActionBasedOnInput(field_->text());
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    // The notice's elements belong to the scene before the notice is raised, so dialogShown_ keeps
    // early touches from counting. It is cleared once a press completes, so a second press cannot
    // change the scene again.
    if (e.name != "noKeyboard" || !dialogShown_) return;
    if (dialog_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e) != Press::Step::Completed)
      return;
    dialogShown_ = false;
    setDialog(0);
    play("genericDoubleClick");
    changeScene(desktopKey);
  }

 private:
  // The system keyboard closes.
  void dropFocus() const {
    if (services_->framework) services_->framework->widgets().setKeyboardFocus(nullptr);
  }

  void showNoKeyboard() {
    setDialog(1);
    dialogShown_ = true;
  }

  void setDialog(double alpha) const {
    for (const char* name : {"noKeyboard", "noKeyboardTitle", "noKeyboardMessage", "noKeyboardButton"}) {
      if (tandril::SceneElement* e = element(name)) e->alpha = alpha;
    }
  }

  // Without a framework no field is made, and the handlers that test field_ then do nothing.
  // submit_ is set here too, so nothing can be submitted earlier.
  void createTextField() {
    if (!services_->framework) return;
    const bool android = callbacks().System_GetPlatformName() == "Android";
    if (android) setSubmitButton(1);
    submit_ = [this](const std::string& text) { performActionBasedOnInput(text); };
    const bool iPhone = callbacks().System_GetInfo("model").value_or("") == "iPhone";
    // The centre is worked out from a left edge of 130 and a width of 330, so cx is 295; cy is 150
    // on an iPhone and 180 elsewhere. A tall display that is not Android moves this to 338.5 and
    // 160 or 190.
    const double y = iPhone ? 120 : 150;
    const double scale = tandril().engine().display().screen().contentScale();
    // The content scale is tested before the platform: 1 gives 13 and 0.5 gives 15 everywhere. At
    // other scales Android gets 15 and the rest 18.
    const double size = scale == 1 ? 13 : scale == 0.5 ? 15 : android ? 15 : 18;
    double cx = 130 + 330 / 2.0, cy = y + 30;
    if (tandril().isTallNonAndroidDisplay()) {
      cx += 43.5;
      cy += 10;
    }
    // The black backing is one unit larger than the field both ways, which leaves a thin edge
    // around it. It is put in the scene's own group, whereas the field is given no parent and has
    // to be removed in leave.
    backing_ = tandril().engine().display().newRect(331, 31, &scene().getVisual());
    backing_->setFillColor(platform::Color::bytes(0, 0, 0));
    backing_->x = cx;
    backing_->y = cy;
    field_ = services_->framework->widgets().newTextField(
        {.x = cx,
         .y = cy,
         .width = 330,
         .height = 30,
         .font = "Helvetica",
         .fontSize = size,
         .listener = [this](const platform::TextFieldEvent& e) {
           if (e.phase == platform::TextFieldPhase::Submitted && submit_) {
             submit_(e.text);
           }
         }});
    // An overlay may have opened during the half-second delay, when showField could count it but
    // had no field to hide.
    if (overlaysOpen_ > 0) field_->isVisible = false;
  }

  // Counts what covers the page, so that overlapping overlays do not show the field too soon. If
  // the album opens (1), an overlay loads (2) and is removed (1), the field stays hidden until the
  // album closes (0). The floor at zero absorbs a closing event whose opening was not heard; a
  // count of -1 would let the next overlay leave the field visible.
  void showField(bool shown) {
    overlaysOpen_ = std::max(0, overlaysOpen_ + (shown ? -1 : 1));
    if (field_) field_->isVisible = overlaysOpen_ == 0;
  }

  void setSubmitButton(double alpha) const {
    if (tandril::SceneElement* button = callbacks().HUD_GetElement("submitButton")) button->alpha = alpha;
  }

  // Empty text is ignored without a sound. Otherwise only the letters A to Z are lowered, byte by
  // byte, so the bytes of accented letters stay as they are. "The Answer" becomes "the answer" and
  // leads to answerKey.
  void performActionBasedOnInput(const std::string& text) {
    if (text.empty()) return;
    play("genericDoubleClick");
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // The match is on the whole text. One trailing space is allowed for by its own entries, but a
    // leading space or two trailing ones lead to the not-found page.
    static const std::map<std::string, std::string> terms{{"the answer", answerKey},
                                                          {"theanswer", answerKey},
                                                          {"the answer ", answerKey},
                                                          {"theanswer ", answerKey}};
    const auto it = terms.find(lower);
    changeScene(it == terms.end() ? notFoundKey : it->second);
  }

  // The submit button belongs to the HUD rather than to this scene, so it has to be hidden by
  // hand. The listeners go before the field, so no event reaches it while it is being removed.
  void leave() override {
    setSubmitButton(0);
    listeners_.clear();
    if (field_) field_->removeSelf();
    field_.reset();
  }

  EpisodeServicesRef services_;
  std::shared_ptr<platform::TextField> field_;
  std::shared_ptr<platform::RectShape> backing_;
  // Empty until createTextField runs; callers test it before the call.
  std::function<void(const std::string&)> submit_;
  std::vector<platform::Subscription> listeners_;
  Press dialog_;
  bool dialogShown_ = false;
  // Number of open overlays, the album included; the field shows only at zero.
  int overlaysOpen_ = 0;
};

class NotFound final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget(searchKey); }
  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    if (e.name != "didYouMeanHotspot") return;
    // The hotspot lights up as the finger lands and fades to 0.01 when the press completes, just
    // before the scene changes.
    if (phase == platform::TouchPhase::Began) e.alpha = 1;
    if (clicks_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e) != Press::Step::Completed)
      return;
    e.alpha = 0.01;
    play("genericDoubleClick");
    changeScene(searchKey);
  }

 private:
  Press clicks_;
};

class TheAnswer final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(searchKey);
    if (flag(ibdbVisited)) setAlpha("ibdbPurple", 1);
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    // Touches on elements of another scene are passed over, even if an element there has the same
    // name as one here.
    if (&e.scene() != &scene()) return;
    // A link answers on its picture and on its hotspot alike. The purple picture counts as the
    // second link, so a visited link can still be followed.
    const bool first = e.name == "answRed" || e.name == "answRedHotspot";
    const bool second = e.name == "ibdbRed" || e.name == "ibdbRedHotspot" || e.name == "ibdbPurple";
    if (phase == platform::TouchPhase::Began) {
      if (first) setAlpha("answRed", 1);
      if (second) setAlpha("ibdbRed", 1);
    }
    if (clicks_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e) != Press::Step::Completed)
      return;
    play("genericDoubleClick");
    if (first) {
      setAlpha("answRed", 0.01);
      changeScene(correctKey);
    } else if (second) {
      setAlpha("ibdbRed", 0.01);
      changeScene(ibdbKey);
    }
  }

 private:
  void setAlpha(const char* name, double alpha) const {
    if (tandril::SceneElement* e = element(name)) e->alpha = alpha;
  }
  Press clicks_;
};

// Serves both pages the answer links to. They differ in code only by `records`, which decides
// whether loading the page marks it as visited.
class LinkedPage final : public EpisodeScreen {
 public:
  LinkedPage(tandril::Scene& scene, bool records) : EpisodeScreen(scene), records_(records) {}
  void load(const tandril::Value&) override {
    setBackTarget(answerKey);
    if (records_) setFlag(ibdbVisited);
  }

 private:
  bool records_;
};

}  // namespace

// Pages whose constructor takes more than the scene are registered with a factory. The search
// page's factory captures its own copy of `services`, because the reference passed in need not
// outlive this call.
void registerSearch(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  const std::string base = "scenes.episode1.offices.computerDesk.computerScreen.zarnikSearch.";
  registry.add(base + "search.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<SearchPage>(scene, services); });
  registry.add<NotFound>(base + "notFound.main");
  registry.add<TheAnswer>(base + "theAnswer.main");
  registry.add(base + "theAnswer.correct.main", tandril::SceneCodeRegistry::defaultClass,
               [](tandril::Scene& scene) { return std::make_unique<LinkedPage>(scene, false); });
  registry.add(base + "theAnswer.ibdb.main", tandril::SceneCodeRegistry::defaultClass,
               [](tandril::Scene& scene) { return std::make_unique<LinkedPage>(scene, true); });
}

}  // namespace brimvale
