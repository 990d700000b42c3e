/*
 * Shows the HUD's own scene, one text message at a time and one fading icon of an inventory item.
 * A new message or icon first removes the one before it. Game calls update() each frame to keep
 * these in front, and takes over the memory of removed messages through release(). cleanUp() ends
 * the scene but keeps the object, so the methods that use the scene check retired_ as well as
 * scene_.
 */
#include "Tandril/Hud.h"

#include "Tandril/Game.h"
#include "Tandril/HudMessage.h"
#include "Tandril/Inventory.h"
#include "platform/device/SystemInfo.h"

namespace tandril {

// Speech leaves the switch for the last colour, which also serves a value outside the enumeration.
platform::Color Hud::colourOf(HudMessageKind kind) {
  switch (kind) {
    case HudMessageKind::Pickup:
      return platform::Color::bytes(82, 185, 219);
    case HudMessageKind::Information:
      return platform::Color::bytes(255, 172, 0);
    case HudMessageKind::Speech:
      break;
  }
  return platform::Color::bytes(113, 196, 43);
}

// Without an entry for the scene, scene_ stays empty: update, show, hide and the icon then do
// nothing, though showText() still makes messages.
Hud::Hud(Game& game) : game_(game) {
  const SceneEntry* entry = tandril().getSceneData(sceneKey);
  if (!entry) return;
  scene_ = std::make_shared<Scene>(tandril(), entry->layout, entry->code, codeClass, false, sceneKey);
  scene_->load();
}

// The message's removal callback and the icon's timers use this object, so both are ended while it
// is whole. cleanUp() does nothing if the game has already called it.
Hud::~Hud() {
  removeCurrentMessage();
  removeCurrentInventoryIcon();
  cleanUp();
}

Tandril& Hud::tandril() { return game_.tandril(); }

std::shared_ptr<HudMessage> Hud::showText(const std::string& text, const std::string& font, double size,
                                          platform::Color colour, std::optional<platform::Millis> time) {
  if (Inventory* inventory = game_.inventory()) inventory->hideItemDescription();
  removeCurrentMessage();
  // The reading time is added to a time the caller gave; a missing time is passed on as missing.
  if (time) *time += readingTime;
  auto message = std::make_shared<HudMessage>(tandril(), text, font, size, colour, time,
                                              showMessagesInstantly_, [this](HudMessage& removed) {
                                                // A message that reports its removal late must not
                                                // drop its successor: if A reports after B became
                                                // current, the addresses differ and B stays.
                                                if (currentHudMessage_.get() != &removed) return;
                                                // The banner may be ending inside its own timer: its memory
                                                // goes later.
                                                game_.release(std::exchange(currentHudMessage_, nullptr));
                                              });
  currentHudMessage_ = message;
  return message;
}

std::shared_ptr<HudMessage> Hud::showMessage(HudMessageKind kind, const std::string& text,
                                             std::optional<platform::Millis> time) {
  // Empty text leaves the message on screen untouched.
  if (text.empty()) return nullptr;
  return showText(text, messageFont, messageSize, colourOf(kind), time);
}

void Hud::showInventoryItemIcon(const std::string& itemId, std::optional<platform::Millis> delay,
                                std::optional<platform::Millis> fadeTime) {
  Inventory* inventory = game_.inventory();
  if (!inventory) return;
  // An id without item data changes nothing, so the icon already shown stays.
  if (const ItemRef item = inventory->getItemData(itemId)) showInventoryItemIcon(item, delay, fadeTime);
}

void Hud::showInventoryItemIcon(const ItemRef& item, std::optional<platform::Millis> delay,
                                std::optional<platform::Millis> fadeTime) {
  if (!item) return;
  // This comes before the checks below, so a call that cannot show its icon still takes the old
  // one away.
  removeCurrentInventoryIcon();
  platform::Millis wait = delay.value_or(defaultIconTime);
  platform::Millis fade = fadeTime.value_or(defaultIconTime);
  // Both halves shrink: a wait of 1000 ms becomes 500, and the fade likewise.
  if (showMessagesInstantly_) {
    wait /= 2;
    fade /= 2;
  }
  Inventory* inventory = game_.inventory();
  if (!scene_ || retired_ || !inventory || !inventory->getImageSheet().sheet) return;
  const SheetData& sheet = inventory->getImageSheet();
  auto icon = tandril().engine().display().newSprite(
      sheet.sheet, {platform::SpriteSequence{.start = 1, .count = std::max(sheet.sheet->numFrames, 1)}},
      &scene_->getVisual());
  icon->setFrame(item->inventoryFrame);
  // Scales each side to iconSize: a frame twice that wide gets 0.5. A sheet without a frame size
  // is drawn unscaled, which also avoids dividing by zero.
  icon->xScale = sheet.frameWidth > 0 ? iconSize / sheet.frameWidth : 1;
  icon->yScale = sheet.frameHeight > 0 ? iconSize / sheet.frameHeight : 1;
  // Subtracting the origin follows the real screen edge: a negative origin x moves the icon to the
  // right.
  icon->x = platform::Screen::contentWidth - iconSize - tandril().services().system.screenOrigin().x;
  icon->y = iconSize;
  // Leaves y at 0.2 of iconSize, closer to the top.
  if (tandril().services().system.model() == "iPad") icon->y -= 0.8 * iconSize;
  inventoryIcon_ = icon;
  // The icon waits, fades, then removes itself. Both handles are kept so that a newer icon can
  // cancel whichever step is under way.
  iconFadeDelay_ = tandril().performWithDelay(wait, [this, fade](const platform::TimerEvent&) {
    if (!inventoryIcon_) return;
    fadeTransition_ = tandril().transitionTo(
        inventoryIcon_, {.alpha = 0}, {.time = fade, .onComplete = [this] { removeCurrentInventoryIcon(); }});
  });
}

void Hud::removeCurrentMessage() {
  // The local copy keeps the message alive while cleanUp() runs, since its callback may empty
  // currentHudMessage_ meanwhile.
  if (const auto message = currentHudMessage_) message->cleanUp();
}

void Hud::sendCurrentMessageToFront() {
  if (currentHudMessage_) currentHudMessage_->toFront();
}

void Hud::removeCurrentInventoryIcon() {
  // Cancelled first, so that an old timer or fade cannot act on the icon that comes next. With no
  // icon shown this has no effect.
  iconFadeDelay_.cancel();
  fadeTransition_.cancel();
  if (inventoryIcon_) inventoryIcon_->removeSelf();
  inventoryIcon_.reset();
}

void Hud::toFront() {
  if (scene_ && !retired_) scene_->getVisual().toFront();
}

void Hud::hide() {
  if (scene_ && !retired_) scene_->hide();
}

void Hud::show() {
  if (scene_ && !retired_) scene_->show();
}

void Hud::update(const platform::FrameEvent&) {
  if (!scene_ || retired_) return;
  scene_->update();
  toFront();
  if (currentHudMessage_) {
    currentHudMessage_->update();
    // Raised again after the message's update, so that the HUD's scene is the last of the two to
    // come forward.
    toFront();
  }
  if (inventoryIcon_) inventoryIcon_->toFront();
}

void Hud::cleanUp() {
  if (!scene_ || retired_) return;
  // Set before the scene's own clean-up, so that a call back into the HUD from there finds it
  // already retired.
  retired_ = true;
  scene_->preCleanUp();
  scene_->cleanUp();
}

void Hud::onInventoryButtonTap() {
  // A tap is ignored while the framework object reports input as closed.
  if (!tandril().inputOpen()) return;
  if (Inventory* inventory = game_.inventory()) inventory->toggleShowHide(ViewMode::Small);
}

}  // namespace tandril
