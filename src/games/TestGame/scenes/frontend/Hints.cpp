// The hints: a scrolling column of bars, one per hint of the game's hint file. A
// tap opens a card with the hint under its bar and pushes the bars below down; a
// second tap closes it. A hint whose step is done has a bar of its own.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Screen.h"
#include "platform/display/Text.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"
#include "platform/widgets/ScrollView.h"

namespace brimvale {

namespace {

using platform::TouchPhase;

constexpr auto folder = "scenes/frontend/hints/";
constexpr double barWidth = 425, barHeight = 48;
constexpr double rowStep = 50, firstRow = 20;
constexpr double openShift = 100;
constexpr double titleLeft =
    -158;  // the bar's badge ends 42 units into it  // how far an open card pushes the hints below it

// A box announces its opening and closing; the screen moves the boxes below it.
struct HintBoxOpenedEvent {
  [[maybe_unused]] static constexpr const char* name = "hintBoxOpened";
  int index = 0;
};
struct HintBoxClosedEvent {
  [[maybe_unused]] static constexpr const char* name = "hintBoxClosed";
  int index = 0;
};

// One line of the hint file, checked: what is not of its kind is left out.
struct HintRecord {
  int index = 0;
  std::string name;
  double fontSize = 18;
  std::optional<std::string> flag, item, scene, photo;
};

std::optional<std::string> text(const nlohmann::json& record, const char* field) {
  const auto it = record.find(field);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The records of the file sorted by index; none when the file is missing or is no
// list. A record without a whole-number index is skipped, with a log line.
std::vector<HintRecord> readHints(const std::filesystem::path& file) {
  const auto content = platform::readFile(file);
  if (!content) return {};
  const auto list = nlohmann::json::parse(*content, nullptr, false);
  if (!list.is_array()) {
    platform::log::warn("{} is not a list of hints", file.string());
    return {};
  }
  std::vector<HintRecord> hints;
  for (const auto& record : list) {
    const auto index = record.is_object() ? record.find("index") : record.end();
    if (!record.is_object() || index == record.end() || !index->is_number_integer()) {
      platform::log::warn("skipped a hint without an index: {}", record.dump());
      continue;
    }
    HintRecord hint;
    hint.index = index->get<int>();
    if (const auto name = record.find("name"); name != record.end()) {
      if (name->is_string()) hint.name = name->get<std::string>();
      if (name->is_number()) hint.name = name->dump();
    }
    if (const auto size = record.find("fontSize"); size != record.end() && size->is_number()) {
      hint.fontSize = std::clamp(size->get<double>(), 6.0, 40.0);
    }
    hint.flag = text(record, "flag");
    hint.item = text(record, "item");
    hint.scene = text(record, "scene");
    hint.photo = text(record, "photo");
    hints.push_back(std::move(hint));
  }
  std::stable_sort(hints.begin(), hints.end(),
                   [](const HintRecord& a, const HintRecord& b) { return a.index < b.index; });
  return hints;
}

class Hints;

// A bar with the hint's name, and the card with its text that a tap opens.
class HintBox {
 public:
  HintBox(Hints& screen, const HintRecord& record, int place, platform::Group& parent);
  HintBox(const HintBox&) = delete;
  HintBox& operator=(const HintBox&) = delete;

  void open(bool silent);
  void close(bool silent);
  void markAsCompleted();
  void shuffleDown() { group_->y += openShift; }
  void shuffleUp() { group_->y -= openShift; }

  [[nodiscard]] int index() const { return index_; }
  bool isBeingScrolled = false;

 private:
  bool touched(const platform::TouchEvent& e);
  void setTitle(const std::string& key);

  Hints& screen_;
  int index_;
  std::string name_;
  platform::GroupRef group_;
  std::shared_ptr<platform::Picture> bar_, completedBar_, textBox_;
  std::shared_ptr<platform::Text> title_, text_;
  std::vector<platform::Subscription> touches_;
  bool held_ = false, isOpen_ = false;
};

class Hints final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    prepareBackButton();
    auto& display = tandril().engine().display();
    group_ = display.newGroup(&scene().getVisual());
    const auto hints = readHints(dataFile(std::string(folder) + "hints.json"));
    int place = 0;
    for (const HintRecord& record : hints) {
      auto box = std::make_unique<HintBox>(*this, record, ++place, *group_);
      if (completed(record)) box->markAsCompleted();
      boxes_.push_back(std::move(box));
    }
    auto& events = tandril().engine().events();
    listening_.push_back(
        events.listen<HintBoxOpenedEvent>([this](const HintBoxOpenedEvent& e) { hintBoxOpened(e.index); }));
    listening_.push_back(
        events.listen<HintBoxClosedEvent>([this](const HintBoxClosedEvent& e) { hintBoxClosed(e.index); }));

    scroll_ = newScrollingList(tandril().engine(), scene().getVisual(), platform::Screen::contentHeight,
                               [this](bool dragged) { setScrolled(dragged); });
    heading_ = display.newImage(dataFile(std::string(folder) + "text.png"), 144, 47, group_.get());
    heading_->x = platform::Screen::contentWidth / 2;
    heading_->y = 47.0 / 2 + 5;
    scroll_->insert(group_);
    if (auto* back = element("backButton"); back && back->getVisual()) back->getVisual()->toFront();
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    backButtonTouch(e, phase, "menuButton");
  }

  void cleanUp() override {
    listening_.clear();
    boxes_.clear();
  }

  void announce(bool opened, int index) {
    auto& events = tandril().engine().events();
    if (opened) {
      events.dispatch(HintBoxOpenedEvent{index});
    } else {
      events.dispatch(HintBoxClosedEvent{index});
    }
  }

  // A text of the game: looked up as a key, in the font the family name maps to.
  std::shared_ptr<platform::Text> newText(const std::string& key, double size, double width, double height,
                                          platform::Group& parent) {
    return tandril().newText(key, "Lithos Pro", size, width, height, platform::TextAlign::Center, &parent);
  }
  [[nodiscard]] std::string localise(const std::string& key) const { return tandril().localise(key); }
  [[nodiscard]] platform::Display& display() const { return tandril().engine().display(); }
  [[nodiscard]] std::filesystem::path picture(const char* name) const {
    return dataFile(std::string(folder) + name);
  }
  void click() { play("menuButton"); }

 private:
  // Boxes below the one that opened move down; below one that closed, up. The
  // boxes stand in the order of their indexes.
  void hintBoxOpened(int index) {
    for (auto& box : boxes_) {
      if (box->index() > index) box->shuffleDown();
    }
  }
  void hintBoxClosed(int index) {
    for (auto& box : boxes_) {
      if (box->index() > index) box->shuffleUp();
    }
  }

  void setScrolled(bool scrolled) {
    for (auto& box : boxes_) box->isBeingScrolled = scrolled;
  }

  [[nodiscard]] bool completed(const HintRecord& hint) const {
    auto& cb = callbacks();
    return (hint.flag && cb.Game_GetFlag(*hint.flag).truthy()) ||
           (hint.item && cb.Game_HasItemBeenPickedUp(*hint.item).value_or(false)) ||
           (hint.scene && cb.Game_HasSceneBeenVisited(*hint.scene).truthy()) ||
           (hint.photo && cb.Game_HasPhotoBeenTaken(*hint.photo).truthy());
  }

  platform::GroupRef group_;
  std::shared_ptr<platform::ScrollView> scroll_;
  std::shared_ptr<platform::Picture> heading_;
  std::vector<std::unique_ptr<HintBox>> boxes_;
  std::vector<platform::Subscription> listening_;
};

HintBox::HintBox(Hints& screen, const HintRecord& record, int place, platform::Group& parent)
    : screen_(screen),
      index_(record.index),
      name_(record.name.empty() ? std::to_string(place) : record.name) {
  auto& display = screen.display();
  group_ = display.newGroup(&parent);
  group_->x = platform::Screen::contentWidth / 2;
  group_->y = rowStep * place + firstRow;

  textBox_ = display.newImage(screen.picture("textBox.png"), 422, 118, group_.get());
  textBox_->x = 1;
  textBox_->y = 118.0 / 2 + 10;
  text_ =
      screen.newText("Ep1_FrontEnd_Hints_Hint" + std::to_string(index_), record.fontSize, 400, 100, *group_);
  text_->setColor(platform::Color::bytes(0, 0, 0));
  text_->x = 1;
  text_->y = 74;
  const bool tested = record.flag || record.item || record.scene || record.photo;
  bar_ = display.newImage(screen.picture(tested ? "bar.png" : "barPlain.png"), barWidth, barHeight,
                          group_.get());
  completedBar_ = display.newImage(screen.picture("barComplete.png"), barWidth, barHeight, group_.get());
  completedBar_->isVisible = false;
  title_ = screen.newText("", 18, 0, 0, *group_);
  title_->setColor(platform::Color::bytes(255, 255, 255));
  title_->alpha = 0.7;
  // Starts right of the bar's badge, so that a long name grows away from it.
  title_->anchorX = 0;
  title_->x = titleLeft;
  for (const auto& image : {bar_, completedBar_, textBox_}) {
    touches_.push_back(image->onTouch([this](const platform::TouchEvent& e) { return touched(e); }));
  }
  // The texts lie on the bar and the card: a touch on them is the box's, not the
  // list's to drag.
  for (const auto& text : {title_, text_}) {
    touches_.push_back(text->onTouch([this](const platform::TouchEvent& e) { return touched(e); }));
  }
  close(true);
}

bool HintBox::touched(const platform::TouchEvent& e) {
  if (isBeingScrolled) return false;
  if (e.phase == TouchPhase::Began) {
    held_ = true;
  } else if ((e.phase == TouchPhase::Ended && held_) || e.phase == TouchPhase::Cancelled) {
    held_ = false;
    if (isOpen_) {
      close(false);
    } else {
      open(false);
    }
  }
  return true;
}

void HintBox::open(bool silent) {
  isOpen_ = true;
  textBox_->isVisible = true;
  text_->isVisible = true;
  setTitle("Ep1_FrontEnd_Hints_HideHint");
  if (silent) return;
  screen_.click();
  screen_.announce(true, index_);
}

void HintBox::close(bool silent) {
  isOpen_ = false;
  textBox_->isVisible = false;
  text_->isVisible = false;
  setTitle("Ep1_FrontEnd_Hints_ShowHint");
  if (silent) return;
  screen_.click();
  screen_.announce(false, index_);
}

void HintBox::markAsCompleted() {
  bar_->isVisible = false;
  completedBar_->isVisible = true;
  completedBar_->toFront();
  title_->toFront();
}

// A name may be a text key of its own.
void HintBox::setTitle(const std::string& key) {
  title_->setText(screen_.localise(key) + screen_.localise(name_));
}

}  // namespace

void registerHints(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<Hints>(registry, "scenes.frontend.hints.main", switches);
}

}  // namespace brimvale
