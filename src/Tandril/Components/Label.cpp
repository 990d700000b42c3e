/*
 * Makes a text object through Tandril::newText and keeps it both as text_, for reading and
 * changing its words, and as the base's visual_.
 */
#include "Tandril/Components/Label.h"

#include "Tandril/Tandril.h"

namespace tandril {

Label::Label(Tandril& tandril, const std::string& text, double left, double top, const std::string& font,
             double size, std::optional<platform::Color> colour, double width, double height)
    : Component(tandril, ComponentType::Label) {
  // A width above 0 centres the lines in their box; otherwise they align left.
  text_ = tandril.newText(text, font, size, width, height,
                          width > 0 ? platform::TextAlign::Center : platform::TextAlign::Left);
  text_->x = left;
  text_->y = top;
  if (colour) text_->setColor(*colour);
  setVisual(text_);
}

std::string Label::getText() const { return text_ ? text_->text() : std::string{}; }

void Label::setText(const std::string& text) {
  if (text_) text_->setText(text);
}

}  // namespace tandril
