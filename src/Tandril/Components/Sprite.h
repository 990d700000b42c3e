// One frame of a named image sheet, at the sheet's frame size.
#pragma once

#include "Tandril/Component.h"

namespace tandril {

class Sprite final : public Component {
 public:
  Sprite(Tandril& tandril, const std::string& imageSheetName, int frameIndex = 1);
};

}  // namespace tandril
