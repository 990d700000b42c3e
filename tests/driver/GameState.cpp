/*
 * Reads the framework and the running game into the state's JSON, and changes them directly for
 * the set-up short cuts. For the elements it gathers the live scenes, collects the visual groups
 * of them all, and then searches for a point where a touch would reach each element past the
 * others. The short cuts check their argument before they change anything, and hand back an error
 * text or nullopt.
 */
#include "driver/GameState.h"

#include <algorithm>
#include <set>

#include "Tandril/Components/SceneChangeHotspot.h"
#include "Tandril/Framework.h"
#include "Tandril/Hud.h"
#include "Tandril/Inventory.h"
#include "Tandril/InventoryView_Small.h"

namespace driver {

namespace {

using tandril::SceneElement;

// Walks up the parents from the object. The object itself counts as within, and a null object
// gives false, which is how a point with no listener is turned down.
bool within(const platform::DisplayObject* o, const platform::DisplayObject* group) {
  for (; o != nullptr; o = o->parent()) {
    if (o == group) return true;
  }
  return false;
}

// The object under a point that a touch there reaches first: the frontmost one
// that listens, leaf or ancestor.
const platform::DisplayObject* firstListener(const std::vector<platform::DisplayObject*>& hits) {
  for (const auto* leaf : hits) {
    for (const auto* o = leaf; o != nullptr; o = o->parent()) {
      // Returns the leaf that was hit, even when an ancestor is the one that listens, so that the
      // caller can tell which element the touch landed in.
      if (o->hasInputListeners()) return leaf;
    }
  }
  return nullptr;
}

// A place inside the content area where a touch would now reach the element,
// preferring one where no other element lies under the finger.
std::optional<platform::Point> reachablePoint(platform::Stage& stage, const SceneElement& e,
                                              const std::vector<const platform::Group*>& others) {
  const auto& group = e.getVisual();
  if (!group || !group->effectivelyVisible()) return std::nullopt;
  // Clips to the content area, so an element partly outside is probed in its inner part: a box
  // from -20 to 60 is searched from 0 to 60.
  const platform::Box b = group->contentBounds().intersected({0, 0, 480, 320});
  if (b.empty()) return std::nullopt;
  std::optional<platform::Point> best;
  int bestOthers = 1 << 30;
  constexpr int steps = 6;
  // The centre first, then a grid over the box.
  std::vector<platform::Point> candidates{b.centre()};
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; j < steps; ++j) {
      // Takes the middle of each cell, so no point lies on the edge of the box. With a left of 0
      // and a width of 60, x runs 5, 15, up to 55.
      candidates.push_back({b.left + (i + 0.5) * b.width() / steps, b.top + (j + 0.5) * b.height() / steps});
    }
  }
  for (const auto& p : candidates) {
    const auto hits = stage.hitsAt(p);
    if (!within(firstListener(hits), group.get())) continue;
    int othersHit = 0;
    for (const auto* g : others) {
      if (g == group.get()) continue;
      // Counts an element once, however many of its leaves lie under the point.
      othersHit += std::any_of(hits.begin(), hits.end(), [&](auto* h) { return within(h, g); }) ? 1 : 0;
    }
    // Strictly fewer, so on a tie the earlier candidate stays and the centre wins over the grid.
    // No point can beat zero, so the search ends there.
    if (othersHit < bestOthers) {
      best = p;
      bestOthers = othersHit;
      if (othersHit == 0) break;
    }
  }
  return best;
}

nlohmann::ordered_json boxJson(const platform::Box& b) { return {b.left, b.top, b.right, b.bottom}; }

}  // namespace

void describeGame(harness::GameRig& rig, nlohmann::ordered_json& s) {
  auto* framework = rig.app().framework();
  if (!framework) return;
  auto& t = framework->tandril();
  auto& stage = rig.engine().stage();
  if (const auto& key = t.getCurrentSceneKey()) s["scene"] = *key;
  nlohmann::ordered_json overlays = nlohmann::ordered_json::array();
  for (const auto& [key, scene] : t.getCurrentOverlayScenes()) overlays.push_back(key);
  s["overlays"] = overlays;
  s["inputOpen"] = t.inputOpen();

  auto* game = framework->runningGame();
  if (game) {
    nlohmann::ordered_json flags = nlohmann::ordered_json::object();
    for (const auto& [name, value] : game->flags()) flags[name] = value.toJson();
    s["flags"] = flags;
    if (auto* inventory = game->inventory()) {
      nlohmann::ordered_json held = nlohmann::ordered_json::array();
      for (const auto& item : inventory->getItems(false)) held.push_back(item->id);
      s["inventory"] = held;
      if (const auto selected = inventory->getCurrentlySelectedItem()) s["selected"] = selected->id;
      nlohmann::ordered_json icons = nlohmann::ordered_json::object();
      // With the bar hidden, icons stays an empty object and the paging key is not written at all.
      if (auto* view = inventory->getCurrentView(); view && view->isVisible()) {
        for (const auto& icon : view->icons()) {
          // Slots without an item and sprites that do not show are left out, so an item held but
          // not on show is in inventory and not in icons.
          if (!icon || !icon->item || !icon->sprite || !icon->sprite->effectivelyVisible()) continue;
          const auto c = icon->sprite->contentBounds().centre();
          icons[icon->item->id] = {c.x, c.y};
        }
        // Where the bar's paging buttons are touched, for the items of other pages.
        nlohmann::ordered_json paging = nlohmann::ordered_json::object();
        for (const bool previous : {true, false}) {
          // A missing button leaves its key out, so a reader must allow for one or both being
          // absent.
          if (const auto* button = view->pagingButton(previous)) {
            const auto c = button->contentBounds().centre();
            paging[previous ? "previous" : "next"] = {c.x, c.y};
          }
        }
        s["paging"] = paging;
      }
      s["icons"] = icons;
    }
  }

  // Every live scene's elements in layout order: the current scene, the overlays,
  // then the HUD.
  std::vector<std::pair<std::string, tandril::Scene*>> scenes;
  if (auto* current = t.getCurrentScene()) scenes.emplace_back(t.getCurrentSceneKey().value_or(""), current);
  for (const auto& [key, scene] : t.getCurrentOverlayScenes()) scenes.emplace_back(key, scene.get());
  if (game && game->getHud()) {
    if (auto* hud = game->getHud()->getScene()) scenes.emplace_back("Hud", hud);
  }
  // Collected over all scenes before any element is described, because an overlay or the HUD may
  // cover an element of the current scene.
  std::vector<const platform::Group*> groups;
  for (const auto& [key, scene] : scenes) {
    for (const auto& e : scene->getElements()) {
      if (e && e->getVisual()) groups.push_back(e->getVisual().get());
    }
  }
  nlohmann::ordered_json elements = nlohmann::ordered_json::array();
  for (const auto& [key, scene] : scenes) {
    for (const auto& e : scene->getElements()) {
      if (!e || !e->getVisual()) continue;
      nlohmann::ordered_json j;
      j["scene"] = key;
      j["name"] = e->name;
      j["x"] = e->x;
      j["y"] = e->y;
      j["rotation"] = e->rotation;
      j["bounds"] = boxJson(e->getVisual()->contentBounds());
      const auto point = reachablePoint(stage, *e, groups);
      j["point"] = point ? nlohmann::ordered_json{point->x, point->y} : nlohmann::ordered_json(nullptr);
      j["leadsTo"] = nullptr;
      j["door"] = nullptr;
      // The first hotspot found decides both leadsTo and door; later ones on the same element are
      // not looked at.
      for (const auto& c : e->components()) {
        if (const auto* hotspot = dynamic_cast<const tandril::SceneChangeHotspot*>(c.get())) {
          j["leadsTo"] = hotspot->targetScene();
          if (const auto it = c->fields.find("door"); it != c->fields.end()) j["door"] = it->second.toJson();
          break;
        }
      }
      j["item"] =
          e->inventoryID.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(e->inventoryID);
      elements.push_back(j);
    }
  }
  s["elements"] = elements;
}

std::optional<std::string> jump(harness::GameRig& rig, const std::string& key) {
  auto* framework = rig.app().framework();
  if (!framework) return "no game is loaded";
  auto& t = framework->tandril();
  // Checked before the lock is opened, so an unknown key leaves the input as it was.
  if (!t.getSceneData(key)) return "no scene " + key;
  // A short cut opens the input lock as it goes: it is not a player's move.
  t.setInputOpen(true);
  if (!t.loadScene(key)) return "cannot change to " + key;
  return std::nullopt;
}

std::optional<std::string> setFlag(harness::GameRig& rig, const std::string& name, const std::string& json) {
  auto* framework = rig.app().framework();
  if (!framework || !framework->tandril().getCurrentGame()) return "no game is loaded";
  // The last argument turns exceptions off: bad text gives a discarded value, which becomes the
  // error below. A bare word such as Red is refused, while "Red" in quotes is a string.
  const auto value = nlohmann::json::parse(json, nullptr, false);
  if (value.is_discarded()) return "flag wants a name and a JSON value";
  framework->tandril().getCurrentGame()->setFlag(name, tandril::Value::fromJson(value));
  return std::nullopt;
}

std::optional<std::string> give(harness::GameRig& rig, const std::string& item) {
  auto* framework = rig.app().framework();
  auto* game = framework ? framework->runningGame() : nullptr;
  if (!game || !game->inventory()) return "the game has not started";
  // An unknown id is refused here, before it can reach the inventory.
  if (!game->inventory()->getItemData(item)) return "no item " + item;
  game->inventory()->addItem(item, false);
  return std::nullopt;
}

}  // namespace driver
