// Named colours and palettes of them. A colour is red, green, blue and an
// optional alpha from 0 to 1, or a text "#3399FF"; a palette maps its entries to
// colour names of the registry.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisket {

class Core;

using ColourValues = std::array<double, 4>;

class Colour {
 public:
  static constexpr std::string_view name = "colour";

  // The random system is reached through the root object when a colour is drawn.
  explicit Colour(Core& core) : core_(core) {}

  // Three or four values; a text is read as hexadecimal pairs, and one that is not
  // is not added.
  void add(const std::string& colour, std::vector<double> values);
  void add(const std::string& colour, std::string_view hex);
  // The four values, alpha 1 when the colour has none; through a palette's entry
  // when one is named. Nothing for an unknown name.
  [[nodiscard]] std::optional<ColourValues> get(
      const std::string& colour, const std::optional<std::string>& palette = std::nullopt) const;
  // The registry, or a palette's entries; empty for an unknown palette.
  [[nodiscard]] const std::map<std::string, std::vector<double>, std::less<>>& getColours() const {
    return colours_;
  }
  [[nodiscard]] std::map<std::string, std::string, std::less<>> getColours(const std::string& palette) const;
  // One colour of the registry or of the palette, drawn from the core's sequence.
  std::optional<ColourValues> getRandom(const std::optional<std::string>& palette = std::nullopt);

  void createPalette(const std::string& palette) { palettes_[palette] = {}; }
  void addToPalette(const std::string& palette, const std::string& entry, std::string colour) {
    palettes_[palette][entry] = std::move(colour);
  }
  void destroy();

 private:
  Core& core_;
  std::map<std::string, std::vector<double>, std::less<>> colours_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> palettes_;
};

}  // namespace wisket
