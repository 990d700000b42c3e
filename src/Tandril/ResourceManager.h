// Turns the game's resource table into loaded resources: image sheets for
// animations, sprites and inventory icons; the named sounds, which it loads into
// the audio manager; the paths of the music and radio streams, opened afresh on
// every request; and the entries of the full-screen overlays. Everything that
// plays a sound or stream by name, draws a frame of a sheet or shows an overlay
// goes through it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tandril/ResourceTable.h"
#include "platform/audio/Sound.h"

namespace platform {
class Display;
class Directories;
class ImageSheet;
}  // namespace platform

namespace tandril {

class AudioManager;

// A sheet and the size of one of its frames.
struct SheetInfo {
  std::shared_ptr<const platform::ImageSheet> sheet;
  double width = 0;
  double height = 0;
  int numFrames = 0;
};

class ResourceManager {
 public:
  // `gameFolder` is the game's folder in the resource directory, "games/TestGame".
  ResourceManager(platform::Display& display, const platform::Directories& directories, AudioManager& audio,
                  std::string gameFolder);
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Builds the sheets and loads every sound of the table; remembers the streams
  // and overlays. What an earlier init entered is replaced.
  void init(const ResourceTable& table);
  // Releases every sheet; a later request builds it again.
  void cleanUp();

  // Nothing for a name not in the table.
  [[nodiscard]] std::optional<SheetInfo> getImageSheet(const std::string& name);
  // The audio manager's named sound; the name is used exactly.
  [[nodiscard]] platform::Sound getSound(std::string_view name) const;
  // A new stream handle on every call, the name read with "-" as "_"; empty for a
  // name not in the table.
  [[nodiscard]] platform::Stream getStream(std::string_view name);
  // The stream's file loaded whole as a sound of its own.
  [[nodiscard]] platform::Sound getStreamAsSound(std::string_view name);
  [[nodiscard]] std::optional<OverlayRow> getOverlay(const std::string& name) const;

  [[nodiscard]] const std::string& gameFolder() const { return gameFolder_; }

 private:
  struct Sheet {
    std::string path;  // in the resource directory
    ImageSheetRow row;
    std::shared_ptr<const platform::ImageSheet> sheet;  // none once released
  };
  [[nodiscard]] std::string inGame(const std::string& path) const { return gameFolder_ + "/" + path; }
  [[nodiscard]] const std::string* streamPath(std::string_view name) const;

  platform::Display& display_;
  const platform::Directories& directories_;
  AudioManager& audio_;
  std::string gameFolder_;
  std::map<std::string, Sheet> sheets_;
  std::map<std::string, std::string, std::less<>> streams_;
  std::map<std::string, OverlayRow> overlays_;
};

}  // namespace tandril
