// The special-glasses room off the waiting room, and the book left open in it.
// The glasses lie on the desk; what is written for them alone shows only while
// they are worn, in this room, in its book, and in the other rooms that hide a
// sign of the zodiac.
#include <string>
#include <utility>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_SpecialGlassesRoom";

class GlassesScreen : public EpisodeScreen {
 public:
  GlassesScreen(tandril::Scene& scene, std::string back) : EpisodeScreen(scene), back_(std::move(back)) {}

  void load(const tandril::Value&) override {
    setBackTarget(back_);
    // The glasses come off at every change of screen.
    hideSecretsUnlessGlassesOn();
  }

  // The framework takes the glasses from the hotspot; the picture of them goes too.
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "specialGlassesHotspot") return;
    if (tandril::SceneElement* image = element("specialGlassesImage")) image->hide();
  }

 private:
  std::string back_;
};

class SpecialGlassesRoom final : public GlassesScreen {
 public:
  explicit SpecialGlassesRoom(tandril::Scene& scene) : GlassesScreen(scene, "Ep1_WaitingRoom") {}
};

class SpecialGlassesBook final : public GlassesScreen {
 public:
  explicit SpecialGlassesBook(tandril::Scene& scene) : GlassesScreen(scene, roomKey) {}

  void load(const tandril::Value& param) override {
    GlassesScreen::load(param);
    play("pageTurn");
    // A moment to look at the page before the words.
    introLocked(
        {"ep1_SpecialGlassesRoom_Book_IntroTextShown", "Ep1_SpecialGlassesRoom_Book_IntroText", Millis{1500}},
        false);
  }

 private:
  void leave() override { play("putDownBook"); }
};

}  // namespace

void registerSpecialGlassesRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<SpecialGlassesRoom>("scenes.episode1.specialGlassesRoom.main");
  registry.add<SpecialGlassesBook>("scenes.episode1.specialGlassesRoom.book.main");
}

}  // namespace brimvale
