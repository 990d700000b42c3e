// The reception radio close up: a needle dragged along the scale, a power knob, a
// volume knob turned a tenth a tap, and a band knob that is missing until the
// plastic dial is fitted. Switched on it plays its band's static and stations, each
// the louder the nearer the needle; left on near a station, that station goes on
// playing in the rooms that follow.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tandril/AudioManager.h"
#include "Tandril/Framework.h"
#include "Tandril/MusicManager.h"
#include "Tandril/ResourceManager.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/reception/RadioTuner.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;
using radio::Band;
using tandril::Channel;

// These flags carry the radio's state from one visit to the next. The constructor and load() read
// them back, and leave() writes tuning, band, volume and status. The tuning is a number from 0 to
// 1, the band "AM" or "FM", the status "ON" or "OFF".
constexpr auto frequencyFlag = "ep1_Reception_Radio_CurrentFrequency";
constexpr auto bandFlag = "ep1_Reception_Radio_CurrentWaveBand";
constexpr auto volumeFlag = "ep1_Reception_Radio_CurrentVolume";
constexpr auto statusFlag = "ep1_Reception_Radio_CurrentStatus";
constexpr auto knobFlag = "ep1_Reception_Radio_KnobInPlace";
// Holds the channel number of the station left playing, or an empty value when none is.
constexpr auto globalChannelFlag = "ep1_Reception_Radio_CurrentGlobalChannel";
// Holds a record whose "frequency" overrides the saved tuning once; load() clears it after use.
constexpr auto globalFlag = "ep1_Reception_Radio_Global";
constexpr auto previousFlag = "ep1_Radio_PreviousScreen";
constexpr auto clueFlag = "Ep1_RadioClueRevealed";
constexpr auto knobItem = "ep1_Reception_RadioKnob";
constexpr auto radioItem = "ep1_Reception_Radio";
constexpr auto staticFile = "sounds/ep1/radio/static.wav";

// The music under the radio, never above the player's own setting.
constexpr double musicUnderRadio = 0.05;

// While the screen is open its state lives in the members, and tuning, band, volume and status
// reach the flags only in leave(). The fitted knob, the clue and the kept channel are written at
// once. A change of tuning, volume or band has to be followed by updateRadioStation(), which turns
// these members into channel volumes.
class Radio final : public EpisodeScreen {
 public:
  Radio(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    const double shift = drawnOffset();
    // Both ends move by the same shift, so a tuning, being a fraction of the travel, means the
    // same place on the scale whatever the offset.
    minX_ = 80 + shift;
    maxX_ = 415 + shift;
    const tandril::Value band = callbacks().Game_GetFlag(bandFlag);
    // Anything but "FM", an unset flag included, gives AM.
    band_ = band.string() && *band.string() == "FM" ? Band::FM : Band::AM;
    const tandril::Value status = callbacks().Game_GetFlag(statusFlag);
    on_ = status.string() && *status.string() == "ON";
    // The station left playing ends whenever the radio opens again.
    const tandril::Value left = callbacks().Game_GetFlag(globalChannelFlag);
    // This has to come before startAllStreams(), which may open the same station again and would
    // let it sound twice. Clearing the flag keeps a channel number that is no longer the radio's
    // from being stopped later.
    if (left.isNumber()) {
      callbacks().Audio_StopChannel(left.asInt());
      setFlag(globalChannelFlag, tandril::Value());
    }
    // Tuning and knob still have their defaults here, 0 and step 5; load() reads the real ones and
    // sets the volumes again.
    if (on_) startAllStreams();
  }

  void load(const tandril::Value&) override {
    callbacks().Audio_FadeChannel(tandril::Channels::BackgroundMusic, Millis{1000},
                                  std::min(musicUnderRadio, playerMusicVolume()));
    callbacks().Inventory_Hide();
    const tandril::Value previous = callbacks().Game_GetFlag(previousFlag);
    std::string back = previous.string() ? *previous.string() : "";
    // An unusable way back is replaced by the desk, and the flag is corrected along with it.
    if (back.empty() || !isSceneKey(back)) {
      back = "Ep1_Reception_Desk";
      setFlag(previousFlag, back);
    }
    setBackTarget(back);
    showBandLamp();
    showPowerLamp();
    knob_ = radio::Knob::fromLevel(number(volumeFlag, 0.5));

    std::optional<double> tuning;
    const tandril::Value global = callbacks().Game_GetFlag(globalFlag);
    // The record's frequency goes before the saved one, but only while the radio has not been
    // picked up.
    if (!pickedUp(radioItem) && global.asRecord() && global.asRecord()->count("frequency")) {
      tuning = global.asRecord()->at("frequency").asNumber(0);
      setFlag(globalFlag, tandril::Value());
    } else if (callbacks().Game_GetFlag(frequencyFlag).isNumber()) {
      tuning = number(frequencyFlag);
    }
    if (tandril::SceneElement* needle = element("dialStick")) {
      if (tuning) {
        tuning_ = std::clamp(*tuning, 0.0, 1.0);
        // The inverse of calculateRadioFrequency(): with no shift, a tuning of 0.6 puts the needle
        // at 80 + 0.6 * 335 = 281.
        needle->x = minX_ + tuning_ * (maxX_ - minX_);
      } else {
        // With no tuning stored, the needle stays where the layout put it and the tuning is read
        // from there.
        calculateRadioFrequency(*needle);
      }
    }
    updateKnobRotations();
    updateRadioStation();
    if (flag(knobFlag)) {
      if (tandril::SceneElement* wave = element("waveKnob")) wave->alpha = 1;
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double x, double,
                           std::int64_t id, platform::DisplayObject*) override {
    // Any touch that ends on the clue's stretch counts, whatever it touched.
    if (phase == platform::TouchPhase::Ended && onCorrectFrequency_) setFlag(clueFlag);
    const bool ends = phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Cancelled;
    platform::Stage& stage = tandril().engine().stage();
    if (e.name == "dialStick") {
      if (phase == platform::TouchPhase::Began) {
        // Keeps the gap between finger and needle, so the needle doesn't jump to the finger.
        // Touched at 206 with the needle at 200, the gap is 6, and a move to 216 brings the needle
        // to 210.
        dragOffset_ = x - e.x;
        stage.setFocus(e.getVisual(), id);
        dragging_ = true;
      } else if (phase == platform::TouchPhase::Moved && dragging_) {
        e.x = std::clamp(x - dragOffset_, minX_, maxX_);
      } else if (ends) {
        stage.setFocus(nullptr, id);
        dragging_ = false;
      }
      calculateRadioFrequency(e);
      updateRadioStation();
    } else if (e.name == "volumeKnob") {
      if (phase == platform::TouchPhase::Began) {
        stage.setFocus(e.getVisual(), id);
      } else if (ends) {
        stage.setFocus(nullptr, id);
        // A release left of the knob's centre lowers the volume, one to the right raises it, and
        // one exactly on the centre does nothing. At either end of the range the knob reports no
        // change and nothing is redrawn.
        const bool changed = x < e.x ? knob_.lower() : x > e.x && knob_.raise();
        if (changed) {
          updateKnobRotations();
          updateRadioStation();
        }
      }
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "powerKnob") {
      togglePowerKnob();
    } else if (e.name == "waveKnob" && flag(knobFlag)) {
      toggleWaveKnob();
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& target, double,
                             double) override {
    if (!item || item->id != knobItem || target.name != "waveKnob") return tandril::ItemUse::NoEffect;
    // From here on a press on the band knob works, and load() shows the knob on later visits.
    setFlag(knobFlag);
    target.alpha = 1;
    callbacks().Inventory_RemoveItem(knobItem);
    play("radioAddDial");
    return tandril::ItemUse::Used;
  }

 private:
  // A station of the current band that got a channel. The pointer leads into the constant station
  // table, so it stays valid.
  struct Playing {
    const radio::Station* station;
    int channel;
  };

  void leave() override {
    // A second run would start the kept station on another channel and overwrite the flag, leaving
    // the first one with nothing to stop it.
    if (cleaned_) return;
    cleaned_ = true;
    const radio::Station* kept = nullptr;
    if (on_) {
      for (const radio::Station& s : radio::stations) {
        // The window is wider than the audible one: at 0.25 the AM station at 0.2 is silent, yet
        // it is kept, being exactly five hundredths away.
        if (s.band == band_ && radio::keepsPlaying(s, tuning_)) {
          kept = &s;
          break;
        }
      }
    }
    stopAllStreams(kept);
    if (services_ && services_->framework) {
      const double music = services_->framework->music().getBackgroundMusicVolume();
      callbacks().Audio_FadeChannel(tandril::Channels::BackgroundMusic, Millis{1000},
                                    std::min(music, playerMusicVolume()));
    }
    setFlag(frequencyFlag, tuning_);
    setFlag(bandFlag, std::string(radio::bandName(band_)));
    setFlag(volumeFlag, knob_.level());
    setFlag(statusFlag, on_ ? "ON" : "OFF");
  }

  [[nodiscard]] double playerMusicVolume() const { return number("Global_MusicVolume", 0.3); }
  [[nodiscard]] double playerEffectsVolume() const { return number("Global_SFXVolume", 0.8); }

  // 0 with the needle at the left end of its travel, 1 at the right.
  void calculateRadioFrequency(const tandril::SceneElement& needle) {
    // With no shift, a needle at 281 is 134 of 335 units from the right end, which gives 1 - 0.4 =
    // 0.6.
    tuning_ = 1 - std::abs(needle.x - maxX_) / (maxX_ - minX_);
  }

  // Each station as loud as the needle's nearness allows, the static at the knob;
  // all within the player's effects setting.
  void updateRadioStation() {
    if (!on_) return;
    const double effects = playerEffectsVolume();
    for (const Playing& p : playing_) {
      // At a tuning of 0.71 the AM station at 0.7 has 800 - 30 * 10 = 500 thousandths, just within
      // a knob at step 5; with effects at 0.8 it plays at 0.4. With the knob at step 3 it would be
      // held to 0.3 and play at 0.24.
      callbacks().Audio_SetVolume(p.channel, effects * radio::stationLevel(*p.station, tuning_, knob_));
    }
    if (staticChannel_) callbacks().Audio_SetVolume(*staticChannel_, effects * knob_.level());
    onCorrectFrequency_ = radio::onClue(band_, tuning_);
  }

  void startAllStreams() {
    // The power knob calls this after a delay, by which time the radio may be off again.
    if (!on_ || !services_ || !services_->framework) return;
    tandril::Framework& framework = *services_->framework;
    // The static lies in the game's own folder, and is loaded afresh at each start.
    const std::string folder = tandril().getCurrentGameDirectory().value_or("");
    const platform::Sound noise = framework.audio().loadSound(folder + "/" + staticFile);
    staticChannel_ = callbacks().Audio_PlaySFX(noise, {.loops = -1});
    for (const radio::Station& s : radio::stations) {
      if (s.band != band_) continue;
      const platform::Sound sound = framework.resources().getStreamAsSound(s.stream);
      const Channel channel = callbacks().Audio_PlaySFX(sound, {.loops = -1});
      // A station that gets no channel is left out, and the others play on.
      if (!channel) continue;
      // Silent until updateRadioStation() below gives it its level, so that a distant station
      // isn't heard at the start.
      callbacks().Audio_SetVolume(channel, 0);
      playing_.push_back({&s, *channel});
    }
    updateRadioStation();
  }

  // Stops the band's sounds; a station to keep starts again on a channel of its own,
  // at the effects volume, for the rooms that follow.
  void stopAllStreams(const radio::Station* keep) {
    // Emptied first, so that the flag stays empty when no station is kept or the kept one gets no
    // channel.
    setFlag(globalChannelFlag, tandril::Value());
    if (keep && services_ && services_->framework) {
      const platform::Sound sound = services_->framework->resources().getStreamAsSound(keep->stream);
      const Channel channel = callbacks().Audio_PlaySFX(sound, {.loops = -1});
      if (channel) setFlag(globalChannelFlag, *channel);
    }
    for (const Playing& p : playing_) callbacks().Audio_StopChannel(p.channel);
    playing_.clear();
    // The member is emptied as the channel is stopped, so no later volume change reaches a channel
    // that has ended.
    if (staticChannel_) callbacks().Audio_StopChannel(std::exchange(staticChannel_, std::nullopt));
  }

  void togglePowerKnob() {
    play("radioTurnDial");
    on_ = !on_;
    updateKnobRotations();
    showPowerLamp();
    if (on_) {
      // Only the start is delayed; switching off stops the sounds at once.
      after(Millis{50}, [this] { startAllStreams(); });
    } else {
      stopAllStreams(nullptr);
    }
  }

  void toggleWaveKnob() {
    play("radioTurnDial");
    band_ = band_ == Band::AM ? Band::FM : Band::AM;
    // The playing list holds a single band's stations, so the old ones must go before the new
    // band's are added. With the radio off the start does nothing, but the band still changes.
    stopAllStreams(nullptr);
    startAllStreams();
    showBandLamp();
    updateKnobRotations();
    updateRadioStation();
  }

  void showBandLamp() const {
    // Both lamps go dark first; the one to light is then found by adding the band's name to
    // "waveLight".
    for (const char* lamp : {"waveLightAM", "waveLightFM"}) {
      if (tandril::SceneElement* e = element(lamp)) e->hide();
    }
    if (tandril::SceneElement* e = element("waveLight" + std::string(radio::bandName(band_)))) e->show();
  }

  void showPowerLamp() const {
    tandril::SceneElement* lamp = element("powerLight");
    if (!lamp) return;
    if (on_) {
      lamp->showComponent("on");
      lamp->hideComponent("off");
    } else {
      lamp->showComponent("off");
      lamp->hideComponent("on");
    }
  }

  void updateKnobRotations() const {
    if (tandril::SceneElement* e = element("waveKnob")) e->setRotation(band_ == Band::AM ? -30 : 30);
    if (tandril::SceneElement* e = element("powerKnob")) e->setRotation(on_ ? -30 : 30);
    if (tandril::SceneElement* e = element("volumeKnob")) e->setRotation(knob_.rotation());
  }

  EpisodeServicesRef services_;
  double minX_ = 80;
  double maxX_ = 415;
  double tuning_ = 0;
  Band band_ = Band::AM;
  bool on_ = false;
  radio::Knob knob_;
  std::vector<Playing> playing_;
  std::optional<int> staticChannel_;
  // Set by updateRadioStation() and read when a touch ends.
  bool onCorrectFrequency_ = false;
  bool dragging_ = false;
  double dragOffset_ = 0;
  bool cleaned_ = false;
};

}  // namespace

void registerRadio(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  // The factory keeps its own copy of the services reference, since it runs long after this
  // function has returned.
  registry.add("scenes.episode1.reception.radio.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& s) { return std::make_unique<Radio>(s, services); });
}

}  // namespace brimvale
