/*
 * Builds the whole picture once in the constructor, then only changes alphas and the group's
 * placement. The veil, the ring and the label are children of one visual group, so moving that
 * group moves them together. While the frame subscription is active, each frame runs enterFrame,
 * which steps the trail when due and copies the public fields to the group. Dropping that
 * subscription is what stops the motion, and after removeSelf the empty group pointer turns the
 * later calls into no-ops.
 */
#include "Tandril/ext/Spinner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"

namespace tandril {

Spinner::Spinner(platform::Engine& engine, SpinnerOptions options)
    : engine_(engine), options_(std::move(options)) {
  auto& display = engine_.display();
  const double centreX = options_.x.value_or(platform::Screen::contentWidth / 2);
  const double centreY = options_.y.value_or(platform::Screen::contentHeight / 2);
  const int count = std::max(options_.segmentCount, 0);
  // Twelve segments stand 30 degrees apart; the test for zero avoids a division by zero when there
  // are none.
  const double spacing = options_.segmentRotation.value_or(count > 0 ? 360.0 / count : 0);

  visual_ = display.newGroup();
  if (options_.hasOverlay || options_.overlay) {
    const SpinnerVeil veil = options_.overlay.value_or(SpinnerVeil{});
    const auto rect = display.newRect(veil.width.value_or(platform::Screen::contentWidth),
                                      veil.height.value_or(platform::Screen::contentHeight), visual_.get());
    rect->anchorX = rect->anchorY = 0;
    // The veil is a child of the group that is placed at the centre further down, so minus the
    // centre puts its top left corner at the origin of the content area.
    rect->x = veil.x.value_or(-centreX);
    rect->y = veil.y.value_or(-centreY);
    rect->setFillColor(veil.colour);
    rect->alpha = veil.alpha;
  }

  ring_ = display.newGroup(visual_.get());
  ring_->xScale = options_.spinnerXScale;
  ring_->yScale = options_.spinnerYScale;
  for (int i = 1; i <= count; ++i) {
    // The index is the place in the trail. With 12 segments it starts at 11, 10, ... 0 clockwise
    // and at 1, 2, ... 12 the other way; the first step brings both into 1 to 12.
    Segment segment{makeSegment(), options_.spinDirection == SpinDirection::Clockwise ? count - i : i};
    // Spokes: each turned about the middle of its inner end, which stands on the
    // circle of the centre offset.
    const double angle = spacing * (i - 1) - options_.spinnerRotationOffset;
    const double radians = angle * std::numbers::pi / 180;
    segment.shape->anchorX = 0;
    segment.shape->anchorY = 0.5;
    segment.shape->rotation = options_.segmentOverrideRotation.value_or(angle);
    // With an offset of 40, the segment at 90 degrees stands at (0, 40) from the centre. An
    // override of the rotation turns the shape only and leaves this place alone.
    segment.shape->x = options_.segmentCentreOffset * std::cos(radians);
    segment.shape->y = options_.segmentCentreOffset * std::sin(radians);
    segment.shape->alpha = calculateSegmentAlpha(segment.index);
    segments_.push_back(std::move(segment));
  }

  if (options_.label) {
    const SpinnerLabel& l = *options_.label;
    label_ = display.newText(l.text, l.font, l.size, 0, 0, platform::TextAlign::Center, visual_.get());
    label_->setColor(l.colour);
    label_->x = l.xOffset.value_or(0);
    label_->y = l.yOffset.value_or(ring_->height() * ring_->yScale / 2 + label_->height() / 2);
  }

  visual_->x = centreX;
  visual_->y = centreY;
  // The fields must hold the place too: each frame writes them over the group's own, so a spinner
  // is moved through x and y and not through the group.
  x = centreX;
  y = centreY;
  updateVisualProperties();
  // Nothing passes through the spinner or its veil.
  touches_ = visual_->onTouch([](const platform::TouchEvent&) { return true; });
  taps_ = visual_->onTap([](const platform::TapEvent&) { return true; });
}

Spinner::~Spinner() { removeSelf(); }

platform::DisplayRef Spinner::makeSegment() const {
  auto& display = engine_.display();
  const SegmentVisual& v = options_.segmentVisual;
  const platform::Color fill = options_.segmentFillColour;
  switch (v.type) {
    case SegmentVisualType::Circle: {
      auto circle = display.newCircle(v.radius, ring_.get());
      circle->setFillColor(fill);
      return circle;
    }
    case SegmentVisualType::Image: {
      double w = v.width.value_or(0), h = v.height.value_or(0);
      // One given dimension alone is ignored, and a picture whose size can't be found becomes 0 by
      // 0.
      if (!v.width || !v.height) {
        const auto own = display.imageSize(v.path);
        w = own ? own->width : 0;
        h = own ? own->height : 0;
      }
      auto picture = display.newImage(v.path, w, h, ring_.get());
      picture->setFillColor(fill);
      return picture;
    }
    case SegmentVisualType::Rectangle:
    case SegmentVisualType::RoundedRectangle: {
      const double w = v.width.value_or(60), h = v.height.value_or(20);
      auto rect = v.type == SegmentVisualType::Rectangle
                      ? display.newRect(w, h, ring_.get())
                      : display.newRoundedRect(w, h, v.cornerRadius, ring_.get());
      rect->setFillColor(fill);
      return rect;
    }
  }
  return nullptr;
}

double Spinner::calculateSegmentAlpha(int index) {
  if (index == 1) return 0.8;
  // Answers before the division, which index 0 would break. Index 4 gives 0.25.
  if (index <= 0) return 1;
  return std::clamp(1.0 / index, 0.0, 1.0);
}

void Spinner::updateBarAlphas() {
  const int count = static_cast<int>(segments_.size());
  for (Segment& segment : segments_) {
    // In a ring of 12, index 12 becomes 13 and wraps to 1, so the dimmest segment turns into the
    // brightest.
    if (++segment.index > count) segment.index -= count;
    segment.shape->alpha = calculateSegmentAlpha(segment.index);
  }
}

void Spinner::updateVisualProperties() {
  if (!visual_) return;
  if (x) visual_->x = *x;
  if (y) visual_->y = *y;
  if (xScale) visual_->xScale = *xScale;
  if (yScale) visual_->yScale = *yScale;
  if (alpha) visual_->alpha = *alpha;
  if (rotation) visual_->rotation = *rotation;
  // Filled from the ring only while empty, so a value set by the caller stays, and a later change
  // of the ring is not picked up.
  if (!contentWidth) contentWidth = ring_->width();
  if (!contentHeight) contentHeight = ring_->height();
}

void Spinner::enterFrame() {
  if (!visual_) return;
  ++frame_;
  // With a delay of 1 the trail steps on frames 2, 4, 6 and so on; a negative delay counts as 0
  // and steps on every frame. Neither counter is reset by a pause.
  if (frame_ > lastStep_ + static_cast<std::uint64_t>(std::max(options_.spinDelay, 0))) {
    lastStep_ = frame_;
    updateBarAlphas();
  }
  // Repeated on each frame so that objects added to the stage later don't stay above the spinner.
  visual_->toFront();
  updateVisualProperties();
}

void Spinner::start() {
  // An active subscription is kept, so showing twice doesn't step the trail twice per frame.
  if (!visual_ || frames_.active()) return;
  frames_ = engine_.onFrame([this](const platform::FrameEvent&) {
    enterFrame();
    return false;
  });
}

void Spinner::show() {
  if (!visual_) return;
  shown_ = true;
  start();
}

void Spinner::hide() {
  shown_ = false;
  frames_.reset();
}

void Spinner::pause() { frames_.reset(); }

void Spinner::resume() { start(); }

void Spinner::setLabelText(const std::string& text) {
  if (label_) label_->setText(text);
}

// The subscriptions go first, so no callback is left when the group is taken down. A second call,
// such as the destructor's after an explicit one, finds no group and has nothing left to remove.
void Spinner::removeSelf() {
  frames_.reset();
  touches_.reset();
  taps_.reset();
  if (visual_) visual_->removeSelf();
  visual_.reset();
  ring_.reset();
  segments_.clear();
  label_.reset();
  shown_ = false;
}

}  // namespace tandril
