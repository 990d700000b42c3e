/*
 * Turns a layout record into a live component and carries the behaviour all kinds share.
 * newFromData wraps the record in a Reader, which converts values and logs those of the wrong
 * type; build then picks the class and passes its constructor arguments, and the common fields are
 * filled in last. The derived constructors make the display object and usually hand it to
 * setVisual, which keeps it with its listeners. From then on hide, show, cleanUp and the
 * destructor work through visual_, which may be null.
 */
#include "Tandril/Component.h"

#include "Tandril/Components/Animation.h"
#include "Tandril/Components/Circle.h"
#include "Tandril/Components/Image.h"
#include "Tandril/Components/Label.h"
#include "Tandril/Components/Rectangle.h"
#include "Tandril/Components/SceneChangeHotspot.h"
#include "Tandril/Components/Sprite.h"
#include "Tandril/Tandril.h"
#include "platform/files/Log.h"

namespace tandril {

// The match is exact and keeps letter case. A new kind needs a line here, an enumerator and a case
// in build.
std::optional<ComponentType> parseComponentType(const std::string& type) {
  if (type == "image") return ComponentType::Image;
  if (type == "label") return ComponentType::Label;
  if (type == "animation") return ComponentType::Animation;
  if (type == "rectangle") return ComponentType::Rectangle;
  if (type == "circle") return ComponentType::Circle;
  if (type == "sceneChangeHotspot") return ComponentType::SceneChangeHotspot;
  if (type == "sprite") return ComponentType::Sprite;
  return std::nullopt;
}

// Three entries leave the preset alpha of 255, so [255, 0, 0] becomes 255, 0, 0, 255, an opaque
// red. One entry that is not a number rejects the whole colour. The range of the channels is not
// checked here.
std::optional<platform::Color> parseColour(const Value& v) {
  const ListRef list = v.asList();
  if (!list || (list->size() != 3 && list->size() != 4)) return std::nullopt;
  double c[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto n = (*list)[i].number();
    if (!n) return std::nullopt;
    c[i] = *n;
  }
  return platform::Color::bytes(c[0], c[1], c[2], c[3]);
}

namespace {

// Reads the keys of one record for one component, logging what has the wrong type.
class Reader {
 public:
  // Keeps references, not copies: the record and the `where` text must outlive the Reader. In
  // newFromData the local RecordRef and the caller's string do.
  Reader(const Record& r, const std::string& where) : r_(r), where_(where) {}

  // An absent key and a nil value both give nullopt without a log line; only a value of another
  // type is logged. The caller then applies its default in either case.
  std::optional<double> number(const char* key) const {
    const Value v = get(key);
    if (v.isNil()) return std::nullopt;
    if (const auto n = v.number()) return n;
    platform::log::warn("{}: {} is not a number; skipped", where_, key);
    return std::nullopt;
  }
  std::optional<std::string> text(const char* key) const {
    const Value v = get(key);
    if (v.isNil()) return std::nullopt;
    if (const std::string* s = v.string()) return *s;
    // Labels may show numbers.
    if (v.isNumber()) return v.asString();
    platform::log::warn("{}: {} is not a text; skipped", where_, key);
    return std::nullopt;
  }
  std::optional<platform::Color> colour(const char* key) const {
    const Value v = get(key);
    if (v.isNil()) return std::nullopt;
    if (auto c = parseColour(v)) return c;
    platform::log::warn("{}: {} is not a colour; skipped", where_, key);
    return std::nullopt;
  }
  bool flag(const char* key) const { return get(key).truthy(); }
  // Absent keys come back as a nil Value, which is how the typed readers tell a missing key from a
  // wrong one.
  Value get(const char* key) const {
    const auto it = r_.find(key);
    return it == r_.end() ? Value{} : it->second;
  }

 private:
  const Record& r_;
  const std::string& where_;
};

// Supplies the default for each key a kind reads. The constructors get their arguments only, as
// name, position and fields are not set until build has returned.
std::unique_ptr<Component> build(Tandril& t, ComponentType type, const Reader& r) {
  switch (type) {
    case ComponentType::Image: {
      // Left empty, so Image looks the path up in the resources directory.
      std::optional<std::filesystem::path> base;
      return std::make_unique<Image>(t, r.text("path").value_or(""), base, r.number("width"),
                                     r.number("height"));
    }
    case ComponentType::Label:
      return std::make_unique<Label>(t, r.text("text").value_or(""), r.number("left").value_or(0),
                                     r.number("top").value_or(0), r.text("font").value_or("Helvetica"),
                                     r.number("size").value_or(13), r.colour("colour"),
                                     r.number("width").value_or(0), r.number("height").value_or(0));
    case ComponentType::Animation:
      return std::make_unique<Animation>(t, r.text("imageSheet").value_or(""),
                                         parseSequences(r.get("sequenceData")));
    case ComponentType::Rectangle:
      return std::make_unique<Rectangle>(t, r.number("width").value_or(0), r.number("height").value_or(0),
                                         r.colour("fillColour"));
    case ComponentType::Circle:
      return std::make_unique<Circle>(t, r.number("radius").value_or(0), r.colour("fillColour"));
    case ComponentType::SceneChangeHotspot: {
      std::optional<platform::Millis> time;
      // Without a time the optional stays empty and is passed on that way to the scene change.
      if (const auto ms = r.number("time")) time = platform::Millis{*ms};
      return std::make_unique<SceneChangeHotspot>(
          t, r.number("width").value_or(0), r.number("height").value_or(0), r.text("scene").value_or(""),
          r.text("effect").value_or(""), time, r.flag("isOverlay"), r.flag("isModal"), r.text("soundName"));
    }
    case ComponentType::Sprite:
      // Frame numbers start at 1 by default, and the cast cuts off a fraction: 2.7 becomes frame
      // 2.
      return std::make_unique<Sprite>(t, r.text("imageSheetName").value_or(""),
                                      static_cast<int>(r.number("frameIndex").value_or(1)));
  }
  return nullptr;
}

}  // namespace

// Returns null for a value that is not a record and for a missing or unknown type. A sprite or
// animation whose sheet is not found is still returned, but has no display object, so callers must
// allow for a null getVisual().
std::unique_ptr<Component> Component::newFromData(Tandril& tandril, const Value& data,
                                                  const std::string& where) {
  const RecordRef record = data.asRecord();
  if (!record) {
    platform::log::warn("{}: not a record; skipped", where);
    return nullptr;
  }
  const Reader r(*record, where);
  const auto typeName = r.text("type");
  const auto type = typeName ? parseComponentType(*typeName) : std::nullopt;
  if (!type) {
    platform::log::warn("{}: unknown type {}; skipped", where, typeName.value_or("(none)"));
    return nullptr;
  }
  auto c = build(tandril, *type, r);
  if (!c) return nullptr;
  // The whole record is copied, including keys no reader asked for. SceneChangeHotspot passes this
  // copy to the next scene.
  c->fields = *record;
  c->name = r.text("name").value_or("");
  c->xOffset = r.number("xOffset");
  c->yOffset = r.number("yOffset");
  c->x = r.number("x").value_or(0);
  c->y = r.number("y").value_or(0);
  return c;
}

// Drops the listeners before the display object is removed, since a handler may hold a pointer to
// this component. After cleanUp visual_ is already null, hence the test.
Component::~Component() {
  touchListener_.reset();
  tapListener_.reset();
  if (visual_) visual_->removeSelf();
}

// The touch listener is installed for any display object, the tap listener only on request. Both
// subscriptions are kept as members so that cleanUp and the destructor can end them.
void Component::setVisual(platform::DisplayRef visual, bool listenToTaps) {
  visual_ = std::move(visual);
  if (!visual_) return;
  touchListener_ = visual_->onTouch([](const platform::TouchEvent&) { return false; });
  if (listenToTaps) tapListener_ = visual_->onTap([](const platform::TapEvent&) { return false; });
}

void Component::hide() {
  if (visual_) visual_->isVisible = false;
}

void Component::show() {
  if (visual_) visual_->isVisible = true;
}

// Kinds that do not override this ignore the call.
void Component::setFillColour(double, double, double, double) {}

// Same order as the destructor, but visual_ is also reset, so a later hide, show or destruction
// finds nothing to act on.
void Component::cleanUp() {
  touchListener_.reset();
  tapListener_.reset();
  if (visual_) visual_->removeSelf();
  visual_.reset();
}

}  // namespace tandril
