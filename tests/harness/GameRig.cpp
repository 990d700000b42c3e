/*
 * Drives the application in-process, with the caller moving time forward. create builds the clock
 * and then the application on it. The input calls hand an event to the engine and then go through
 * wait, the one place here that advances the clock and steps the engine. Drawing is separate from
 * stepping: shot and pixel draw on request, and wait draws its frames when a frame-time callback
 * is set. The text and field lookups walk the display tree without drawing.
 */
#include "harness/GameRig.h"

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Text.h"
#include "platform/widgets/TextField.h"

namespace harness {

std::unique_ptr<GameRig> GameRig::create(const GameRigOptions& options, std::string& error) {
  auto rig = std::unique_ptr<GameRig>(new GameRig());
  // Made before the application, which is handed a reference to it. The member order matters too:
  // app_ is declared after clock_, so it is destroyed first.
  rig->clock_ = std::make_unique<platform::VirtualClock>();
  brimvale::Options o;
  o.saveDir = options.saveDir;
  o.dataDir = options.dataDir;
  o.device = options.device;
  o.size = options.size;
  rig->size_ = options.size;
  rig->app_ = brimvale::Application::create(o, {*rig->clock_, options.seed, platform::AudioBackend::Loopback},
                                            error, options.game ? options.game() : std::nullopt);
  if (!rig->app_) return nullptr;
  rig->frameTimes_ = options.frameTimes;
  if (rig->frameTimes_) {
    const auto& screen = rig->engine().display().screen();
    // Without a requested size the output takes the screen's own pixels. It is set here because
    // wait draws without setting it.
    const auto [w, h] = options.size.value_or(std::pair{screen.pixelWidth, screen.pixelHeight});
    rig->engine().display().renderer().setOutputSize(w, h);
  }
  return rig;
}

void GameRig::input() {
  if (frameTimes_) inputAt_ = std::chrono::steady_clock::now();
}

void GameRig::wait(platform::Millis time) {
  auto& e = engine();
  const platform::Millis end = clock_->now() + time;
  // The tiny margin keeps a rounding remainder from costing an extra step.
  while (clock_->now() + platform::Millis{1e-6} < end) {
    // The first frame after an input is timed from that input, so its handling counts; the reset
    // makes later frames start from their own beginning.
    const auto start = inputAt_.value_or(std::chrono::steady_clock::now());
    inputAt_.reset();
    // The last advance is cut to what remains: with 20 ms frames, a wait of 50 ms advances 20, 20
    // and 10.
    clock_->advance(std::min(e.frameLength(), end - clock_->now()));
    e.step();
    if (frameTimes_) {
      e.display().renderer().frame();
      frameTimes_(std::chrono::steady_clock::now() - start);
    }
  }
}

// Each mouse action is followed by a frame, as a real one would be.
void GameRig::down(platform::Point p, std::optional<std::int64_t> finger) {
  input();
  engine().pointer().press(p, finger);
  wait(engine().frameLength());
}

void GameRig::move(platform::Point p, std::optional<std::int64_t> finger) {
  input();
  engine().pointer().move(p, finger);
  wait(engine().frameLength());
}

void GameRig::up(platform::Point p, std::optional<std::int64_t> finger) {
  input();
  engine().pointer().release(p, finger);
  wait(engine().frameLength());
}

void GameRig::tap(platform::Point p) {
  down(p);
  up(p);
}

void GameRig::type(const std::string& text) {
  input();
  engine().stage().dispatchText({text});
  wait(engine().frameLength());
}

void GameRig::key(const std::string& name) {
  input();
  // Both phases go in before the wait, so no frame runs between press and release.
  engine().stage().dispatchKey({name, platform::KeyPhase::Down});
  engine().stage().dispatchKey({name, platform::KeyPhase::Up});
  wait(engine().frameLength());
}

std::shared_ptr<const platform::Bitmap> GameRig::shot() {
  auto& renderer = engine().display().renderer();
  const auto& screen = engine().display().screen();
  const auto [w, h] = size_.value_or(std::pair{screen.pixelWidth, screen.pixelHeight});
  renderer.setOutputSize(w, h);
  renderer.frame();
  // A picture of its own: the renderer draws the next frame over its output.
  const auto& out = renderer.outputRef();
  return out->scaled(out->width(), out->height());
}

platform::Color GameRig::pixel(platform::Point p) {
  const auto picture = shot();
  const auto& screen = engine().display().screen();
  // The shot may be drawn at another size than the device's.
  const double sx = screen.deviceScale() * picture->width() / screen.pixelWidth;
  const double sy = screen.deviceScale() * picture->height() / screen.pixelHeight;
  return picture->pixel(static_cast<int>((p.x - screen.originX()) * sx),
                        static_cast<int>((p.y - screen.originY()) * sy));
}

std::vector<std::string> GameRig::visibleTexts() {
  std::vector<std::string> out;
  struct Walk {
    static void visit(const platform::DisplayObject& o, bool shown, std::vector<std::string>& into) {
      // Visibility is handed down, so a hidden or fully transparent group drops its whole subtree.
      shown = shown && o.isVisible && o.alpha > 0;
      if (!shown) return;
      if (o.isGroup()) {
        for (const auto& c : static_cast<const platform::Group&>(o).children()) visit(*c, shown, into);
      } else if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && !t->text().empty()) {
        into.push_back(t->text());
      }
    }
  };
  Walk::visit(engine().stage().top(), true, out);
  return out;
}

}  // namespace harness

namespace harness {

std::optional<platform::Point> GameRig::visibleField() {
  // The kit keeps its fields in a group of their own on the system layer.
  std::function<std::optional<platform::Point>(const platform::Group&)> find =
      [&find](const platform::Group& group) -> std::optional<platform::Point> {
    for (const auto& o : group.children()) {
      if (const auto* field = dynamic_cast<const platform::TextField*>(o.get())) {
        // The walk does not track hidden groups itself and relies on this check. A hidden field is
        // passed over and the search goes on.
        if (field->effectivelyVisible()) return field->bounds().centre();
      } else if (const auto* inner = dynamic_cast<const platform::Group*>(o.get())) {
        if (auto found = find(*inner)) return found;
      }
    }
    return std::nullopt;
  };
  return find(engine().stage().systemLayer());
}

}  // namespace harness
