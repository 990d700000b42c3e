/*
 * Makes a circle, fills it when the layout gives a colour, and hands it to the base class, whose
 * visual_ later colour changes go through.
 */
#include "Tandril/Components/Circle.h"

#include "Tandril/Tandril.h"

namespace tandril {

Circle::Circle(Tandril& tandril, double radius, std::optional<platform::Color> fill)
    : Component(tandril, ComponentType::Circle) {
  auto circle = tandril.engine().display().newCircle(radius);
  if (fill) circle->setFillColor(*fill);
  setVisual(circle);
}

void Circle::setFillColour(double r, double g, double b, double a) {
  // The cast gives null once cleanUp has emptied visual_.
  if (auto* shape = dynamic_cast<platform::Shape*>(visual_.get()))
    shape->setFillColor(platform::Color::bytes(r, g, b, a));
}

}  // namespace tandril
