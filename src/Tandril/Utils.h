// The framework's small utilities, shared by screens and the framework: text and
// JSON files, geometry between two points, rounding, numbers written as texts,
// shuffling, depth order of display objects, fitting a picture to a size, and
// splitting, trimming and URL coding of texts. Each is a function of its
// arguments and the files; the object holds only what it reaches them through.
//
// File helpers answer nothing or false when a file cannot be read or written; a
// file that is there but is not JSON is skipped with a log line that names it.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tandril/Value.h"
#include "Tandril/ext/PngHeader.h"
#include "Tandril/ext/TzTar.h"
#include "platform/display/Group.h"
#include "platform/files/Directories.h"
#include "platform/time/Clock.h"

namespace platform {
class Display;
}

namespace tandril {

using platform::Directory;
using platform::Point;

// What the depth sort needs of a scene element: a depth that may be unset, its
// display group, and the companions that must stay right above the group.
template <class T>
concept DepthSortable = requires(T& t) {
  { t.z } -> std::convertible_to<std::optional<double>>;
  { t.displayGroup() } -> std::convertible_to<platform::GroupRef>;
};

class Utils {
 public:
  // `random` is the application's general generator, which shuffles and draws.
  Utils(const platform::Directories& directories, platform::Display& display, platform::Random& random);

  // Files and JSON. Paths are relative to the directory.
  [[nodiscard]] std::optional<Value> readInTable(std::string_view path,
                                                 Directory directory = Directory::Documents) const;
  // Writes the table as JSON into the documents, replacing the file; logs where.
  bool saveOutTable(std::string_view path, const Value& table) const;
  [[nodiscard]] std::optional<Value> readInJson(std::string_view path,
                                                Directory directory = Directory::Resources) const;
  bool writeOutJson(const Value& table, std::string_view path,
                    Directory directory = Directory::Documents) const;
  bool saveOutText(std::string_view path, std::string_view text) const;
  // The file's first line, also logged.
  [[nodiscard]] std::optional<std::string> readInText(std::string_view path) const;
  bool writeFile(std::string_view path, std::string_view text,
                 Directory directory = Directory::Documents) const;
  [[nodiscard]] std::optional<std::string> readFile(std::string_view path,
                                                    Directory directory = Directory::Documents) const;
  // A regular file; a folder is not one.
  [[nodiscard]] bool fileExists(std::string_view path, Directory directory = Directory::Documents) const;
  // The picture's header facts; empty when it is not a readable PNG.
  [[nodiscard]] PngInfo readInPngData(std::string_view path,
                                      Directory directory = Directory::Resources) const;
  // Unpacks an archive with the older tar reader, which writes file entries only
  // and calls the completion after each.
  TarResult untarArchive(std::string_view archive, Directory destination, Directory source,
                         const std::function<void()>& completion = {}) const;

  // Geometry, in content units with y growing downwards.
  [[nodiscard]] static double getDistanceBetween(Point a, Point b);
  // The compass angle from one point to the other: 0 up, 90 right, 180 down, 270
  // left; not a number for two equal points.
  [[nodiscard]] static double getAngleBetween(Point from, Point to, bool radians = false);
  [[nodiscard]] static Point getMidpointOfLine(Point a, Point b);

  // Rounded through its fixed-point text, so a value lying exactly half-way goes
  // to the even neighbour: 2.5 gives 2, 0.125 to two decimals 0.12.
  [[nodiscard]] static double round(double number, int decimals = 0);
  [[nodiscard]] static bool isNan(double value) { return value != value; }  // NOLINT: the test is the point
  // A number stays; a text naming a display value gives it ("contentWidth",
  // "centreX"...); "random|<low>~<high>" draws a whole number from low to high; a
  // record has its x and y converted in place; anything else comes back unchanged.
  [[nodiscard]] Value getNumberFromString(const Value& value) const;
  // Replaces each of x and y that is a text by the display value of that name.
  Value safePosition(const Value& position) const;
  // The display value of a name, or nothing.
  [[nodiscard]] std::optional<double> displayValue(std::string_view name) const;

  // Lists and display objects.
  // In place: for n from the length down to 2, swaps the entry at n with one drawn
  // from 1 to n.
  template <class T>
  std::vector<T>& shuffleTable(std::vector<T>& list) const {
    for (std::size_t n = list.size(); n >= 2; --n) {
      const auto j = static_cast<std::size_t>(random_.range(1, static_cast<int>(n)));
      std::swap(list[n - 1], list[j - 1]);
    }
    return list;
  }
  // Whether any value of a list or record equals the value; keys are not looked at.
  [[nodiscard]] static bool tableContains(const Value& table, const Value& value);
  // Sorts by depth, ascending (an unset depth becomes 1), then puts each group on
  // top of its parent in that order, its companions right after it.
  template <DepthSortable T>
  void zSortObjects(std::vector<T*>& list) const {
    for (T* object : list) {
      if (!object->z) object->z = 1;
    }
    std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return *a->z < *b->z; });
    for (T* object : list) {
      raise(object->displayGroup());
      if constexpr (requires { object->companions(); }) {
        for (const platform::DisplayRef& companion : object->companions()) raise(companion);
      }
    }
  }
  // Stretches the object to exactly that size, the content area's when not given,
  // and centres it on the content area.
  platform::DisplayObject& scaleImageToFit(platform::DisplayObject& object, std::optional<double> width = {},
                                           std::optional<double> height = {}) const;

  // Texts.
  [[nodiscard]] static std::string trimString(std::string_view text);
  // Pieces between the separator's occurrences, the rest after the last one too;
  // with a maximum of 1 or more, no more than that many pieces. An empty
  // separator gives the single characters.
  [[nodiscard]] static std::vector<std::string> splitString(std::string_view text, std::string_view separator,
                                                            std::optional<int> maximum = std::nullopt);
  [[nodiscard]] static std::string getFilenameFromPath(std::string_view path);
  // The second run of characters other than "."; nothing for "photo", "." or
  // ".DS_Store".
  [[nodiscard]] static std::optional<std::string> getExtensionFromFilename(std::string_view name);
  // Form encoding: line breaks as CR LF, every byte but letters, digits and space
  // as %XX, then spaces as "+".
  [[nodiscard]] static std::string encodeUrl(std::string_view text);
  [[nodiscard]] static std::string decodeUrl(std::string_view text);

 private:
  void raise(const platform::DisplayRef& object) const;

  const platform::Directories& directories_;
  platform::Display& display_;
  platform::Random& random_;
};

}  // namespace tandril
