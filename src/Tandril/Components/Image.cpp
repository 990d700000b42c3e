/*
 * Resolves a picture's path, works out any side of its size that was not given, and hands the new
 * image to the base class.
 */
#include "Tandril/Components/Image.h"

#include "Tandril/Tandril.h"
#include "platform/files/Directories.h"

namespace tandril {

Image::Image(Tandril& tandril, const std::string& path, std::optional<std::filesystem::path> baseDirectory,
             std::optional<double> width, std::optional<double> height, bool pathIsWhole)
    : Component(tandril, ComponentType::Image) {
  std::string name = path;
  if (!pathIsWhole) {
    if (const auto dir = tandril.getCurrentGameDirectory()) name = *dir + "/" + path;
  }
  // With no base directory the name is looked up among the game's resources.
  const std::filesystem::path file =
      baseDirectory ? *baseDirectory / name
                    : tandril.services().directories.path(name, platform::Directory::Resources);
  auto& display = tandril.engine().display();
  if (!width || !height) {
    // Without a size, the picture's own; with one side only, the other keeps its shape.
    if (const auto size = display.imageSize(file); size && size->width > 0 && size->height > 0) {
      if (!width && !height) {
        width = size->width;
        height = size->height;
      } else if (width) {
        height = *width * size->height / size->width;
      } else {
        width = *height * size->width / size->height;
      }
    }
  }
  setVisual(display.newImage(file, width.value_or(0), height.value_or(0)));
}

// One argument scales both axes alike.
void Image::setScale(double x, std::optional<double> y) {
  if (!visual_) return;
  visual_->xScale = x;
  visual_->yScale = y.value_or(x);
}

}  // namespace tandril
