// The box on the bedside cabinet that holds the camera and photo album. Its lid
// shows a picture cut into tiles and shuffled; swapping tiles two at a time until
// the picture is whole opens it, and the camera can be taken.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/startingRoom/cameraPuzzle/TileBoard.h"

namespace brimvale {

namespace {

using platform::Millis;

// Runs a tile-swapping puzzle and the opened box that follows it. On load the puzzle takes the
// tiles' layout positions as their homes, then has the board shuffle them. A tile's number is its
// place in that loading order, and the name lookup, the element list and the board all share it.
// Presses pair tiles up and swap them on the board, which alone decides where tiles stand and when
// the puzzle is solved. Solving it leads to the box scene, which slides the lid apart before the
// camera can be picked up.
constexpr auto roomKey = "Ep1_StartingRoom";
constexpr auto boxKey = "Ep1_StartingRoom_CameraPuzzle_Box";
constexpr auto completedFlag = "ep1_StartingRoom_CameraPuzzle_Completed";

class CameraPuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    std::vector<platform::Point> homes;
    for (tandril::SceneElement* tile : scene().getElementsWithComponent("piece")) {
      index_[tile->name] = tiles_.size();
      tiles_.push_back(tile);
      homes.push_back({tile->x, tile->y});
    }
    board_ = TileBoard(homes);
    // Once completed, the tiles stay where the layout put them, so the picture shows whole. Until
    // then each visit shuffles afresh, as no arrangement is stored.
    completed_ = flag(completedFlag);
    if (!completed_) {
      board_.shuffle([this](int from, int to) { return tandril().engine().random().range(from, to); });
      place();
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    const auto it = index_.find(e.name);
    // The pointer test turns away an element that merely shares a tile's name.
    if (completed_ || it == index_.end() || tiles_[it->second] != &e) return;
    play(tandril().engine().random().range(1, 100) > 50 ? "lampMove2" : "lampMove1");
    if (selected_) {
      // Copied first, because deselecting empties the selection. Pressing the selected tile again
      // only deselects it.
      const std::size_t first = *selected_;
      deselect();
      if (first != it->second) swap(first, it->second);
      return;
    }
    selected_ = it->second;
    highlight_ = drawPictureAt("scenes/episode1/startingRoom/cameraPuzzle/over.png", 80, 81, e.x, e.y);
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void place() const {
    for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->setPosition(board_.at(i).x, board_.at(i).y);
  }

  void deselect() {
    selected_.reset();
    if (highlight_) highlight_->removeSelf();
    highlight_.reset();
  }

  // With three tiles standing at homes 2, 0, 1, swapping tiles 0 and 1 gives 0, 2, 1; swapping
  // tiles 1 and 2 then gives 0, 1, 2, which is solved.
  void swap(std::size_t a, std::size_t b) {
    board_.swap(a, b);
    place();
    if (!board_.solved()) return;
    // Set here so that further presses are ignored while the completion plays out and the scene
    // changes.
    completed_ = true;
    completePuzzle({.flags = {completedFlag},
                    .afterwards = [this] { changeScene(boxKey, tandril::SceneEffect::Instant); }});
  }

  void leave() override { deselect(); }

  std::vector<tandril::SceneElement*> tiles_;
  std::map<std::string, std::size_t> index_;
  TileBoard board_;
  std::optional<std::size_t> selected_;
  std::shared_ptr<platform::Picture> highlight_;
  bool completed_ = false;
};

// The opened box: the two halves of the lid slide apart, and the camera lies
// there to be taken.
class CameraBox final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    if (flag(openedFlag)) {
      // A later visit takes the same path in a millisecond, since the end of the slide is what
      // makes the camera available.
      open(Millis{1});
      return;
    }
    play("rockSlidePuzzleSlide");
    after(Millis{1000}, [this] { open(Millis{2000}); });
  }

 private:
  static constexpr auto openedFlag = "ep1_StartingRoom_CameraPuzzle_Box_Opened";

  // Both halves slide off the box; once they are gone the camera can be taken.
  void open(Millis slide) {
    setFlag(openedFlag);
    tandril::SceneElement& left = *element("lidLeft");
    tandril::SceneElement& right = *element("lidRight");
    const double width = left.getVisual()->contentBounds().width();
    // For a half 100 wide, the left one goes to x 35 and the right one to x 220.
    tandril().transitionTo(left.shared_from_this(), {.x = 85 - width / 2},
                           {.time = slide, .onComplete = [this] { opened(); }});
    tandril().transitionTo(right.shared_from_this(), {.x = 2 * width + 20},
                           {.time = slide, .onComplete = [this] { opened(); }});
  }

  // Runs once for each half, so every step here must bear repeating.
  void opened() {
    tandril::SceneElement& camera = *element("cameraAndPhotoAlbum");
    tandril::SceneElement& left = *element("lidLeft");
    tandril::SceneElement& right = *element("lidRight");
    camera.canBePickedUp = true;
    left.alpha = right.alpha = 0;
    camera.getVisual()->toFront();
    tandril().setInputOpen(true);
    // Kept out of photographs, as hotspots are.
    after(Millis{100}, [&left, &right] { left.hasHotspot = right.hasHotspot = true; });
  }

  void leave() override { setFlag("ep1_CameraTutorial_Active", false); }
};

}  // namespace

void registerCameraPuzzle(tandril::SceneCodeRegistry& registry) {
  registry.add<CameraPuzzle>("scenes.episode1.startingRoom.cameraPuzzle.main");
  registry.add<CameraBox>("scenes.episode1.startingRoom.cameraPuzzle.boxOpen.main");
}

}  // namespace brimvale
