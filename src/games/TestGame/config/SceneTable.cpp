// The scene table: the shell's screens row by row, the episode's screens from their
// folders by the key rule, and the few whose key and folder disagree.
#include <algorithm>
#include <array>
#include <cctype>

#include "games/TestGame/config/GameData.h"

namespace brimvale::config {

namespace {

// The closing slash matters: episodeKey() tests for this prefix, and without the slash a folder
// such as "scenes/episode10/clock" would pass as well. sceneTable() also appends folder names
// straight onto it.
constexpr std::string_view episodeFolder = "scenes/episode1/";

// The front-end screens, under scenes/frontend/: "FrontEnd_" and the folder's
// name with its first letter raised.
constexpr std::array<std::string_view, 10> frontEndScreens{
    "splash", "tapAnywhere", "languageSelection", "mainMenu", "otherGames", "options", "credits",
    "hints",  "debug",       "appGratis",
};

// Every episode screen whose key follows its folder, under scenes/episode1/.
constexpr std::array episodeScreens{
    "chainGame/cave/1",
    "chainGame/cave/2",
    "chainGame/cave/3",
    "chainGame/cave/4",
    "chainGame/forest/entrance",
    "chainGame/forest/left",
    "chainGame/forest/right",
    "chainGame/forest/top",
    "chainGame/house",
    "chainGame/overview",
    "clock",
    "clockPuzzle",
    "clockRedux",
    "closeUpDoor",
    "concentricCirclePuzzleRoom",
    "concentricCirclePuzzleRoom/puzzle",
    "constellationRoom",
    "constellationRoom/ceiling",
    "constellationRoom/leftWall",
    "constellationRoom/rightWall",
    "corridorA",
    "corridorA/pinBoard",
    "corridorB",
    "corridorB/middle",
    "corridorB/swipeDoor",
    "corridorB/swipeDoor/swipeBox",
    "corridorC",
    "corridorC/officeDoor",
    "corridorC/thumbprintScanner",
    "corridorD",
    "corridorD/electronicDoor",
    "corridorD/wiringPuzzle",
    "corridorE",
    "corridorE/coinInsert",
    "corridorE/concentricCircleClue",
    "corridorF",
    "corridorF/concentricCirclePuzzle",
    "corridorG",
    "corridorI",
    "corridorJ",
    "corridorJ2",
    "corridorK",
    "corridorL",
    "corridorM",
    "corridorN",
    "corridorO",
    "crazyZone",
    "creepyBoyRoom",
    "creepyBoyRoom/boy",
    "cutscene",
    "dreamatorium",
    "hieroglyphicRoom",
    "hieroglyphicRoom/clue",
    "hieroglyphicRoom/puzzle",
    "kidsRoom",
    "kidsRoom/cabinet",
    "kidsRoom/jigsawPuzzle",
    "kidsRoom/musicPuzzle",
    "kidsRoom/table",
    "kidsRoom/table/book",
    "ladderRoom",
    "library",
    "library/frontWall",
    "library/leftWall",
    "lift",
    "lift/controls",
    "lightStickPuzzleRoom",
    "lightStickPuzzleRoom/puzzle",
    "map",
    "newChapter",
    "observationRoom",
    "observationRoom/mirror",
    "observationRoom/mirror/report",
    "offices",
    "offices/cabinet",
    "offices/cabinet/files/page1",
    "offices/cabinet/files/page2",
    "offices/cabinet/files/page3",
    "offices/cabinet/files/page4",
    "offices/computerDesk",
    "offices/computerDesk/computerScreen/desktop",
    "offices/computerDesk/computerScreen/zarnikSearch/notFound",
    "offices/computerDesk/computerScreen/zarnikSearch/search",
    "offices/computerDesk/computerScreen/zarnikSearch/theAnswer",
    "offices/computerDesk/computerScreen/zarnikSearch/theAnswer/correct",
    "offices/leftDesk",
    "offices/poster",
    "patientRoom1",
    "patientRoom1/bed",
    "patientRoom1/desk",
    "patientRoom1/sink",
    "patientRoom1/underBed",
    "patientRoom1/underBed/banana",
    "patientRoom2",
    "patientRoom2/desk",
    "patientRoom2/lockBox",
    "patientRoom2/mirrorWall",
    "patientRoom3",
    "patientRoom3/bookPile",
    "patientRoom3/specialBookcase",
    "patientRoom3/specialBookcase/shelf",
    "realClock",
    "reception",
    "reception/darkRoom",
    "reception/desk",
    "reception/desk/cabinet",
    "reception/desk/computer",
    "reception/desk/notepad",
    "reception/radio",
    "reception/wall",
    "reception/wall/map",
    "rockSlidePuzzle",
    "scientistRoom",
    "scientistRoom/monitors",
    "secretRoom",
    "specialGlassesRoom",
    "specialGlassesRoom/book",
    "startingRoom",
    "startingRoom/bathroom",
    "startingRoom/bathroom/mirror",
    "startingRoom/bathroom/sinkAndMirror",
    "startingRoom/cameraPuzzle",
    "startingRoom/farSide",
    "startingRoom/farSide/writing",
    "startingRoom/leftDesk",
    "startingRoom/matress",
    "startingRoom/rightDesk",
    "startingRoom/vent2",
    "storageRoom",
    "storageRoom/lockBoxPuzzle",
    "storageRoom/powerBox",
    "storageRoom/powerBoxPuzzle",
    "tvRoom",
    "tvRoom/projector",
    "tvRoom/table",
    "tvRoom/table/photo",
    "tvRoom/whiteboard",
    "waitingRoom",
};

// Keys whose folder does not follow the rule.
struct Exception {
  // The full scene key, used as written. The rule would turn "pinLockRoom" into "Ep1_PinLockRoom",
  // with a capital L, where the key here is "Ep1_PinlockRoom".
  std::string_view key;
  std::string_view folder;  // under scenes/episode1/
};
// The size is written out, so it has to change along with the rows. A size larger than the number
// of rows compiles, but leaves rows with an empty key and folder, which sceneTable() would add
// under the key "".
constexpr std::array<Exception, 6> exceptions{{
    {"Ep1_PatientRoom3_BookOpen", "patientRoom3/book/open"},
    {"Ep1_PinlockRoom", "pinLockRoom"},
    {"Ep1_PinlockRoom_PinLock", "pinLockRoom/pinLock"},
    {"Ep1_TvRoom_iPad_Desktop", "tvRoom/ipad/desktop"},
    {"Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_IBDB",
     "offices/computerDesk/computerScreen/zarnikSearch/theAnswer/ibdb"},
    {"Ep1_StartingRoom_CameraPuzzle_Box", "startingRoom/cameraPuzzle/boxOpen"},
}};

// Raises the first character only and keeps the rest, so "leftWall" gives "LeftWall" and a name
// such as "1" stays "1". The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char may hold.
std::string raised(std::string_view name) {
  std::string out(name);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Derives both paths from the one folder: "scenes/hud" gives the module "scenes.hud.main" and the
// layout "scenes/hud/layout.dat". The folder must come without a closing slash, which would
// otherwise end up doubled in both.
tandril::SceneRow row(std::string_view folder) {
  return {codeModule(folder), std::string(folder) + "/layout.dat", std::nullopt};
}

}  // namespace

// Only slashes are replaced; any other character is kept, so "scenes/-photoAlbumX" gives
// "scenes.-photoAlbumX.main".
std::string codeModule(std::string_view folder) {
  std::string out(folder);
  for (char& c : out) {
    if (c == '/') c = '.';
  }
  return out + ".main";
}

// Takes one folder name per turn of the loop: "scenes/episode1/corridorB/swipeDoor" loses its
// prefix, then the key grows from "Ep1" to "Ep1_CorridorB" to "Ep1_CorridorB_SwipeDoor". The
// exceptions are not consulted, so for their folders the result differs from the key in the scene
// table.
std::optional<std::string> episodeKey(std::string_view folder) {
  if (!folder.starts_with(episodeFolder)) return std::nullopt;
  folder.remove_prefix(episodeFolder.size());
  // The bare prefix names no screen; without this test it would give the key "Ep1".
  if (folder.empty()) return std::nullopt;
  std::string key = "Ep1";
  while (!folder.empty()) {
    const auto slash = folder.find('/');
    const auto name = folder.substr(0, slash);
    // An empty name comes from a doubled slash or one right after the prefix. A single slash at
    // the very end doesn't get here, because the remainder is then empty and the loop stops:
    // "scenes/episode1/clock/" still gives "Ep1_Clock".
    if (name.empty()) return std::nullopt;
    key += '_';
    key += raised(name);
    // The last name has to be handled apart: npos + 1 wraps to 0, so substr would return the same
    // text again and the loop would never end.
    folder = slash == std::string_view::npos ? std::string_view{} : folder.substr(slash + 1);
  }
  return key;
}

// The array is static because the span only points at it and has to outlive the call.
std::span<const std::string_view> albumFolders() {
  static constexpr std::array<std::string_view, 6> folders{
      "scenes/photoAlbumRedux", "scenes/newPhotoAlbum", "scenes/-photoAlbumX",
      "scenes/photoAlbum",      "scenes/photoAlbumArt", "scenes/newPhotoAlbum/images"};
  return folders;
}

std::map<std::string, tandril::SceneRow> sceneTable(std::string_view platformName,
                                                    std::string_view albumFolder) {
  std::map<std::string, tandril::SceneRow> table;
  table.emplace("Hud", row("scenes/hud"));
  const auto known = albumFolders();
  // The match is exact and includes case. The default empty argument is not among the folders, so
  // it takes the platform's choice like any unknown text.
  if (std::ranges::find(known, albumFolder) == known.end()) {
    albumFolder = platformName == "Android" ? "scenes/newPhotoAlbum" : "scenes/photoAlbumRedux";
  }
  table.emplace("PhotoAlbum", row(albumFolder));
  for (const auto name : frontEndScreens) {
    std::string key = "FrontEnd_";
    key += raised(name);
    table.emplace(std::move(key), row(std::string("scenes/frontend/").append(name)));
  }
  for (const std::string_view name : episodeScreens) {
    const std::string folder = std::string(episodeFolder).append(name);
    // The optional is read without a test, which relies on every entry of episodeScreens being a
    // non-empty path with no leading or doubled slash. emplace keeps the first row for a key, so
    // two entries that differ only in the case of a name's first letter would leave just the
    // earlier one.
    table.emplace(*episodeKey(folder), row(folder));
  }
  for (const auto& [key, folder] : exceptions) {
    // The exceptions go in last and overwrite, so a key spelled out there wins over a row that the
    // rule made under the same key.
    table.insert_or_assign(std::string(key), row(std::string(episodeFolder).append(folder)));
  }
  return table;
}

}  // namespace brimvale::config
