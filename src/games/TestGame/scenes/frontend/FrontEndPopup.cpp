/*
 * Builds a question box as one display group centred on the screen, so its parts are placed by
 * offsets from the middle and are moved, hidden and removed together. The constructor wires the
 * answers to the caller's actions, and askNext reuses the same parts for a second question. The
 * destructor takes the group off the display, while closePopup puts that moment off for callers
 * that are still running inside an answer's action.
 */
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"

#include "Tandril/Tandril.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/widgets/TextButton.h"

namespace brimvale {

namespace {
constexpr double boxWidth = 300, boxHeight = 150;
constexpr double titleSize = 22, captionSize = titleSize * 0.7;
constexpr auto font = "visitor1.ttf";
}  // namespace

FrontEndPopup::FrontEndPopup(tandril::Tandril& tandril, const PopupTexts& texts, std::function<void()> onYes,
                             std::function<void()> onNo, std::function<void()> onLater)
    : tandril_(tandril) {
  auto& display = tandril.engine().display();
  group_ = display.newGroup();
  group_->x = platform::Screen::contentWidth / 2;
  group_->y = platform::Screen::contentHeight / 2;

  // Half as wide and half as high again as the screen, the shield reaches a quarter of a screen
  // past each edge; returning true keeps a touch from going on to what lies below.
  auto shield = display.newRect(platform::Screen::contentWidth * 1.5, platform::Screen::contentHeight * 1.5,
                                group_.get());
  shield->setFillColor(platform::Color::bytes(255, 255, 255, 255 * 0.01));
  shield_ = shield->onTouch([](const platform::TouchEvent&) { return true; });

  auto box = display.newRect(boxWidth, boxHeight, group_.get());
  box->setFillColor(platform::Color::bytes(0, 0, 0));
  box->setStrokeColor(platform::Color::bytes(255, 255, 255));
  box->setStrokeWidth(2);

  // Heights are measured from the centre: the title's -0.35 of 150 puts it 52.5 above the middle,
  // the answers' 0.3 puts them 45 below.
  auto line = [&](const std::string& key, double size, double y) {
    auto text =
        tandril.newText(key, font, size, boxWidth * 0.8, 0, platform::TextAlign::Center, group_.get());
    text->y = y;
    return text;
  };
  title_ = line(texts.title, titleSize, -0.35 * boxHeight);
  caption_ = line(texts.caption, captionSize, 0);

  auto answer = [&](const std::string& key, double x, std::function<void()> action) {
    platform::TextButtonOptions options;
    options.label = tandril.localise(key);
    options.font = font;
    options.fontSize = captionSize;
    options.labelColor = platform::Color::bytes(255, 255, 255);
    options.pressedLabelColor = platform::Color::bytes(255, 255, 255, 128);
    options.onRelease = std::move(action);
    auto button = std::make_shared<platform::TextButton>(tandril.engine(), std::move(options));
    group_->insert(button);
    button->x = x;
    button->y = 0.3 * boxHeight;
    return button;
  };
  yes_ = answer(texts.yes, -0.15 * boxWidth, std::move(onYes));
  no_ = answer(texts.no, 0.15 * boxWidth, std::move(onNo));
  if (!texts.later.empty()) {
    later_ = answer(texts.later, 0.25 * boxWidth, std::move(onLater));
    later_->isVisible = false;
  }
}

// Shifts start from the present places, so this is meant to run once per box: with labels 30 wide,
// yes goes from -45 to -90 and no from 45 to -45.
void FrontEndPopup::askNext(const std::string& title, const std::string& caption) {
  title_->setText(tandril_.localise(title));
  caption_->setText(tandril_.localise(caption));
  caption_->setSize(caption_->style().size * 0.75);
  yes_->x -= 1.5 * yes_->width();
  no_->x -= 3 * no_->width();
  if (later_) later_->isVisible = true;
}

// Answers count from 1; 3 gives null when the box was made without a third answer.
platform::TextButton* FrontEndPopup::button(int number) const {
  switch (number) {
    case 1:
      return yes_.get();
    case 2:
      return no_.get();
    case 3:
      return later_.get();
    default:
      return nullptr;
  }
}

void closePopup(tandril::Tandril& tandril, std::shared_ptr<FrontEndPopup>& popup) {
  if (!popup) return;
  popup->group().isVisible = false;
  // Moving the pointer into the timer's callback empties the caller's at once, so a second close
  // does nothing, yet keeps the box alive until the pressed button's action has returned.
  tandril.performWithDelay(
      platform::Millis{0}, [closing = std::move(popup)](const platform::TimerEvent&) {}, 1,
      tandril::Owned::No);
}

FrontEndPopup::~FrontEndPopup() {
  shield_.reset();
  if (group_) group_->removeSelf();
}

void FrontEndPopup::toFront() {
  if (group_) group_->toFront();
}

}  // namespace brimvale
