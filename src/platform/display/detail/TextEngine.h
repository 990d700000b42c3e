// The shaping context that every text shares. Inside the platform only.
#pragma once

#include <pango/pangocairo.h>

namespace platform {

class TextEngine {
 public:
  TextEngine() {
    map_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(map_);
    // Metrics that do not depend on the output scale, so that a text measures the
    // same whether drawn at 1x or 3x.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;
  ~TextEngine() {
    g_object_unref(context_);
    g_object_unref(map_);
  }
  [[nodiscard]] PangoContext* context() const { return context_; }

 private:
  PangoFontMap* map_;
  PangoContext* context_;
};

}  // namespace platform
