/*
 * Turns the folder's font table into a map from names to faces, then builds the text engine. Font
 * files are registered with fontconfig's current configuration, which the whole process shares.
 * Lookups afterwards only read the map.
 */
#include "platform/display/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <nlohmann/json.hpp>

#include "platform/display/detail/TextEngine.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace platform {

Fonts::Fonts(const std::filesystem::path& fontFolder) {
  if (const auto text = readFile(fontFolder / "fonts.json")) {
    const auto table = nlohmann::json::parse(*text, nullptr, false);
    // The entries may sit under "fonts" or be the whole table. Text that does not parse gives a
    // discarded value, which is no object, so no face is added.
    const auto& entries = table.is_object() && table.contains("fonts") ? table["fonts"] : table;
    if (entries.is_object()) {
      for (const auto& [name, row] : entries.items()) {
        if (!row.is_object() || !row.value("family", nlohmann::json()).is_string()) {
          log::warn("fonts.json: entry {} has no family", name);
          continue;
        }
        if (const auto file = row.value("file", std::string()); !file.empty()) {
          const auto path = fontFolder / file;
          if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
            log::warn("Cannot load font {}", path.string());
          }
        }
        // Entered even when its file failed to load, so the family name is still what gets asked
        // for.
        faces_[name] = {row["family"].get<std::string>(), row.value("bold", false),
                        row.value("italic", false)};
      }
      // Without a "default" entry the fallback stays the one set in the header.
      if (const auto it = faces_.find("default"); it != faces_.end()) fallback_ = it->second;
    }
  } else {
    log::warn("No font table in {}", fontFolder.string());
  }
  // The engine comes after the faces are known, so its font map sees them.
  engine_ = std::make_shared<TextEngine>();
}

Fonts::~Fonts() = default;

FontFace Fonts::face(const std::string& name) const {
  const auto it = faces_.find(name);
  return it == faces_.end() ? fallback_ : it->second;
}

}  // namespace platform
