/*
 * Builds the display objects of a scene, each made here and handed to place with the parent asked
 * for, and keeps the sprites moving. Picture files go through images_.resolve, which yields the
 * file to read and a factor between its pixels and display units. What cannot be found is reported
 * through noteMissing. Sprites are also listed weakly, so that advance can step them without
 * keeping them alive.
 */
#include "platform/display/Display.h"

#include "platform/Observations.h"
#include "platform/device/Memory.h"
#include "platform/files/Log.h"

namespace platform {

// The parameter is moved into config_, so the later initialisers read config_ and not config. It
// has to be declared before images_ and renderer_ in the class, as members are initialised in that
// order.
Display::Display(DisplayConfig config, const std::filesystem::path& fontFolder, Observations* observations)
    : config_(std::move(config)),
      observations_(observations),
      fonts_(fontFolder),
      // Six full screens at 960 by 640, those on screen counted too: a room, the
      // close-ups around it and the pictures of the scene before.
      images_(config_.variants, config_.screen.deviceScale(), 16u << 20),
      renderer_(stage_, images_, config_.screen, config_.antialias) {
  mapLargeBlocksApart();
}

GroupRef Display::newGroup(Group* parent) { return place(std::make_shared<Group>(), parent); }

std::shared_ptr<RectShape> Display::newRect(double width, double height, Group* parent) {
  return place(std::make_shared<RectShape>(width, height), parent);
}

std::shared_ptr<RectShape> Display::newRoundedRect(double width, double height, double radius,
                                                   Group* parent) {
  return place(std::make_shared<RectShape>(width, height, radius), parent);
}

std::shared_ptr<CircleShape> Display::newCircle(double radius, Group* parent) {
  return place(std::make_shared<CircleShape>(radius), parent);
}

std::shared_ptr<Snapshot> Display::newSnapshot(double width, double height, Group* parent) {
  return place(std::make_shared<Snapshot>(width, height), parent);
}

std::shared_ptr<LineShape> Display::newLine(std::vector<Point> points, Group* parent) {
  auto line = std::make_shared<LineShape>(std::move(points));
  line->anchorX = line->anchorY = 0;
  return place(line, parent);
}

std::shared_ptr<Picture> Display::newImage(const std::filesystem::path& file, double width, double height,
                                           Group* parent) {
  auto resolved = images_.resolve(file);
  // A missing file still gives a Picture, of the size asked for but without a file, so callers get
  // an object and not null.
  if (!resolved) noteMissing(file);
  return place(
      std::make_shared<Picture>(resolved ? std::optional(resolved->file) : std::nullopt, width, height),
      parent);
}

std::shared_ptr<Picture> Display::newImage(BitmapRef pixels, double width, double height, Group* parent) {
  return place(std::make_shared<Picture>(std::move(pixels), width, height), parent);
}

std::shared_ptr<Text> Display::newText(const std::string& text, const std::string& font, double size,
                                       double width, double height, TextAlign align, Group* parent) {
  TextStyle style{fonts_.face(font), size, width, height, align};
  return place(std::make_shared<Text>(fonts_.engine(), text, std::move(style)), parent);
}

std::shared_ptr<const ImageSheet> Display::newImageSheet(const std::filesystem::path& file, double frameWidth,
                                                         double frameHeight, int numFrames) {
  auto resolved = images_.resolve(file);
  if (!resolved) noteMissing(file);
  // Without a file the factor falls back to 1, and the sheet still carries its frame size and
  // count.
  return std::make_shared<ImageSheet>(resolved ? std::optional(resolved->file) : std::nullopt,
                                      resolved ? resolved->factor : 1, frameWidth, frameHeight, numFrames);
}

std::shared_ptr<Sprite> Display::newSprite(std::shared_ptr<const ImageSheet> sheet,
                                           std::vector<SpriteSequence> sequences, Group* parent) {
  auto sprite = std::make_shared<Sprite>(std::move(sheet), std::move(sequences));
  // Dropped here as well as in advance, so the list does not grow with dead entries while sprites
  // are made between two frames.
  std::erase_if(sprites_, [](const auto& w) { return w.expired(); });
  sprites_.push_back(sprite);
  return place(sprite, parent);
}

std::shared_ptr<const Mask> Display::newMask(const std::filesystem::path& file) {
  const auto resolved = images_.resolve(file);
  const auto source = resolved ? images_.original(resolved->file) : nullptr;
  // Reached both when no file resolves and when the resolved one gives no pixels; either is
  // reported as missing.
  if (!source) {
    noteMissing(file);
    return nullptr;
  }
  auto mask = std::make_shared<Mask>();
  mask->luminance = source->luminanceAlpha();
  // Pixels into display units: a source 512 wide with a factor of 2 makes a mask 256 wide.
  mask->width = source->width() / resolved->factor;
  mask->height = source->height() / resolved->factor;
  // Null as well when the alpha copy could not be allocated, which is not reported as missing.
  return mask->luminance ? mask : nullptr;
}

// Unlike the makers above, this reports nothing for an unknown file: the empty answer is all the
// caller gets.
std::optional<Size> Display::imageSize(const std::filesystem::path& file) {
  const auto resolved = images_.resolve(file);
  const auto pixels = resolved ? images_.pixelSize(resolved->file) : std::nullopt;
  if (!pixels) return std::nullopt;
  return Size{pixels->first / resolved->factor, pixels->second / resolved->factor};
}

void Display::noteMissing(const std::filesystem::path& file) {
  log::warn("Missing picture {}", file.string());
  // observations_ may be null; the log line is written either way.
  if (observations_) observations_->missing(file.string());
}

bool Display::save(const DisplayObject& object, const std::filesystem::path& file) const {
  // False when the capture gives no pixels or the write fails. The extension of the name picks PNG
  // or JPEG.
  const auto pixels = capture(object);
  return pixels && pixels->save(file);
}

void Display::advance(Millis elapsed) {
  std::erase_if(sprites_, [](const auto& w) { return w.expired(); });
  // Stepping a sprite may lead to newSprite, which changes sprites_ and would invalidate its
  // iterators, so the loop runs over a copy. A sprite added meanwhile first moves on the next
  // call.
  const auto live = sprites_;
  for (const auto& w : live) {
    // The lock holds the sprite through its own step; one released earlier in this loop is
    // skipped.
    if (auto s = w.lock()) s->advance(elapsed);
  }
}

}  // namespace platform
