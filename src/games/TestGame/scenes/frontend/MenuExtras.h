// The two extras of the main menu. The rate prompt counts the visits to the menu
// on phones and tablets and, when they run out, asks whether the player enjoys
// the game. The cross-promotion fetches the maker's advert list, shows the first
// advert this device has not seen over the menu once, and leads a tap on it to
// the advertised app. Both read files and answers that anyone may have written,
// so every value is checked before it is used.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Tandril/Value.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace platform {
class Picture;
}

namespace tandril {
class Tandril;
class Scene;
class SceneElement;
}  // namespace tandril

namespace brimvale {

class FrontEndPopup;

// The counter file: visits still to go, or "no" for never again.
struct RateCounter {
  static constexpr int first = 10;  // visits before the first prompt
  static constexpr int again = 20;  // visits before it comes again after "later"
  // The file's content: a whole number, "no", or anything else, which starts the
  // count afresh.
  [[nodiscard]] static std::optional<int> parse(const std::string& text, bool& never);
};

class RatePrompt {
 public:
  RatePrompt(tandril::Tandril& tandril, std::filesystem::path counter);
  RatePrompt(const RatePrompt&) = delete;
  RatePrompt& operator=(const RatePrompt&) = delete;
  ~RatePrompt();

  // One visit to the menu: counts down, or opens the question when the count is out.
  void visit();
  void toFront();
  [[nodiscard]] bool isOpen() const { return popup_ != nullptr; }

 private:
  enum class Stage { Request, Happy, Sad };
  void open();
  void answer(int button);
  void write(const std::string& text) const;
  void close();

  tandril::Tandril& tandril_;
  std::filesystem::path counter_;
  std::shared_ptr<FrontEndPopup> popup_;
  Stage stage_ = Stage::Request;
};

// One advert of the list that may be shown: its checked fields.
struct AdvertEntry {
  std::string id;
  std::string image;  // a plain file name
  tandril::Value appIDs;
  std::string link;  // an http or https address, or empty
  // The first entry of the list that has an id and a plain image name, is not in
  // `seen` and does not block this game. Nothing when there is none.
  [[nodiscard]] static std::optional<AdvertEntry> firstToShow(const tandril::Value& config,
                                                              const nlohmann::json& seen);
};

class CrossPromotion {
 public:
  // `scene` is the menu's; its `closeAdvert` element is the advert's close control.
  CrossPromotion(tandril::Tandril& tandril, tandril::Scene& scene, std::filesystem::path seenFile);
  CrossPromotion(const CrossPromotion&) = delete;
  CrossPromotion& operator=(const CrossPromotion&) = delete;
  // Answers that come later are ignored, and a picture that comes later is taken away.
  ~CrossPromotion();

  void start();
  void close();
  [[nodiscard]] bool isShown() const { return picture_ != nullptr; }

 private:
  void configArrived(const tandril::Value& config);
  void pictureArrived(const AdvertEntry& entry, std::shared_ptr<platform::Picture> picture);
  [[nodiscard]] nlohmann::json readSeen() const;
  [[nodiscard]] tandril::SceneElement* closeControl() const;
  void tapped(const AdvertEntry& entry);

  tandril::Tandril& tandril_;
  tandril::Scene& scene_;
  std::filesystem::path seenFile_;
  std::string host_;
  std::shared_ptr<platform::Picture> picture_;
  platform::TimerHandle timer_;
  platform::TweenHandle transition_;
  platform::Subscription tap_, block_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace brimvale
