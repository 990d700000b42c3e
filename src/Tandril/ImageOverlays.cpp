/*
 * Keeps at most one picture per name in overlays_, and load() and removeNow() announce changes as
 * events. A picture enters the map before its fade-in starts and leaves it only when its fade-out
 * has ended, so during both fades get() finds it and load() of the same name does nothing.
 */
#include "Tandril/ImageOverlays.h"

#include "Tandril/Events.h"
#include "Tandril/Tandril.h"
#include "platform/files/Directories.h"

namespace tandril {

ImageOverlayEffect parseImageOverlayEffect(std::string_view name) {
  if (name.empty()) return ImageOverlayEffect::None;
  // With Unknown, remove() does nothing, while load() shows the picture at once, as with None.
  return name == "fade" ? ImageOverlayEffect::Fade : ImageOverlayEffect::Unknown;
}

ImageOverlays::ImageOverlays(Tandril& tandril, OverlayLookup lookup, std::string gameDirectory)
    : tandril_(tandril), lookup_(std::move(lookup)), gameDirectory_(std::move(gameDirectory)) {}

ImageOverlays::~ImageOverlays() {
  for (auto& [name, picture] : overlays_) picture->removeSelf();
}

void ImageOverlays::load(const std::string& name, ImageOverlayEffect effect) {
  if (overlays_.contains(name)) return;
  const auto entry = lookup_ ? lookup_(name) : std::nullopt;
  // A name without a row ends here with no event, unlike a file that fails to load.
  if (!entry) return;
  auto& engine = tandril_.engine();
  const auto file = tandril_.services().directories.path(gameDirectory_ + "/" + entry->path,
                                                         platform::Directory::Resources);
  auto picture = engine.display().newImage(file, entry->width.value_or(platform::Screen::contentWidth),
                                           entry->height.value_or(platform::Screen::contentHeight));
  if (picture->loaded()) {
    // The picture is centred on x 240, or on 240 + 43.5 = 283.5 on the tall display.
    picture->x = 240 + (tandril_.isTallNonAndroidDisplay() ? 43.5 : 0);
    picture->y = 160;
    overlays_[name] = picture;
    if (effect == ImageOverlayEffect::Fade) {
      picture->alpha = 0;
      tandril_.transitionTo(picture, {.alpha = 1}, {.time = fadeTime});
    }
  } else {
    picture->removeSelf();
  }
  engine.events().dispatch(OverlayLoadedEvent{name});
}

void ImageOverlays::remove(const std::string& name, ImageOverlayEffect effect) {
  const auto it = overlays_.find(name);
  if (it == overlays_.end()) return;
  const platform::Picture* picture = it->second.get();
  if (effect == ImageOverlayEffect::None) {
    removeNow(name, picture);
  } else if (effect == ImageOverlayEffect::Fade) {
    // The raw pointer serves only to recognise the picture when the fade ends; it is compared, not
    // dereferenced.
    tandril_.transitionTo(it->second, {.alpha = 0}, {.time = fadeTime, .onComplete = [this, name, picture] {
                                                       removeNow(name, picture);
                                                     }});
  }
}

void ImageOverlays::removeNow(const std::string& name, const platform::Picture* picture) {
  const auto it = overlays_.find(name);
  if (it == overlays_.end() || it->second.get() != picture) return;
  // Keeps the picture alive past the erase. The entry goes first, so listeners to the event no
  // longer find the name.
  const auto held = it->second;
  overlays_.erase(it);
  held->removeSelf();
  tandril_.engine().events().dispatch(OverlayRemovedEvent{name});
}

std::shared_ptr<platform::Picture> ImageOverlays::get(const std::string& name) const {
  const auto it = overlays_.find(name);
  return it == overlays_.end() ? nullptr : it->second;
}

void ImageOverlays::addAllToGroup(platform::Group& group) {
  for (auto& [name, picture] : overlays_) group.insert(picture);
}

void ImageOverlays::removeAllFromGroup() {
  auto& stage = tandril_.engine().stage().root();
  for (auto& [name, picture] : overlays_) stage.insert(picture);
}

void ImageOverlays::toFront() {
  // The map is sorted by name, so the picture with the last name ends on top.
  for (auto& [name, picture] : overlays_) picture->toFront();
}

}  // namespace tandril
