// The loading spinner on the stage: its ring as built, the trail stepping on the
// frames it should, its veil seen in the picture and swallowing touches, and its
// going.
#include "Tandril/ext/Spinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/PlatformRig.h"
#include "platform/display/Bitmap.h"

namespace tandril {
namespace {

using namespace std::chrono_literals;

std::vector<double> alphas(const Spinner& spinner) {
  std::vector<double> out;
  for (const auto& segment : spinner.getSpinner()->children()) out.push_back(segment->alpha);
  return out;
}

// The brightness of the screen at a point of the content area.
double brightness(harness::PlatformRig& rig, double x, double y) {
  const auto shot = rig.shot();
  const platform::Color c = shot->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
  return (c.r + c.g + c.b) / 3;
}

TEST(Spinner, ADefaultSpinnerIsARingOfTwelveSpokes) {
  harness::PlatformRig rig;
  Spinner spinner(rig.engine);
  const auto& segments = spinner.getSpinner()->children();
  ASSERT_EQ(segments.size(), 12U);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& s = *segments[i];
    const double angle = 30.0 * static_cast<double>(i);
    EXPECT_DOUBLE_EQ(s.rotation, angle);
    EXPECT_NEAR(std::hypot(s.x, s.y), 40, 1e-9);
    EXPECT_NEAR(std::atan2(s.y, s.x) * 180 / std::numbers::pi, angle > 180 ? angle - 360 : angle, 1e-9);
    EXPECT_DOUBLE_EQ(s.width(), 60);
    EXPECT_DOUBLE_EQ(s.height(), 20);
  }
  EXPECT_EQ(spinner.getVisual()->x, 240);
  EXPECT_DOUBLE_EQ(alphas(spinner).back(), 1);

  // The last spoke, pointing up and right from the centre, is drawn white at once.
  const double spoke = 330 * std::numbers::pi / 180;
  const double bx = 240 + 70 * std::cos(spoke), by = 160 + 70 * std::sin(spoke);
  EXPECT_GT(brightness(rig, bx, by), 0.95);

  spinner.show();
  rig.frame();
  rig.frame();
  const std::vector<double> trail = alphas(spinner);
  EXPECT_DOUBLE_EQ(trail.back(), 0.8);
  EXPECT_DOUBLE_EQ(trail[10], 0.5);
  EXPECT_NEAR(trail[9], 1.0 / 3, 1e-12);
  EXPECT_NEAR(trail[0], 1.0 / 12, 1e-12);

  // Hidden, it stays on screen and stands still; removed, it is gone.
  spinner.hide();
  rig.wait(500ms);
  EXPECT_EQ(alphas(spinner), trail);
  EXPECT_FALSE(spinner.isVisible());
  EXPECT_NEAR(brightness(rig, bx, by), 0.8, 0.02);
  spinner.removeSelf();
  EXPECT_LT(brightness(rig, bx, by), 0.05);
  spinner.removeSelf();
  spinner.show();
  rig.frame();
}

TEST(Spinner, StepsEverySpinDelayPlusOneFrames) {
  struct Case {
    int spinDelay;
    SpinDirection direction;
    std::vector<int> stepFrames;
  };
  for (const Case& c :
       {Case{3, SpinDirection::Clockwise, {4, 8, 12}}, Case{1, SpinDirection::Clockwise, {2, 4, 6}},
        Case{0, SpinDirection::CounterClockwise, {1, 2, 3}}}) {
    harness::PlatformRig rig;
    SpinnerOptions options;
    options.spinDelay = c.spinDelay;
    options.spinDirection = c.direction;
    Spinner spinner(rig.engine, options);
    spinner.show();
    std::vector<int> steps;
    auto last = alphas(spinner);
    for (int frame = 1; frame <= 12 && steps.size() < 3; ++frame) {
      rig.frame();
      if (alphas(spinner) != last) steps.push_back(frame);
      last = alphas(spinner);
    }
    EXPECT_EQ(steps, c.stepFrames) << c.spinDelay;
    // The brightest spoke runs towards higher i clockwise, lower i the other way.
    const auto brightest = std::max_element(last.begin(), last.end()) - last.begin();
    EXPECT_EQ(brightest, c.direction == SpinDirection::Clockwise ? 1 : 9) << c.spinDelay;
  }
}

TEST(Spinner, AVeilCoversTheContentAreaAndSwallowsTouches) {
  harness::PlatformRig rig;
  const auto below = rig.display().newRect(480, 320);
  below->x = 240;
  below->y = 160;
  int touchesBelow = 0;
  const auto listening = below->onTouch([&](const platform::TouchEvent&) {
    ++touchesBelow;
    return true;
  });

  SpinnerOptions options;
  options.hasOverlay = true;
  options.label = SpinnerLabel{};
  Spinner spinner(rig.engine, options);
  EXPECT_NEAR(brightness(rig, 10, 10), 0.5, 0.02);
  EXPECT_NEAR(brightness(rig, 470, 310), 0.5, 0.02);
  rig.tap(10, 10);
  rig.tap(240, 160);
  EXPECT_EQ(touchesBelow, 0);

  spinner.setLabelText("Saving...");
  spinner.removeSelf();
  rig.tap(10, 10);
  EXPECT_EQ(touchesBelow, 2);
  EXPECT_GT(brightness(rig, 10, 10), 0.95);

  // Without a label there is no text to change.
  Spinner plain(rig.engine);
  plain.setLabelText("Saving...");
  EXPECT_EQ(plain.getVisual()->numChildren(), 1U);
}

}  // namespace
}  // namespace tandril
