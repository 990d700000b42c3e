// The framework object: the scene registry, the running game, the current scene
// and the overlay scenes, scene changes and their transitions, the brightness
// veil and the per-frame loop. The application owns one and hands it down; it
// owns the Callbacks object through which game code reaches it.
//
// Its calls for timers, tweens and texts stand in for the platform's own in all
// game code: a timer or tween belongs to the current main scene, and is cancelled
// when that scene is left, unless it is started as not owned; every text is first
// looked up as a localisation key.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Neighbours.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneCode.h"
#include "Tandril/Services.h"
#include "Tandril/Transitions.h"
#include "Tandril/Value.h"
#include "platform/Engine.h"

namespace tandril {

class Callbacks;

// The build modes that the build data's `Mode` names.
namespace BuildMode {
inline constexpr const char* Debug = "debug";
inline constexpr const char* Active = "active";
inline constexpr const char* Testing = "testing";
inline constexpr const char* Final = "final";
}  // namespace BuildMode

// Whether a timer or tween goes to the current scene.
enum class Owned { Yes, No };

// A row of the game's scene table.
struct SceneRow {
  std::string code;    // module path, "scenes.frontend.splash.main"
  std::string layout;  // layout file under the game folder
  std::optional<std::string> name;
};

// The registry's entry for a scene key.
struct SceneEntry {
  std::string code;
  std::string layoutPath;
  Value layout;  // nothing when the file is missing or unreadable
  std::string name;
};

// What the framework is handed of the game besides its code: the app and build
// data, and the neighbours it calls.
struct GameTables {
  Record appData;
  Record buildData;
};

struct Neighbours {
  SoundEffects* sounds = nullptr;
  ImageSheets* sheets = nullptr;
  Strings* strings = nullptr;
  // Frees the resource table's sounds and sheets and reads the table again.
  std::function<void()> loadResources;
};

// The platform's pieces that the framework itself uses, taken from the services
// the application hands down.
struct FrameworkServices {
  FrameworkServices(platform::Engine& e, const platform::Directories& d, const platform::SystemInfo& s,
                    platform::Physics* p = nullptr)
      : engine(e), directories(d), system(s), physics(p) {}
  FrameworkServices(const Services& s)  // NOLINT(google-explicit-constructor): a narrowing view
      : engine(s.engine), directories(s.directories), system(s.system), physics(&s.physics) {}
  platform::Engine& engine;
  const platform::Directories& directories;
  const platform::SystemInfo& system;
  // The bodies of elements that ask for one; without it they get none.
  platform::Physics* physics;
};

// Makes the running game for a data directory ("games/<name>") and a name.
using GameFactory = std::function<std::unique_ptr<GameInterface>(Tandril&, const std::string& dataDirectory,
                                                                 const std::string& name)>;

class Tandril {
 public:
  Tandril(const FrameworkServices& services, SceneCodeRegistry registry, GameFactory makeGame,
          GameTables tables = {}, Neighbours neighbours = {});
  Tandril(const Tandril&) = delete;
  Tandril& operator=(const Tandril&) = delete;
  ~Tandril();

  [[nodiscard]] const FrameworkServices& services() const { return services_; }
  [[nodiscard]] platform::Engine& engine() const { return services_.engine; }
  [[nodiscard]] Callbacks& callbacks() const { return *callbacks_; }
  [[nodiscard]] const SceneCodeRegistry& codeRegistry() const { return registry_; }
  [[nodiscard]] const GameTables& tables() const { return tables_; }
  [[nodiscard]] Neighbours& neighbours() { return neighbours_; }

  // The scene registry. Registering reads the layout at once.
  void registerScene(const std::string& key, const SceneRow& row);
  [[nodiscard]] const SceneEntry* getSceneData(const std::string& key) const;
  [[nodiscard]] Value getSceneLayout(const std::string& key) const;

  // The game.
  void loadGameData(const std::string& name);
  void loadAppData();
  void loadBuildData();
  [[nodiscard]] GameInterface* getCurrentGame() const { return game_.get(); }
  [[nodiscard]] std::optional<std::string> getCurrentGameDirectory(
      std::optional<char> separator = std::nullopt) const;
  // A file of the current game's data folder ("scenes/hud/layout.dat"), or of the
  // data folder itself while no game runs.
  [[nodiscard]] std::filesystem::path gameFile(const std::string& path) const;
  void saveCurrentGame();
  // The input lock: open while the flag Global_CurrentScreenIsActive is true.
  [[nodiscard]] bool inputOpen() const;
  void setInputOpen(bool open);

  void enterFrame(const platform::FrameEvent& frame);
  void system(platform::SystemEventType type);
  // Alpha 1 - level, within 0 to 0.7.
  void setBrightness(double level);
  [[nodiscard]] platform::RectShape* brightnessVeil() const { return brightness_.get(); }

  // Scene changes. Nothing while input is locked or for an unknown key.
  Scene* loadScene(const std::string& key, SceneEffect effect = SceneEffect::None,
                   std::optional<platform::Millis> time = std::nullopt, const Value& param = {});
  [[nodiscard]] bool isChangingScene() const { return pending_.has_value(); }
  void setTransitionMethod(bool useScreenshots, bool inMemory = false);
  void removeScreenTransitionImages();
  void enableGoingToPreviousScreen() { canGoBack_ = true; }
  void disableGoingToPreviousScreen() { canGoBack_ = false; }
  [[nodiscard]] bool canGoToPreviousScreen() const { return canGoBack_; }
  [[nodiscard]] Scene* getCurrentScene() const { return current_.get(); }
  [[nodiscard]] const SceneEntry* getCurrentSceneData() const;
  [[nodiscard]] std::optional<std::string> getCurrentSceneName() const;
  [[nodiscard]] const std::optional<std::string>& getCurrentSceneKey() const { return currentKey_; }
  void setPreviousSceneCodeFile(std::optional<std::string> name) { previousCodeFile_ = std::move(name); }
  [[nodiscard]] const std::optional<std::string>& getPreviousSceneCodeFile() const {
    return previousCodeFile_;
  }

  // Overlay scenes, by key.
  Scene* loadOverlayScene(const std::string& key, OverlayEffect effect = OverlayEffect::None,
                          std::optional<platform::Millis> time = std::nullopt,
                          std::optional<std::string> objectName = std::nullopt, bool isModal = false);
  void removeOverlayScene(const std::string& key, OverlayEffect effect = OverlayEffect::None,
                          std::optional<platform::Millis> time = std::nullopt);
  void removeAllOverlayScenes();
  [[nodiscard]] const std::map<std::string, SceneRef>& getCurrentOverlayScenes() const { return overlays_; }
  [[nodiscard]] Scene* getOverlayScene(const std::string& key) const;
  [[nodiscard]] bool isOverlaySceneLoaded(const std::string& key) const { return overlays_.contains(key); }
  [[nodiscard]] Scene* areAnyModalOverlayScenesLoaded() const;
  [[nodiscard]] std::vector<Scene*> getAllModalOverlayScenes() const;
  void startShakingOverlayScenes(std::optional<platform::Millis> time, std::optional<double> amplitude);
  void stopShakingOverlayScenes();

  // The platform's timers, tweens and texts as game code gets them.
  platform::TimerHandle performWithDelay(platform::Millis delay,
                                         std::function<void(const platform::TimerEvent&)> fn,
                                         int iterations = 1, Owned owned = Owned::Yes);
  platform::TweenHandle transitionTo(const platform::DisplayRef& target, const platform::DisplayTween& fields,
                                     platform::TweenOptions options = {}, Owned owned = Owned::Yes);
  // From the given values to the present ones.
  platform::TweenHandle transitionFrom(const platform::DisplayRef& target,
                                       const platform::DisplayTween& fields,
                                       platform::TweenOptions options = {}, Owned owned = Owned::Yes);
  // An element's place and look fields; the group follows on the next frame.
  platform::TweenHandle transitionTo(const SceneElementRef& element, const platform::DisplayTween& fields,
                                     platform::TweenOptions options = {}, Owned owned = Owned::Yes);
  std::shared_ptr<platform::Text> newText(const std::string& text, const std::string& font, double size,
                                          double width = 0, double height = 0,
                                          platform::TextAlign align = platform::TextAlign::Left,
                                          platform::Group* parent = nullptr);
  // A text as a localisation key: its string, or the text itself.
  [[nodiscard]] std::string localise(const std::string& text) const;
  // The 1136-pixel-high rule: game screens are drawn further right on it.
  [[nodiscard]] bool isTallNonAndroidDisplay() const;

  // Keeps an object alive until the current dispatch is over.
  void retire(SceneRef scene);

 private:
  struct PendingChange {
    SceneRef old;
    std::string key;
    platform::TimerHandle start;
  };
  void startTransition(SceneEffect effect, std::optional<platform::Millis> time);
  // The picture mode of transitions: a picture of the screen without HUD and
  // inventory, or the scene's group saved to a file of the documents folder.
  std::shared_ptr<platform::Picture> pictureOfScreen();
  bool saveSceneGroup(const Scene& scene, const char* file);
  std::shared_ptr<platform::Picture> loadScenePicture(const char* file);
  void completeChange();
  void settleOverlays();
  void finishOverlayRemoval(const std::string& key, const SceneRef& overlay);

  const FrameworkServices services_;
  SceneCodeRegistry registry_;
  GameFactory makeGame_;
  GameTables tables_;
  Neighbours neighbours_;
  std::unique_ptr<Callbacks> callbacks_;
  std::map<std::string, SceneEntry> scenes_;
  std::unique_ptr<GameInterface> game_;
  SceneRef current_;
  std::optional<std::string> currentKey_;
  std::map<std::string, SceneRef> overlays_;
  std::optional<PendingChange> pending_;
  std::vector<platform::TweenHandle> transitions_;
  std::shared_ptr<platform::RectShape> brightness_;
  std::shared_ptr<platform::Picture> previousSceneImage_, currentSceneImage_;
  bool canGoBack_ = true;
  bool useScreenshots_ = false;
  bool useInMemoryScreenshots_ = true;
  std::optional<std::string> previousCodeFile_;
  std::uint64_t frameCount_ = 0;
  int updateFrame_ = 1;
  std::vector<SceneRef> retired_;
  platform::Subscription frameListener_, systemListener_;
};

}  // namespace tandril
