// The contract of a screen's own code. A scene makes a new code object on every
// entry, from the factory registered under the scene's module path; the object
// lives as long as its scene, and every hook does nothing unless overridden.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Tandril/Item.h"
#include "Tandril/Value.h"
#include "platform/input/Events.h"

namespace platform {
class DisplayObject;
}

namespace tandril {

class Scene;
class SceneElement;
class Tandril;
class Callbacks;

// What a screen's code answers to an item used on one of its elements. A screen
// that takes no items says nothing (Ignored); one that looked and found no use
// says NoEffect, and the player is told so.
enum class ItemUse { Ignored, NoEffect, Used };

class SceneCode {
 public:
  // The construction is the code's first hook: the scene has no elements yet.
  explicit SceneCode(Scene& scene) : scene_(scene) {}
  SceneCode(const SceneCode&) = delete;
  SceneCode& operator=(const SceneCode&) = delete;
  virtual ~SceneCode() = default;

  // Once when the scene is built, then every frame.
  virtual void update() {}
  // Current scenes only: the layout, then the change's parameter.
  virtual void prepare(const Value& /*layout*/) {}
  virtual void load(const Value& /*param*/) {}

  virtual void onSceneElementTap(SceneElement& /*element*/, std::optional<int> /*numTaps*/) {}
  virtual void onSceneElementTouch(SceneElement& /*element*/, platform::TouchPhase /*phase*/, double /*x*/,
                                   double /*y*/, std::int64_t /*id*/, platform::DisplayObject* /*target*/) {}
  virtual void onSceneElementPress(SceneElement& /*element*/, double /*x*/, double /*y*/, std::int64_t /*id*/,
                                   platform::DisplayObject* /*target*/) {}
  virtual ItemUse onItemUse(const ItemRef& /*item*/, SceneElement& /*target*/, double /*x*/, double /*y*/) {
    return ItemUse::Ignored;
  }
  virtual void onItemPickup(const ItemRef& /*item*/) {}
  virtual void onInventoryItemSelected(const ItemRef& /*item*/, bool /*wasSelectedOnInventoryShow*/) {}
  virtual void onInventoryItemDeselected() {}
  virtual void onOverlaySceneLoaded(const std::string& /*key*/) {}
  virtual void onOverlaySceneRemoved(const std::string& /*key*/) {}
  virtual void onOverlayLoaded(const std::string& /*overlay*/) {}
  virtual void onOverlayRemoved(const std::string& /*overlay*/) {}
  virtual void onShowComplete() {}

  // Showing and hiding the whole screen: true when the code did it itself, false to
  // have every element shown or hidden.
  virtual bool show() { return false; }
  virtual bool hide() { return false; }

  // Leaving: preCleanUp first thing (current scenes), cleanUp once the scene's
  // timers, tweens and listeners are gone.
  virtual void preCleanUp() {}
  virtual void cleanUp() {}

  [[nodiscard]] Scene& scene() const { return scene_; }
  // The framework the scene belongs to, and its calls.
  [[nodiscard]] Tandril& tandril() const;
  [[nodiscard]] Callbacks& callbacks() const;

 private:
  Scene& scene_;
};

using SceneCodeFactory = std::function<std::unique_ptr<SceneCode>(Scene&)>;

// The game's screens' code, found by module path ("scenes.frontend.splash.main")
// and class name ("SceneCode", "HudScript", "PhotoAlbum").
class SceneCodeRegistry {
 public:
  static constexpr const char* defaultClass = "SceneCode";

  void add(const std::string& modulePath, const std::string& className, SceneCodeFactory factory) {
    factories_[modulePath][className] = std::move(factory);
  }
  template <class Code>
  void add(const std::string& modulePath, const std::string& className = defaultClass) {
    add(modulePath, className, [](Scene& s) { return std::make_unique<Code>(s); });
  }

  // The named class of the module, else its "SceneCode"; nothing when neither.
  [[nodiscard]] const SceneCodeFactory* find(const std::string& modulePath,
                                             const std::optional<std::string>& className) const {
    const auto module = factories_.find(modulePath);
    if (module == factories_.end()) return nullptr;
    if (className) {
      if (const auto it = module->second.find(*className); it != module->second.end()) return &it->second;
    }
    const auto it = module->second.find(defaultClass);
    return it == module->second.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::map<std::string, SceneCodeFactory>> factories_;
};

}  // namespace tandril
