// Image overlays: named full-screen pictures that lie over whatever screen is
// current and survive scene changes (the goggles' view, a power cut, being hurt).
// The game owns them; they belong to no scene, though their fades do.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tandril/Neighbours.h"
#include "Tandril/ResourceTable.h"
#include "platform/display/Picture.h"
#include "platform/time/Clock.h"

namespace tandril {

class Tandril;

// The resource table's overlay row of a name (the resource manager's
// `getOverlay`): a picture under the game's data directory, at a size in content
// units when the row gives one.
using OverlayLookup = std::function<std::optional<OverlayRow>(const std::string& name)>;

// "fade", none, or a name that is neither (which removes nothing).
[[nodiscard]] ImageOverlayEffect parseImageOverlayEffect(std::string_view name);

class ImageOverlays {
 public:
  static constexpr platform::Millis fadeTime{1000};

  // `gameDirectory` is where the entries' paths start, "games/<name>".
  ImageOverlays(Tandril& tandril, OverlayLookup lookup, std::string gameDirectory);
  ~ImageOverlays();
  ImageOverlays(const ImageOverlays&) = delete;
  ImageOverlays& operator=(const ImageOverlays&) = delete;

  // Shows the named picture of the resource table, once; "overlayLoaded" follows,
  // also when its file could not be read (nothing is then shown).
  void load(const std::string& name, ImageOverlayEffect effect = ImageOverlayEffect::None);
  // Takes it away, at once or after a 1000 ms fade, and announces "overlayRemoved".
  // A cancelled fade leaves it shown and named, so a later removal still works.
  void remove(const std::string& name, ImageOverlayEffect effect = ImageOverlayEffect::None);
  [[nodiscard]] std::shared_ptr<platform::Picture> get(const std::string& name) const;

  // Into a group for a photograph of the scene, and back to the top level after.
  void addAllToGroup(platform::Group& group);
  void removeAllFromGroup();
  void toFront();

 private:
  void removeNow(const std::string& name, const platform::Picture* picture);

  Tandril& tandril_;
  OverlayLookup lookup_;
  std::string gameDirectory_;
  std::map<std::string, std::shared_ptr<platform::Picture>> overlays_;
};

}  // namespace tandril
