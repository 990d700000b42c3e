// A text: one line, or a box of a given width whose lines wrap. Laid out with the
// shared text engine; sized in content units.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Fonts.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  FontFace face;
  double size = 13;   // content units
  double width = 0;   // 0: one line as wide as it needs
  double height = 0;  // 0: as high as the text needs
  TextAlign align = TextAlign::Left;
};

class Text : public DisplayObject {
 public:
  Text(std::shared_ptr<TextEngine> engine, std::string text, TextStyle style);
  ~Text() override;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  void setColor(Color c) {
    if (c != color_) {
      color_ = c;
      changed();
    }
  }
  [[nodiscard]] Color color() const { return color_; }
  [[nodiscard]] const TextStyle& style() const { return style_; }
  void setSize(double size);

  [[nodiscard]] Box localBounds() const override;
  void draw(Painter& p, double alpha) const override;

 private:
  void layout();
  struct Layout;
  std::shared_ptr<TextEngine> engine_;
  std::string text_;
  TextStyle style_;
  Color color_{1, 1, 1, 1};
  std::unique_ptr<Layout> layout_;
  double w_ = 0, h_ = 0;
};

}  // namespace platform
