/*
 * Carries out the file, JSON and display part of the utilities. Each file helper first turns a
 * path and a directory into a full path through directories_. Reads of JSON then share one
 * decoder, while writes go through the atomic file writer. The display part turns names in layout
 * fields into numbers, taken from the screen as it is at the call or drawn from the shared
 * generator. Records are reached through shared references, so the conversions here change the
 * caller's own record.
 */
#include "Tandril/Utils.h"

#include <nlohmann/json.hpp>

#include <system_error>

#include "Tandril/ext/Tar.h"
#include "platform/display/Display.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace tandril {

Utils::Utils(const platform::Directories& directories, platform::Display& display, platform::Random& random)
    : directories_(directories), display_(display), random_(random) {}

// Files and JSON.

namespace {

// Nothing comes back both for a file that cannot be read and for one that is not JSON; the log
// line is what tells them apart. A file holding just null does decode, to a nil value inside a
// filled optional.
std::optional<Value> decode(const std::filesystem::path& file) {
  const auto text = platform::readFile(file);
  if (!text) return std::nullopt;
  // The false turns exceptions off, so bad text gives a discarded value, which has to be tested
  // before it is converted.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    platform::log::warn("Skipped {}: it is not JSON", file.string());
    return std::nullopt;
  }
  return Value::fromJson(json);
}

}  // namespace

std::optional<Value> Utils::readInTable(std::string_view path, Directory directory) const {
  return decode(directories_.path(path, directory));
}

bool Utils::saveOutTable(std::string_view path, const Value& table) const {
  // Nil is refused here and an existing file stays as it is, whereas writeOutJson would write it
  // as null.
  if (table.isNil()) return false;
  const auto file = directories_.path(path, Directory::Documents);
  // Logged before the write, so the line shows an attempt and the returned flag shows the outcome.
  platform::log::info("SAVE OUT TABLE {} {}", file.string(), path);
  return platform::writeFileAtomically(file, table.toJson().dump());
}

std::optional<Value> Utils::readInJson(std::string_view path, Directory directory) const {
  return decode(directories_.path(path, directory));
}

bool Utils::writeOutJson(const Value& table, std::string_view path, Directory directory) const {
  return platform::writeFileAtomically(directories_.path(path, directory), table.toJson().dump());
}

bool Utils::saveOutText(std::string_view path, std::string_view text) const {
  return writeFile(path, text, Directory::Documents);
}

std::optional<std::string> Utils::readInText(std::string_view path) const {
  auto text = platform::readFile(directories_.path(path, Directory::Documents));
  if (!text) return std::nullopt;
  // Without a line break find gives npos, which min brings down to the size, so erase removes
  // nothing; erasing at npos itself would throw. With "ab\ncd" the text becomes "ab".
  text->erase(std::min(text->find('\n'), text->size()));
  platform::log::info("{}", *text);
  return text;
}

bool Utils::writeFile(std::string_view path, std::string_view text, Directory directory) const {
  return platform::writeFileAtomically(directories_.path(path, directory), text);
}

std::optional<std::string> Utils::readFile(std::string_view path, Directory directory) const {
  if (!fileExists(path, directory)) return std::nullopt;
  return platform::readFile(directories_.path(path, directory));
}

bool Utils::fileExists(std::string_view path, Directory directory) const {
  std::error_code error;
  // The error_code overload makes a failed lookup answer false instead of throwing.
  return std::filesystem::is_regular_file(directories_.path(path, directory), error);
}

PngInfo Utils::readInPngData(std::string_view path, Directory directory) const {
  return getPngInfo(path, directories_.root(directory));
}

TarResult Utils::untarArchive(std::string_view archive, Directory destination, Directory source,
                              const std::function<void()>& completion) const {
  return tar::untar(directories_.folders(), archive, source, destination, completion);
}

// Display values and objects.

std::optional<double> Utils::displayValue(std::string_view name) const {
  // Read at each call, so the screen entries follow the display's current box.
  const platform::Box screen = display_.screen().box();
  const struct {
    std::string_view name;
    double value;
  } values[] = {
      {"contentWidth", platform::Screen::contentWidth},
      {"contentHeight", platform::Screen::contentHeight},
      {"centreX", platform::Screen::contentWidth / 2},
      {"centreY", platform::Screen::contentHeight / 2},
      {"screenLeft", screen.left},
      {"screenTop", screen.top},
      {"screenWidth", screen.width()},
      {"screenHeight", screen.height()},
  };
  for (const auto& v : values) {
    if (v.name == name) return v.value;
  }
  return std::nullopt;
}

Value Utils::getNumberFromString(const Value& value) const {
  // The const reference does not protect the record: asRecord shares it, and the converted fields
  // are seen by each holder. An axis that is missing is not added.
  if (const auto record = value.asRecord()) {
    for (const char* axis : {"x", "y"}) {
      if (const auto it = record->find(axis); it != record->end())
        it->second = getNumberFromString(it->second);
    }
    return value;
  }
  const std::string* text = value.string();
  if (!text) return value;
  // Names are tried before the random form. A plain numeric text such as "12" matches neither and
  // comes back still a text, which Value::number can read later.
  if (const auto named = displayValue(*text)) return *named;
  const auto pieces = splitString(*text, "|");
  // "random|5~10" splits into "random" and "5~10", then into 5 and 10, and draws between them.
  // With "random|5" there is no upper bound, so the text is returned as it was.
  if (pieces.size() == 2 && pieces[0] == "random") {
    const auto bounds = splitString(pieces[1], "~");
    const auto low = bounds.empty() ? std::nullopt : Value(bounds[0]).number();
    const auto high = bounds.size() < 2 ? std::nullopt : Value(bounds[1]).number();
    // The casts cut fractions towards zero, so a lower bound of 1.9 draws from 1.
    if (low && high) return random_.range(static_cast<int>(*low), static_cast<int>(*high));
  }
  return value;
}

Value Utils::safePosition(const Value& position) const {
  if (const auto record = position.asRecord()) {
    for (const char* axis : {"x", "y"}) {
      const auto it = record->find(axis);
      // Numbers and missing axes are passed over; a text that names no display value is kept as
      // well.
      if (it == record->end() || !it->second.isString()) continue;
      if (const auto named = displayValue(*it->second.string())) it->second = *named;
    }
  }
  return position;
}

void Utils::raise(const platform::DisplayRef& object) const {
  // A removed object is left alone, since inserting it would put it back on show; one without a
  // parent goes to the stage root.
  if (!object || object->removed()) return;
  platform::Group* parent = object->parent();
  (parent ? *parent : display_.stage().root()).insert(object);
}

platform::DisplayObject& Utils::scaleImageToFit(platform::DisplayObject& object, std::optional<double> width,
                                                std::optional<double> height) const {
  const double w = width.value_or(platform::Screen::contentWidth);
  const double h = height.value_or(platform::Screen::contentHeight);
  // Each axis gets its own scale, so proportions may change. The scale is assigned, not
  // multiplied: a width of 200 fitted to 100 gives 0.5. A zero size keeps its former scale, which
  // avoids dividing by zero.
  if (object.width() > 0) object.xScale = w / object.width();
  if (object.height() > 0) object.yScale = h / object.height();
  object.x = platform::Screen::contentWidth / 2;
  object.y = platform::Screen::contentHeight / 2;
  return object;
}

bool Utils::tableContains(const Value& table, const Value& value) {
  // The comparison is Value's own, so a nested list matches another with equal content.
  if (const auto list = table.asList()) return std::find(list->begin(), list->end(), value) != list->end();
  if (const auto record = table.asRecord()) {
    return std::any_of(record->begin(), record->end(),
                       [&](const auto& entry) { return entry.second == value; });
  }
  return false;
}

}  // namespace tandril
