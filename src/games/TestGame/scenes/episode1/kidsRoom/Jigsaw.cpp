// The children's jigsaw on the nursery wall: four missing pieces, each used on its
// own gap, and once all are in an endless clue of coloured pictures that change
// every second.
#include <array>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

// Saved apart from the four piece flags, so that a later visit goes straight to the clue.
constexpr auto completedFlag = "ep1_KidsRoom_JigsawPuzzle_Completed";
constexpr auto folder = "scenes/episode1/kidsRoom/jigsawPuzzle/";

// Ties an inventory item to the scene element it fits and to the saved flag that records it as
// placed.
struct Piece {
  const char* item;
  const char* gap;
  const char* flag;
};

// The nursery's own table reads the same four flags to show the placed pieces on the wall, so a
// renamed flag must change in both.
constexpr std::array<Piece, 4> pieces{{
    {"ep1_KidsRoom_JigsawPuzzle_PieceOne", "piece1", "ep1_KidsRoom_JigsawPuzzle_PieceOneUsed"},
    {"ep1_KidsRoom_JigsawPuzzle_PieceTwo", "piece2", "ep1_KidsRoom_JigsawPuzzle_PieceTwoUsed"},
    {"ep1_KidsRoom_JigsawPuzzle_PieceThree", "piece3", "ep1_KidsRoom_JigsawPuzzle_PieceThreeUsed"},
    {"ep1_KidsRoom_JigsawPuzzle_PieceFour", "piece4", "ep1_KidsRoom_JigsawPuzzle_PieceFourUsed"},
}};

// Each pair: a tall picture and a wide one, centred together.
constexpr std::array<std::array<const char*, 2>, 3> cluePairs{{
    {"riddleClue.png", "riddleClue2.png"},
    {"riddleClueYellow.png", "riddleClue2Blue.png"},
    {"riddleClueGreen.png", "riddleClueRed2.png"},
}};

class Jigsaw final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_KidsRoom");
    completed_ = flag(completedFlag);
    if (completed_) {
      // A solved jigsaw joins the cycle at pair 2, the point the endless part returns to.
      showPair(2);
    } else {
      for (const Piece& piece : pieces) {
        // Nearly invisible rather than 0, so that the gap can still take an item. Gaps already
        // filled keep the alpha of the layout.
        if (tandril::SceneElement* gap = element(piece.gap); gap && !flag(piece.flag)) gap->alpha = 0.01;
      }
    }
    introAtOnce({"ep1_KidsRoom_Jigsaw_IntroTextShown", "Ep1_KidsRoom_Puzzle", Millis{1500}});
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    // Stays NoEffect unless a piece meets its own gap. Piece two on gap "piece1" only gives the
    // message, and an item that is no piece gives none.
    tandril::ItemUse use = tandril::ItemUse::NoEffect;
    for (const Piece& piece : pieces) {
      if (item->id != piece.item) continue;
      if (e.name == piece.gap) {
        e.alpha = 1;
        setFlag(piece.flag);
        info("Ep1_KidsRoom_PuzzlePiecePlaced", Millis{1000});
        callbacks().Inventory_RemoveItem(piece.item);
        play("kidsRoomPlacePuzzlePiece");
        use = tandril::ItemUse::Used;
      } else {
        info("Ep1_KidsRoom_PuzzlePieceNotPlaced", Millis{1000});
      }
    }
    // Read after the loop has set the flag, so the last piece completes the puzzle in the same
    // call.
    const bool allIn =
        std::all_of(pieces.begin(), pieces.end(), [this](const Piece& p) { return flag(p.flag); });
    if (!completed_ && allIn) complete();
    return use;
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void complete() {
    // Set before the delay, so that another item used in those two seconds cannot complete the
    // puzzle again.
    completed_ = true;
    setFlag(completedFlag);
    info("Ep1_Generic_PuzzleCompleted", Millis{1000});
    play("genericPuzzleComplete");
    // The HUD stays hidden for about five seconds: two of waiting, then one for each of the three
    // pairs, after which showPair brings it back.
    hideHud();
    after(Millis{2000}, [this] { showPair(1); });
  }

  // Pairs 1, 2, 3, then 2, 3 for as long as the screen lasts; the HUD returns
  // after the first round.
  void showPair(int i) {
    // Both new pictures are drawn at alpha 0 before the old pair is touched, so the two pairs
    // cross-fade.
    std::vector<std::shared_ptr<platform::Picture>> shown;
    // In the order of each row of cluePairs: the tall picture first, then the wide one. The pair
    // number i counts from 1, hence i - 1 as the index.
    const std::array<std::pair<double, double>, 2> sizes{{{102, 263}, {482, 112}}};
    for (int k = 0; k < 2; ++k) {
      // Over the finished picture, which tall screens draw further right.
      auto picture = drawPicture(std::string(folder) + cluePairs[i - 1][k], sizes[k].first, sizes[k].second);
      if (!picture) return;
      picture->alpha = 0;
      shown.push_back(picture);
    }
    for (const auto& old : current_) {
      // The callback holds its own pointer to the old picture, because current_ is about to be
      // overwritten.
      tandril().transitionTo(old, {.alpha = 0.0},
                             {.time = Millis{1000}, .onComplete = [old] { old->removeSelf(); }});
    }
    current_ = shown;
    tandril().transitionTo(shown[1], {.alpha = 1.0}, {.time = Millis{1000}});
    // Only one of the two fades carries the callback; with both, each round would start two more.
    // From pair 3, next becomes 4 and is set back to 2.
    tandril().transitionTo(shown[0], {.alpha = 1.0}, {.time = Millis{1000}, .onComplete = [this, i] {
                                                        int next = i + 1;
                                                        if (next > 3) {
                                                          showHud();
                                                          next = 2;
                                                        }
                                                        showPair(next);
                                                      }});
  }

  void leave() override {
    // The clue pictures are drawn by this code, so it takes them down itself.
    for (const auto& picture : current_) picture->removeSelf();
    current_.clear();
  }

  bool completed_ = false;
  std::vector<std::shared_ptr<platform::Picture>> current_;
};

}  // namespace

void registerJigsaw(tandril::SceneCodeRegistry& registry) {
  registry.add<Jigsaw>("scenes.episode1.kidsRoom.jigsawPuzzle.main");
}

}  // namespace brimvale
