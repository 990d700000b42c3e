/*
 * Keeps colours by name as lists of any length and widens them to four values when get or
 * getRandom hands one out. Palettes hold colour names, not values, so changing a colour in the
 * registry shows through each palette entry that points to it.
 */
#include "wisket/systems/Colour.h"

#include <iterator>

#include "wisket/Core.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Utils.h"

namespace wisket {

namespace {
// Starts from opaque black and writes over it, so {0.2, 0.4} gives {0.2, 0.4, 0, 1}; values past
// the fourth are dropped.
ColourValues fourOf(const std::vector<double>& values) {
  ColourValues out{0, 0, 0, 1};
  for (std::size_t i = 0; i < values.size() && i < out.size(); ++i) out[i] = values[i];
  return out;
}
}  // namespace

void Colour::add(const std::string& colour, std::vector<double> values) {
  colours_[colour] = std::move(values);
}

void Colour::add(const std::string& colour, std::string_view hex) {
  // A text that cannot be read leaves a colour already under that name as it was.
  if (const auto rgb = Utils::hexToRGB(hex)) colours_[colour] = {rgb->r, rgb->g, rgb->b};
}

std::optional<ColourValues> Colour::get(const std::string& colour,
                                        const std::optional<std::string>& palette) const {
  std::string_view wanted = colour;
  if (palette) {
    const auto it = palettes_.find(*palette);
    if (it == palettes_.end()) return std::nullopt;
    const auto entry = it->second.find(colour);
    if (entry == it->second.end()) return std::nullopt;
    wanted = entry->second;
  }
  const auto it = colours_.find(wanted);
  if (it == colours_.end()) return std::nullopt;
  return fourOf(it->second);
}

std::map<std::string, std::string, std::less<>> Colour::getColours(const std::string& palette) const {
  const auto it = palettes_.find(palette);
  return it == palettes_.end() ? std::map<std::string, std::string, std::less<>>{} : it->second;
}

std::optional<ColourValues> Colour::getRandom(const std::optional<std::string>& palette) {
  auto* random = core_.find<Random>();
  if (!random) return std::nullopt;
  if (!palette) {
    const auto drawn = random->fromList(colours_);
    if (!drawn) return std::nullopt;
    return fourOf(drawn->second);
  }
  const auto entries = getColours(*palette);
  const auto drawn = random->fromList(entries);
  if (!drawn) return std::nullopt;
  // The entry drawn is only a colour name, so one that is not in the registry gives nothing.
  return get(drawn->second);
}

void Colour::destroy() {
  colours_.clear();
  palettes_.clear();
}

}  // namespace wisket
