// The two wall clocks' arithmetic: where a hand stands for an hour or a minute and
// back, and a stored time brought onto the dial. Clock 1 hangs in the reception,
// clock 2 in the waiting room; both keep their times in game flags.
#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace brimvale::clocks {

struct Time {
  double hour = 0;
  double minute = 0;
};

// A clock that has never been set shows its own time.
inline Time defaultTime(int index) { return index == 1 ? Time{10, 10} : Time{4, 30}; }

inline std::string hourFlag(int index) { return "ep1_Clock" + std::to_string(index) + "_Hour"; }
inline std::string minuteFlag(int index) { return "ep1_Clock" + std::to_string(index) + "_Minute"; }

// Rotations are degrees clockwise, 0 with the hand pointing down at six.
inline double hourRotation(double hour) { return 30 * hour - 180; }
inline double minuteRotation(double minute) { return 6 * minute - 180; }

// The hour at or counter-clockwise of the hand; 12 for the top mark.
inline double hourReading(double rotation) {
  double q = (rotation + 180) / 30;
  if (q >= 12) q -= 12;
  if (q == 0) q = 12;
  return std::floor(q);
}

// The minute the hand points at, in between marks too.
inline double minuteReading(double rotation) { return (rotation + 180) / 6; }

// A dragged hand stays within one turn about straight up, so that its readings
// run on with it whichever way and however often it goes round.
inline double wrapRotation(double rotation) {
  double r = std::fmod(rotation + 180, 360);
  if (r < 0) r += 360;
  return r - 180;
}

// A stored time on the dial: hours 1 to 12, minutes 0 to 59. Older saves hold
// minutes past 59 from hands that went round; they read as the mark they show.
inline Time safeTime(Time t) {
  double hour = std::fmod(std::abs(t.hour), 12);
  if (hour == 0) hour = 12;
  return {hour, std::fmod(std::abs(t.minute), 60)};
}

// Either value missing leaves no time at all.
inline std::optional<Time> safeTime(std::optional<double> hour, std::optional<double> minute) {
  if (!hour || !minute) return std::nullopt;
  return safeTime(Time{*hour, *minute});
}

}  // namespace brimvale::clocks
