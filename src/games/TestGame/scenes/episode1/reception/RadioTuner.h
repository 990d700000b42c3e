// The reception radio's rules, with no sound or picture in them: where its stations
// lie, how loud each is at a tuning, the FM stretch that counts as the clue, which
// station goes on playing when the radio is left, and the volume knob's steps.
//
// Tunings run from 0 to 1 and are compared in whole thousandths and hundredths,
// rounded half up, so that every stated window holds exactly at its ends; the
// knob counts whole tenths.
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace brimvale::radio {

enum class Band { AM, FM };

inline constexpr std::string_view bandName(Band band) { return band == Band::AM ? "AM" : "FM"; }

struct Station {
  Band band;
  int frequency;  // thousandths of the scale
  int dropOff;    // level lost per thousandth away, in thousandths of full level
  int maxLevel;   // thousandths of full level
  std::string_view stream;
};

inline constexpr std::array<Station, 3> stations{{
    {Band::AM, 200, 30, 800, "radio-weather"},
    {Band::AM, 700, 30, 800, "radio-weather2"},
    {Band::FM, 930, 30, 800, "radio-noteStream"},
}};

// A value in whole steps of 1/perUnit, rounded half up. The small allowance takes
// up the error of binary fractions, so that 0.145 counts as 145 thousandths.
inline int steps(double value, int perUnit) {
  return static_cast<int>(std::floor(value * perUnit + 0.5 + 1e-9));
}

// The volume knob: 0 to 12 tenths, one tenth a turn.
struct Knob {
  static constexpr int maxStep = 12;
  int step = 5;

  static Knob fromLevel(double level) {
    int s = steps(level, 10);
    if (s < 0) s = 0;
    if (s > maxStep) s = maxStep;
    return Knob{s};
  }
  [[nodiscard]] double level() const { return step / 10.0; }
  // −120° at 0, −20° at 0.5, +120° at 1.2.
  [[nodiscard]] double rotation() const { return -120.0 + 20.0 * step; }
  bool raise() {
    if (step >= maxStep) return false;
    ++step;
    return true;
  }
  bool lower() {
    if (step <= 0) return false;
    --step;
    return true;
  }
};

// The station's level at a tuning with the knob as it is: full when tuned exactly,
// falling off to either side, never above the knob.
inline double stationLevel(const Station& station, double tuning, Knob knob) {
  const int distance = std::abs(station.frequency - steps(tuning, 1000));
  int level = station.maxLevel - station.dropOff * distance;
  if (level < 0) level = 0;
  if (level > knob.step * 100) level = knob.step * 100;
  return level / 1000.0;
}

// The FM stretch from 0.906 to 0.95 around the music box's station.
inline bool onClue(Band band, double tuning) {
  const int f = steps(tuning, 1000);
  return band == Band::FM && f >= 906 && f <= 950;
}

// Left with the radio on, a station within five hundredths of the tuning goes on
// playing: a wider window than the one it is heard in.
inline bool keepsPlaying(const Station& station, double tuning) {
  return std::abs(steps(station.frequency / 1000.0, 100) - steps(tuning, 100)) <= 5;
}

}  // namespace brimvale::radio
