// A filled rectangle whose top-left corner stays at the component's x, y.
#pragma once

#include <optional>

#include "Tandril/Component.h"

namespace tandril {

class Rectangle final : public Component {
 public:
  Rectangle(Tandril& tandril, double width, double height, std::optional<platform::Color> fill);
  void setFillColour(double r, double g, double b, double a = 255) override;
};

}  // namespace tandril
