/*
 * Stands between the stage and the widgets: keys and typing go to the topmost open alert, else to
 * the focused field, else on to the game. The Kit holds that state and the two layers, while
 * Widgets makes the objects and puts them in their place. Focus changes all pass through
 * Kit::focus(), whether a touch, a field or the caller asks.
 */
#include "platform/widgets/Widgets.h"

#include "platform/Engine.h"
#include "platform/widgets/detail/Kit.h"

namespace platform {

namespace detail {

namespace {
// An object counts as within itself.
bool within(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o != nullptr; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}
}  // namespace

Kit::Kit(Engine& engine)
    : engine(engine),
      fields(engine.display().newGroup(&engine.stage().systemLayer())),
      alerts(engine.display().newGroup(&engine.stage().systemLayer())) {
  keys = engine.stage().onKeyCapture([this](const KeyEvent& e) { return key(e); });
  text = engine.stage().onText([this](const TextInputEvent& e) { return typed(e); });
  touches = engine.stage().watchTouches([this](const TouchEvent& e) { touch(e); });
}

Kit::~Kit() {
  fields->removeSelf();
  alerts->removeSelf();
}

// A removed field does not report to the kit, so it is sorted out here, at each question.
std::shared_ptr<TextField> Kit::focused() const {
  auto field = focus_.lock();
  return field && !field->removed() ? field : nullptr;
}

void Kit::focus(const std::shared_ptr<TextField>& field) {
  const auto old = focused();
  if (old == field) return;
  // Changed before any listener runs. If the old field's listener moves the focus to a third
  // field, that inner call finishes first, and the test below then keeps this field from starting.
  focus_ = field;
  // Listeners hear the old field end before the new one begins, and may move the
  // focus again meanwhile.
  if (old) old->loseFocus();
  if (field && focused() == field) field->gainFocus();
}

std::shared_ptr<Alert> Kit::topAlert() const {
  const auto& open = alerts->children();
  // From the back, where the latest alert was inserted; one that is closed but still in the group
  // is passed over.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (auto alert = std::dynamic_pointer_cast<Alert>(*it); alert && alert->isOpen()) return alert;
  }
  return nullptr;
}

bool Kit::key(const KeyEvent& e) {
  if (const auto alert = topAlert()) {
    if (e.phase == KeyPhase::Down) {
      answeredKeys.insert(e.keyName);
      alert->pressKey(e.keyName);
    }
    return true;
  }
  // A new press starts afresh, in case the release of the answering press was lost.
  if (e.phase == KeyPhase::Down) answeredKeys.erase(e.keyName);
  // The erase finds a key that went down under an alert, so a release that comes after the alert
  // closed stops here, once.
  if (e.phase == KeyPhase::Up && answeredKeys.erase(e.keyName) > 0) return true;
  const auto field = focused();
  // A hidden field lets its keys through but keeps the focus, and takes them again when shown.
  if (!field || !field->effectivelyVisible() || e.keyName == "escape" || e.keyName == "back") return false;
  if (e.phase == KeyPhase::Down) {
    if (e.keyName == "backspace") {
      field->backspace();
    } else if (e.keyName == "enter") {
      field->submit();
    }
  }
  // Keys the field has no use for, and releases, are taken too, so the game does not act on them
  // during typing.
  return true;
}

bool Kit::typed(const TextInputEvent& e) {
  if (topAlert()) return true;
  const auto field = focused();
  if (!field || !field->effectivelyVisible()) return false;
  field->type(e.text);
  return true;
}

// A touch that goes down anywhere but on the focused field ends its focus.
void Kit::touch(const TouchEvent& e) {
  if (e.phase != TouchPhase::Began) return;
  const auto field = focused();
  if (!field) return;
  const auto hits = engine.stage().hitsAt({e.x, e.y});
  // The hit may be a part of the field, such as its box, hence the walk up the parents. When
  // another field has already taken the focus from this same touch, it is the one found here, and
  // it keeps it.
  if (!hits.empty() && within(hits.front(), field.get())) return;
  focus(nullptr);
}

}  // namespace detail

Widgets::Widgets(Engine& engine) : engine_(engine), kit_(std::make_shared<detail::Kit>(engine)) {}

Widgets::~Widgets() = default;

std::shared_ptr<TextButton> Widgets::newTextButton(TextButtonOptions options, Group* parent) {
  auto button = std::make_shared<TextButton>(engine_, std::move(options));
  (parent ? *parent : engine_.stage().root()).insert(button);
  return button;
}

std::shared_ptr<ScrollView> Widgets::newScrollView(ScrollViewOptions options, Group* parent) {
  auto view = std::make_shared<ScrollView>(engine_, std::move(options));
  (parent ? *parent : engine_.stage().root()).insert(view);
  return view;
}

std::shared_ptr<TextField> Widgets::newTextField(TextFieldOptions options) {
  // The field keeps only a weak pointer to the kit, so a caller holding the field does not keep
  // the kit alive.
  auto field = std::make_shared<TextField>(engine_, kit_, std::move(options));
  kit_->fields->insert(field);
  return field;
}

std::shared_ptr<Alert> Widgets::showAlert(AlertOptions options) {
  auto alert = std::make_shared<Alert>(engine_, std::move(options));
  kit_->alerts->insert(alert);
  return alert;
}

void Widgets::setKeyboardFocus(const std::shared_ptr<TextField>& field) {
  // A removed field counts as null, so passing one ends the present focus.
  kit_->focus(field && !field->removed() ? field : nullptr);
}

std::shared_ptr<TextField> Widgets::keyboardFocus() const { return kit_->focused(); }

}  // namespace platform
