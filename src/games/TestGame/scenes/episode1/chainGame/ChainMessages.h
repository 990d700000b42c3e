// The walking games' message boxes: a talk box in the middle of the screen, with
// choices as text rows or as one picture cut into bands, and the banner along the
// bottom for an item found, with a way out of the game and a way on. The figure's
// controller says what showing one does to the figure and where the way out leads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Framework.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"
#include "platform/input/Signal.h"

namespace brimvale::chainGame {

// A picture of the game's folder and the size it is drawn at.
struct ImageRecord {
  std::string path;
  double width = 0;
  double height = 0;
};

class ChainMessages {
 public:
  struct Settings {
    // Under the game's folder, ending in '/': where the boxes' own pictures and the
    // callers' pictures lie.
    std::string folder;
    // The box's popping up and a choice made are heard.
    bool sounds = true;
    // The banner moves with the tall-screen offset.
    bool shifted = true;
    // With the way out alone, it is the whole banner rather than its left button.
    bool exitOnWholeBanner = true;
    // The arrow stands just left of a choice band rather than half its width left of its middle.
    bool arrowBesideBand = false;
    // A box or banner shows: the figure stops and waits.
    std::function<void()> hold;
    // The banner's way on: the figure may walk again.
    std::function<void()> carryOn;
    // The banner's way out, once the banner has gone; `mayLeave` keeps the banner
    // when it would be refused.
    std::function<void()> leave;
    std::function<bool()> mayLeave;
  };

  ChainMessages(tandril::Framework& framework, Settings settings);
  ~ChainMessages() { clear(); }
  ChainMessages(const ChainMessages&) = delete;
  ChainMessages& operator=(const ChainMessages&) = delete;

  // The callback hears the chosen row from 1, or nothing for a box without choices
  // that was touched; it removes the box itself.
  using Choice = std::function<void(std::optional<int>)>;
  // The text and choices as localisation keys; nothing without a text.
  void createTextMessageEx(const std::string& text, const std::vector<std::string>& choices, Choice callback);
  // The text and choices as pictures; the choices picture is cut into `count`
  // bands. With the picture but no count, it is shown and takes no touch.
  void createTextMessage(const std::optional<ImageRecord>& text, const std::optional<ImageRecord>& choices,
                         int count, Choice callback);
  void destroyTextMessage();
  [[nodiscard]] bool hasTextMessage() const { return textMessage_ != nullptr; }

  // The banner, its picture under the folder, with a title or without one.
  void createPickupMessageEx(const std::string& image, const std::string& title, bool exit, bool carryOn);
  void createPickupMessage(const std::string& image, bool exit, bool carryOn);
  void destroyPickupMessage();
  [[nodiscard]] bool hasPickupMessage() const { return pickupMessage_ != nullptr; }

  void clear();

 private:
  std::filesystem::path file(const std::string& name) const;
  platform::Picture& openBox();
  // A choice row or band: the arrow on its touch, the callback on its release.
  void addChoice(platform::DisplayObject& row, int index, const Choice& callback, double arrowX);
  // A box without choices answers a touch only after a moment, so that the touch
  // that walked the figure here does not close it unread.
  void answerLater(platform::DisplayObject& box, const Choice& callback);
  void banner(const std::string& image, const std::optional<std::string>& title, bool exit, bool carryOn);
  // A control of a box or banner: acts when a touch that began on it ends.
  void onRelease(std::vector<platform::Subscription>& into, platform::DisplayObject& control,
                 std::function<void()> action, std::function<void()> began = {});

  tandril::Framework& framework_;
  Settings settings_;
  platform::GroupRef textMessage_;
  platform::GroupRef pickupMessage_;
  std::shared_ptr<platform::Picture> arrow_;
  std::vector<platform::Subscription> boxControls_, bannerControls_;
  // Lets a timer of the screen tell whether the box it waits for is still there.
  std::shared_ptr<int> boxLife_;
};

}  // namespace brimvale::chainGame
