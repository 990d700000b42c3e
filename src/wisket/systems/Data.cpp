/*
 * Keeps one table of JSON values in memory and stores it whole, as Base64 text, in both the
 * preferences and a file. Loading merges the two, the file last. Changes are made in memory and
 * saved at once when autosave is on, otherwise by the next save, such as the one on suspend or
 * exit. Load before saving, as a save replaces both stores with what is in memory.
 */
#include "wisket/systems/Data.h"

#include <charconv>
#include <cmath>

#include "platform/files/AtomicFile.h"
#include "platform/files/Base64.h"
#include "platform/files/Log.h"
#include "platform/files/SetAside.h"
#include "wisket/StoredJson.h"

namespace wisket {

namespace {
// The table held in a stored copy; nothing when the copy is not Base64 of a JSON map.
std::optional<nlohmann::json> decodeTable(const std::string& stored) {
  auto value = parseJson(platform::base64::decode(stored));
  if (!value) return std::nullopt;
  // An empty array is taken as an empty table; other arrays are refused.
  if (value->is_array() && value->empty()) return nlohmann::json::object();
  if (!value->is_object()) return std::nullopt;
  return value;
}

nlohmann::json numberValue(double d) {
  // Whole numbers are stored as integers, so 3.0 is kept as 3 and 2.5 as it is; the limit also
  // keeps infinity out of the cast.
  if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return static_cast<std::int64_t>(d);
  return d;
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> textAsNumber(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign is taken off by hand because from_chars reads no plus. A second one is refused here,
  // or "--5" would come out as 5.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  const char* end = text.data() + text.size();
  double d = 0;
  // "0x1F" gives 31; a bare "0x" falls to the decimal branch, which stops at the x and gives
  // nothing.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t n = 0;
    const auto [last, ec] = std::from_chars(text.data() + 2, end, n, 16);
    if (ec != std::errc() || last != end) return std::nullopt;
    d = static_cast<double>(n);
  } else {
    const auto [last, ec] = std::from_chars(text.data(), end, d);
    // The whole text must be used up, and the words from_chars reads as infinity or NaN are
    // refused.
    if (ec != std::errc() || last != end || !std::isfinite(d)) return std::nullopt;
  }
  return negative ? -d : d;
}
}  // namespace

std::optional<double> asNumber(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return textAsNumber(value.get_ref<const std::string&>());
  return std::nullopt;
}

Data::Data(platform::Preferences& preferences, const std::filesystem::path& documents,
           platform::Engine* engine)
    : preferences_(preferences), file_(documents / fileName) {
  if (!engine) return;
  applicationEvents_ = engine->onSystem([this](const platform::SystemEvent& e) {
    if (e.type == platform::SystemEventType::Suspend) system(ApplicationEvent::Suspend);
    if (e.type == platform::SystemEventType::Exit) system(ApplicationEvent::Exit);
    return false;
  });
}

void Data::postInit() {
  load();
  save();
}

// True only when the file's table was merged; values found in the preferences alone still load but
// give false.
bool Data::load() {
  contents_ = nlohmann::json::object();
  if (const auto stored = preferences_.get(std::string(preferenceKey))) {
    if (const auto table = decodeTable(*stored)) {
      contents_.update(*table);
    } else {
      platform::log::warn("Data store: the preference {} is not a stored table; skipped", preferenceKey);
    }
  }
  if (!file_) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*file_, ec)) return false;
  const auto stored = platform::readFile(*file_);
  if (!stored) return false;
  const auto table = decodeTable(*stored);
  if (!table) {
    // Renamed before the save in postInit can write over it.
    const auto aside = platform::setAside(*file_);
    platform::log::warn("Data store: {} is not a stored table; moved aside to {}", file_->string(),
                        aside ? aside->string() : std::string("nowhere (the rename failed)"));
    return false;
  }
  // With a 1 and b 2 from the preferences and b 3 from the file, the table ends as a 1 and b 3.
  contents_.update(*table);
  return true;
}

bool Data::save() {
  const std::string text = platform::base64::encode(toStoredText(contents_));
  // The file goes first: it wins the merge on load, so a save cut off after it reads
  // back whole.
  const bool fileWritten = !file_ || platform::writeFileAtomically(*file_, text);
  // Tried even when the file failed, hence the two separate results.
  const bool preferenceWritten = preferences_.set(std::string(preferenceKey), text);
  return fileWritten && preferenceWritten;
}

void Data::saveIfAutosaving() {
  if (autosave_) save();
}

// No value erases the key, while a JSON null is stored.
void Data::set(const std::string& key, std::optional<nlohmann::json> value) {
  if (value) {
    contents_[key] = std::move(*value);
  } else {
    contents_.erase(key);
  }
  saveIfAutosaving();
}

std::optional<nlohmann::json> Data::get(const std::string& key) const {
  const auto it = contents_.find(key);
  if (it == contents_.end()) return std::nullopt;
  return *it;
}

std::optional<double> Data::numberAt(const std::string& key) const {
  const auto it = contents_.find(key);
  if (it == contents_.end()) return std::nullopt;
  return asNumber(*it);
}

bool Data::setIfNew(const std::string& key, const nlohmann::json& value) {
  if (isSet(key)) return false;
  set(key, value);
  return true;
}

// A missing key takes the number. With 10 stored, 12 replaces it and 10 does not; a stored value
// that is no number stays, as isHigher is then false.
bool Data::setIfHigher(const std::string& key, double number) {
  if (isSet(key) && !isHigher(key, number)) return false;
  set(key, numberValue(number));
  return true;
}

bool Data::setIfLower(const std::string& key, double number) {
  if (isSet(key) && !isLower(key, number)) return false;
  set(key, numberValue(number));
  return true;
}

// A missing key counts from 0, and a stored text "4" with step 1 becomes the number 5; a value
// that is no number is left alone.
bool Data::increment(const std::string& key, double step) {
  double current = 0;
  if (isSet(key)) {
    const auto n = numberAt(key);
    if (!n) return false;
    current = *n;
  }
  set(key, numberValue(current + step));
  return true;
}

// Asks whether the given number beats the stored one, not the reverse.
bool Data::isHigher(const std::string& key, double number) const {
  const auto n = numberAt(key);
  return n && *n < number;
}

bool Data::isLower(const std::string& key, double number) const {
  const auto n = numberAt(key);
  return n && *n > number;
}

void Data::wipe() {
  contents_ = nlohmann::json::object();
  saveIfAutosaving();
}

void Data::system(ApplicationEvent event) {
  if (event == ApplicationEvent::Suspend || event == ApplicationEvent::Exit) save();
}

// Empties memory without saving, so changes not yet saved are lost.
void Data::destroy() {
  applicationEvents_.reset();
  contents_ = nlohmann::json::object();
  file_.reset();
}

}  // namespace wisket
