/*
 * Makes a rectangle, fills it when the layout gives a colour, and hands it to the base class,
 * whose visual_ later colour changes go through.
 */
#include "Tandril/Components/Rectangle.h"

#include "Tandril/Tandril.h"

namespace tandril {

Rectangle::Rectangle(Tandril& tandril, double width, double height, std::optional<platform::Color> fill)
    : Component(tandril, ComponentType::Rectangle) {
  auto rect = tandril.engine().display().newRect(width, height);
  if (fill) rect->setFillColor(*fill);
  setVisual(rect);
}

void Rectangle::setFillColour(double r, double g, double b, double a) {
  // The cast gives null once cleanUp has emptied visual_.
  if (auto* shape = dynamic_cast<platform::Shape*>(visual_.get()))
    shape->setFillColor(platform::Color::bytes(r, g, b, a));
}

}  // namespace tandril
