// The game's fixed data, as the framework takes it: the scene table (which screens
// exist, where their layout and code live), the build and app data, the inventory
// table and the resource table. Every call builds its table afresh, so a caller
// may write into what it gets without touching the next caller's copy.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Tandril/Tandril.h"
#include "Tandril/Value.h"

namespace brimvale::config {

// The module path of a screen's code from its folder: "scenes/frontend/mainMenu"
// is "scenes.frontend.mainMenu.main".
[[nodiscard]] std::string codeModule(std::string_view folder);

// The key of an episode screen from its folder under scenes/episode1/: each folder
// name with its first letter raised, joined by "_" after "Ep1_". Nothing for a
// folder outside scenes/episode1/.
[[nodiscard]] std::optional<std::string> episodeKey(std::string_view folder);

// Scene key to row. The photo album's folder depends on the platform's name,
// unless `albumFolder` names one of the game's albums (the settings' entry
// "photoAlbum"); any other text is passed over.
[[nodiscard]] std::map<std::string, tandril::SceneRow> sceneTable(std::string_view platformName,
                                                                  std::string_view albumFolder = {});

// The folders of the game's photo albums, each of which may stand in the
// "PhotoAlbum" row.
[[nodiscard]] std::span<const std::string_view> albumFolders();

[[nodiscard]] tandril::Record buildData();
[[nodiscard]] tandril::Record appData();

// The bars' two view records, the icon sheet's name and the 36 items; every
// value a text, as the inventory reads it.
[[nodiscard]] tandril::Value inventoryTable();

// Sounds, streams, image sheets and the full-screen pictures.
[[nodiscard]] tandril::Value resourceTable();

}  // namespace brimvale::config
