/*
 * Implements the helpers in layers. File calls turn a path and base folder into a real path
 * through resolve() and give up when that yields nothing; the JSON file calls sit on the plain
 * read and write. The path and file name pickers share piece(), which sits on splitString(), and
 * the time text sits on framesToTime(). Of the functions here only dragObject() keeps state
 * between calls: it must see a touch begin before it follows its moves.
 */
#include "wisket/systems/Utils.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/device/Uuid.h"
#include "platform/display/Stage.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Base64.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "wisket/StoredJson.h"

namespace wisket {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Rounds towards minus infinity, where plain division rounds towards zero: -1 by 30 gives -1, not
// 0. framesToTime() relies on this to keep its remainders from going negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// With `last` set, `index` is ignored. Since splitting drops empty pieces, ".hidden" has the
// single piece "hidden": asking for index 1 gives nothing, and so does a text made of separators
// alone.
std::optional<std::string> piece(std::string_view text, std::string_view separators, bool last,
                                 std::size_t index) {
  auto pieces = Utils::splitString(text, separators);
  if (pieces.empty()) return std::nullopt;
  if (last) return pieces.back();
  if (index >= pieces.size()) return std::nullopt;
  return pieces[index];
}

// Calls itself for nested values with a longer prefix, so depth shows as indentation. An empty
// nested map or list still prints its key and both braces.
void printEntries(const nlohmann::json& table, const std::string& prefix) {
  const auto entry = [&](const std::string& key, const nlohmann::json& value) {
    if (value.is_structured()) {
      platform::log::info("{}{}", prefix, key);
      platform::log::info("{}{{", prefix);
      printEntries(value, prefix + "   ");
      platform::log::info("{}}}", prefix);
    } else {
      platform::log::info("{}{}: {}", prefix, key, toPlainText(value));
    }
  };
  if (table.is_object()) {
    for (const auto& [key, value] : table.items()) entry(key, value);
  } else if (table.is_array()) {
    // List entries are numbered from 1 in the log, though the index here starts at 0.
    for (std::size_t i = 0; i < table.size(); ++i) entry(std::to_string(i + 1), table[i]);
  }
}
}  // namespace

Utils::Utils(platform::Folders directories, platform::Random& general, int framesPerSecond)
    : directories_(std::move(directories)), general_(general), framesPerSecond_(framesPerSecond) {}

std::optional<std::string> Utils::readInFile(std::string_view path, Base base) const {
  const auto file = resolve(path, base);
  if (!file) return std::nullopt;
  return platform::readFile(*file);
}

bool Utils::writeOutFile(std::string_view text, std::string_view path, Base base) const {
  const auto file = resolve(path, base);
  return file && platform::writeFileAtomically(*file, text);
}

// False also when there was nothing to delete. The error code overload makes a failed removal come
// back as false instead of an exception; the same holds for the check in fileExists().
bool Utils::deleteFile(std::string_view path, Base base) const {
  const auto file = resolve(path, base);
  std::error_code ec;
  return file && std::filesystem::remove(*file, ec);
}

bool Utils::fileExists(std::string_view path, Base base) const {
  const auto file = resolve(path, base);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<nlohmann::json> Utils::decodeFile(std::string_view path, Base base) const {
  const auto text = readInFile(path, base);
  if (!text) return std::nullopt;
  return parseJson(*text);
}

bool Utils::encodeFile(const nlohmann::json& value, std::string_view path, Base base) const {
  return writeOutFile(toStoredText(value), path, base);
}

bool Utils::setFileSync(std::string_view path, Base base, bool included) const {
  const auto file = resolve(path, base);
  if (!file) return false;
  return included ? platform::includeInBackup(*file) : platform::excludeFromBackup(*file);
}

// Every file is out of the backup here.
bool Utils::getFileSync(std::string_view /*path*/, Base /*base*/) const { return false; }

std::string Utils::b64Encode(std::string_view bytes) { return platform::base64::encode(bytes); }
std::string Utils::b64Decode(std::string_view text) { return platform::base64::decode(text); }
std::string Utils::jsonEncode(const nlohmann::json& value) { return toStoredText(value); }
std::optional<nlohmann::json> Utils::jsonDecode(std::string_view text) { return parseJson(text); }
std::string Utils::generateUUID() { return platform::randomUuid(); }

std::optional<std::size_t> Utils::countArray(const nlohmann::json& table) {
  if (!table.is_structured()) return std::nullopt;
  return table.size();
}

std::string Utils::seperateThousands(std::string_view text) {
  std::string s(text);
  // A leading minus is stepped over, so it neither ends the run of digits nor counts as one. Text
  // without digits at this point comes back unchanged.
  const std::size_t start = !s.empty() && s.front() == '-' ? 1 : 0;
  std::size_t end = start;
  while (end < s.size() && isDigit(s[end])) ++end;
  // Each pass leaves the last three digits of the leading run behind a comma and
  // shortens the run, as long as four or more digits remain in it.
  while (end - start >= 4) {
    // The insertion moves only what lies after `end`, so the shorter run before it stays valid:
    // 1234567 becomes 1234,567 and then 1,234,567.
    end -= 3;
    s.insert(end, 1, ',');
  }
  return s;
}

std::string Utils::seperateThousands(double number) { return seperateThousands(toPlainText(number)); }

FrameTime Utils::framesToTime(std::int64_t frames) const {
  // Each part is taken from what the larger ones leave, so the order matters. At 30 frames per
  // second 5000 frames give 0 h, 2 min, 46 s and 20 frames; -1 gives -1 h, 59 min, 59 s and 29
  // frames. The rate must not be 0, as it divides.
  const std::int64_t f = framesPerSecond_;
  FrameTime t;
  t.hours = floorDiv(frames, 3600 * f);
  t.minutes = floorDiv(frames - t.hours * 3600 * f, 60 * f);
  t.seconds = floorDiv(frames - t.hours * 3600 * f - t.minutes * 60 * f, f);
  t.milliseconds = frames - t.hours * 3600 * f - t.minutes * 60 * f - t.seconds * f;
  return t;
}

FrameTimeText Utils::framesToTimeText(std::int64_t frames) const {
  const FrameTime t = framesToTime(frames);
  const auto two = [](std::int64_t n) { return fmt::format("{:02d}", n); };
  return {two(t.hours), two(t.minutes), two(t.seconds), two(t.milliseconds)};
}

std::vector<std::string> Utils::splitString(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::string current;
  for (const char c : text) {
    if (separators.find(c) != std::string_view::npos) {
      // A string moved from has no guaranteed content, hence the clear() that follows before the
      // next piece is gathered.
      if (!current.empty()) pieces.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // The last piece has no separator after it to push it, so it is added here; "a::b" split at ":"
  // gives a and b.
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

std::size_t Utils::countWords(std::string_view text) {
  std::size_t words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool blank = isBlank(c);
    // A word is counted at its first character, on the step from blank to non-blank, so runs of
    // blanks and blanks at either end add nothing.
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

std::optional<std::string> Utils::getFilenameFromPath(std::string_view path) {
  return piece(path, "/", true, 0);
}
std::optional<std::string> Utils::removeFilenameFromPath(std::string_view path) {
  return piece(path, "/", false, 0);
}
std::optional<std::string> Utils::getExtensionFromFilename(std::string_view fileName) {
  return piece(fileName, ".", false, 1);
}
std::optional<std::string> Utils::getFileFromFilename(std::string_view fileName) {
  return piece(fileName, ".", false, 0);
}

bool Utils::tableContains(const nlohmann::json& table, const nlohmann::json& value) {
  if (!table.is_structured()) return false;
  // For a map this walks the values, not the keys, and nested tables are compared whole rather
  // than searched.
  for (const auto& entry : table) {
    if (entry == value) return true;
  }
  return false;
}

void Utils::printTable(const nlohmann::json& table, std::string_view prefix) {
  printEntries(table, std::string(prefix));
}

bool Utils::dragObject(platform::DisplayObject& object, const platform::TouchEvent& event) {
  // The touched target may differ from the object that moves: the start position is kept under the
  // object, the focus under the target. Both keys are weak and don't keep either alive.
  platform::DisplayObject& target = event.target != nullptr ? *event.target : object;
  const auto objectRef = object.weak_from_this();
  const auto targetRef = target.weak_from_this();
  if (event.phase == platform::TouchPhase::Began) {
    dragStarts_[objectRef] = {object.x, object.y};
    focused_.insert(targetRef);
    if (auto held = targetRef.lock(); held && target.stage() != nullptr)
      target.stage()->setFocus(held, event.id);
  } else if (focused_.contains(targetRef)) {
    // Reached only for a target whose touch began here, so a touch that slides in from elsewhere
    // moves nothing.
    if (event.phase == platform::TouchPhase::Moved) {
      const auto start = dragStarts_.find(objectRef);
      const platform::Point from =
          start != dragStarts_.end() ? start->second : platform::Point{object.x, object.y};
      // Measured from where the touch began, not from the previous event, so repeated moves don't
      // add up: an object at 100 with a touch going from 40 to 55 lands at 115.
      object.x = from.x + (event.x - event.xStart);
      object.y = from.y + (event.y - event.yStart);
    } else {
      // Every phase other than began and moved ends the drag: both records go and the stage's
      // focus for this touch is released.
      focused_.erase(targetRef);
      dragStarts_.erase(objectRef);
      if (target.stage() != nullptr) target.stage()->setFocus(nullptr, event.id);
    }
  }
  return true;
}

std::optional<platform::Color> Utils::hexToRGB(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c != '#') digits.push_back(c);
  }
  if (digits.size() < 6) return std::nullopt;
  std::array<double, 3> channel{};
  for (std::size_t i = 0; i < channel.size(); ++i) {
    unsigned value = 0;
    const char* first = digits.data() + (2 * i);
    const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    // Parsing stops at the first character that isn't a hexadecimal digit. "G0" sets the error,
    // while "1G" succeeds after one character, so the end has to be checked too.
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    channel[i] = value / 255.0;
  }
  return platform::Color{channel[0], channel[1], channel[2], 1};
}

std::pair<double, double> Utils::calculateScaleToFit(const platform::DisplayObject& object,
                                                     std::optional<double> width,
                                                     std::optional<double> height) {
  // An object whose width() is 200 gets the x scale 0.25 for a width of 50.
  return {width ? *width / object.width() : 1.0, height ? *height / object.height() : 1.0};
}

}  // namespace wisket
