/*
 * Builds a scene element from its layout record, keeps its display group in step with its fields
 * and turns input into events. The constructor copies the record, adds the components and starts
 * listening. From then on update() writes the fields to the group, so unless ignoreVisualUpdate is
 * on, an element is moved through its fields and not through its group. Input arrives in tap() and
 * touch(); a release that counts goes on to press(), which picks one reaction. cleanUp() drops the
 * group, after which update, show and hide do nothing.
 */
#include "Tandril/SceneElement.h"

#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "platform/files/Log.h"
#include "platform/physics/Physics.h"

namespace tandril {

namespace {

// A number of the record, or a text holding one; a key of another type is
// skipped with a log line.
void readNumber(const Record& r, const char* key, double& into, const std::string& where) {
  const auto it = r.find(key);
  // An absent or nil key leaves the caller's default as it was, without a log line.
  if (it == r.end() || it->second.isNil()) return;
  if (const auto n = it->second.number()) {
    into = *n;
  } else {
    platform::log::warn("{}: {} is not a number; skipped", where, key);
  }
}

void readNumber(const Record& r, const char* key, std::optional<double>& into, const std::string& where) {
  double v = 0;
  const auto it = r.find(key);
  if (it == r.end() || it->second.isNil()) return;
  // The plain overload does the reading and the warning; the optional is filled only when a number
  // was found, so a bad anchor stays unset.
  readNumber(r, key, v, where);
  if (it->second.number()) into = v;
}

void readText(const Record& r, const char* key, std::string& into, const std::string& where) {
  const auto it = r.find(key);
  if (it == r.end() || it->second.isNil()) return;
  if (const std::string* s = it->second.string()) {
    into = *s;
  } else {
    platform::log::warn("{}: {} is not a text; skipped", where, key);
  }
}

bool isSet(const Record& r, const char* key) {
  const auto it = r.find(key);
  return it != r.end() && it->second.truthy();
}

// A body's parameters, read from the element's own keys.
platform::BodyOptions bodyOptions(const Record& r) {
  platform::BodyOptions o;
  auto get = [&](const char* k) {
    const auto it = r.find(k);
    return it == r.end() ? Value{} : it->second;
  };
  // An absent or other bodyType keeps the type BodyOptions starts with, just as the numbers below
  // fall back to its own values.
  const std::string type = get("bodyType").asString();
  if (type == "static") o.type = platform::BodyType::Static;
  if (type == "kinematic") o.type = platform::BodyType::Kinematic;
  if (const auto radius = get("radius").number()) o.shape = platform::BodyCircle{*radius};
  o.density = get("density").asNumber(o.density);
  o.friction = get("friction").asNumber(o.friction);
  o.bounce = get("bounce").asNumber(o.bounce);
  o.isSensor = get("isSensor").truthy();
  o.fixedRotation = get("isFixedRotation").truthy();
  return o;
}

}  // namespace

SceneElement::SceneElement(Tandril& tandril, Scene& scene, const Record& record, const std::string& where)
    : tandril_(tandril), scene_(scene) {
  visual_ = tandril_.engine().display().newGroup();
  for (const auto& [key, value] : record) {
    if (key != "components") fields[key] = value;
  }
  readText(record, "name", name, where);
  readNumber(record, "x", x, where);
  readNumber(record, "y", y, where);
  readNumber(record, "rotation", rotation, where);
  readNumber(record, "alpha", alpha, where);
  readNumber(record, "xScale", xScale, where);
  readNumber(record, "yScale", yScale, where);
  readNumber(record, "anchorX", anchorX, where);
  readNumber(record, "anchorY", anchorY, where);
  blockTaps = isSet(record, "blockTaps");
  blockTouch = isSet(record, "blockTouch");
  ignoreVisualUpdate = isSet(record, "ignoreVisualUpdate");
  canBePickedUp = isSet(record, "canBePickedUp");
  hasBody = isSet(record, "hasBody");
  // Set before the record is read, so an element without a pickupSound key keeps this one.
  pickupSound = "genericItemPickup";
  readText(record, "inventoryID", inventoryID, where);
  readText(record, "pickupSound", pickupSound, where);
  readText(record, "speech", speech, where);
  readText(record, "description", description, where);

  if (const auto it = record.find("components"); it != record.end() && !it->second.isNil()) {
    if (const ListRef list = it->second.asList()) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string label = where + " component " + std::to_string(i + 1);
        if (auto c = Component::newFromData(tandril_, (*list)[i], label)) {
          // Asked before the move, which leaves c empty.
          if (c->isHotspot()) hasHotspot = true;
          addComponent(std::move(c));
        }
      }
    } else {
      platform::log::warn("{}: components is not a list; skipped", where);
    }
  }
  visual_->name = name;
  // Without a physics service the element gets no body, yet hasBody stays true.
  if (hasBody && tandril_.services().physics) {
    tandril_.services().physics->start();
    tandril_.services().physics->addBody(visual_, bodyOptions(record));
  }

  // Both handlers capture a bare this, so cleanUp(), which the destructor also runs, has to drop
  // the subscriptions.
  tapListener_ = visual_->onTap([this](const platform::TapEvent& e) { return tap(e); });
  touchListener_ = visual_->onTouch([this](const platform::TouchEvent& e) { return touch(e); });
  updateVisualProperties();
  enable();
  // Game screens stand further right on the tall display; front-end screens do not.
  if (tandril_.isTallNonAndroidDisplay() && !scene_.isInFrontEnd && record.contains("x")) x += 43;
}

SceneElement::~SceneElement() { cleanUp(); }

Value SceneElement::field(const std::string& key) const {
  const auto it = fields.find(key);
  return it == fields.end() ? Value{} : it->second;
}

std::optional<std::string> SceneElement::noEffectMessage(const std::string& itemId) const {
  // Only a text counts as a message; a value of another type gives none.
  const Value text = field("noEffectMessages")[itemId];
  if (const std::string* s = text.string()) return *s;
  return std::nullopt;
}

void SceneElement::updateVisualProperties() {
  if (!visual_) return;
  platform::Group& g = *visual_;
  // An element is never hidden by its fields: only its hidden components hide it.
  g.isVisible = true;
  g.x = x;
  g.y = y;
  g.rotation = rotation;
  g.alpha = alpha;
  g.xScale = xScale;
  g.yScale = yScale;
  // An unset anchor leaves the group's own anchor alone.
  if (anchorX) g.anchorX = *anchorX;
  if (anchorY) g.anchorY = *anchorY;
}

void SceneElement::update() {
  if (!visual_) return;
  if (!ignoreVisualUpdate) updateVisualProperties();
  // Order matters: the component's own update runs first, then the offsets override the place it
  // chose, and the box types below override the offsets in turn.
  for (const auto& c : components_) {
    const platform::DisplayRef& v = c->getVisual();
    if (!v) continue;
    c->update();
    if (c->xOffset) v->x = *c->xOffset;
    if (c->yOffset) v->y = *c->yOffset;
    // For a box with x 10, width 200 and xScale -0.5, v->x becomes 10 + 200 * 0.5 / 2 = 60. The
    // absolute value gives a mirrored box the same place as an unmirrored one.
    switch (c->type()) {
      case ComponentType::Rectangle:
      case ComponentType::Circle:
      case ComponentType::SceneChangeHotspot:
        // The box's top-left corner at the component's x, y, whatever the offsets.
        v->x = c->x + v->width() * std::abs(v->xScale) / 2;
        v->y = c->y + v->height() * std::abs(v->yScale) / 2;
        break;
      default:
        break;
    }
  }
}

bool SceneElement::tap(const platform::TapEvent& e) {
  // A replaced touch handler silences taps altogether. Closed input, next, claims the tap whatever
  // blockTaps says, while a disabled element answers with blockTaps.
  if (touchHandler_) return blockTaps;
  if (!tandril_.inputOpen()) return true;
  if (!enabled_) return blockTaps;
  tandril_.engine().events().dispatch(SceneElementTapEvent{this, e.numTaps});
  return blockTaps;
}

bool SceneElement::touch(const platform::TouchEvent& e) {
  // Checked before the input lock and enabled_, so a replacement handler gets touches even when
  // input is closed or the element disabled.
  if (touchHandler_) {
    // The handler may leave the scene: hold it and the element while it runs.
    const auto keep = shared_from_this();
    // A copy, because the handler may replace itself or clean the element up, and either would
    // destroy the stored function while it runs.
    const TouchHandler handler = touchHandler_;
    return handler(e);
  }
  if (!tandril_.inputOpen()) return true;
  if (!enabled_) return blockTouch;
  // Hold the element: a handler may leave the scene.
  const auto keep = shared_from_this();
  tandril_.engine().events().dispatch(SceneElementTouchEvent{this, visual_.get(), e.phase, e.x, e.y, e.id});
  // A release presses only if a touch began here, so a finger that slid in from elsewhere does
  // nothing. The mark is one per element, not per touch id: with two fingers down, the first
  // release presses and the second does not.
  if (e.phase == platform::TouchPhase::Began) {
    focusMark_ = true;
  } else if ((e.phase == platform::TouchPhase::Ended && focusMark_) ||
             e.phase == platform::TouchPhase::Cancelled) {
    focusMark_ = false;
    press(e);
  }
  return blockTouch;
}

void SceneElement::press(const platform::TouchEvent& e) {
  // Checked again although touch() did so, since the touch event's listeners may have closed the
  // input or disabled the element.
  if (!tandril_.inputOpen() || !enabled_) return;
  Callbacks& cb = tandril_.callbacks();
  GameInterface* game = tandril_.getCurrentGame();
  platform::DisplayObject* target = visual_.get();
  // With no game or no inventory, the press goes straight to the events at the end.
  if (game && game->getInventory()) {
    const ItemRef item = game->getInventory()->getCurrentlySelectedItem();
    // A selected item takes the whole press: no pickup, speech or description, and no tap or press
    // event follows. An overlay item is passed over as if nothing were selected.
    if (item && !item->isOverlayItem) {
      tandril_.engine().events().dispatch(ItemUseEvent{item, this, e.x, e.y});
      return;
    }
    // One reaction at most: pickup wins over speech, and speech over the description.
    if (canBePickedUp) {
      cb.SceneElement_PickupElement(*this);
    } else if (!speech.empty()) {
      cb.SceneElement_ShowSpeech(*this);
    } else {
      cb.SceneElement_ShowDescription(*this);
    }
  }
  // The missing count tells this tap from the one tap() raises with numTaps.
  tandril_.engine().events().dispatch(SceneElementTapEvent{this, std::nullopt});
  tandril_.engine().events().dispatch(SceneElementPressEvent{this, target, e.x, e.y, e.id});
}

Component& SceneElement::addComponent(std::unique_ptr<Component> component) {
  // A component without a display object is still added to the list.
  if (visual_ && component->getVisual()) visual_->insert(component->getVisual());
  components_.push_back(std::move(component));
  // The reference survives later additions: the vector moves its pointers, not the components they
  // own.
  return *components_.back();
}

Component* SceneElement::getComponent(const std::string& componentName) const {
  // A cleaned-up element finds nothing, though its components are still in the list. Where names
  // repeat, the first one added wins.
  if (cleanedUp_) return nullptr;
  for (const auto& c : components_) {
    if (c->name == componentName) return c.get();
  }
  return nullptr;
}

void SceneElement::removeComponent(const std::string& componentName) {
  // Nothing is erased from components_, so a loop over it stays valid when a component is removed
  // from inside it.
  if (Component* c = getComponent(componentName)) c->cleanUp();
}

void SceneElement::hideComponent(const std::string& componentName) {
  if (Component* c = getComponent(componentName)) c->hide();
}

void SceneElement::showComponent(const std::string& componentName) {
  if (Component* c = getComponent(componentName)) c->show();
}

void SceneElement::hide() {
  if (!visual_) return;
  // This flag alone would not last: updateVisualProperties() sets it back to true, so the hidden
  // components are what keep the element out of sight.
  visual_->isVisible = false;
  for (const auto& c : components_) c->hide();
}

void SceneElement::show() {
  if (!visual_) return;
  visual_->isVisible = true;
  // Shows every component, including those hidden singly through hideComponent().
  for (const auto& c : components_) c->show();
}

// Reads only the group's flag, so after hide() it can answer true again once update() has run.
bool SceneElement::isVisible() const { return visual_ && visual_->isVisible; }

void SceneElement::cleanPhysics() {
  // Goes by the record's flag, so it also cleans up an element that asked for a body but got none.
  if (hasBody) cleanUp();
}

void SceneElement::cleanUp() {
  if (cleanedUp_) return;
  // Set before the work starts, so a call that comes back here from a component's cleanUp returns
  // at once.
  cleanedUp_ = true;
  // The components stay as inert records until the element goes: one of them may
  // be the handler running now.
  for (const auto& c : components_) c->cleanUp();
  tapListener_.reset();
  touchListener_.reset();
  touchHandler_ = nullptr;
  if (visual_) visual_->removeSelf();
  visual_.reset();
}

}  // namespace tandril
