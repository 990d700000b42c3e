// An animated sprite of a named image sheet. Scene code drives it by setting
// timeScale, frame and loopCount; the next update applies them.
#pragma once

#include <optional>
#include <vector>

#include "Tandril/Component.h"
#include "platform/display/Sprite.h"

namespace tandril {

class Animation final : public Component {
 public:
  Animation(Tandril& tandril, const std::string& imageSheet, std::vector<platform::SpriteSequence> sequences);

  std::optional<double> timeScale;
  std::optional<int> frame;
  std::optional<int> loopCount;

  void update() override;
  void setSequence(const std::string& name);
  void play();
  void pause();
  [[nodiscard]] platform::Sprite* sprite() const { return sprite_.get(); }

 private:
  std::shared_ptr<platform::Sprite> sprite_;
};

// A layout's sequence data: one record or a list of them.
[[nodiscard]] std::vector<platform::SpriteSequence> parseSequences(const Value& data);

}  // namespace tandril
