/*
 * Plays sequences of a named image sheet. parseSequences turns layout data into platform
 * sequences, the constructor makes the sprite from them, and update copies the values set by scene
 * code onto it. The sprite is held twice, as sprite_ for its own calls and as visual_ for the
 * base; both stay null when the sheet is missing.
 */
#include "Tandril/Components/Animation.h"

#include "Tandril/Tandril.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {
platform::SpriteSequence parseSequence(const Record& r) {
  platform::SpriteSequence s;
  auto get = [&](const char* k) {
    const auto it = r.find(k);
    return it == r.end() ? Value{} : it->second;
  };
  s.name = get("name").asString("default");
  s.start = get("start").asInt(1);
  s.count = get("count").asInt(1);
  if (const ListRef frames = get("frames").asList()) {
    for (const Value& f : *frames) {
      // Entries that are not numbers are left out, and the other frames keep their order.
      if (f.number()) s.frames.push_back(f.asInt());
    }
  }
  s.time = platform::Millis{get("time").asNumber(0)};
  s.loopCount = get("loopCount").asInt(0);
  s.bounce = get("loopDirection").asString() == "bounce";
  return s;
}
}  // namespace

// Data that is neither a record nor a list gives an empty result, which the constructor replaces
// with one sequence over all frames of the sheet.
std::vector<platform::SpriteSequence> parseSequences(const Value& data) {
  std::vector<platform::SpriteSequence> out;
  if (const RecordRef one = data.asRecord()) out.push_back(parseSequence(*one));
  if (const ListRef many = data.asList()) {
    for (const Value& v : *many) {
      if (const RecordRef r = v.asRecord()) out.push_back(parseSequence(*r));
    }
  }
  return out;
}

Animation::Animation(Tandril& tandril, const std::string& imageSheet,
                     std::vector<platform::SpriteSequence> sequences)
    : Component(tandril, ComponentType::Animation) {
  ImageSheets* sheets = tandril.neighbours().sheets;
  const auto data = sheets ? sheets->getImageSheet(imageSheet) : std::nullopt;
  if (!data || !data->sheet) {
    platform::log::warn("No image sheet {} for an animation", imageSheet);
    return;
  }
  if (sequences.empty()) sequences.push_back({.count = data->sheet->numFrames});
  sprite_ = tandril.engine().display().newSprite(data->sheet, std::move(sequences));
  setVisual(sprite_);
}

// cleanUp resets visual_ but not sprite_, so the removed() test is needed as well as the null
// test. The optionals are not cleared here: a value once set is applied again at every update
// until scene code resets it.
void Animation::update() {
  if (!sprite_ || sprite_->removed()) return;
  if (timeScale) sprite_->timeScale = *timeScale;
  if (frame) sprite_->setFrame(*frame);
  if (loopCount) sprite_->loopCount = *loopCount;
}

void Animation::setSequence(const std::string& name) {
  if (sprite_) sprite_->setSequence(name);
}

void Animation::play() {
  if (sprite_) sprite_->play();
}

void Animation::pause() {
  if (sprite_) sprite_->pause();
}

}  // namespace tandril
