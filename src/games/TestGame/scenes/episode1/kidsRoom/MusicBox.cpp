// The music box on the nursery cabinet: a row of keys that each sound one note.
// The tune 1, 3, 1, 6 unlocks the cabinet's drawer.
#include <array>
#include <set>
#include <string>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

// Each name serves as both the element's name and the sound played for it.
constexpr std::array<const char*, 4> tune{"note1", "note3", "note1", "note6"};
constexpr auto solvedFlag = "ep1_KidsRoom_MusicPuzzle_Completed";

class MusicBox final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTarget("Ep1_KidsRoom_Cabinet"); }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    // Only the start of a touch counts, and a key still blocked is neither heard nor matched.
    if (phase != platform::TouchPhase::Began || !e.hasComponent("note") || blocked_.contains(e.name)) return;
    const std::string note = e.name;
    if (matched_ < tune.size() && note == tune[matched_]) {
      ++matched_;
    } else {
      // A wrong note may itself begin the tune: for 1, 1, 3, 1, 6 the count runs 1, 1, 2, 3, 4 and
      // the tune is found.
      matched_ = note == tune[0] ? 1 : 0;
    }
    if (matched_ == tune.size()) complete();
    play(note);
    blocked_.insert(note);
    // Blocks only this key, for 100 ms; the others still sound at once.
    after(Millis{100}, [this, note] { blocked_.erase(note); });
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void complete() {
    // The next key starts over.
    matched_ = 0;
    // Playing the tune again after it is solved just sounds the notes.
    if (flag(solvedFlag)) return;
    const tandril::Value radio = callbacks().Game_GetFlag("ep1_Reception_Radio_CurrentGlobalChannel");
    if (radio.isNumber()) {
      // Silences the radio if a channel is saved, then clears the number so that it is not taken
      // for a playing channel later.
      callbacks().Audio_StopChannel(radio.asInt());
      setFlag("ep1_Reception_Radio_CurrentGlobalChannel", tandril::Value());
    }
    play("genericPuzzleComplete");
    info("Ep1_Generic_PuzzleCompleted", Millis{1000});
    // Set before the wait, so a second playing within the two seconds cannot schedule another
    // scene change.
    setFlag(solvedFlag);
    after(Millis{2000}, [this] {
      setFlag("ep1_KidsRoom_Cabinet_MusicPuzzle_JustCompleted");
      changeScene("Ep1_KidsRoom_Cabinet");
    });
  }

  // How many notes of the tune have been matched in a row; 0 to 3 between touches.
  std::size_t matched_ = 0;
  std::set<std::string> blocked_;
};

}  // namespace

void registerMusicBox(tandril::SceneCodeRegistry& registry) {
  registry.add<MusicBox>("scenes.episode1.kidsRoom.musicPuzzle.main");
}

}  // namespace brimvale
