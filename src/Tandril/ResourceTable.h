// The game's resource table, as its data provider gives it: image sheets for
// animations, sprites and inventory icons; sounds loaded whole at start; music and
// long sounds streamed on each play; full-screen overlay pictures. Paths are
// relative to the game's folder. Sound and stream keys are written with "_" where
// callers write "-".
#pragma once

#include <map>
#include <optional>
#include <string>

#include "Tandril/Value.h"

namespace tandril {

struct ImageSheetRow {
  std::string path;
  double width = 0;  // of one frame, content units
  double height = 0;
  int numFrames = 0;
  friend bool operator==(const ImageSheetRow&, const ImageSheetRow&) = default;
};

struct OverlayRow {
  std::string path;
  std::optional<double> width;  // content units; the content area's when absent
  std::optional<double> height;
  friend bool operator==(const OverlayRow&, const OverlayRow&) = default;
};

struct ResourceTable {
  std::map<std::string, ImageSheetRow> imageSheets;
  std::map<std::string, std::string> sounds;
  std::map<std::string, std::string> streams;
  std::map<std::string, OverlayRow> overlays;

  // From the stored form: a record of the four parts, each of which may be
  // missing. A row of the wrong shape is skipped with a log line that names it.
  static ResourceTable read(const Value& value, const std::string& source);
};

}  // namespace tandril
