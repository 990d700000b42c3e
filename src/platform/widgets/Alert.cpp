/*
 * Lays out a modal question and sees that it is answered at most once. The constructor first puts
 * the options in order, since build() divides by the number of buttons and compares against the
 * default button. Buttons and keys both end in press(), while cancel() and removal from outside
 * close without an answer. open_ guards all these ways: whichever comes first clears it, and the
 * later ones do nothing.
 */
#include "platform/widgets/Alert.h"

#include "platform/Engine.h"
#include "platform/files/Log.h"
#include "platform/widgets/TextButton.h"
#include "platform/widgets/Theme.h"

namespace platform {

namespace {
constexpr double textWidth = Alert::panelWidth - 32;
constexpr double padding = 18;
constexpr double gap = 8;
constexpr double rowHeight = 42;
constexpr double cornerRadius = 12;
constexpr std::size_t mostButtons = 3;
}  // namespace

Alert::Alert(Engine& engine, AlertOptions options) : options_(std::move(options)) {
  if (options_.buttons.empty()) options_.buttons = {"OK"};
  if (options_.buttons.size() > mostButtons) {
    log::warn("An alert shows at most {} buttons; leaving out {}", mostButtons,
              options_.buttons.size() - mostButtons);
    options_.buttons.resize(mostButtons);
  }
  const int count = static_cast<int>(options_.buttons.size());
  // Numbers count from 1, so the 0 of an unset cancel button falls out of range and becomes the
  // last: 2 of two buttons.
  if (options_.cancelButton < 1 || options_.cancelButton > count) options_.cancelButton = count;
  if (options_.defaultButton < 1 || options_.defaultButton > count) options_.defaultButton = 1;
  build(engine);
}

void Alert::build(Engine& engine) {
  Display& display = engine.display();

  // The backdrop covers the whole screen, bands beyond the content area too, and
  // keeps every touch from what lies below.
  const Box screen = display.screen().box();
  auto backdrop = display.newRect(screen.width() + 20, screen.height() + 20, this);
  backdrop->x = screen.centre().x;
  backdrop->y = screen.centre().y;
  backdrop->setFillColor(theme::backdrop);
  blocking_.push_back(backdrop->onTouch([](const TouchEvent&) { return true; }));
  blocking_.push_back(backdrop->onTap([](const TapEvent&) { return true; }));

  auto panel = display.newGroup(this);
  panel->x = Screen::contentWidth / 2;
  panel->y = Screen::contentHeight / 2;
  // The height of 1 holds until the texts are measured; setSize() below gives the real one.
  auto back = display.newRoundedRect(panelWidth, 1, cornerRadius, panel.get());
  back->setFillColor(theme::panel);

  auto title =
      display.newText(options_.title, theme::boldFont, 17, textWidth, 0, TextAlign::Center, panel.get());
  title->setColor(theme::cream);
  auto message =
      display.newText(options_.message, theme::font, 14, textWidth, 0, TextAlign::Center, panel.get());
  message->setColor({theme::cream.r, theme::cream.g, theme::cream.b, 0.85});
  // An empty text takes no room, whatever height its object reports, and the gap counts when both
  // texts are there.
  const double titleHeight = options_.title.empty() ? 0 : title->height();
  const double messageHeight = options_.message.empty() ? 0 : message->height();
  const double textHeight = titleHeight + messageHeight + (titleHeight > 0 && messageHeight > 0 ? gap : 0);

  // Buttons share a row when every label fits its cell, else each has a row.
  const std::size_t count = options_.buttons.size();
  const double cellWidth = panelWidth / static_cast<double>(count);
  bool row = true;
  for (std::size_t i = 0; i < count; ++i) {
    const auto font = static_cast<int>(i) + 1 == options_.defaultButton ? theme::boldFont : theme::font;
    // A throwaway text in the button's own font and size measures the label. Two buttons get 140
    // each, so a label may be 124 wide; one that is wider puts all of them in rows of their own.
    auto probe = display.newText(options_.buttons[i], font, 16, 0, 0, TextAlign::Left, panel.get());
    row = row && probe->width() <= cellWidth - 16;
    probe->removeSelf();
  }
  const std::size_t rows = row ? 1 : count;
  // With a title 20 high, a message 34 high and one row, the text takes 62 and the panel 18 + 62 +
  // 18 + 42 = 140. The top is then at -70, the title's centre at -42, the message's at -7, and the
  // buttons start at 28.
  const double height = padding + textHeight + padding + static_cast<double>(rows) * rowHeight;
  back->setSize(panelWidth, height);
  const double top = -height / 2;
  title->y = top + padding + titleHeight / 2;
  message->y = top + padding + textHeight - messageHeight / 2;
  const double buttonsTop = top + padding + textHeight + padding;

  const auto line = [&](double x, double y, double w, double h) {
    auto r = display.newRect(w, h, panel.get());
    r->x = x;
    r->y = y;
    r->setFillColor(theme::hairline);
  };
  line(0, buttonsTop, panelWidth, 1);
  for (std::size_t i = 0; i < count; ++i) {
    const int number = static_cast<int>(i) + 1;
    const double w = row ? cellWidth : panelWidth;
    // Positions are centres relative to the panel's middle: two in a row lie at -70 and 70.
    const double cx = row ? -panelWidth / 2 + (static_cast<double>(i) + 0.5) * cellWidth : 0;
    const double cy = buttonsTop + (row ? 0.5 : static_cast<double>(i) + 0.5) * rowHeight;
    if (i > 0) {
      if (row) {
        line(cx - cellWidth / 2, cy, 1, rowHeight);
      } else {
        line(0, cy - rowHeight / 2, panelWidth, 1);
      }
    }
    // The buttons are the alert's own and go with it, so they may call back into it.
    auto button = std::make_shared<TextButton>(
        engine, TextButtonOptions{.label = options_.buttons[i],
                                  .font = number == options_.defaultButton ? theme::boldFont : theme::font,
                                  .fontSize = 16,
                                  .hitWidth = w,
                                  .hitHeight = rowHeight,
                                  .onRelease = [this, number] { press(number); }});
    button->x = cx;
    button->y = cy;
    panel->insert(button);
    buttons_.push_back(std::move(button));
  }
}

Box Alert::buttonBounds(int button) const {
  if (button < 1 || button > static_cast<int>(buttons_.size())) return {};
  return buttons_[static_cast<std::size_t>(button) - 1]->contentBounds();
}

void Alert::press(int button) {
  if (!open_ || button < 1 || button > static_cast<int>(buttons_.size())) return;
  // Removal may drop the last reference to the alert, and with it the button whose handler is
  // running, so one is held to the end. The callback is moved out before removeSelf(), because
  // onRemoved() clears it.
  const auto keep = shared_from_this();
  auto answer = std::move(options_.onAnswer);
  open_ = false;
  removeSelf();
  if (answer) answer(button);
}

void Alert::cancel() {
  if (!open_) return;
  open_ = false;
  removeSelf();
}

void Alert::pressKey(const std::string& keyName) {
  if (keyName == "enter") {
    press(options_.defaultButton);
  } else if (keyName == "escape" || keyName == "back") {
    press(options_.cancelButton);
  }
}

void Alert::onRemoved() {
  open_ = false;
  // Dropping the callback also frees what it captured.
  options_.onAnswer = nullptr;
  blocking_.clear();
}

}  // namespace platform
