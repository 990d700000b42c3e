#include "platform/display/Renderer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/display/Group.h"
#include "platform/display/ImageStore.h"
#include "platform/display/detail/CairoBitmap.h"
#include "platform/display/detail/Painter.h"

namespace platform {

Renderer::Renderer(Stage& stage, ImageStore& images, Screen screen, bool antialias)
    : stage_(stage), images_(images), screen_(screen), antialias_(antialias) {
  setOutputSize(screen.pixelWidth, screen.pixelHeight);
}

void Renderer::setOutputSize(int windowWidth, int windowHeight) {
  const Box b = screen_.box();
  const double s = std::clamp(std::min(windowWidth / b.width(), windowHeight / b.height()), 0.25, 3.0);
  const int w = static_cast<int>(std::lround(b.width() * s)),
            h = static_cast<int>(std::lround(b.height() * s));
  if (output_ && output_->width() == w && output_->height() == h) return;
  scale_ = s;
  output_ = Bitmap::create(w, h);
  fullRepaint_ = true;
}

namespace {
std::uint64_t mix(std::uint64_t h, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 0x100000001b3ULL;
}

std::uint64_t signatureOf(const Affine& m, double alpha, bool visible, std::uint64_t version) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, alpha}) h = mix(h, v);
  h = mix(h, visible ? 1.0 : 0.0);
  h = mix(h, static_cast<double>(version));
  return h | 1;  // never 0, which means "not drawn yet"
}

// What a leaf covers once drawn, its blur's spread included, through the transform.
Box drawnBox(const DisplayObject& o, const Affine& m) {
  Box local = o.localBounds();
  if (o.blur && !local.empty()) {
    local = {local.left - o.blur->reachX(), local.top - o.blur->reachY(), local.right + o.blur->reachX(),
             local.bottom + o.blur->reachY()};
  }
  return m.apply(local);
}

std::uint64_t blurSignature(const DisplayObject& o) {
  if (!o.blur) return 0;
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (double v : {o.blur->sizeX, o.blur->sizeY, o.blur->sigmaX, o.blur->sigmaY}) h = mix(h, v);
  return h;
}

// One pass of a separable blur over premultiplied pixels, along rows or columns.
void blurPass(std::uint32_t* pixels, int width, int height, int stride, bool alongRows, double reach,
              double sigma) {
  const int r = static_cast<int>(std::floor(reach));
  if (r < 1) return;
  std::vector<double> weights(static_cast<std::size_t>(2 * r + 1));
  double total = 0;
  for (std::size_t t = 0; t < weights.size(); ++t) {
    const double k = static_cast<double>(t) - r;
    weights[t] = sigma > 0 ? std::exp(-(k * k) / (2 * sigma * sigma)) : 1.0;
    total += weights[t];
  }
  for (auto& w : weights) w /= total;
  const int lines = alongRows ? height : width, length = alongRows ? width : height;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    const auto at = [&](int i) -> std::uint32_t& {
      return alongRows ? pixels[l * stride + i] : pixels[i * stride + l];
    };
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
    for (int i = 0; i < length; ++i) {
      double sum[4] = {0, 0, 0, 0};
      for (std::size_t t = 0; t < weights.size(); ++t) {
        const int j = i + static_cast<int>(t) - r;
        if (j < 0 || j >= length) continue;  // transparent beyond the edge
        const std::uint32_t px = line[static_cast<std::size_t>(j)];
        for (int c = 0; c < 4; ++c) sum[c] += weights[t] * ((px >> (8 * c)) & 0xff);
      }
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) out |= static_cast<std::uint32_t>(std::lround(sum[c])) << (8 * c);
      at(i) = out;
    }
  }
}

// Draws the leaf apart, blurs it and lays it on; only what can reach `area` is drawn.
void paintBlurred(const DisplayObject& o, const Affine& m, double alpha, Painter& p, const Box& area) {
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  const double reachX = o.blur->reachX() * sx, reachY = o.blur->reachY() * sy;
  const Box wanted = drawnBox(o, m).intersected(
      {area.left - reachX, area.top - reachY, area.right + reachX, area.bottom + reachY});
  if (wanted.empty()) return;
  const int left = static_cast<int>(std::floor(wanted.left)), top = static_cast<int>(std::floor(wanted.top));
  const int w = static_cast<int>(std::ceil(wanted.right)) - left,
            h = static_cast<int>(std::ceil(wanted.bottom)) - top;
  cairo_surface_t* layer = newImageSurface(CAIRO_FORMAT_ARGB32, w, h, true);
  if (!layer) return;
  if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(layer);
    return;
  }
  cairo_t* cr = cairo_create(layer);
  Painter inner(cr, p.images, p.pixelsPerUnit, p.antialias);
  inner.setTransform(Affine{1, 0, 0, 1, -double(left), -double(top)} * m);
  o.draw(inner, alpha);
  cairo_destroy(cr);
  cairo_surface_flush(layer);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(layer));
  const int stride = cairo_image_surface_get_stride(layer) / 4;
  blurPass(pixels, w, h, stride, true, reachX, o.blur->sigmaX * sx);
  blurPass(pixels, w, h, stride, false, reachY, o.blur->sigmaY * sy);
  cairo_surface_mark_dirty(layer);
  p.setTransform(Affine{});
  cairo_set_source_surface(p.cr, layer, left, top);
  cairo_paint(p.cr);
  cairo_surface_destroy(layer);
}

std::uint64_t maskSignature(const Group& g) {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(g.mask().get());
  for (double v : {g.maskX, g.maskY, g.maskRotation, g.maskScaleX, g.maskScaleY}) h = mix(h, v);
  return h;
}
}  // namespace

// Walks the tree, comparing each leaf with how it was last drawn; returns the area
// in content units that needs painting.
Box Renderer::markChanges(DisplayObject& o, const Affine& parent, double alpha, bool visible, bool force) {
  const Affine m = parent * o.localTransform();
  const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  const bool shown = visible && o.isVisible && a > 0;
  auto& drawn = o.drawnState;
  Box damage;
  if (o.isGroup()) {
    auto& g = static_cast<Group&>(o);
    // A group's own signature covers its order among siblings and its mask: when
    // either changes, everything in it is repainted.
    // The order is compared as it stands, not by whether something was raised: the
    // framework raises the HUD and then the brightness above it on every frame, and
    // an order that came back to where it was costs nothing.
    std::uint64_t order = 0xcbf29ce484222325ULL;
    for (const auto& c : g.children())
      order = (order ^ reinterpret_cast<std::uintptr_t>(c.get())) * 0x100000001b3ULL;
    const std::uint64_t sig =
        signatureOf({}, 0, shown, o.contentVersion()) ^ (g.mask() ? maskSignature(g) : 0) ^ order;
    const bool regroup = force || drawn.signature == 0 || (sig | 1) != drawn.signature;
    drawn.signature = sig | 1;
    // A group hidden as it was last frame holds nothing drawn: its children were
    // marked so when it was hidden, and what was put in it since was never drawn.
    if (!shown && !regroup) return {};
    for (const auto& c : g.children()) damage = damage.united(markChanges(*c, m, a, shown, regroup));
    return damage;
  }
  const std::uint64_t sig = signatureOf(m, a, shown, o.contentVersion()) ^ blurSignature(o);
  if (!force && drawn.drawn == shown && sig == drawn.signature) return {};
  const Box now = shown ? drawnBox(o, m) : Box{};
  damage = drawn.drawn ? drawn.bounds.united(now) : now;
  drawn = {now, sig, shown};
  return damage;
}

// `area` is in output pixels: leaves wholly outside it are skipped.
void Renderer::paint(DisplayObject& o, const Affine& parent, double alpha, Painter& p, const Box& area) {
  const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  if (!o.isVisible || a <= 0) return;
  const Affine m = parent * o.localTransform();
  if (!o.isGroup()) {
    if (!drawnBox(o, m).intersects(area)) return;
    if (o.blur) {
      paintBlurred(o, m, a, p, area);
      return;
    }
    p.setTransform(m);
    o.draw(p, a);
    return;
  }
  auto& g = static_cast<Group&>(o);
  const auto& clip = g.clip();
  const bool masked = g.mask() && g.mask()->luminance;
  if (!clip && !masked) {
    for (const auto& c : g.children()) paint(*c, m, a, p, area);
    return;
  }
  cairo_save(p.cr);
  if (clip) {
    p.setTransform(m);
    cairo_rectangle(p.cr, clip->left, clip->top, clip->width(), clip->height());
    cairo_clip(p.cr);
  }
  if (!masked) {
    for (const auto& c : g.children()) paint(*c, m, a, p, area);
    cairo_restore(p.cr);
    return;
  }
  // Children are drawn apart, on a layer the size of what the clip lets through
  // and clipped as the output is, then shown through the mask's light parts. The
  // layer is a block of picture pages, which the next frame's layer reuses, where a
  // group that Cairo opened would take fresh pages every frame.
  p.setTransform(Affine{});
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(p.cr, &x1, &y1, &x2, &y2);
  const int lx = static_cast<int>(std::floor(x1)), ly = static_cast<int>(std::floor(y1));
  const int lw = static_cast<int>(std::ceil(x2)) - lx, lh = static_cast<int>(std::ceil(y2)) - ly;
  cairo_surface_t* layer = lw > 0 && lh > 0 ? newImageSurface(CAIRO_FORMAT_ARGB32, lw, lh, true) : nullptr;
  if (!layer) {
    cairo_restore(p.cr);
    return;
  }
  cairo_surface_set_device_offset(layer, -lx, -ly);
  cairo_t* layerCr = cairo_create(layer);
  Painter inner(layerCr, p.images, p.pixelsPerUnit, p.antialias);
  if (clip) {
    inner.setTransform(m);
    cairo_rectangle(layerCr, clip->left, clip->top, clip->width(), clip->height());
    cairo_clip(layerCr);
  }
  for (const auto& c : g.children()) paint(*c, m, a, inner, area);
  cairo_destroy(layerCr);
  const Mask& mask = *g.mask();
  const Bitmap& lum = *mask.luminance;
  const Affine place =
      m * Affine::place(g.maskX, g.maskY, g.maskRotation, g.maskScaleX, g.maskScaleY) *
      Affine{mask.width / lum.width(), 0, 0, mask.height / lum.height(), -mask.width / 2, -mask.height / 2};
  // The layer is set under the transform it was drawn under; the mask is placed
  // by its own.
  p.setTransform(Affine{});
  cairo_set_source_surface(p.cr, layer, 0, 0);
  p.setTransform(place);
  cairo_mask_surface(p.cr, lum.impl().surface, 0, 0);
  cairo_restore(p.cr);
  cairo_surface_destroy(layer);
}

void Renderer::picturesToDecode(const DisplayObject& o, const Affine& parent, double alpha, const Box& area,
                                std::vector<ImageRequest>& out) {
  const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  if (!o.isVisible || a <= 0) return;
  const Affine m = parent * o.localTransform();
  if (!o.isGroup()) {
    // A blurred leaf is drawn a little beyond the area, as far as its blur reaches.
    if (o.blur || drawnBox(o, m).intersects(area)) o.picturesToDecode(m, out);
    return;
  }
  for (const auto& c : static_cast<const Group&>(o).children()) picturesToDecode(*c, m, a, area, out);
}

void Renderer::paintAll(DisplayObject& top, const Affine& toPixels, double alpha, Painter& p,
                        const Box& area) const {
  std::vector<ImageRequest> wanted;
  picturesToDecode(top, toPixels, alpha, area, wanted);
  images_.prepare(wanted);
  paint(top, toPixels, alpha, p, area);
}

std::optional<PixelRect> Renderer::frame() {
  const Box screenBox = screen_.box();
  Box damage = markChanges(stage_.top(), {}, 1, true, fullRepaint_).united(stage_.takeRemovedDamage());
  if (fullRepaint_) damage = screenBox;
  fullRepaint_ = false;
  damage = damage.intersected(screenBox);
  if (damage.empty()) return std::nullopt;

  // Content units to output pixels, and the damage rounded out to whole pixels.
  const Affine toPixels = Affine::scaling(scale_) * Affine{1, 0, 0, 1, -screenBox.left, -screenBox.top};
  const Box px = toPixels.apply(damage);
  PixelRect r{static_cast<int>(std::floor(px.left)), static_cast<int>(std::floor(px.top)), 0, 0};
  r.x = std::max(0, r.x - 1);
  r.y = std::max(0, r.y - 1);
  r.w = std::min(output_->width(), static_cast<int>(std::ceil(px.right)) + 1) - r.x;
  r.h = std::min(output_->height(), static_cast<int>(std::ceil(px.bottom)) + 1) - r.y;
  if (r.w <= 0 || r.h <= 0) return std::nullopt;

  cairo_t* cr = cairo_create(output_->impl().surface);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  Painter p(cr, images_, scale_, antialias_);
  paintAll(stage_.top(), toPixels, 1, p, Box{double(r.x), double(r.y), double(r.x + r.w), double(r.y + r.h)});
  cairo_destroy(cr);
  ++framesDrawn;
  pixelsDrawn += static_cast<std::uint64_t>(r.w) * r.h;
  return r;
}

std::shared_ptr<Bitmap> Renderer::capture(const DisplayObject& object) const {
  if (object.removed()) return nullptr;
  const Box bounds = object.contentBounds().intersected(screen_.box());
  if (bounds.empty()) return nullptr;
  const double s = screen_.deviceScale();
  auto out = Bitmap::create(static_cast<int>(std::lround(bounds.width() * s)),
                            static_cast<int>(std::lround(bounds.height() * s)));
  if (!out) return nullptr;
  cairo_t* cr = cairo_create(out->impl().surface);
  Painter p(cr, images_, s, antialias_);
  const Affine toPixels = Affine::scaling(s) * Affine{1, 0, 0, 1, -bounds.left, -bounds.top};
  // The parents' transforms and alpha apply; the object is drawn even if a parent is
  // hidden, as a capture shows the thing asked for.
  const Group* parent = object.parent();
  const Affine above = parent ? parent->worldTransform() : Affine{};
  paintAll(const_cast<DisplayObject&>(object), toPixels * above, parent ? parent->effectiveAlpha() : 1, p,
           Box{0, 0, double(out->width()), double(out->height())});
  cairo_destroy(cr);
  return out;
}

std::shared_ptr<Bitmap> Renderer::captureScreen() const {
  const Box b = screen_.box();
  const double s = screen_.deviceScale();
  auto out = Bitmap::create(static_cast<int>(std::lround(b.width() * s)),
                            static_cast<int>(std::lround(b.height() * s)));
  if (!out) return nullptr;
  cairo_t* cr = cairo_create(out->impl().surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  Painter p(cr, images_, s, antialias_);
  paintAll(stage_.top(), Affine::scaling(s) * Affine{1, 0, 0, 1, -b.left, -b.top}, 1, p,
           Box{0, 0, double(out->width()), double(out->height())});
  cairo_destroy(cr);
  return out;
}

}  // namespace platform
