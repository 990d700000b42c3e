// The resource table: sounds loaded whole at start, music and long sounds streamed,
// image sheets and the full-screen pictures. Keys of sounds and streams have "_"
// where callers write "-". A sound's file is sounds/<key>.ogg; a file that is
// missing is logged when the table is read, and the game goes on without it.
#include <array>

#include <nlohmann/json.hpp>

#include "games/TestGame/config/GameData.h"

namespace brimvale::config {

namespace {

using nlohmann::json;

// One key a line, sorted, so that screens add theirs without meeting.
constexpr std::array sounds{
    "bookPressed",
    "button2",
    "button3",
    "button6",
    "cameraClick",
    "chainGameCollectItem",
    "chainGameNext",
    "chainGameTextChoice",
    "chainGameTextPopup",
    "clearPhoto",
    "concentricCirclePuzzleDoorOpening",
    "concentricCirclePuzzleTurn",
    "deletePhoto",
    "genericClick",
    "genericDoorClose",
    "genericDoorLocked",
    "genericDoorOpen",
    "genericDoorUnlock",
    "genericDoubleClick",
    "genericItemHasNoEffect",
    "genericItemPickup",
    "genericOuch",
    "genericPuzzleComplete",
    "genericPuzzleFail",
    "hieroglyphHologram",
    "hieroglyphStone1",
    "hieroglyphStone2",
    "introCutscene",
    "inventoryClose",
    "inventoryOpen",
    "itemPickup_ep1_StartingRoom_Knife",
    "keyCardSwipe",
    "keypad",
    "keysPickup",
    "keyTurn",
    "kidsRoomDrawer",
    "kidsRoomPlacePuzzlePiece",
    "kidsRoomQuarn",
    "ladder",
    "lampMove1",
    "lampMove2",
    "laserDeactivate",
    "laserHurt",
    "libraryDoorOpen",
    "librarySteps",
    "liftButtonPress",
    "liftDing",
    "liftDoors",
    "liftJourney",
    "lightStickPuzzleRoomButton",
    "lightStickPuzzleRoomSwitch",
    "lightSwitch",
    "magic",
    "mattressRip1",
    "mattressRip2",
    "mattressRip3",
    "mattressStab",
    "menuButton",
    "mirrorPlace",
    "mirrorTurn",
    "newGame",
    "nextPage",
    "note1",
    "note2",
    "note3",
    "note4",
    "note5",
    "note6",
    "note7",
    "note8",
    "observationRoomDoorClosing",
    "observationRoomFlashback1",
    "observationRoomFlashback2",
    "observationRoomFlashback3",
    "observationRoomFlashback4",
    "observationRoomFlashbackEndNoise",
    "officesCabinetClose",
    "officesCabinetOpen",
    "pageTurn",
    "patientRoom2LockBoxOpen",
    "patientRoom2PuzzleRotate",
    "pencilScratch",
    "putDownBook",
    "radioAddDial",
    "radioTurnDial",
    "receptionCloseCabinet",
    "receptionDoorClose",
    "receptionDoorOpen",
    "receptionDoorUnlock",
    "receptionLockedCabinet",
    "receptionLockedDoor",
    "receptionPasswordIncorrect",
    "receptionTyping",
    "receptionUnlockCabinet",
    "removeVent",
    "rockSlidePuzzleButton",
    "rockSlidePuzzleClunk",
    "rockSlidePuzzleSlide",
    "startingRoomTapReplace",
    "startingRoomWhereAmI",
    "storageRoomLockBoxOpen",
    "storageRoomLockBoxUnlocked",
    "storageRoomPuzzleRotate1",
    "storageRoomPuzzleRotate2",
    "tapOff",
    "theatreToken",
    "thumbScannerBeep",
    "thumbScannerScan",
    "water",
    "wiringPuzzleLight",
    "wiringPuzzleSpark",
    "wiringPuzzleSpark1",
    "wiringPuzzleSpark2",
    "wiringPuzzleSpark3",
};

struct Stream {
  std::string_view key;
  std::string_view path;
};
constexpr std::array<Stream, 8> streams{{
    {"song_menu", "music/song-menu.ogg"},
    {"song_slowDarkness", "music/song-slowDarkness.ogg"},
    {"song_darkThoughts", "music/song-darkThoughts.ogg"},
    {"song_theSearch", "music/song-theSearch.ogg"},
    {"radio_weather", "sounds/radio-weather.ogg"},
    {"radio_weather2", "sounds/radio-weather2.ogg"},
    {"radio_noteStream", "sounds/radio-noteStream.ogg"},
    {"projector", "sounds/projector.ogg"},
}};

// The worn items' and the building's full-screen pictures, the content area's size.
constexpr std::array<std::string_view, 5> overlays{"hurt", "noPower", "nightVision", "nightVisionDaylight",
                                                   "specialGlasses"};

}  // namespace

tandril::Value resourceTable() {
  json soundRows = json::object();
  for (const std::string_view key : sounds)
    soundRows[std::string(key)] = "sounds/" + std::string(key) + ".ogg";
  json streamRows = json::object();
  for (const auto& [key, path] : streams) streamRows[std::string(key)] = path;
  json overlayRows = json::object();
  for (const auto name : overlays) {
    overlayRows[std::string(name)] = {
        {"path", "images/hud/overlays/" + std::string(name) + ".png"}, {"width", 480}, {"height", 320}};
  }
  const json sheets{
      {"inventoryIcons",
       {{"path", "images/hud/inventoryIcons.png"}, {"width", 32}, {"height", 32}, {"numFrames", 31}}},
      // The wiring panel's three tiles and the glow behind a live one.
      {"ep1_CorridorD_WiringPuzzle",
       {{"path", "scenes/episode1/corridorD/wiringPuzzle/blocks.png"},
        {"width", 48},
        {"height", 48},
        {"numFrames", 4}}},
      // The tablet game's figure, small outdoors and large indoors: standing, two
      // steps, and the same with the lantern.
      {"ep1_TVRoom_iPad_Chain_Small",
       {{"path", "scenes/episode1/chainGame/figureSmall.png"},
        {"width", 20},
        {"height", 20},
        {"numFrames", 6}}},
      {"ep1_TVRoom_iPad_Chain_Large",
       {{"path", "scenes/episode1/chainGame/figureLarge.png"},
        {"width", 40},
        {"height", 40},
        {"numFrames", 6}}},
      // The rock wall's tiles: frames 1 to 12 the signs, 13 to 24 the bare rock.
      {"ep1_RockSlidePuzzle_Tiles",
       {{"path", "scenes/episode1/rockSlidePuzzle/tiles.png"},
        {"width", 72},
        {"height", 72},
        {"numFrames", 24}}},
  };
  return tandril::Value::fromJson(
      {{"sounds", soundRows}, {"streams", streamRows}, {"imageSheets", sheets}, {"overlays", overlayRows}});
}

}  // namespace brimvale::config
