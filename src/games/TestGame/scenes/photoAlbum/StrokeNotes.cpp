/*
 * Stores a photo's pen strokes as JSON and draws them back. The canvas's strokes are mapped into
 * the photo's units, added to the entries already stored and saved under the photo's time stamp;
 * reading filters the stored entries, and drawing takes such a filtered record. Reading, adding
 * and removing do nothing for a name that is not a time stamp.
 */
#include "games/TestGame/scenes/photoAlbum/StrokeNotes.h"

#include <algorithm>

#include "Tandril/Callbacks.h"
#include "Tandril/Value.h"
#include "games/TestGame/scenes/photoAlbum/AndroidPhoto.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"

namespace brimvale::strokes {

namespace {

using nlohmann::json;

bool numbers(const json& record, std::initializer_list<const char*> keys) {
  return record.is_object() && std::ranges::all_of(keys, [&](const char* k) {
           const auto it = record.find(k);
           return it != record.end() && it->is_number();
         });
}

bool isColour(const json& c) {
  return c.is_array() && (c.size() == 3 || c.size() == 4) &&
         std::ranges::all_of(c, [](const json& v) { return v.is_number(); });
}

bool isLine(const json& r) { return numbers(r, {"x1", "y1", "x2", "y2", "width"}) && isColour(r["colour"]); }
bool isPoint(const json& r) { return numbers(r, {"x", "y", "radius"}) && isColour(r["colour"]); }

// Copies the entries that pass the given test and keeps their order. Anything but an array, such
// as the null that stands in for a missing list, gives an empty array, so callers can always loop
// over the result or append to it.
json kept(const json& list, bool (*valid)(const json&)) {
  json out = json::array();
  if (!list.is_array()) return out;
  for (const json& r : list) {
    if (valid(r)) out.push_back(r);
  }
  return out;
}

json colour(const platform::Color& c) {
  const auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return json::array({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
}

// Reads the first three numbers only, so a stored alpha has no effect on the drawing.
platform::Color opaque(const json& c) {
  return platform::Color::bytes(c[0].get<double>(), c[1].get<double>(), c[2].get<double>());
}

}  // namespace

bool isTimeStamp(std::string_view name) {
  const auto parts = split(name, '-');
  const bool digits = std::ranges::all_of(parts, [](const std::string& p) {
    return std::ranges::all_of(p, [](char c) { return c >= '0' && c <= '9'; });
  });
  // An empty part passes the digit test, since it has no character to fail it. The checks on the
  // ends and on "--" are what refuse "-12", "12-" and "12--34".
  return digits && (parts.size() == 1 || parts.size() == 2) && name.front() != '-' && name.back() != '-' &&
         name.find("--") == std::string_view::npos;
}

std::optional<json> read(tandril::Callbacks& cb, const std::string& time) {
  if (!isTimeStamp(time)) return std::nullopt;
  const json stored = cb.Utils_ReadInTable(time).toJson();
  if (!stored.is_object()) return std::nullopt;
  return json{{"lines", kept(stored.value("lines", json()), isLine)},
              {"points", kept(stored.value("points", json()), isPoint)}};
}

void append(tandril::Callbacks& cb, const std::string& time, const Canvas& canvas,
            const std::function<platform::Point(platform::Point)>& toPhoto, double scale) {
  if (!isTimeStamp(time)) return;
  // The record is read through the same filter as for drawing, so entries of the wrong shape also
  // leave the stored table at the save below. A photo without a record starts with two empty
  // lists.
  json record = read(cb, time).value_or(json{{"lines", json::array()}, {"points", json::array()}});
  if (const auto& lines = canvas.getLines()) {
    for (const Canvas::Line& l : *lines) {
      // Both ends go through toPhoto, while the width is a length and is only multiplied by scale:
      // a width of 6 at a scale of 0.5 is stored as 3.
      const platform::Point a = toPhoto({l.data.x1, l.data.y1}), b = toPhoto({l.data.x2, l.data.y2});
      record["lines"].push_back({{"x1", a.x},
                                 {"y1", a.y},
                                 {"x2", b.x},
                                 {"y2", b.y},
                                 {"width", l.data.width * scale},
                                 {"colour", colour(l.data.colour)}});
    }
  }
  if (const auto& points = canvas.getPoints()) {
    for (const Canvas::Point& p : *points) {
      const platform::Point at = toPhoto({p.data.x, p.data.y});
      record["points"].push_back(
          {{"x", at.x}, {"y", at.y}, {"radius", p.data.radius * scale}, {"colour", colour(p.data.colour)}});
    }
  }
  cb.Utils_SaveOutTable(time, tandril::Value::fromJson(record));
}

void remove(tandril::Callbacks& cb, const std::string& time) {
  if (isTimeStamp(time)) cb.Utils_DeleteTable(time);
}

// Needs a record as read returns it: both lists are present and their entries are used here
// without another check.
void draw(platform::Display& display, platform::Group& group, const json& record) {
  for (const json& p : record["points"]) {
    auto circle = display.newCircle(p["radius"].get<double>(), &group);
    circle->setFillColor(opaque(p["colour"]));
    circle->x = p["x"].get<double>();
    circle->y = p["y"].get<double>();
  }
  for (const json& l : record["lines"]) {
    auto line = display.newLine(
        {{l["x1"].get<double>(), l["y1"].get<double>()}, {l["x2"].get<double>(), l["y2"].get<double>()}},
        &group);
    line->setColor(opaque(l["colour"]));
    line->setWidth(l["width"].get<double>());
  }
}

}  // namespace brimvale::strokes
