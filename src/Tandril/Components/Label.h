// A text centred at (left, top); its text is a localisation key. With a width it
// is a box whose lines wrap.
#pragma once

#include <optional>

#include "Tandril/Component.h"
#include "platform/display/Text.h"

namespace tandril {

class Label final : public Component {
 public:
  Label(Tandril& tandril, const std::string& text, double left, double top, const std::string& font,
        double size, std::optional<platform::Color> colour, double width, double height);
  [[nodiscard]] std::string getText() const;
  // Shows the text as given, not looked up.
  void setText(const std::string& text);

 private:
  std::shared_ptr<platform::Text> text_;
};

}  // namespace tandril
