/*
 * Lays out a string with Pango and paints it with cairo. The constructor and the setters run
 * layout(), which loads text and style into one reused PangoLayout and stores the resulting size;
 * localBounds() and draw() rely on what it left. A change to the text or size must therefore pass
 * through layout() before changed() is called.
 */
#include "platform/display/Text.h"

#include <pango/pangocairo.h>

#include "platform/display/detail/Painter.h"
#include "platform/display/detail/TextEngine.h"

namespace platform {

// Owns one reference to the Pango object and gives it up on destruction.
struct Text::Layout {
  PangoLayout* layout = nullptr;
  ~Layout() {
    if (layout) g_object_unref(layout);
  }
};

Text::Text(std::shared_ptr<TextEngine> engine, std::string text, TextStyle style)
    : engine_(std::move(engine)),
      text_(std::move(text)),
      style_(std::move(style)),
      layout_(std::make_unique<Layout>()) {
  layout();
}

// Defaulted here because the unique_ptr needs the complete Layout type to delete it.
Text::~Text() = default;

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout();
  changed();
}

void Text::setSize(double size) {
  if (size == style_.size) return;
  style_.size = size;
  layout();
  changed();
}

void Text::layout() {
  if (!layout_->layout) layout_->layout = pango_layout_new(engine_->context());
  PangoLayout* l = layout_->layout;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, style_.face.family.c_str());
  pango_font_description_set_weight(desc, style_.face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, style_.face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units, not points, so the font resolution does not alter it.
  // Sizes under 1 are laid out as 1, while style_ keeps the given value.
  pango_font_description_set_absolute_size(desc, std::max(1.0, style_.size) * PANGO_SCALE);
  pango_layout_set_font_description(l, desc);
  // The layout has taken its own copy, so the description can go at once.
  pango_font_description_free(desc);
  pango_layout_set_text(l, text_.c_str(), static_cast<int>(text_.size()));
  pango_layout_set_alignment(l, style_.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                : style_.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT);
  // With a width, lines break between words, or inside a word too long for the line. The -1 is
  // needed because the layout is reused: it turns wrapping off.
  if (style_.width > 0) {
    pango_layout_set_width(l, static_cast<int>(style_.width * PANGO_SCALE));
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
  } else {
    pango_layout_set_width(l, -1);
  }
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  // A width or height set in the style wins over the measured one. Logical extents span the whole
  // line rather than the inked glyphs, so the height does not depend on which letters of a font
  // appear.
  w_ = style_.width > 0 ? style_.width : static_cast<double>(logical.width) / PANGO_SCALE;
  h_ = style_.height > 0 ? style_.height : static_cast<double>(logical.height) / PANGO_SCALE;
}

Box Text::localBounds() const {
  return {-anchorX * w_, -anchorY * h_, (1 - anchorX) * w_, (1 - anchorY) * h_};
}

void Text::draw(Painter& p, double alpha) const {
  if (text_.empty()) return;
  const Box b = localBounds();
  cairo_save(p.cr);
  // Only a fixed height can be less than the text needs; whatever runs past the box is then cut
  // off.
  if (style_.height > 0) {
    cairo_rectangle(p.cr, b.left, b.top, b.width(), b.height());
    cairo_clip(p.cr);
  }
  cairo_move_to(p.cr, b.left, b.top);
  p.setSource(color_, alpha);
  pango_cairo_show_layout(p.cr, layout_->layout);
  cairo_restore(p.cr);
}

}  // namespace platform
