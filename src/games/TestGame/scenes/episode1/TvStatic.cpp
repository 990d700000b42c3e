#include "games/TestGame/scenes/episode1/TvStatic.h"

#include "Tandril/AudioManager.h"
#include "Tandril/Tandril.h"
#include "platform/audio/Audio.h"

namespace brimvale {

namespace {
constexpr auto staticFile = "sounds/ep1/radio/static.wav";
constexpr platform::Millis fade{1000};
}  // namespace

void TvStatic::startIfNeeded(tandril::Callbacks& callbacks, tandril::Framework* framework) {
  if (!callbacks.Game_GetFlag(flags_.created).asBool() && framework) {
    tandril::AudioManager& audio = framework->audio();
    // The file lies under the game's own folder.
    const std::string file = framework->tandril().getCurrentGameDirectory().value_or("") + "/" + staticFile;
    const tandril::Channel played = audio.playStream(audio.loadStream(file), {.loops = -1, .fadeIn = fade});
    callbacks.Game_SetFlag(flags_.created, true);
    callbacks.Game_SetFlag(flags_.channel, played ? tandril::Value(*played) : tandril::Value());
  }
  const tandril::Value stored = callbacks.Game_GetFlag(flags_.channel);
  // A saved channel outside the mixer is no channel.
  const int n = stored.isNumber() ? stored.asInt() : 0;
  channel_ = n >= 1 && n <= platform::Audio::channelCount ? tandril::Channel(n) : std::nullopt;
}

void TvStatic::stop(tandril::Callbacks& callbacks) const {
  callbacks.Game_SetFlag(flags_.created, false);
  // "No channel" is never all channels.
  if (channel_) callbacks.Audio_FadeOutChannel(channel_, fade);
}

}  // namespace brimvale
