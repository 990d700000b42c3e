// The computer on the reception desk: a green console behind the monitor's frame,
// one prompt at a time. Each prompt is an area of lines ending in a prefix and a
// text field; an answered area moves up until only its answer shows, and the next
// one opens below it. The door to the secret room is the console's one effect on
// the rest of the building.
#include <memory>
#include <vector>

#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/reception/TerminalConsole.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"
#include "platform/widgets/Widgets.h"

namespace brimvale {

namespace {

using platform::Millis;
using terminal::Effect;
using terminal::Prompt;
using terminal::Reason;
using terminal::Screen;

constexpr auto doorUnlocked = "Ep1_Reception_ElectronicDoor_Unlocked";
constexpr auto everUnlocked = "Ep1_Reception_Computer_ElectronicDoorHasBeenUnlocked";
constexpr auto accessed = "Ep1_Reception_ComputerAccessed";
constexpr auto mainPowerOff = "Ep1_MainPower_Off";

constexpr double left = 60;
constexpr double textSize = 14;
const platform::Color green = platform::Color::bytes(0, 255, 0);

// One prompt of the console: its lines, the prefix, and the field that waits for
// the answer until it is given.
struct Area {
  std::shared_ptr<platform::Group> group;
  std::vector<std::shared_ptr<platform::Text>> textItems;
  std::shared_ptr<platform::TextField> inputField;
  std::shared_ptr<platform::RectShape> fakeInputField;
  Screen screen;

  void destroy() {
    if (inputField) inputField->removeSelf();
    inputField.reset();
    if (group) group->removeSelf();
  }
};

class Terminal final : public EpisodeScreen {
 public:
  Terminal(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    font_ = callbacks().System_GetAndroidFontName("Silkscreen");
    auto& events = tandril().engine().events();
    listeners_.push_back(events.listen<PhotoAlbumOpenedEvent>([this](const auto&) { showFields(false); }));
    listeners_.push_back(events.listen<PhotoAlbumClosedEvent>([this](const auto&) { showFields(true); }));
    listeners_.push_back(
        events.listen<tandril::OverlaySceneLoadedEvent>([this](const auto&) { showFields(false); }));
    listeners_.push_back(
        events.listen<tandril::OverlaySceneRemovedEvent>([this](const auto&) { showFields(true); }));
    listeners_.push_back(events.listen<SubmitButtonPressedEvent>([this](const auto&) {
      dropFocus();
      if (current_ && current_->inputField) take(current_->inputField->text());
    }));
  }

  void load(const tandril::Value&) override {
    textGroup_ = tandril().engine().display().newGroup(&scene().getVisual());
    frame_ = element("back");
    setBackTarget("Ep1_Reception_Desk");
    if (!flag(mainPowerOff)) open({Prompt::Username});
    listenPending_ = true;
  }

  // What rises above the glass is hidden by the monitor's frame.
  void update() override {
    if (frame_) frame_->getVisual()->toFront();
    if (listenPending_) listenForTouches();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "back" && flag(mainPowerOff))
      info("The computer doesn't work without power.", Millis{1000});
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  [[nodiscard]] platform::Widgets* widgets() const {
    return services_->framework ? &services_->framework->widgets() : nullptr;
  }
  void dropFocus() const {
    if (auto* w = widgets()) w->setKeyboardFocus(nullptr);
  }

  // A touch or tap elsewhere closes the keyboard. The listening starts with the
  // first frame: the release that opened this screen, a button's on the menu, is
  // still on its way to the screen-wide listeners, and would take the first field's
  // keyboard away before a key is pressed.
  void listenForTouches() {
    listenPending_ = false;
    platform::Stage& stage = tandril().engine().stage();
    // A field takes the taps on itself, as one the system draws does.
    listeners_.push_back(stage.onTap([this](const platform::TapEvent& e) {
      if (!current_ || !current_->inputField || !current_->inputField->bounds().contains({e.x, e.y})) {
        dropFocus();
      }
      return false;
    }));
    listeners_.push_back(stage.onTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) dropFocus();
      return false;
    }));
  }

  std::shared_ptr<platform::Text> line(const std::string& text, platform::Group& group) const {
    auto t =
        tandril().engine().display().newText(text, font_, textSize, 0, 0, platform::TextAlign::Left, &group);
    t->setColor(green);
    t->anchorX = 0;
    t->x = left;
    return t;
  }

  // Builds the area of a screen and gives its field the keyboard.
  void open(const Screen& screen) {
    after(Millis{500}, [this] {
      tandril::SceneElement* submit = callbacks().HUD_GetElement("submitButton");
      if (submit && !callbacks().System_IsDesktop()) submit->alpha = 1;
    });
    auto area = std::make_shared<Area>();
    area->screen = screen;
    area->group = tandril().engine().display().newGroup();
    const std::vector<std::string> keys = terminal::lines(screen, flag(doorUnlocked));
    double firstY = 0, lastY = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      auto t = line(tandril().localise(keys[k]), *area->group);
      if (k == 0) {
        t->y = firstY = t->height() / 2;
      } else {
        // One empty line separates the first line from the rest.
        t->y = lastY = firstY + static_cast<double>(k + 1) * t->height();
      }
      if (k == 0) lastY = firstY;
      area->textItems.push_back(std::move(t));
    }
    auto prefix = line(tandril().localise("Ep1_Reception_Computer_InputPrefix"), *area->group);
    prefix->y = lastY + prefix->height() / 2 + 15;
    area->textItems.push_back(prefix);

    const bool login = terminal::isLogin(screen.prompt);
    const double width = login ? 280 : 30, height = 24;
    const double fieldLeft = left + prefix->width() + 10;
    const double fieldTop = prefix->y - prefix->height() / 2;
    area->fakeInputField = tandril().engine().display().newRect(width, height, area->group.get());
    area->fakeInputField->setFillColor(platform::Color::bytes(4, 28, 8));
    area->fakeInputField->x = fieldLeft + width / 2;
    area->fakeInputField->y = fieldTop + height / 2;
    area->fakeInputField->toBack();

    double dx = 0;
    const double dy = 30;
    if (tandril().isTallNonAndroidDisplay()) dx = 33.5;
    area->group->x = dx;
    area->group->y = dy;
    textGroup_->insert(area->group);

    if (auto* w = widgets()) {
      const bool iPad = callbacks().System_GetInfo("model").value_or("") == "iPad";
      std::weak_ptr<Area> weak = area;
      area->inputField =
          w->newTextField({.x = fieldLeft + width / 2 + dx,
                           .y = fieldTop + height / 2 + dy,
                           .width = width,
                           .height = height,
                           .font = font_,
                           .fontSize = iPad ? 32.0 : 16.0,
                           .inputType = login ? platform::InputType::Text : platform::InputType::Number,
                           .isSecure = screen.prompt == Prompt::Password,
                           .hasBackground = false,
                           .textColor = green,
                           .listener = [this, weak](const platform::TextFieldEvent& e) {
                             const auto a = weak.lock();
                             if (a && a == current_ && e.phase == platform::TextFieldPhase::Submitted) {
                               take(e.text);
                             }
                           }});
      if (overlaysOpen_ > 0) area->inputField->isVisible = false;
      w->setKeyboardFocus(area->inputField);
    }
    current_ = std::move(area);
  }

  // An entry of the current prompt.
  void take(const std::string& entry) {
    if (entry.empty() || !current_) return;
    const Screen from = current_->screen;
    const auto step = terminal::answer(from, entry);
    if (!terminal::isLogin(from.prompt)) dropFocus();
    if (!step) {
      if (current_->inputField) current_->inputField->setText("");
      return;
    }
    answered(*current_, entry, from.prompt == Prompt::Password);
    if (terminal::isLogin(from.prompt)) dropFocus();

    Screen next = step->next;
    switch (step->effect) {
      case Effect::Accepted:
        play("genericPuzzleComplete");
        if (from.prompt == Prompt::Password) setFlag(accessed);
        break;
      case Effect::Rejected:
        play("receptionPasswordIncorrect");
        break;
      case Effect::ToggleDoor:
        next.reason = toggleDoor();
        break;
      case Effect::None:
        break;
    }
    if (previous_) previous_->destroy();
    previous_ = current_;
    open(next);
  }

  Reason toggleDoor() const {
    const bool unlock = !flag(doorUnlocked);
    setFlag(doorUnlocked, unlock);
    callbacks().Audio_PlaySound("receptionDoorUnlock");
    if (unlock) setFlag(everUnlocked);
    return unlock ? Reason::DoorUnlocked : Reason::DoorLocked;
  }

  // The area moves up until only its prefix line shows, and its answer is written
  // there as it was typed: a password as one star per byte. The field's backing
  // goes first, so that it is the line, not the taller field, that ends 20 units
  // down and stays readable at the top.
  void answered(Area& area, const std::string& entry, bool secure) const {
    if (area.inputField) area.inputField->isVisible = false;
    if (area.fakeInputField) area.fakeInputField->removeSelf();
    area.fakeInputField.reset();
    area.group->y = 20 - area.group->height();
    const auto& prefix = area.textItems.back();
    auto echo = line(secure ? std::string(entry.size(), '*') : entry, *area.group);
    echo->x = prefix->x + prefix->width() / 2 + 10;
    echo->y = prefix->y;
    area.textItems.push_back(std::move(echo));
    if (area.inputField) area.inputField->removeSelf();
    area.inputField.reset();
  }

  void showFields(bool shown) {
    overlaysOpen_ = std::max(0, overlaysOpen_ + (shown ? -1 : 1));
    for (const auto& area : {previous_, current_}) {
      if (area && area->inputField) area->inputField->isVisible = overlaysOpen_ == 0;
    }
  }

  void leave() override {
    if (tandril::SceneElement* submit = callbacks().HUD_GetElement("submitButton")) submit->alpha = 0;
    for (const auto& area : {previous_, current_}) {
      if (area) area->destroy();
    }
    previous_.reset();
    current_.reset();
    listeners_.clear();
  }

  EpisodeServicesRef services_;
  std::string font_;
  std::shared_ptr<platform::Group> textGroup_;
  tandril::SceneElement* frame_ = nullptr;
  std::shared_ptr<Area> current_, previous_;
  std::vector<platform::Subscription> listeners_;
  int overlaysOpen_ = 0;
  bool listenPending_ = false;
};

}  // namespace

void registerTerminal(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.reception.desk.computer.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<Terminal>(scene, services); });
}

}  // namespace brimvale
