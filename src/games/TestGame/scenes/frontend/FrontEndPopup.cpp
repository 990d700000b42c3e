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
                             std::function<void()> onNo) {
  auto& display = tandril.engine().display();
  group_ = display.newGroup();
  group_->x = platform::Screen::contentWidth / 2;
  group_->y = platform::Screen::contentHeight / 2;

  auto shield = display.newRect(platform::Screen::contentWidth * 1.5, platform::Screen::contentHeight * 1.5,
                                group_.get());
  shield->setFillColor(platform::Color::bytes(255, 255, 255, 255 * 0.01));
  shield_ = shield->onTouch([](const platform::TouchEvent&) { return true; });

  auto box = display.newRect(boxWidth, boxHeight, group_.get());
  box->setFillColor(platform::Color::bytes(0, 0, 0));
  box->setStrokeColor(platform::Color::bytes(255, 255, 255));
  box->setStrokeWidth(2);

  auto line = [&](const std::string& key, double size, double y) {
    auto text =
        tandril.newText(key, font, size, boxWidth * 0.8, 0, platform::TextAlign::Center, group_.get());
    text->y = y;
  };
  line(texts.title, titleSize, -0.35 * boxHeight);
  line(texts.caption, captionSize, 0);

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
  };
  answer(texts.yes, -0.15 * boxWidth, std::move(onYes));
  answer(texts.no, 0.15 * boxWidth, std::move(onNo));
}

FrontEndPopup::~FrontEndPopup() {
  shield_.reset();
  if (group_) group_->removeSelf();
}

void FrontEndPopup::toFront() {
  if (group_) group_->toFront();
}

}  // namespace brimvale
