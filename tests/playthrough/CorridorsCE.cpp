// Corridors C to E and their rooms, each area from corridor C (or D) back to it:
// the thumb scanner and the lamp-lit offices with the staff sheet, the wiring
// panel and the library's keyboard, the office computer's dream and the search for
// the answer, the first file through the glasses, the rings' picture and the
// theatre's riddle, the nursery's tune, and its jigsaw.
#include <map>

#include "platform/display/Group.h"
#include "playthrough/Player.h"

namespace playthrough {

namespace {

const platform::DisplayObject* find(const platform::Group& group, const std::string& name) {
  for (const auto& child : group.children()) {
    if (child->name == name) return child.get();
    if (child->isGroup()) {
      if (const auto* found = find(static_cast<const platform::Group&>(*child), name)) return found;
    }
  }
  return nullptr;
}

// A tile of the wiring panel, touched where it is drawn.
void turnTile(Player& p, int x, int y) {
  const auto* tile = find(p.framework().tandril().getCurrentScene()->getVisual(),
                          "block" + std::to_string(x) + "_" + std::to_string(y));
  p.require(tile != nullptr, "no wiring tile " + std::to_string(x) + "," + std::to_string(y));
  const platform::Box box = tile->contentBounds();
  p.run("tap " + std::to_string((box.left + box.right) / 2) + " " +
        std::to_string((box.top + box.bottom) / 2));
}

// The theatre's doors lie under the projector's light and grain, which let
// touches through: each is touched in its middle.
void knock(Player& p, const std::string& door) {
  const auto b = p.element(door)["bounds"];
  p.require(!b.is_null(), "no door " + door);
  p.run("tap " + std::to_string((b[0].get<double>() + b[2].get<double>()) / 2) + " " +
        std::to_string((b[1].get<double>() + b[3].get<double>()) / 2));
}

void take(Player& p, const std::string& element, const std::string& item) {
  p.press(element);
  p.wait(1200);
  p.require(p.holds(item), item + " not taken");
}

// A thumb on the scanner for three seconds and more, then lifted.
void scanThumb(Player& p) {
  const auto e = p.element("scanner");
  p.require(!e["point"].is_null(), "the scanner cannot be touched");
  const std::string at =
      std::to_string(e["point"][0].get<double>()) + " " + std::to_string(e["point"][1].get<double>());
  p.run("down " + at);
  p.wait(3300);
  p.run("up " + at);
}

}  // namespace

void offices(Player& p) {
  // The offices: a thumb held on the scanner opens them.
  p.go("hotspotScanner", "Ep1_CorridorC_OfficeDoor");
  p.press("hotspotDoor");
  EXPECT_TRUE(p.sees("\"Staff only.\" The scanner wants a thumb."));
  p.go("hotspotScanner", "Ep1_CorridorC_ThumbprintScanner");
  scanThumb(p);
  p.arrive("Ep1_Offices");

  // The lamp bent over its desk shows the cabinet key; thrown back, it lights the
  // room for the poster and the cabinet.
  p.go("leftDesk", "Ep1_Offices_LeftDesk");
  p.press("lamp");
  take(p, "keyLight", "ep1_Offices_CabinetKey");
  p.press("lamp");
  p.back("Ep1_Offices");
  p.go("poster", "Ep1_Offices_Poster");
  p.press("back");
  EXPECT_TRUE(p.sees("\"FORGET, AND BE WELL.\" Staff report to Dr Went before lights out."));
  p.back("Ep1_Offices");
  p.go("cabinet", "Ep1_Offices_Cabinet");
  p.wait(200);
  p.apply("ep1_Offices_CabinetKey", "cabinetHotpost");
  p.go("cabinetHotpost", "Ep1_Offices_Cabinet_Files_Page1");
  // The staff sheet behind the second tab: the one account left is the director's.
  p.go("2", "Ep1_Offices_Cabinet_Files_Page2");
  p.press("sheet");
  p.require(p.sees("The staff sheet. Every account struck out but the director's: qzpwent."),
            "the staff sheet cannot be read");
  p.backTo("Ep1_CorridorC");
}

void libraryKeyboard(Player& p) {
  // The electronic door takes the reception cupboard's circuit board.
  p.go("electronicDoor", "Ep1_CorridorD_ElectronicDoor");
  p.press("door");
  EXPECT_TRUE(p.sees("It's locked."));
  p.wait(1500);
  p.apply("ep1_CorridorE_CircuitBoard", "wiringPuzzle");
  p.arrive("Ep1_CorridorD_WiringPuzzle");
  // The quarter turns that join the battery to both lamps.
  const std::map<std::pair<int, int>, int> wiring{
      {{1, 2}, 2}, {{1, 3}, 3}, {{1, 4}, 2}, {{2, 4}, 2}, {{3, 3}, 1}, {{3, 5}, 1},
      {{4, 5}, 1}, {{5, 3}, 1}, {{5, 5}, 1}, {{6, 2}, 1}, {{6, 4}, 1}, {{6, 5}, 3},
  };
  for (const auto& [tile, turns] : wiring) {
    for (int i = 0; i < turns; ++i) turnTile(p, tile.first, tile.second);
  }
  p.arrive("Ep1_CorridorD_ElectronicDoor");
  p.go("door", "Ep1_Library");
  EXPECT_TRUE(p.sees("A library. Someone has been reading about sleep."));
  take(p, "hotspotKeyboard", "ep1_Library_ComputerKeyboard");
  p.back("Ep1_CorridorD_ElectronicDoor");
  p.back("Ep1_CorridorD");
}

void officeComputer(Player& p) {
  // The keyboard on its desk, the dream on its screen, and the search for the
  // answer that the mirror's quote asks about.
  p.go("hotspotScanner", "Ep1_CorridorC_OfficeDoor");
  p.go("hotspotDoor", "Ep1_Offices");
  p.go("computerDesk", "Ep1_Offices_ComputerDesk");
  p.apply("ep1_Library_ComputerKeyboard", "computerScreen");
  p.go("computerScreen", "Ep1_Offices_ComputerDesk_ComputerScreen_Desktop");
  p.wait(21000);
  p.require(p.flag("Ep1_ScreensaverClueRevealed"), "the screen never dreamt");
  p.run("tap 240 160");
  p.wait(700);
  p.go("searchIcon", "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_Search");
  p.wait(700);
  // The field sits where the device puts it.
  const auto field = p.state()["field"];
  p.require(!field.is_null(), "the search has no field");
  p.run("tap " + field[0].dump() + " " + field[1].dump());
  p.run("type the answer");
  p.run("key enter");
  p.arrive("Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer");
  p.go("answRedHotspot", "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_Correct");
  p.backTo("Ep1_CorridorC", 10);
}

void filesThroughTheGlasses(Player& p) {
  p.go("hotspotScanner", "Ep1_CorridorC_OfficeDoor");
  p.go("hotspotDoor", "Ep1_Offices");
  p.go("cabinet", "Ep1_Offices_Cabinet");
  // The drawer shut again when it was left: a touch opens it, the next shows the
  // file last read.
  p.wait(1000);
  p.press("cabinetHotpost");
  p.wait(500);
  p.press("cabinetHotpost");
  for (int waited = 0; !p.scene().starts_with("Ep1_Offices_Cabinet_Files_"); waited += 100) {
    p.require(waited < 3000, "the files stay in the drawer");
    p.wait(100);
  }
  if (p.scene() != "Ep1_Offices_Cabinet_Files_Page1") p.go("1", "Ep1_Offices_Cabinet_Files_Page1");
  p.lookThroughTheGlasses("Ep1_ZodiacClueDRevealed");
  p.backTo("Ep1_CorridorC");
}

void theatre(Player& p) {
  // The token from patient room 1's desk buys the show; the riddle on the wall
  // names its door.
  p.go("corridorD", "Ep1_CorridorD");
  p.go("corridorE", "Ep1_CorridorE");
  // The picture of the rings, upright, by the theatre's door.
  p.go("concentricCircleClue", "Ep1_CorridorE_ConcentricCircleClue");
  p.back("Ep1_CorridorE");
  p.go("coinInsert", "Ep1_CorridorE_CoinInsert");
  p.apply("ep1_Token", "back");
  p.arrive("Ep1_Reception_DarkRoom");
  const std::map<int, std::string> doors{{1, "3"}, {2, "1"}, {3, "4"}};
  const int riddle = p.flags()["ep1_Reception_DarkRoom_CurrentRiddleIndex"].get<int>();
  knock(p, doors.at(riddle));
  p.arrive("Ep1_Dreamatorium");
  take(p, "puzzlePiece", "ep1_KidsRoom_JigsawPuzzle_PieceOne");
  p.back("Ep1_Reception_DarkRoom");
  p.back("Ep1_CorridorE");
  p.back("Ep1_CorridorD");
  p.back("Ep1_CorridorC");
}

void nursery(Player& p) {
  // Its cards, the picture book, and the radio's tune that opens the drawer.
  p.enterRoom("nurseryDoor", "Ep1_KidsRoom");
  take(p, "starCard", "ep1_KidsRoom_FlashCard_Star");
  take(p, "dogCard", "ep1_KidsRoom_FlashCard_Dog");
  p.go("table", "Ep1_KidsRoom_Table");
  p.press("book");
  p.wait(800);
  for (int page = 0; page < 4; ++page) {
    p.run("tap 240 160");
    p.wait(300);
  }
  p.back("Ep1_KidsRoom_Table");
  p.back("Ep1_KidsRoom");
  p.go("cabinet", "Ep1_KidsRoom_Cabinet");
  p.press("cabinetDrawer");
  EXPECT_TRUE(p.sees("The drawer won't open. The music box is wired to its lock."));
  p.go("musicBox", "Ep1_KidsRoom_MusicPuzzle");
  for (const char* key : {"note1", "note3", "note1", "note6"}) {
    p.press(key);
    p.wait(200);
  }
  p.arrive("Ep1_KidsRoom_Cabinet");
  take(p, "keyCard", "ep1_KidsRoom_FlashCard_Key");
  take(p, "ballCard", "ep1_KidsRoom_FlashCard_Ball");
  take(p, "puzzlePiece", "ep1_KidsRoom_JigsawPuzzle_PieceTwo");
  p.back("Ep1_KidsRoom");
  p.leaveRoom("Ep1_CorridorC");
}

void jigsaw(Player& p) {
  p.enterRoom("nurseryDoor", "Ep1_KidsRoom");
  p.go("jigsaw", "Ep1_KidsRoom_JigsawPuzzle");
  const char* pieces[] = {"PieceOne", "PieceTwo", "PieceThree", "PieceFour"};
  for (int i = 0; i < 4; ++i) {
    p.apply(std::string("ep1_KidsRoom_JigsawPuzzle_") + pieces[i], "piece" + std::to_string(i + 1));
    p.wait(900);
  }
  p.require(p.flag("ep1_KidsRoom_JigsawPuzzle_Completed"), "the jigsaw is not finished");
  // Its animation shows the first shelf's books.
  p.wait(8000);
  p.back("Ep1_KidsRoom");
  p.leaveRoom("Ep1_CorridorC");
}

}  // namespace playthrough
