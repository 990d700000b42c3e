/*
 * Shows a single frame of an image sheet by giving the platform sprite one sequence that starts at
 * the wanted frame and is one frame long; without the sheet it logs and has no display object.
 */
#include "Tandril/Components/Sprite.h"

#include "Tandril/Tandril.h"
#include "platform/files/Log.h"

namespace tandril {

Sprite::Sprite(Tandril& tandril, const std::string& imageSheetName, int frameIndex)
    : Component(tandril, ComponentType::Sprite) {
  ImageSheets* sheets = tandril.neighbours().sheets;
  const auto data = sheets ? sheets->getImageSheet(imageSheetName) : std::nullopt;
  if (!data || !data->sheet) {
    platform::log::warn("No image sheet {} for a sprite", imageSheetName);
    return;
  }
  platform::SpriteSequence one;
  one.start = frameIndex;
  one.count = 1;
  setVisual(tandril.engine().display().newSprite(data->sheet, {one}));
}

}  // namespace tandril
