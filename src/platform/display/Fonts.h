// The fonts the game asks for by name, mapped onto the faces shipped in the data
// folder, and the text engine that lays text out with them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct FontFace {
  std::string family;  // as the shaping engine knows it
  bool bold = false;
  bool italic = false;
};

class TextEngine;

class Fonts {
 public:
  // Reads fonts.json of the folder (name -> file, family, bold, italic) and makes
  // its files known. A missing table leaves the system's faces.
  explicit Fonts(const std::filesystem::path& fontFolder);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face for a name the game uses; an unknown name falls back to the default.
  [[nodiscard]] FontFace face(const std::string& name) const;
  [[nodiscard]] const std::shared_ptr<TextEngine>& engine() const { return engine_; }

 private:
  std::map<std::string, FontFace> faces_;
  FontFace fallback_{"DejaVu Sans"};
  std::shared_ptr<TextEngine> engine_;
};

}  // namespace platform
