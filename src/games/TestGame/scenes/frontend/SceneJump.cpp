// A screen for moving straight into one of fifteen rooms: a scrolling list of
// their names, a question, and the jump with the HUD shown. No screen leads here.
#include <array>

#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Screen.h"
#include "platform/display/Text.h"
#include "platform/widgets/Alert.h"
#include "platform/widgets/ScrollView.h"

namespace brimvale {

namespace {

using platform::TouchPhase;

// Both pointers lead to string literals, which last as long as the program, so a Room can be
// copied freely into a touch handler.
struct Room {
  const char* label;  // shown as it stands
  const char* key;
};

// The labels pair with these keys as listed, not by the numbers in them.
constexpr std::array<Room, 15> rooms{{
    {"The Starting Room", "Ep1_StartingRoom"},
    {"Corridor A", "Ep1_CorridorA"},
    {"Corridor B", "Ep1_CorridorB"},
    {"Corridor C", "Ep1_CorridorC"},
    {"Corridor D", "Ep1_CorridorD"},
    {"Corridor E", "Ep1_CorridorE"},
    {"Corridor F", "Ep1_CorridorF"},
    {"Corridor G", "Ep1_CorridorG"},
    {"Patient Room 2", "Ep1_PatientRoom1"},
    {"Patient Room 3", "Ep1_PatientRoom2"},
    {"The Library", "Ep1_PatientRoom3"},
    {"The Reception", "Ep1_Reception"},
    {"The Offices", "Ep1_Offices"},
    {"The Waiting Room", "Ep1_TvRoom"},
    {"The Nursery", "Ep1_KidsRoom"},
}};

constexpr auto folder = "scenes/frontend/debug/";
// The rows are 50 apart, which leaves a gap of 2 between bars 48 high.
constexpr double barWidth = 425, barHeight = 48;

// The list is built once in load(): each room gets a bar and a label in list_, which then moves
// into the scroll view. A tap on a row asks through changeScene(), and "Yes" makes the jump. The
// touch handlers refer to this screen and live in rows_ until cleanUp() drops them.
class SceneJump final : public tandril::SceneCode {
 public:
  // Unlike the other front-end screens it keeps the device's buttons and the
  // tall-display shift; it is only never the screen to continue from.
  explicit SceneJump(tandril::Scene& scene) : SceneCode(scene) { scene.setAutoSaveOnLoad(false); }
  SceneJump(const SceneJump&) = delete;
  SceneJump& operator=(const SceneJump&) = delete;
  // A question left open goes with the screen that asked it, whose answer it holds.
  ~SceneJump() override {
    if (question_) question_->cancel();
  }

  void load(const tandril::Value& /*param*/) override {
    auto& cb = callbacks();
    cb.Game_SetIsInFrontEnd(true);
    cb.HUD_Hide();
    auto& display = tandril().engine().display();
    const auto backdrop =
        tandril().services().directories.path("debugScreenBack.jpg", platform::Directory::Documents);
    // The backdrop is optional. With the error code a path that cannot be examined counts as no
    // file instead of throwing, and background_ then stays null, which cleanUp() allows for.
    std::error_code error;
    if (std::filesystem::is_regular_file(backdrop, error)) {
      if (const auto size = display.imageSize(backdrop)) {
        background_ = display.newImage(backdrop, size->width, size->height, &scene().getVisual());
        background_->x = platform::Screen::contentWidth / 2;
        background_->y = platform::Screen::contentHeight / 2;
        // Behind whatever the scene's visual already holds, since a new image would otherwise lie
        // on top.
        background_->toBack();
      }
    }
    if (auto* back = scene().getElement("backButton")) back->hideComponent("over");

    list_ = display.newGroup();
    for (std::size_t i = 0; i < rooms.size(); ++i) createSceneButton(static_cast<int>(i) + 1);
    // The rows must exist by now, because the bottom edge of the list gives the scrolling height.
    // The callback keeps scrolling_ up to date for the row handlers.
    scroll_ = newScrollingList(tandril().engine(), scene().getVisual(), list_->contentBounds().bottom,
                               [this](bool dragged) { scrolling_ = dragged; });
    // The heading belongs to list_ and so scrolls away with the rows.
    auto heading = display.newImage(dataFile("text.png"), 144, 47, list_.get());
    heading->x = platform::Screen::contentWidth / 2;
    // Images are placed by their centre: 5 + 23.5 = 28.5 puts the top edge at 5. The 47.0 keeps
    // the half that whole-number division would lose.
    heading->y = 5 + 47.0 / 2;
    scroll_->insert(list_);
    if (auto* back = scene().getElement("backButton"); back && back->getVisual())
      back->getVisual()->toFront();
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "backButton") return;
    // backHeld_ makes sure that a release counts only after a press that began on the button.
    if (phase == TouchPhase::Began) {
      backHeld_ = true;
      e.showComponent("over");
    } else if ((phase == TouchPhase::Ended && backHeld_) || phase == TouchPhase::Cancelled) {
      callbacks().Audio_PlaySFX("menuButton");
      backHeld_ = false;
      e.hideComponent("over");
      callbacks().Core_ChangeScene("FrontEnd_MainMenu", tandril::SceneEffect::Crossfade);
    }
  }

  void update() override {
    // Repeated on each update, so that the list cannot end up covering the only way back to the
    // menu.
    if (auto* back = scene().getElement("backButton"); back && back->getVisual())
      back->getVisual()->toFront();
  }

  void cleanUp() override {
    // The subscriptions go first, so that no row can call into the screen while it is being taken
    // down.
    rows_.clear();
    if (background_) background_->removeSelf();
    background_.reset();
  }

 private:
  [[nodiscard]] std::filesystem::path dataFile(const std::string& name) const {
    return tandril().gameFile(folder + name);
  }

  // Rows count from 1 while the array counts from 0: row 1 shows rooms[0] at height 70, row 15
  // shows rooms[14] at 770.
  void createSceneButton(int row) {
    const Room& room = rooms[static_cast<std::size_t>(row - 1)];
    auto& display = tandril().engine().display();
    auto group = display.newGroup(list_.get());
    group->x = platform::Screen::contentWidth / 2;
    group->y = 50.0 * row + 20;
    auto bar = display.newImage(dataFile("barPlain.png"), barWidth, barHeight, group.get());
    auto title =
        tandril().engine().display().newText(room.label, callbacks().System_GetAndroidFontName("Lithos Pro"),
                                             18, 0, 0, platform::TextAlign::Center, group.get());
    title->setColor(platform::Color::bytes(255, 255, 255));
    title->alpha = 0.7;
    // With the anchor at its left edge the label starts at the same place whatever its length. The
    // bar reaches about 212 left of the centre, so -112 is 100 in from its edge.
    title->anchorX = 0;
    title->x = -212 + 100;
    // The label lies on the bar: a touch on either is the row's.
    auto touched = [this, room](const platform::TouchEvent& e) {
      // During a drag the row lets the touch pass unhandled, so that lifting the finger after
      // scrolling does not ask about a room.
      if (scrolling_) return false;
      if (e.phase == TouchPhase::Began) {
        rowHeld_ = true;
      } else if ((e.phase == TouchPhase::Ended && rowHeld_) || e.phase == TouchPhase::Cancelled) {
        rowHeld_ = false;
        changeScene(room);
      }
      return true;
    };
    // Bar and label share one handler and one flag, so a press may begin on the bar and end on the
    // label.
    rows_.push_back(bar->onTouch(touched));
    rows_.push_back(title->onTouch(touched));
  }

  void changeScene(const Room& room) {
    // The texts are plain English, not keys. For the Library the question reads "Would you like to
    // jump to The Library?" and the jump goes to Ep1_PatientRoom3. The key is copied into the
    // callback, which runs after this call has returned.
    question_ = callbacks().System_ShowAlert("Change Scene",
                                             std::string("Would you like to jump to ") + room.label + "?",
                                             {"Yes", "No"}, [this, key = std::string(room.key)](int button) {
                                               if (button != 1) return;
                                               callbacks().Core_ChangeScene(key);
                                               // Brings back the HUD that load() hid. This still
                                               // goes through the screen's callbacks, so the screen
                                               // has to outlive the call to Core_ChangeScene.
                                               callbacks().HUD_Show();
                                             });
  }

  platform::GroupRef list_;
  std::shared_ptr<platform::ScrollView> scroll_;
  std::shared_ptr<platform::Picture> background_;
  std::vector<platform::Subscription> rows_;
  // scrolling_ is set by the scroll view, the other two by touches on the back button and the
  // rows.
  bool scrolling_ = false, backHeld_ = false, rowHeld_ = false;
  std::shared_ptr<platform::Alert> question_;
};

}  // namespace

void registerSceneJump(tandril::SceneCodeRegistry& registry) {
  // Registered directly, because this class is no FrontEndScreen and takes no switches. The
  // factory makes a new screen for each scene it is given.
  registry.add("scenes.frontend.debug.main", tandril::SceneCodeRegistry::defaultClass,
               [](tandril::Scene& scene) { return std::make_unique<SceneJump>(scene); });
}

}  // namespace brimvale
