// The question box of the front end and the photo album: a title, a caption and two
// answers over a shield that takes every touch, on the stage above the screen. Closing
// it, or dropping it, removes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace platform {
class Text;
class TextButton;
}  // namespace platform

namespace tandril {
class Tandril;
}

namespace brimvale {

struct PopupTexts {
  std::string title, caption, yes, no;  // localisation keys
  std::string later;                    // a third answer, hidden at first; none when empty
};

class FrontEndPopup {
 public:
  FrontEndPopup(tandril::Tandril& tandril, const PopupTexts& texts, std::function<void()> onYes,
                std::function<void()> onNo, std::function<void()> onLater = {});
  FrontEndPopup(const FrontEndPopup&) = delete;
  FrontEndPopup& operator=(const FrontEndPopup&) = delete;
  ~FrontEndPopup();

  void toFront();
  [[nodiscard]] platform::Group& group() const { return *group_; }

  // A second question in the same box: new title and caption (keys), the caption a
  // quarter smaller, yes and no moved left and the third answer shown.
  void askNext(const std::string& title, const std::string& caption);
  [[nodiscard]] const platform::Text& caption() const { return *caption_; }
  [[nodiscard]] platform::TextButton* button(int number) const;

 private:
  tandril::Tandril& tandril_;
  platform::GroupRef group_;
  platform::Subscription shield_;
  std::shared_ptr<platform::Text> title_, caption_;
  std::shared_ptr<platform::TextButton> yes_, no_, later_;
};

// Closes a box from inside one of its own buttons: hidden at once, dropped once the
// touch is over. Nothing when there is none.
void closePopup(tandril::Tandril& tandril, std::shared_ptr<FrontEndPopup>& popup);

}  // namespace brimvale
