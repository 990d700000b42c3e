// A television's hiss that carries across a family of screens: the first screen of
// the family to open starts it, the others find it playing, and only a screen
// marked to do so stops it as it is left. Two saved flags tell the family whether
// it plays and on which channel.
#pragma once

#include <optional>
#include <string>

#include "Tandril/Callbacks.h"
#include "Tandril/Framework.h"

namespace brimvale {

struct TvStaticFlags {
  std::string created;
  std::string channel;
};

class TvStatic {
 public:
  explicit TvStatic(TvStaticFlags flags) : flags_(std::move(flags)) {}

  // Starts the loop with a second's fade-in unless the family has it playing, then
  // takes its channel.
  void startIfNeeded(tandril::Callbacks& callbacks, tandril::Framework* framework);
  // Fades the family's loop out over a second; the channel flag keeps its value.
  void stop(tandril::Callbacks& callbacks) const;

 private:
  TvStaticFlags flags_;
  tandril::Channel channel_;
};

}  // namespace brimvale
