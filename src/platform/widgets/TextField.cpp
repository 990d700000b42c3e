/*
 * Draws a field from a box, a clipped text and a caret, with text_ as the one source that
 * refresh() lays them out from. Typing comes from the kit through type() and backspace(), which
 * change text_, refresh, restart the blink and only then tell the listener. Focus goes round by
 * the kit: a touch asks it for the focus, and it answers with gainFocus(), after the field before
 * has ended.
 */
#include "platform/widgets/TextField.h"

#include <optional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/widgets/detail/Kit.h"

namespace platform {

namespace {

constexpr double padding = 6;
constexpr double caretWidth = 1.5;
constexpr std::string_view bullet = "\u2022";

// The length of the well-formed UTF-8 sequence at the start of s, or nothing: no
// overlong forms, surrogates or code points beyond U+10FFFF.
std::optional<std::size_t> sequenceAt(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // Reads the first byte unasked, so s must not be empty.
  const unsigned char lead = byte(0);
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF only continue a sequence, so
  // none of them is a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF, the
    // last before the surrogates.
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of what four bytes may
    // hold.
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return std::nullopt;
  }
  // The size is tested first, so that a sequence cut short is not read past its end.
  if (s.size() < n || byte(1) < lo || byte(1) > hi) return std::nullopt;
  for (std::size_t i = 2; i < n; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return std::nullopt;
  }
  return n;
}

// Typed text as the field takes it: well-formed UTF-8 without control characters,
// and for a numeric field its digits alone.
std::string accepted(std::string_view typed, InputType type) {
  std::string out;
  while (!typed.empty()) {
    const auto n = sequenceAt(typed);
    if (!n) {
      // Only the bad byte goes, and reading starts again at the next: C3 followed by "A" still
      // gives "A".
      typed.remove_prefix(1);
      continue;
    }
    const std::string_view one = typed.substr(0, *n);
    typed.remove_prefix(*n);
    const auto c = static_cast<unsigned char>(one[0]);
    if (*n == 1 && (c < 0x20 || c == 0x7F)) continue;
    if (type == InputType::Number && !(*n == 1 && c >= '0' && c <= '9')) continue;
    out += one;
  }
  return out;
}

// Counts the bytes that do not continue a sequence, which is right only for well-formed text, as
// accepted() leaves it.
std::size_t codePoints(std::string_view s) {
  std::size_t count = 0;
  for (const char c : s) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

TextField::TextField(Engine& engine, std::weak_ptr<detail::Kit> kit, TextFieldOptions options)
    : engine_(engine), kit_(std::move(kit)), options_(std::move(options)) {
  x = options_.x;
  y = options_.y;
  const double w = options_.width, h = options_.height;
  box_ = engine_.display().newRoundedRect(w, h, std::min(4.0, h / 4), this);
  box_->setFillColor(theme::fieldPaper);
  box_->setStrokeColor(theme::fieldEdge);
  box_->setStrokeWidth(1);
  if (!options_.hasBackground) {
    box_->isVisible = false;
    box_->isHitTestable = true;  // still touched to take the focus
  }
  // The text and caret sit in a window inside the border.
  auto inside = engine_.display().newGroup(this);
  inside->setClip(Box{-w / 2 + padding / 2, -h / 2 + 1, w / 2 - padding / 2, h / 2 - 1});
  shown_ =
      engine_.display().newText("", options_.font, options_.fontSize, 0, 0, TextAlign::Left, inside.get());
  shown_->anchorX = 0;
  caret_ = engine_.display().newRect(caretWidth, std::min(h - 4, options_.fontSize * 1.2), inside.get());
  caret_->isVisible = false;
  // Text set by code keeps its letters even in a numeric field; the digits rule binds typing
  // alone.
  text_ = accepted(options_.text, InputType::Text);
  refresh();
  touches_ = onTouch([this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began && !focused_) {
      if (const auto kit = kit_.lock()) kit->focus(std::static_pointer_cast<TextField>(shared_from_this()));
    }
    return true;
  });
}

void TextField::setText(std::string text) {
  text_ = accepted(text, InputType::Text);
  refresh();
}

void TextField::refresh() {
  const bool empty = text_.empty();
  std::string shown;
  if (empty) {
    shown = options_.hint;
  } else if (options_.isSecure) {
    for (std::size_t i = codePoints(text_); i > 0; --i) shown += bullet;
  } else {
    shown = text_;
  }
  shown_->setText(std::move(shown));
  Color ink = options_.textColor;
  if (empty) ink.a *= theme::hintInk.a;
  shown_->setColor(ink);
  caret_->setFillColor(options_.textColor);

  // Text longer than the field slides left, so that its end and the caret show.
  const double left = -options_.width / 2 + padding, right = options_.width / 2 - padding;
  // A hint counts as no width, so the caret stands at its start.
  const double typedWidth = empty ? 0 : shown_->width();
  // At width 200 the text runs from -94 to 94. Typed text 250 wide starts at -158.5, which puts
  // the caret's centre at 93.25 and its right edge at 94.
  shown_->x = std::min(left, right - 1 - caretWidth - typedWidth);
  caret_->x = shown_->x + typedWidth + 1 + caretWidth / 2;
}

void TextField::restartBlink() {
  blinking_.cancel();
  // Each restart shows the caret at once, so it stays solid while typing goes on faster than the
  // blink.
  caret_->isVisible = focused_;
  if (!focused_) return;
  blinking_ = engine_.timers().start(
      blink,
      [weak = weak_from_this()](const TimerEvent&) {
        // The timer holds the field weakly, so a blinking caret does not keep it alive.
        if (const auto self = std::static_pointer_cast<TextField>(weak.lock())) {
          self->caret_->isVisible = !self->caret_->isVisible;
        }
      },
      0);
}

void TextField::tell(TextFieldPhase phase) {
  if (!options_.listener) return;
  const auto keep = shared_from_this();  // the listener may remove the field
  // A copy, since the listener may replace itself or remove the field, and either changes
  // options_.listener while it runs.
  const auto listener = options_.listener;
  listener({phase, text_});
}

void TextField::gainFocus() {
  if (focused_ || removed()) return;
  // Set before restartBlink(), which reads it to choose between blinking and hiding the caret.
  focused_ = true;
  restartBlink();
  tell(TextFieldPhase::Began);
}

void TextField::loseFocus() {
  if (!focused_) return;
  focused_ = false;
  restartBlink();
  tell(TextFieldPhase::Ended);
}

void TextField::type(const std::string& typed) {
  // In a numeric field "1a2" adds "12", and "abc" adds nothing and is not reported.
  const std::string add = accepted(typed, options_.inputType);
  if (add.empty()) return;
  text_ += add;
  refresh();
  restartBlink();
  tell(TextFieldPhase::Editing);
}

void TextField::backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead: in 61 C3 A9 it goes from index 2 to 1, and the
  // erase leaves 61.
  std::size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  refresh();
  restartBlink();
  tell(TextFieldPhase::Editing);
}

void TextField::submit() { tell(TextFieldPhase::Submitted); }

void TextField::onRemoved() {
  // Removal ends the focus without a word: the listener goes with the field.
  focused_ = false;
  blinking_.cancel();
  touches_.reset();
  options_.listener = nullptr;
}

}  // namespace platform
