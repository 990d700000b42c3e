// The core library's helpers for files, JSON, Base64, identifiers, texts, tables,
// dragging and colours. It is the first system the core builds, so every other
// system can lean on it from its own construction on.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/files/Folders.h"
#include "platform/time/Clock.h"

namespace wisket {

struct FrameTime {
  std::int64_t hours = 0, minutes = 0, seconds = 0;
  // The frames left over, 0 to one less than the frame rate.
  std::int64_t milliseconds = 0;
};

struct FrameTimeText {
  std::string hours, minutes, seconds, milliseconds;
};

class Utils {
 public:
  static constexpr std::string_view name = "utils";

  // `general` is the application's general-purpose generator, which shuffles.
  Utils(platform::Folders directories, platform::Random& general, int framesPerSecond = 30);

  using Base = platform::Directory;

  // Files. Each answers its failure and logs nothing.
  // The whole content; "" when the read yields nothing, nothing when the file can't be opened.
  [[nodiscard]] std::optional<std::string> readInFile(std::string_view path,
                                                      Base base = Base::Resources) const;
  // Written aside and renamed over the old file: false when any step failed, the old file then whole.
  bool writeOutFile(std::string_view text, std::string_view path, Base base = Base::Documents) const;
  bool deleteFile(std::string_view path, Base base = Base::Documents) const;
  // A folder is not a file.
  [[nodiscard]] bool fileExists(std::string_view path, Base base = Base::Documents) const;
  [[nodiscard]] std::optional<nlohmann::json> decodeFile(std::string_view path,
                                                         Base base = Base::Resources) const;
  bool encodeFile(const nlohmann::json& value, std::string_view path, Base base = Base::Documents) const;
  // Whether the file goes into the cloud backup. Nothing here is backed up, so every
  // file is out of it: leaving one out succeeds, taking one in fails.
  bool setFileSync(std::string_view path, Base base, bool included) const;
  bool setFileSync(std::string_view path, bool included) const {
    return setFileSync(path, Base::Documents, included);
  }
  [[nodiscard]] bool getFileSync(std::string_view path, Base base = Base::Documents) const;

  // Codings and identifiers.
  [[nodiscard]] static std::string b64Encode(std::string_view bytes);
  // Characters outside the alphabet are skipped.
  [[nodiscard]] static std::string b64Decode(std::string_view text);
  [[nodiscard]] static std::string jsonEncode(const nlohmann::json& value);
  [[nodiscard]] static std::optional<nlohmann::json> jsonDecode(std::string_view text);
  // Version 4, upper-case, 8-4-4-4-12.
  [[nodiscard]] static std::string generateUUID();

  // Texts and tables.
  // Entries of a map or list; nothing for anything else.
  [[nodiscard]] static std::optional<std::size_t> countArray(const nlohmann::json& table);
  // A "," before every three digits of the leading whole part: 1234567.5 gives 1,234,567.5.
  [[nodiscard]] static std::string seperateThousands(std::string_view text);
  [[nodiscard]] static std::string seperateThousands(double number);
  [[nodiscard]] FrameTime framesToTime(std::int64_t frames) const;
  // The same, each part at least two digits, zero-filled.
  [[nodiscard]] FrameTimeText framesToTimeText(std::int64_t frames) const;
  // Every character of `separators` separates; empty pieces are dropped.
  [[nodiscard]] static std::vector<std::string> splitString(std::string_view text,
                                                            std::string_view separators = ":");
  [[nodiscard]] static std::size_t countWords(std::string_view text);
  // These pick a piece of the split: the last or first between "/", the second or
  // first between "." (so a.b.png has the extension b).
  [[nodiscard]] static std::optional<std::string> getFilenameFromPath(std::string_view path);
  [[nodiscard]] static std::optional<std::string> removeFilenameFromPath(std::string_view path);
  [[nodiscard]] static std::optional<std::string> getExtensionFromFilename(std::string_view fileName);
  [[nodiscard]] static std::optional<std::string> getFileFromFilename(std::string_view fileName);
  [[nodiscard]] static bool tableContains(const nlohmann::json& table, const nlohmann::json& value);

  template <class List>
  static List& reverseTable(List& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n / 2; ++i) std::swap(list[i], list[n - 1 - i]);
    return list;
  }

  // In place, drawing from the general-purpose generator, not the core's sequence.
  template <class List>
  List& shuffleTable(List& list) const {
    for (auto i = static_cast<int>(list.size()); i >= 2; --i) {
      const int j = general_.range(1, i);
      std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j - 1)]);
    }
    return list;
  }

  // One log line per entry; nested maps and lists between "{" and "}", indented by
  // three spaces more. Anything but a map or list writes nothing.
  static void printTable(const nlohmann::json& table, std::string_view prefix = "### ");

  // Display helpers.
  // Moves the object with the touch that began on it, holding the touch's focus
  // until it ends. Answers true: the touch is handled.
  bool dragObject(platform::DisplayObject& object, const platform::TouchEvent& event);
  // "#FF8000" gives 1, 0.502, 0: the first six characters once every "#" is dropped,
  // read as three hexadecimal pairs; nothing when they are not.
  [[nodiscard]] static std::optional<platform::Color> hexToRGB(std::string_view text);
  // x and y scales that bring the object to the size given; proportions are not kept,
  // and a side not given keeps scale 1.
  [[nodiscard]] static std::pair<double, double> calculateScaleToFit(const platform::DisplayObject& object,
                                                                     std::optional<double> width,
                                                                     std::optional<double> height);

 private:
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view path, Base base) const {
    return directories_.resolve(path, base);
  }

  platform::Folders directories_;
  platform::Random& general_;
  std::int64_t framesPerSecond_;
  // Where each dragged object stood when its touch began, and the targets whose touch is held.
  std::map<std::weak_ptr<platform::DisplayObject>, platform::Point, std::owner_less<>> dragStarts_;
  std::set<std::weak_ptr<platform::DisplayObject>, std::owner_less<>> focused_;
};

}  // namespace wisket
