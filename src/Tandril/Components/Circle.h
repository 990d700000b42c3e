// A filled circle; the top-left corner of its box stays at the component's x, y.
#pragma once

#include <optional>

#include "Tandril/Component.h"

namespace tandril {

class Circle final : public Component {
 public:
  Circle(Tandril& tandril, double radius, std::optional<platform::Color> fill);
  void setFillColour(double r, double g, double b, double a = 255) override;
};

}  // namespace tandril
