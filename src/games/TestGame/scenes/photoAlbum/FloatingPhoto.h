// Copies of album photos that float over the game: a small framed picture with a
// close icon, dragged anywhere, kept in front of every scene, overlay and the HUD
// while the player walks on, until its close icon is touched. A copy belongs to
// no scene; it keeps its picture, so later edits of the photo leave it as it was.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"
#include "platform/display/Geometry.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace tandril {
class Tandril;
}

namespace brimvale {

class FloatingPhotos {
 public:
  // Floats a copy of the photo: its notes picture when that loads, else its main
  // picture. False, and no copy, when neither loads.
  struct Look {
    bool notes = true;  // the notes picture first, when there is one
    // Draws over the picture, in the photo's own 480 by 320 units.
    std::function<void(platform::Group&)> overlay;
    // Where the copy's origin goes, from its bounds about that origin; by default
    // it stands on the right, a little above the middle.
    std::function<platform::Point(const platform::Box& bounds)> place;
  };
  bool add(tandril::Tandril& tandril, const photos::PhotoRecord& photo, const Look& look);
  bool add(tandril::Tandril& tandril, const photos::PhotoRecord& photo) {
    return add(tandril, photo, Look{});
  }
  // What the owner of a copy hears: each step of a drag, by how far it moved,
  // and the close icon's release, just before the copy goes.
  struct Hooks {
    std::function<void(platform::Point by)> moved;
    std::function<void()> closing;
  };
  // Floats a copy already built: its group, not yet on the stage, and the close
  // icon inside it.
  void add(tandril::Tandril& tandril, platform::GroupRef group, platform::DisplayRef close, Hooks hooks = {});
  [[nodiscard]] std::size_t size() const { return copies_.size(); }
  // Takes every copy off the screen.
  void clear();
  // The copies' groups, the one made last at the end.
  [[nodiscard]] std::vector<platform::Group*> groups() const;

 private:
  struct Copy {
    platform::GroupRef group;
    platform::DisplayRef close;
    platform::Point grip;  // the dragging touch's offset from the origin
    Hooks hooks;
    platform::Subscription drag, closing;
  };
  void remove(Copy* copy);

  std::vector<std::unique_ptr<Copy>> copies_, retired_;
  platform::Subscription frame_;
};

}  // namespace brimvale
