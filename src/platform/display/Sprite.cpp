/*
 * Steps through the frames of a sequence and cuts the current one out of its sheet. setSequence(),
 * setFrame() and advance() move the index within the sequence and call changed() to have the
 * sprite repainted; draw() turns that index into a cell of the sheet. The sheet's bitmap is
 * fetched on first draw and kept, after which picturesToDecode() asks for nothing.
 */
#include "platform/display/Sprite.h"

#include <cmath>

#include "platform/display/ImageStore.h"
#include "platform/display/detail/CairoBitmap.h"
#include "platform/display/detail/Painter.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  // Other methods index sequences_ without a check, so it must hold at least one entry.
  if (sequences_.empty()) sequences_.push_back({"default", 1, sheet_ ? std::max(1, sheet_->numFrames) : 1});
}

// Naming the current sequence again restarts it. playing_ is untouched, so a paused sprite stays
// paused.
void Sprite::setSequence(const std::string& name) {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name == name) {
      current_ = i;
      frame_ = 1;
      direction_ = 1;
      loopsDone_ = 0;
      carried_ = Millis{0};
      changed();
      return;
    }
  }
}

void Sprite::setFrame(int frame) {
  const int f = std::clamp(frame, 1, numFrames());
  if (f != frame_) {
    frame_ = f;
    changed();
  }
}

void Sprite::advance(Millis elapsed) {
  if (!playing_ || removed()) return;
  const SpriteSequence& seq = sequences_[current_];
  const int n = seq.length();
  if (n <= 1) return;
  // One frame per logic frame unless the sequence has a time of its own.
  const Millis perFrame = seq.time.count() > 0 ? seq.time / n : Millis{1000.0 / 30};
  // Unused time waits for the next call: at 100 ms a frame, two calls of 60 ms make 120, which
  // gives one step and leaves 20. A negative timeScale counts as 0.
  carried_ += elapsed * std::max(0.0, timeScale);
  const int loops = loopCount.value_or(seq.loopCount);
  while (carried_ >= perFrame && playing_) {
    carried_ -= perFrame;
    int next = frame_ + direction_;
    if (next > n || next < 1) {
      // Passing an end counts as one loop. With a count of 2 the second end stops playback and the
      // frame stays where it is.
      if (loops > 0 && ++loopsDone_ >= loops) {
        playing_ = false;
        break;
      }
      if (seq.bounce) {
        direction_ = -direction_;
        // Steps back from the old frame, so 4 of 4 is followed by 3 and the end frame is not shown
        // twice.
        next = frame_ + direction_;
      } else {
        next = 1;
      }
    }
    frame_ = std::clamp(next, 1, n);
    changed();
  }
}

Box Sprite::localBounds() const {
  const double w = sheet_ ? sheet_->frameWidth : 0, h = sheet_ ? sheet_->frameHeight : 0;
  return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

void Sprite::picturesToDecode(const Affine& /*contentToPixels*/, std::vector<ImageRequest>& out) const {
  // A sheet is drawn as stored, whatever the transform.
  if (sheet_ && sheet_->file && !drawn_) out.push_back({*sheet_->file, 0, 0});
}

void Sprite::draw(Painter& p, double alpha) const {
  if (!sheet_ || !sheet_->file) return;
  if (!drawn_) drawn_ = p.images.original(*sheet_->file);
  const BitmapRef& sheet = drawn_;
  if (!sheet) return;
  const double fw = sheet_->frameWidth * sheet_->factor, fh = sheet_->frameHeight * sheet_->factor;
  // The small addend keeps a quotient a hair under 5 from losing its fifth column.
  const int columns = std::max(1, static_cast<int>(std::floor(sheet->width() / fw + 1e-6)));
  // With 4 columns, sheet frame 7 has index 6: column 2 of row 1, both from 0.
  const int index = sequences_[current_].sheetFrame(frame_) - 1;
  const int row = index / columns;
  const double sx = (index % columns) * fw, sy = row * fh;
  const Box b = localBounds();
  cairo_save(p.cr);
  cairo_rectangle(p.cr, b.left, b.top, b.width(), b.height());
  cairo_clip(p.cr);
  cairo_translate(p.cr, b.left, b.top);
  // From here a unit is one sheet pixel, the measure sx and sy are in.
  cairo_scale(p.cr, 1 / sheet_->factor, 1 / sheet_->factor);
  cairo_set_source_surface(p.cr, sheet->impl().surface, -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(p.cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(p.cr, alpha);
  cairo_restore(p.cr);
}

}  // namespace platform
