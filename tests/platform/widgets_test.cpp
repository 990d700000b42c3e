// The widget kit driven as a player would: touches, the wheel, keys and typing in;
// actions, events, what fields show and pixels out, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/PlatformRig.h"
#include "platform/widgets/Widgets.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct Kit {
  harness::PlatformRig rig;
  Widgets widgets{rig.engine};

  PointerInput& pointer() { return rig.engine.pointer(); }
  void key(const std::string& name) { rig.engine.stage().dispatchKey({name, KeyPhase::Down}); }
  void type(const std::string& text) { rig.engine.stage().dispatchText({text}); }
  void wheel(double x, double y, double steps) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.scrollY = steps;
    rig.engine.stage().dispatchMouse(e);
  }
  // A rectangle that counts the touches that begin on it.
  std::shared_ptr<RectShape> target(double x, double y, int& began, Group* parent = nullptr) {
    auto r = rig.display().newRect(60, 40, parent);
    r->x = x;
    r->y = y;
    subs.push_back(r->onTouch([&began](const TouchEvent& e) {
      began += e.phase == TouchPhase::Began;
      return true;
    }));
    return r;
  }
  std::vector<Subscription> subs;
};

bool near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.03 && std::abs(a.g - b.g) < 0.03 && std::abs(a.b - b.b) < 0.03;
}

}  // namespace

TEST(TextButton, ActsOnReleaseInsideOnly) {
  struct Gesture {
    const char* name;
    std::vector<Point> path;  // pressed at the first point, released at the last
    bool enabled;
    int released;
    int below;  // touches that reached the object under the button
  };
  const Gesture gestures[] = {
      {"tap", {{240, 160}}, true, 1, 0},
      {"drag off", {{240, 160}, {240, 260}}, true, 0, 0},
      {"drag off and back", {{240, 160}, {240, 260}, {242, 161}}, true, 1, 0},
      {"disabled", {{240, 160}}, false, 0, 1},
  };
  for (const auto& g : gestures) {
    Kit k;
    int below = 0, pressed = 0, released = 0;
    k.target(240, 160, below);
    auto button = k.widgets.newTextButton({.label = "Continue",
                                           .onPress = [&] { ++pressed; },
                                           .onRelease = [&] { ++released; },
                                           .isEnabled = g.enabled});
    button->x = 240;
    button->y = 160;
    k.pointer().press(g.path.front());
    if (g.enabled) {
      EXPECT_TRUE(button->isPressed()) << g.name;
      EXPECT_EQ(button->labelColor(), theme::creamPressed) << g.name;
    }
    for (std::size_t i = 1; i < g.path.size(); ++i) k.pointer().move(g.path[i]);
    k.pointer().release(g.path.back());
    EXPECT_EQ(pressed, g.enabled ? 1 : 0) << g.name;
    EXPECT_EQ(released, g.released) << g.name;
    EXPECT_EQ(below, g.below) << g.name;
    EXPECT_EQ(button->labelColor(), theme::cream) << g.name;
  }
}

TEST(ScrollView, DragsAndWheelsClippedContentAndReports) {
  Kit k;
  std::vector<ScrollPhase> heard;
  auto view = k.widgets.newScrollView({.left = 40,
                                       .top = 20,
                                       .width = 200,
                                       .height = 200,
                                       .momentum = false,
                                       .listener = [&](const ScrollEvent& e) { heard.push_back(e.phase); }});
  // Ten rows of 60, alternately red and blue: 600 high in a window of 200.
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  for (int i = 0; i < 10; ++i) {
    auto row = k.rig.display().newRect(200, 60, &view->content());
    row->anchorX = row->anchorY = 0;
    row->y = 60.0 * i;
    row->setFillColor(i % 2 ? blue : red);
  }
  EXPECT_EQ(view->maxOffset().y, 400);

  // The first move passes the tap's slop; from there the content follows the finger.
  k.pointer().press({140, 150});
  k.pointer().move({140, 140});
  k.pointer().move({140, 40});
  k.pointer().release({140, 40});
  EXPECT_EQ(view->offset().y, 100);
  EXPECT_EQ(heard,
            (std::vector{ScrollPhase::Began, ScrollPhase::Moved, ScrollPhase::Moved, ScrollPhase::Released}));

  // Row 1 (blue, 60..120) now stands at -40..20 in the window: above the window's
  // top edge it is neither drawn nor touched.
  const auto shot = k.rig.shot();
  const double s = k.rig.display().screen().deviceScale();
  EXPECT_TRUE(near(shot->pixel(int(140 * s), int(25 * s)), blue));
  EXPECT_TRUE(near(shot->pixel(int(140 * s), int(15 * s)), Color{0, 0, 0, 1}));
  EXPECT_TRUE(k.rig.engine.stage().hitsAt({140, 15}).empty());

  // The wheel scrolls only over the window, and stops at the end.
  k.wheel(140, 100, 1);
  EXPECT_EQ(view->offset().y, 100 + ScrollView::wheelStep);
  k.wheel(300, 100, 1);
  EXPECT_EQ(view->offset().y, 100 + ScrollView::wheelStep);
  k.wheel(140, 100, 50);
  EXPECT_EQ(view->offset().y, 400);

  view->scrollToY(0, 300ms);
  k.rig.wait(150ms);
  EXPECT_GT(view->offset().y, 0);
  k.rig.wait(150ms);
  EXPECT_EQ(view->offset().y, 0);
}

TEST(ScrollView, TakesADragFromAChildThatHoldsTheTouch) {
  Kit k;
  bool scrolling = false;
  auto view = k.widgets.newScrollView({.width = 480, .height = 320, .listener = [&](const ScrollEvent& e) {
                                         if (e.phase == ScrollPhase::Moved) scrolling = true;
                                         if (e.phase == ScrollPhase::Released) scrolling = false;
                                       }});
  view->setScrollHeight(1000);
  // A row that takes the focus for its touch, and acts on release.
  auto row = k.rig.display().newRect(400, 50, &view->content());
  row->x = 240;
  row->y = 100;
  std::vector<std::string> rowHeard;
  auto sub = row->onTouch([&](const TouchEvent& e) {
    if (scrolling) {
      rowHeard.push_back("ignored while scrolling");
    } else if (e.phase == TouchPhase::Began) {
      k.rig.engine.stage().setFocus(row, e.id);
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
      rowHeard.push_back("acted");
    }
    return true;
  });

  k.rig.tap(240, 100);
  EXPECT_EQ(rowHeard, (std::vector<std::string>{"acted"}));

  rowHeard.clear();
  k.pointer().press({240, 100});
  k.pointer().move({240, 80});
  k.pointer().move({240, 30});
  k.pointer().release({240, 30});
  EXPECT_EQ(rowHeard, (std::vector<std::string>{"ignored while scrolling"}));
  EXPECT_EQ(view->offset().y, 50);

  // A quick flick on the row, now at 50, glides on after the finger lifts, then
  // stops.
  k.pointer().press({240, 60});
  k.pointer().move({240, 50});
  k.rig.frame();
  k.pointer().move({240, 10});
  k.pointer().release({240, 10});
  const double lifted = view->offset().y;
  k.rig.wait(3000ms);
  const double settled = view->offset().y;
  EXPECT_GT(settled, lifted + 20);
  k.rig.wait(500ms);
  EXPECT_EQ(view->offset().y, settled);
}

TEST(TextField, TakesTypingAsItsModeAllows) {
  const struct {
    const char* name;
    InputType type;
    bool secure;
    std::vector<std::string> typed;
    int backspaces;
    std::string text, shown;
  } cases[] = {
      {"UTF-8", InputType::Text, false, {"na", "ï", "ve €"}, 0, "naïve €", "naïve €"},
      {"backspace takes whole code points", InputType::Text, false, {"aé😀"}, 2, "a", "a"},
      {"bad bytes and controls dropped", InputType::Text, false, {"a\xff\xc3", "\tb\x7f"}, 0, "ab", "ab"},
      {"numeric", InputType::Number, false, {"12a", "²", "3"}, 0, "123", "123"},
      {"masked", InputType::Text, true, {"sécret"}, 1, "sécre", "•••••"},
  };

  for (const auto& c : cases) {
    Kit k;
    std::vector<TextFieldPhase> phases;
    auto field =
        k.widgets.newTextField({.x = 240,
                                .y = 100,
                                .inputType = c.type,
                                .isSecure = c.secure,
                                .hint = "Type here",
                                .listener = [&](const TextFieldEvent& e) { phases.push_back(e.phase); }});
    EXPECT_EQ(field->shownText(), "Type here") << c.name;
    k.type("x");  // no focus yet: it goes nowhere
    EXPECT_EQ(field->text(), "") << c.name;
    k.rig.tap(field->bounds().centre().x, field->bounds().centre().y);
    EXPECT_TRUE(field->hasFocus()) << c.name;
    for (const auto& t : c.typed) k.type(t);
    for (int i = 0; i < c.backspaces; ++i) k.key("backspace");
    EXPECT_EQ(field->text(), c.text) << c.name;
    EXPECT_EQ(field->shownText(), c.shown) << c.name;
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), TextFieldPhase::Began) << c.name;
    EXPECT_EQ(phases.back(), TextFieldPhase::Editing) << c.name;
  }
}

TEST(TextField, ReportsSubmitAndTheEndOfFocus) {
  Kit k;
  std::vector<std::pair<char, TextFieldPhase>> heard;
  const auto listen = [&](char name) {
    return [&heard, name](const TextFieldEvent& e) {
      if (e.phase != TextFieldPhase::Editing) heard.emplace_back(name, e.phase);
    };
  };
  auto a = k.widgets.newTextField({.x = 240, .y = 60, .listener = listen('a')});
  auto b = k.widgets.newTextField({.x = 240, .y = 120, .listener = listen('b')});
  EXPECT_EQ(a->bounds().centre(), (Point{240, 60}));
  int below = 0;
  k.target(100, 250, below);
  std::vector<std::string> gameKeys;
  auto keys = k.rig.engine.stage().onKey([&](const KeyEvent& e) {
    gameKeys.push_back(e.keyName);
    return true;
  });

  k.widgets.setKeyboardFocus(a);
  k.type("go");
  k.key("g");  // the key that came with the typing stays with the field
  k.key("enter");
  k.key("escape");      // the game's, even while typing
  k.rig.tap(240, 120);  // the other field takes the focus
  k.rig.tap(100, 250);  // elsewhere: the focus ends, and the touch goes on
  using P = TextFieldPhase;
  EXPECT_EQ(heard,
            (std::vector<std::pair<char, P>>{
                {'a', P::Began}, {'a', P::Submitted}, {'a', P::Ended}, {'b', P::Began}, {'b', P::Ended}}));
  EXPECT_EQ(a->text(), "go");
  EXPECT_EQ(below, 1);
  EXPECT_EQ(gameKeys, (std::vector<std::string>{"escape"}));

  heard.clear();
  k.widgets.setKeyboardFocus(b);
  k.widgets.setKeyboardFocus(nullptr);
  EXPECT_EQ(heard, (std::vector<std::pair<char, P>>{{'b', P::Began}, {'b', P::Ended}}));
  EXPECT_FALSE(k.widgets.keyboardFocus());

  // The caret blinks while the field has the focus.
  k.widgets.setKeyboardFocus(a);
  const auto changed = [&](const Bitmap& x, const Bitmap& y) {
    const double s = k.rig.display().screen().deviceScale();
    const Box box = a->bounds();
    for (int py = int(box.top * s); py < int(box.bottom * s); ++py) {
      for (int px = int(box.left * s); px < int(box.right * s); ++px) {
        if (x.pixel(px, py) != y.pixel(px, py)) return true;
      }
    }
    return false;
  };
  const auto on = k.rig.shot();
  k.rig.wait(TextField::blink);
  EXPECT_TRUE(changed(*on, *k.rig.shot()));
  k.widgets.setKeyboardFocus(nullptr);
  const auto off = k.rig.shot();
  k.rig.wait(TextField::blink);
  EXPECT_FALSE(changed(*off, *k.rig.shot()));
}

TEST(Alert, BlocksWhatLiesBelowAndAnswersOnce) {
  Kit k;
  int below = 0;
  k.target(240, 160, below);  // under the panel
  k.target(30, 30, below);    // under the backdrop only
  std::vector<int> answers;
  auto alert = k.widgets.showAlert({.title = "Open the door?",
                                    .message = "The lock gives with a click.",
                                    .buttons = {"Yes", "No"},
                                    .onAnswer = [&](int b) { answers.push_back(b); }});
  k.rig.tap(240, 160);
  k.rig.tap(30, 30);
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(answers.empty());

  const Point no = alert->buttonBounds(2).centre();
  k.rig.tap(no.x, no.y);
  EXPECT_EQ(answers, (std::vector{2}));
  EXPECT_FALSE(alert->isOpen());
  k.rig.tap(240, 160);  // the alert is gone: the touch reaches below
  alert->press(1);      // and a stale handle is inert
  EXPECT_EQ(answers, (std::vector{2}));
  EXPECT_EQ(below, 1);

  // Keys answer the alert on top and reach nothing else.
  std::vector<std::string> gameKeys;
  auto keys = k.rig.engine.stage().onKey([&](const KeyEvent& e) {
    gameKeys.push_back(e.keyName);
    return true;
  });
  const struct {
    const char* key;
    std::vector<std::string> buttons;
    int answer;
  } keyCases[] = {{"enter", {"Yes", "No"}, 1},
                  {"escape", {"Yes", "No"}, 2},
                  {"back", {"A", "B", "C"}, 3},
                  {"enter", {}, 1}};
  for (const auto& c : keyCases) {
    answers.clear();
    gameKeys.clear();
    auto a = k.widgets.showAlert(
        {.title = "Sure?", .buttons = c.buttons, .onAnswer = [&](int b) { answers.push_back(b); }});
    k.key("x");
    k.key(c.key);
    k.key(c.key);  // the alert has gone: this one is the game's
    EXPECT_EQ(answers, (std::vector{c.answer})) << c.key;
    EXPECT_EQ(gameKeys, (std::vector<std::string>{c.key})) << c.key;
  }

  // Cancelling closes it without an answer.
  answers.clear();
  gameKeys.clear();
  auto cancelled = k.widgets.showAlert({.title = "Sure?", .onAnswer = [&](int b) { answers.push_back(b); }});
  cancelled->cancel();
  k.key("enter");
  k.rig.tap(240, 160);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(gameKeys, (std::vector<std::string>{"enter"}));
  EXPECT_EQ(below, 2);
}
