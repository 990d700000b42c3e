/*
 * Turns the stored record into typed maps, one part at a time, and keeps going past bad data: a
 * faulty row or part costs only itself and a log line. read checks the whole value first, then
 * takes each part through a helper that answers null when there is nothing to walk.
 */
#include "Tandril/ResourceTable.h"

#include "platform/files/Log.h"

namespace tandril {

namespace {

void skipped(const std::string& source, const std::string& part, const std::string& key) {
  platform::log::warn("Resource table {}: skipped {} \"{}\", which is not of the right shape", source, part,
                      key);
}

// Each row of one part, or nothing when the part is missing or not a record.
RecordRef part(const Value& table, const std::string& name, const std::string& source) {
  const Value value = table[name];
  // A missing part is allowed and passes without a log line; only a part of the wrong shape is
  // reported.
  if (value.isNil()) return nullptr;
  if (!value.isRecord()) {
    platform::log::warn("Resource table {}: skipped {}, which is not a record", source, name);
    return nullptr;
  }
  return value.asRecord();
}

void readPaths(const Value& table, const std::string& name, const std::string& source,
               std::map<std::string, std::string>& into) {
  if (const auto rows = part(table, name, source)) {
    for (const auto& [key, row] : *rows) {
      // An empty path counts as the wrong shape, so no entry is made for it.
      if (const auto* path = row.string(); path && !path->empty()) {
        into[key] = *path;
      } else {
        skipped(source, name, key);
      }
    }
  }
}

}  // namespace

ResourceTable ResourceTable::read(const Value& value, const std::string& source) {
  ResourceTable table;
  if (!value.isNil() && !value.isRecord()) {
    platform::log::warn("Resource table {} is not a record; nothing of it is used", source);
    return table;
  }
  if (const auto rows = part(value, "imageSheets", source)) {
    for (const auto& [key, row] : *rows) {
      const Value path = row["path"];
      const auto width = row["width"].number();
      const auto height = row["height"].number();
      const auto frames = row["numFrames"].number();
      // A frame count of 0.5 is skipped here, while 7.9 passes and the cast below cuts it to 7, so
      // a stored count is at least 1.
      if (!path.isString() || !width || !height || !frames || *width <= 0 || *height <= 0 || *frames < 1) {
        skipped(source, "imageSheets", key);
        continue;
      }
      table.imageSheets[key] = {*path.string(), *width, *height, static_cast<int>(*frames)};
    }
  }
  readPaths(value, "sounds", source, table.sounds);
  readPaths(value, "streams", source, table.streams);
  if (const auto rows = part(value, "overlays", source)) {
    for (const auto& [key, row] : *rows) {
      const Value path = row["path"];
      if (!path.isString()) {
        skipped(source, "overlays", key);
        continue;
      }
      // Only the path is required. A width or height that is absent stays empty for the overlay's
      // user to fill in.
      table.overlays[key] = {*path.string(), row["width"].number(), row["height"].number()};
    }
  }
  return table;
}

}  // namespace tandril
