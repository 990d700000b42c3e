// The notepad on the reception desk. Its top sheet kept the dent of what was
// written on the sheet above it; rubbing the pencil over it leaves a grey mark at
// every touch, and the writing comes up. The marks are kept in a flag, so the
// rubbing is there again on every later visit.
#include <cmath>
#include <memory>
#include <vector>

#include "Tandril/Callbacks.h"
#include "Tandril/Utils.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr auto pencil = "ep1_PatientRoom2_Pencil";
constexpr auto marksFlag = "Ep1_Reception_Desk_Notepad_ChalkImageData";
constexpr auto alphaFlag = "Ep1_Reception_Desk_Notepad_Text_Alpha";
constexpr auto revealed = "Ep1_NotepadClueRevealed";
constexpr auto folder = "scenes/episode1/reception/desk/notepad/";

// One graphite mark as the flag keeps it.
struct Mark {
  double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;

  [[nodiscard]] tandril::Value stored(double alpha) const {
    return tandril::Value::record({{"x", x},
                                   {"y", y},
                                   {"xScale", xScale},
                                   {"yScale", yScale},
                                   {"alpha", alpha},
                                   {"rotation", rotation},
                                   {"fillColour", tandril::Value::list({60, 60, 60})}});
  }
  static Mark from(const tandril::Value& v) {
    return {v["x"].asNumber(), v["y"].asNumber(), v["xScale"].asNumber(1), v["yScale"].asNumber(1),
            v["rotation"].asNumber()};
  }
};

// A step of the stroke, a tenth of its length; a still step is a faint dot, and a
// long one is capped, but only from above, so a stroke up or left mirrors its mark.
double stepScale(double delta) {
  const double d = delta / 10;
  if (d == 0) return 0.1;
  return d > 2 ? 2 : d;
}

// The stroke's own bearing, from -180 up to 180; 0 for a mark with no direction.
double strokeRotation(platform::Point at, platform::Point previous) {
  if (at.x == previous.x && at.y == previous.y) return 0;
  double r = tandril::Utils::getAngleBetween(at, previous) - 180;
  while (r >= 180) r -= 360;
  while (r < -180) r += 360;
  return r;
}

class Notepad final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    if (const auto list = callbacks().Game_GetFlag(marksFlag).asList()) marks_ = *list;
    setBackTarget("Ep1_Reception_Desk");
    auto& display = tandril().engine().display();
    // The sheet's picture is part of the layout and so moves right on a tall
    // display; the area that takes the pencil moves with it.
    paper_ = display.newRect(220, 330, &scene().getVisual());
    paper_->x = 240 - 10 + drawnOffset();
    paper_->y = 160 - 5;
    paper_->rotation = -7;
    paper_->alpha = 0.01;
    listeners_.push_back(paper_->onTouch([this](const platform::TouchEvent& e) { return touchPaper(e); }));
    for (const auto& v : marks_) draw(Mark::from(v));
    platform::Stage& stage = tandril().engine().stage();
    // Every touch, wherever it is delivered: however the stroke's touch ends, the
    // stroke ends with it, and any touch's end quietens the pencil.
    listeners_.push_back(stage.watchTouches([this](const platform::TouchEvent& e) {
      if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        if (stroke_ == e.id) endStroke();
        stopScratch();
      }
      raiseCovers();
    }));
    raiseCovers();
    after(Millis{100}, [this] { showWriting(); });
  }

  void update() override {
    if (writing_) writing_->toFront();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  void showWriting() {
    writing_ = drawPicture(std::string(folder) + "writing.png", 172, 100, 240 + 10, 160 - 10);
    writing_->alpha = 0.01;
    tandril().transitionTo(platform::DisplayRef(writing_), {.alpha = number(alphaFlag, 0.01)},
                           {.time = Millis{500}});
    writing_->toFront();
    listeners_.push_back(writing_->onTouch([this](const platform::TouchEvent&) {
      touchWriting();
      return false;
    }));
  }

  // A touch that reaches the writing brings it up to half strength; a stroke begun
  // beside it reaches it too when it passes over, although the sheet holds its focus.
  void touchWriting() {
    writing_->alpha = std::max(writing_->alpha - 0.004, 0.5);
    writing_->toFront();
  }

  bool touchPaper(const platform::TouchEvent& e) {
    if (!selected(pencil)) return false;
    setFlag(revealed);
    const platform::Point at{e.x, e.y};
    if (!previous_ || e.phase == TouchPhase::Began) previous_ = at;
    switch (e.phase) {
      case TouchPhase::Began:
        if (stroke_) callbacks().Core_EnableGoingToPreviousScreen();
        callbacks().Core_DisableGoingToPreviousScreen();
        stroke_ = e.id;
        tandril().engine().stage().setFocus(paper_, e.id);
        stopScratch();
        startScratch();
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        tandril().engine().stage().setFocus(nullptr, e.id);
        endStroke();
        break;
      case TouchPhase::Moved:
        if (!scratch_) startScratch();
        break;
    }
    const Mark mark{at.x, at.y, stepScale(at.x - previous_->x) / 5, stepScale(at.y - previous_->y),
                    strokeRotation(at, *previous_)};
    const auto image = draw(mark);
    previous_ = at;
    marks_.push_back(mark.stored(image->alpha));
    if (writing_ && writing_->contentBounds().contains(at)) touchWriting();
    raiseCovers();
    return true;
  }

  std::shared_ptr<platform::Picture> draw(const Mark& mark) {
    auto image = drawPictureAt(std::string(folder) + "paper.png", 19, 19, mark.x, mark.y);
    image->xScale = mark.xScale;
    image->yScale = mark.yScale;
    image->rotation = mark.rotation;
    const int r = tandril().engine().random().range(-10, 10);
    image->setFillColor({0.2, 0.2, 0.2, (100.0 + r) / 500});
    images_.push_back(image);
    return image;
  }

  // The stroke is over: the way back opens again and the pencil falls quiet.
  void endStroke() {
    if (stroke_) callbacks().Core_EnableGoingToPreviousScreen();
    stroke_.reset();
    stopScratch();
  }

  void startScratch() { scratch_ = callbacks().Audio_PlaySound("pencilScratch", {.loops = -1}); }
  void stopScratch() {
    if (scratch_) callbacks().Audio_StopChannel(scratch_);
    scratch_.reset();
  }

  void raiseCovers() const {
    if (writing_) writing_->toFront();
    for (const char* name : {"wood", "overlay"}) {
      if (tandril::SceneElement* e = element(name)) e->getVisual()->toFront();
    }
  }

  void leave() override {
    setFlag(marksFlag, tandril::Value::list(marks_));
    if (writing_) setFlag(alphaFlag, writing_->alpha);
    listeners_.clear();
    endStroke();
  }

  tandril::List marks_;
  std::vector<std::shared_ptr<platform::Picture>> images_;
  std::shared_ptr<platform::RectShape> paper_;
  std::shared_ptr<platform::Picture> writing_;
  std::optional<platform::Point> previous_;
  tandril::Channel scratch_;
  // The touch of the stroke in progress, which holds the back button.
  std::optional<std::int64_t> stroke_;
  std::vector<platform::Subscription> listeners_;
};

}  // namespace

void registerNotepad(tandril::SceneCodeRegistry& registry) {
  registry.add<Notepad>("scenes.episode1.reception.desk.notepad.main");
}

}  // namespace brimvale
