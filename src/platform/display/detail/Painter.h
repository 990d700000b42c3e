// What leaves draw with: a Cairo context whose matrix maps the leaf's own
// coordinates to output pixels, and the picture store. Inside the platform only.
#pragma once

#include <cairo.h>

#include "platform/display/Geometry.h"

namespace platform {

class ImageStore;

class Painter {
 public:
  Painter(cairo_t* cr, ImageStore& images, double pixelsPerUnit, bool antialias)
      : cr(cr), images(images), pixelsPerUnit(pixelsPerUnit), antialias(antialias) {}

  cairo_t* cr;
  ImageStore& images;
  // Output pixels per content unit before any object's own scale.
  double pixelsPerUnit;
  // Vector shapes are drawn with or without edge smoothing, as configured.
  bool antialias;

  void setTransform(const Affine& contentToPixels) {
    cairo_matrix_t m{contentToPixels.a, contentToPixels.b,  contentToPixels.c,
                     contentToPixels.d, contentToPixels.tx, contentToPixels.ty};
    cairo_set_matrix(cr, &m);
  }
  void setSource(Color c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }
  void shapeAntialias() {
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  }
};

}  // namespace platform
