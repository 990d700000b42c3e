// The chapter title card: the chapter's emblem and title, a quotation and its
// author fade in, hold and fade out with no input, then the chapter's first room
// follows. While it shows it is a front-end screen: the HUD is away and Continue
// never returns here. The first chapter's card starts the in-game music and the
// game itself.
#include <memory>
#include <string>

#include "Tandril/Events.h"
#include "games/TestGame/EventCallbacks.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/StoredIndex.h"
#include "platform/display/Group.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr Millis hudAway{300}, wait{1000}, fade{2000}, hold{4000};

class NewChapter final : public EpisodeScreen {
 public:
  NewChapter(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    scene.setAutoSaveOnLoad(false);
    scene.setHideBackButtonOnLoad(true);
  }

  void load(const tandril::Value&) override {
    callbacks().Game_SetIsInFrontEnd(true);
    // The number 1 and the text "1" name the same chapter; anything else stored
    // there is no chapter, and the first is shown.
    chapter_ = storedIndex(callbacks().Game_GetFlag("ep1_CurrentChapterIndex"), 1, 3).value_or(1);

    card_ = tandril().engine().display().newGroup(&scene().getVisual());
    for (int c = 1; c <= 3; ++c) {
      for (const char* part : {"title", "quote", "author"}) {
        tandril::SceneElement* e = element(part + std::to_string(c));
        if (!e) continue;
        if (c != chapter_) {
          e->hide();
          continue;
        }
        e->show();
        card_->insert(e->getVisual());
      }
    }
    card_->alpha = 0;

    after(hudAway, [this] { hideHud(); });
    after(wait, [this] {
      tandril().transitionTo(card_, {.alpha = 1.0}, {.time = fade, .onComplete = [this] { held(); }});
    });
  }

 private:
  void held() {
    after(hold, [this] {
      if (chapter_ == 1) startMusic();
      tandril().transitionTo(card_, {.alpha = 0.0}, {.time = fade, .onComplete = [this] { handOver(); }});
    });
  }

  // The in-game tracks, rising from silence to the music volume.
  void startMusic() const {
    setFlag("Global_MusicPlaying");
    if (services_->framework)
      fadeInBackgroundTracks(*services_->framework, {"song-slowDarkness", "song-darkThoughts"});
  }

  void handOver() const {
    switch (chapter_) {
      case 1:
        // The game-wide start clears the front-end mark and, the music being on
        // already, leaves it playing.
        tandril().engine().events().dispatch(tandril::GameStartedEvent{});
        changeScene("Ep1_StartingRoom");
        break;
      case 2:
        callbacks().Game_SetIsInFrontEnd(false);
        changeScene("Ep1_WaitingRoom");
        break;
      default:
        callbacks().Game_SetIsInFrontEnd(false);
        changeScene("Ep1_LadderRoom");
        break;
    }
  }

  EpisodeServicesRef services_;
  int chapter_ = 1;
  // Goes with the screen's group; leaving shows the HUD again (the standard pieces
  // see to it), so a card left early, or seen twice, never strands it hidden.
  platform::GroupRef card_;
};

}  // namespace

void registerNewChapter(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.newChapter.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<NewChapter>(scene, services); });
}

}  // namespace brimvale
