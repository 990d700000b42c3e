/*
 * Draws a talk box or a bottom banner as a display group, hangs touch controls on its parts and
 * turns a release on them into a callback. Both kinds of talk box go through openBox(), which
 * replaces the box before it, and lead to addChoice() for rows or answerLater() for a box without
 * choices. The banner has its own group and list of controls, so one of each can stand at once.
 * Showing either calls settings_.hold, but taking a talk box away does not let the figure go; that
 * is left to the caller's callback.
 */
#include "games/TestGame/scenes/episode1/chainGame/ChainMessages.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/files/Directories.h"

namespace brimvale::chainGame {

namespace {

using namespace std::chrono_literals;

constexpr auto font = "Visitor TT1 BRK";
constexpr auto boxGrace = 1000ms;
constexpr double boxWidth = 355;
constexpr double boxHeight = 217;
constexpr double arrowWidth = 17;
constexpr double arrowHeight = 15;
constexpr double bannerWidth = 482;
constexpr double bannerHeight = 166;

const platform::Color ink = platform::Color::bytes(58, 36, 22);

}  // namespace

ChainMessages::ChainMessages(tandril::Framework& framework, Settings settings)
    : framework_(framework), settings_(std::move(settings)) {}

std::filesystem::path ChainMessages::file(const std::string& name) const {
  tandril::Tandril& t = framework_.tandril();
  const std::string dir = t.getCurrentGameDirectory().value_or("");
  return t.services().directories.path(dir + "/" + settings_.folder + name, platform::Directory::Resources);
}

// The picture belongs to the new group, so the reference is for use at once, while the box stands;
// the timer in answerLater() takes a shared handle instead.
platform::Picture& ChainMessages::openBox() {
  if (settings_.sounds) framework_.callbacks().Audio_PlaySFX("chainGameTextPopup");
  destroyTextMessage();
  if (settings_.hold) settings_.hold();
  platform::Display& display = framework_.tandril().engine().display();
  textMessage_ = display.newGroup();
  textMessage_->x = 240;
  textMessage_->y = 160;
  // A new token for each box, so a timer started for the last one finds its own expired even when
  // another box is open by then.
  boxLife_ = std::make_shared<int>(0);
  return *display.newImage(file("forest/right/yellow.png"), boxWidth, boxHeight, textMessage_.get());
}

void ChainMessages::onRelease(std::vector<platform::Subscription>& into, platform::DisplayObject& control,
                              std::function<void()> action, std::function<void()> began) {
  platform::Stage& stage = framework_.tandril().engine().stage();
  into.push_back(control.onTouch([&stage, &control, action = std::move(action),
                                  began = std::move(began)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) {
      // Focus ties the touch to the control it began on, so a finger that slides here from
      // elsewhere and lifts fails the focus test below.
      stage.setFocus(control.shared_from_this(), e.id);
      if (began) began();
      // The touch goes on to the figure, which heads for it once it may move.
      return false;
    }
    if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
      if (stage.focusOf(e.id) != &control) return false;
      // Focus goes back first, since the action may take the control off the screen.
      stage.setFocus(nullptr, e.id);
      action();
      return true;
    }
    return false;
  }));
}

void ChainMessages::addChoice(platform::DisplayObject& row, int index, const Choice& callback,
                              double arrowX) {
  row.isHitTestable = true;
  platform::DisplayObject* raw = &row;
  onRelease(
      boxControls_, row,
      [this, index, callback] {
        // The arrow goes and the sound plays before the callback, which may destroy the box or
        // open the next one.
        if (arrow_) arrow_->removeSelf();
        arrow_.reset();
        if (settings_.sounds) framework_.callbacks().Audio_PlaySFX("chainGameTextChoice");
        if (callback) callback(index);
      },
      [this, raw, arrowX] {
        if (arrow_) arrow_->removeSelf();
        arrow_ = framework_.tandril().engine().display().newImage(file("forest/right/arrow.png"), arrowWidth,
                                                                  arrowHeight, textMessage_.get());
        arrow_->x = arrowX;
        arrow_->y = raw->y;
      });
}

void ChainMessages::answerLater(platform::DisplayObject& box, const Choice& callback) {
  platform::DisplayRef target = box.shared_from_this();
  framework_.tandril().performWithDelay(
      boxGrace, [this, life = std::weak_ptr<int>(boxLife_), target, callback](const platform::TimerEvent&) {
        // Tested before anything of this object is used: clear() in the destructor drops the token
        // too, so a late timer stops here.
        if (life.expired()) return;
        target->isHitTestable = true;
        onRelease(boxControls_, *target, [callback] {
          if (callback) callback(std::nullopt);
        });
      });
}

void ChainMessages::createTextMessageEx(const std::string& text, const std::vector<std::string>& choices,
                                        Choice callback) {
  // An empty text returns before openBox(), so a box already open stays and the figure is not
  // held.
  if (text.empty()) return;
  platform::Picture& back = openBox();
  tandril::Tandril& t = framework_.tandril();
  auto words = t.newText(text, font, 20, 320, 0, platform::TextAlign::Left, textMessage_.get());
  words->setColor(ink);
  words->x = 5;
  // Positions count from the box's middle, so its top edge is at -108.5. Words 40 high are centred
  // at -73.5 and the choices begin at -43.5; a first row 20 high then sits at -33.5 and the next
  // starts at -23.5.
  words->y = -boxHeight / 2 + 15 + words->height() / 2;
  double top = words->y + words->height() / 2 + 10;
  const int count = static_cast<int>(choices.size());
  for (int i = 1; i <= count; ++i) {
    auto row = t.newText(choices[i - 1], font, 17, 340, 0, platform::TextAlign::Left, textMessage_.get());
    row->setColor(ink);
    row->x = 25;
    row->y = top + row->height() / 2;
    top += row->height();
    addChoice(*row, i, callback, row->x - row->width() / 2 - 10);
  }
  if (count == 0) answerLater(back, callback);
}

void ChainMessages::createTextMessage(const std::optional<ImageRecord>& text,
                                      const std::optional<ImageRecord>& choices, int count, Choice callback) {
  if (!text) return;
  platform::Picture& back = openBox();
  platform::Display& display = framework_.tandril().engine().display();
  auto words = display.newImage(file(text->path), text->width, text->height, textMessage_.get());
  words->y = -boxHeight / 2 + 20 + text->height / 2;
  if (!choices) {
    answerLater(back, callback);
    return;
  }
  const double top = words->y + text->height / 2 + 10;
  auto options = display.newImage(file(choices->path), choices->width, choices->height, textMessage_.get());
  options->y = top + choices->height / 2;
  // With 3 choices in a picture 90 high each band is 30, centred 15, 45 and 75 below the top. The
  // test keeps a count of 0 from dividing.
  const double band = count > 0 ? choices->height / count : 0;
  for (int i = 1; i <= count; ++i) {
    auto row = display.newRect(choices->width, band, textMessage_.get());
    row->y = top + (i - 0.5) * band;
    row->alpha = 0.01;
    // For a picture 200 wide the arrow's middle is at -108.5 beside the band, or at -8.5
    // otherwise.
    addChoice(*row, i, callback,
              settings_.arrowBesideBand ? -choices->width / 2 - arrowWidth / 2 : -arrowWidth / 2);
  }
}

void ChainMessages::destroyTextMessage() {
  boxLife_.reset();
  // The arrow is a child of the group and leaves the screen with it, so only the handle is
  // dropped.
  arrow_.reset();
  boxControls_.clear();
  if (!textMessage_) return;
  textMessage_->removeSelf();
  textMessage_.reset();
}

void ChainMessages::createPickupMessageEx(const std::string& image, const std::string& title, bool exit,
                                          bool carryOn) {
  banner(image, title, exit, carryOn);
}

void ChainMessages::createPickupMessage(const std::string& image, bool exit, bool carryOn) {
  banner(image, std::nullopt, exit, carryOn);
}

void ChainMessages::banner(const std::string& image, const std::optional<std::string>& title, bool exit,
                           bool carryOn) {
  destroyPickupMessage();
  tandril::Tandril& t = framework_.tandril();
  platform::Display& display = t.engine().display();
  pickupMessage_ = display.newGroup();
  if (settings_.shifted && t.isTallNonAndroidDisplay()) pickupMessage_->x = 43.5;
  auto picture = display.newImage(file(image), bannerWidth, bannerHeight, pickupMessage_.get());
  picture->x = 240;
  picture->y = 320 - bannerHeight / 2;
  if (title) {
    auto heading = t.newText(*title, font, 24, 220, 0, platform::TextAlign::Center, pickupMessage_.get());
    heading->setColor(ink);
    heading->x = 190;
    heading->y = 210;
  }

  // A refused way out leaves the banner and its controls as they were. settings_.leave comes last
  // because it may clean up the owner of these messages before it returns.
  const auto leave = [this] {
    if (settings_.mayLeave && !settings_.mayLeave()) return;
    destroyPickupMessage();
    if (settings_.leave) settings_.leave();
  };
  const auto goOn = [this] {
    destroyPickupMessage();
    if (settings_.carryOn) settings_.carryOn();
  };
  // A banner without a title gets no button words either, though its touch areas work the same.
  const auto label = [&](const char* key, double x) {
    if (!title) return;
    auto text = t.newText(key, font, 24, 240, 0, platform::TextAlign::Center, pickupMessage_.get());
    text->setColor(ink);
    text->x = x;
    text->y = 275;
  };
  // The area is 140 wide: round 100 it spans 30 to 170 and round 290 it spans 220 to 360, so the
  // two do not overlap.
  const auto button = [&](double x, std::function<void()> action) {
    auto area = display.newRect(140, 50, pickupMessage_.get());
    area->x = x;
    area->y = 280;
    area->alpha = 0.01;
    area->isHitTestable = true;
    onRelease(bannerControls_, *area, std::move(action));
  };
  const auto whole = [&](std::function<void()> action) {
    picture->isHitTestable = true;
    onRelease(bannerControls_, *picture, std::move(action));
  };
  // With neither flag the banner takes no touch and stays until it is removed or replaced, with
  // the figure held.
  if (exit && carryOn) {
    button(100, leave);
    button(290, goOn);
    label("Ep1_ChainGame_ExitGame", 100);
    label("Ep1_ChainGame_TapToContinue", 290);
  } else if (exit) {
    if (settings_.exitOnWholeBanner) {
      whole(leave);
    } else {
      button(100, leave);
    }
    label("Ep1_ChainGame_ExitGame", 230);
  } else if (carryOn) {
    whole(goOn);
    label("Ep1_ChainGame_TapToContinue", 170);
  }
  if (settings_.hold) settings_.hold();
}

void ChainMessages::destroyPickupMessage() {
  bannerControls_.clear();
  if (!pickupMessage_) return;
  pickupMessage_->removeSelf();
  pickupMessage_.reset();
}

void ChainMessages::clear() {
  destroyTextMessage();
  destroyPickupMessage();
}

}  // namespace brimvale::chainGame
