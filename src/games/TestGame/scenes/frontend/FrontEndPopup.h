// The question box of the front end and the photo album: a title, a caption and two
// answers over a shield that takes every touch, on the stage above the screen. Closing
// it, or dropping it, removes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace tandril {
class Tandril;
}

namespace brimvale {

struct PopupTexts {
  std::string title, caption, yes, no;  // localisation keys
};

class FrontEndPopup {
 public:
  FrontEndPopup(tandril::Tandril& tandril, const PopupTexts& texts, std::function<void()> onYes,
                std::function<void()> onNo);
  FrontEndPopup(const FrontEndPopup&) = delete;
  FrontEndPopup& operator=(const FrontEndPopup&) = delete;
  ~FrontEndPopup();

  void toFront();
  [[nodiscard]] platform::Group& group() const { return *group_; }

 private:
  platform::GroupRef group_;
  platform::Subscription shield_;
};

}  // namespace brimvale
