// The sound, music and language families, and the analytics and log hooks.
#include <nlohmann/json.hpp>

#include <utility>

#include "Tandril/Callbacks.h"
#include "Tandril/MusicManager.h"
#include "Tandril/Tandril.h"
#include "platform/files/Log.h"

namespace tandril {

// Plays an effect by name through the audio manager or, without one, through the neighbour. The
// neighbour's path hands back no channel and drops both options and onComplete, so an empty result
// does not prove that nothing was played, and a caller must not wait for the completion there.
Channel Callbacks::Audio_PlaySFX(std::string_view name, PlayOptions options, Completion onComplete) {
  if (services_.audio) return services_.audio->playSFX(name, std::move(options), std::move(onComplete));
  // A framework run without the audio manager hands effects to its sound neighbour.
  if (SoundEffects* s = tandril_.neighbours().sounds) s->playSFX(std::string(name));
  return std::nullopt;
}

// Unlike the overload by name this has no fallback, as the neighbour is called with a name and not
// with a loaded sound. Without the manager nothing plays and onComplete is never called.
Channel Callbacks::Audio_PlaySFX(const platform::Sound& sound, PlayOptions options, Completion onComplete) {
  if (!services_.audio) return std::nullopt;
  return services_.audio->playSFX(sound, std::move(options), std::move(onComplete));
}

void Callbacks::Audio_MarkChannelAsSFX(Channel channel) {
  if (services_.audio) services_.audio->markChannelAsSFX(channel);
}
Channel Callbacks::Audio_PlaySound(std::string_view name, PlayOptions options) {
  return services_.audio ? services_.audio->playSound(name, std::move(options)) : std::nullopt;
}
Channel Callbacks::Audio_PlaySound(const platform::Sound& sound, PlayOptions options) {
  return services_.audio ? services_.audio->playSound(sound, std::move(options)) : std::nullopt;
}
void Callbacks::Audio_StopChannel(Channel channel) {
  if (services_.audio) services_.audio->stopChannel(channel);
}
void Callbacks::Audio_FadeChannel(Channel channel, platform::Millis time, double volume) {
  if (services_.audio) services_.audio->fadeChannel(channel, time, volume);
}
void Callbacks::Audio_FadeOutChannel(Channel channel, platform::Millis time) {
  if (services_.audio) services_.audio->fadeOutChannel(channel, time);
}
void Callbacks::Audio_SetVolume(Channel channel, double volume) {
  if (services_.audio) services_.audio->setVolume(channel, volume);
}
// An empty answer means that there was no manager to ask, or that the manager itself gave none; it
// is not the same as a volume of 0.
std::optional<double> Callbacks::Audio_GetVolume(Channel channel) {
  return services_.audio ? services_.audio->getVolume(channel) : std::nullopt;
}

void Callbacks::Music_PlayBackgroundTracks(std::vector<std::string> tracks) {
  if (services_.music) services_.music->playBackgroundTracks(std::move(tracks));
}
void Callbacks::Music_StopBackgroundTracks(std::optional<platform::Millis> fade) {
  if (services_.music) services_.music->stopBackgroundTracks(fade);
}
// Without a music manager the completion is dropped uncalled, so no step of a scene may depend on
// it alone.
void Callbacks::Music_PlaySceneTrack(const std::string& name, PlayOptions options, Completion onComplete) {
  if (services_.music) services_.music->playSceneTrack(name, std::move(options), std::move(onComplete));
}
void Callbacks::Music_StopCurrentSceneTrack() {
  if (services_.music) services_.music->stopCurrentSceneTrack();
}
void Callbacks::Music_SetBackgroundMusicVolume(double volume) {
  if (services_.music) services_.music->setBackgroundMusicVolume(volume);
}

std::vector<std::string> Callbacks::Language_GetSupportedLanguageNames() {
  return services_.lexora ? services_.lexora->getSupportedLanguageNames() : std::vector<std::string>{};
}

std::map<std::string, Lexora::StringTable, std::less<>> Callbacks::Language_GetSupportedLanguages() {
  if (!services_.lexora) return {};
  return services_.lexora->getSupportedLanguages();
}

void Callbacks::Language_SetLanguage(const std::string& language) {
  // The flag is written only after the tables have accepted the language, so a refused name leaves
  // the old flag standing. Game_SetFlag does nothing without a current game; the language then
  // changes but is not recorded.
  if (services_.lexora && services_.lexora->setCurrentLanguage(language))
    Game_SetFlag("currentLanguage", language);
}

std::optional<std::string> Callbacks::Language_GetLanguage() {
  return services_.lexora ? services_.lexora->getCurrentLanguageName() : std::nullopt;
}

std::optional<std::string> Callbacks::Language_GetString(const std::string& key,
                                                         const std::optional<std::string>& language) {
  // Once the tables exist their answer is final: a key they lack does not go on to the neighbour.
  if (services_.lexora) return services_.lexora->getString(key, language);
  // A framework run without the tables asks its string neighbour, in the current language.
  Strings* s = tandril_.neighbours().strings;
  // The neighbour takes a key alone, so a request that names a language gets an empty answer
  // rather than a text in the wrong one.
  return s && !language ? s->getString(key) : std::nullopt;
}

void Callbacks::Analytics_Init(const std::string& /*key*/) {}
void Callbacks::Analytics_LogEvent(const Value& /*event*/) {}

void Callbacks::Debug_Print(std::initializer_list<Value> values) {
  std::string line;
  for (const Value& v : values) {
    // The tab depends on the line so far, not on the position: "hp", 5 and true give hp, 5 and
    // true with tabs between, while an empty text at the very start adds no tab after it.
    if (!line.empty()) line += '\t';
    // Texts as they are; anything else in its stored form.
    const std::string* text = v.string();
    line += text ? *text : v.toJson().dump();
  }
  // The line is passed as an argument, not as the pattern, so braces in a printed text are not
  // taken for placeholders.
  platform::log::info("{}", line);
}

}  // namespace tandril
