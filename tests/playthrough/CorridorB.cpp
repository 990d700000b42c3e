// From corridor A through the corridor-B wing and back to corridor A: the torch
// from the storage room's lock box, the wrench and the goggles from its power box,
// the token, the hand mirror and the tap from patient room 1, the steam of the
// fitted tap in the starting room's bathroom, the mirror's quote on patient room
// 2's wall, and the pencil, the key and the radio's dial from that room.
#include <array>
#include <cmath>
#include <numbers>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "harness/Pictures.h"
#include "platform/display/Group.h"
#include "playthrough/Player.h"

namespace playthrough {

namespace {

void tapAt(Player& p, double x, double y) {
  p.run("tap " + std::to_string(x) + " " + std::to_string(y));
  p.wait(100);
}

// A drag through the given points, in content units.
void drag(Player& p, std::initializer_list<std::array<double, 2>> points) {
  const auto* first = points.begin();
  p.run("down " + std::to_string((*first)[0]) + " " + std::to_string((*first)[1]));
  for (const auto& at : points) p.run("move " + std::to_string(at[0]) + " " + std::to_string(at[1]));
  const auto& last = *(points.end() - 1);
  p.run("up " + std::to_string(last[0]) + " " + std::to_string(last[1]));
  p.wait(100);
}

// Where the dial box's dial drawn about the point shows its arrow, in degrees.
double dialPoints(Player& p, double x, double y) {
  for (const auto& [key, overlay] : p.framework().tandril().getCurrentOverlayScenes()) {
    for (const auto& child : overlay->getVisual().children()) {
      const auto centre = child->contentBounds().centre();
      if (!child->isGroup() && std::hypot(centre.x - x, centre.y - y) < 3) return child->rotation;
    }
  }
  p.require(false, "no dial drawn there");
  return 0;
}

void take(Player& p, const std::string& element, const std::string& item) {
  p.press(element);
  p.wait(500);
  p.require(p.holds(item), item + " not taken");
}

void storageRoom(Player& p) {
  p.enterRoom("doorStorageRoom", "Ep1_StorageRoom");

  // The lock box: each tile turned a quarter at a time until it stands upright.
  p.press("lockBox");
  p.wait(800);
  for (int t = 1; t <= 9; ++t) {
    const std::string tile = "tile" + std::to_string(t);
    for (int turns = 0; p.element(tile)["rotation"] != 0; ++turns) {
      p.require(turns < 4, tile + " never stands upright");
      p.press(tile);
      p.wait(50);
    }
  }
  EXPECT_TRUE(p.sees("Every tile stands upright. The lock gives."));
  p.wait(2500);
  take(p, "uvTorch", "uvTorch");
  p.press("backButton");
  p.wait(800);

  // The power box: block 4 slid down out of the way, then the red block out right.
  p.go("powerBoxHotspot", "Ep1_StorageRoom_PowerBoxPuzzle");
  const double x = p.shift();
  drag(p, {{400 + x, 100}, {400 + x, 130}, {400 + x, 160}, {400 + x, 190}, {400 + x, 220}, {400 + x, 250}});
  drag(p, {{200 + x, 160}, {260 + x, 160}, {320 + x, 160}, {380 + x, 160}, {440 + x, 160}, {470 + x, 160}});
  EXPECT_TRUE(p.sees("You unlocked the box."));
  p.arrive("Ep1_StorageRoom_PowerBox");
  take(p, "wrench", "ep1_StorageRoom_Wrench");
  take(p, "goggles", "ep1_StorageRoom_NightVisionGoggles");
  p.back("Ep1_StorageRoom");
  p.leaveRoom("Ep1_CorridorB_Middle");
}

void patientRoom2(Player& p) {
  p.go("desk", "Ep1_PatientRoom2_Desk");
  take(p, "pencil", "ep1_PatientRoom2_Pencil");
  take(p, "key", "ep1_ReceptionCabinet_Key");
  p.back("Ep1_PatientRoom2");

  // The dial box: each dial turned until it points as the steam drew it.
  p.press("lockBox");
  p.wait(800);
  const struct {
    double x, y, drawn;
  } dials[] = {{233.5, 106, 225}, {173.4, 164, 90}, {295.1, 164, 225}, {233.5, 226.5, 0}};
  const double shift = p.shift();
  for (const auto& dial : dials) {
    for (int turns = 0; dialPoints(p, dial.x + shift, dial.y) != dial.drawn; ++turns) {
      p.require(turns < 3, "a dial never points as the steam drew it");
      tapAt(p, dial.x + shift, dial.y);
    }
  }
  p.require(p.flag("ep1_PatientRoom2_CirclePuzzle_Complete"), "the dial box never gave");
  p.wait(2500);
  p.require(p.holds("ep1_Reception_RadioKnob"), "the radio's dial not given");
}

void patientRoom1(Player& p) {
  p.enterRoom("doorPatientRoom1", "Ep1_PatientRoom1");
  take(p, "mirror", "ep1_PatientRoom1_MirrorWall_Mirror");
  tapAt(p, 240, 160);  // the mirror looked at, and put away

  p.go("hotspotDesk", "Ep1_PatientRoom1_Desk");
  take(p, "token", "ep1_Token");
  tapAt(p, 240, 160);
  p.back("Ep1_PatientRoom1");

  p.go("hotspotSink", "Ep1_PatientRoom1_Sink");
  p.apply("ep1_StorageRoom_Wrench", "tap");
  p.require(p.holds("ep1_PatientRoom1_Tap"), "the tap not freed");
  p.back("Ep1_PatientRoom1");
  p.leaveRoom("Ep1_CorridorB");
}

// The hand mirror hung in the painting's place and turned upright by a finger
// running round its rim.
void mirrorWall(Player& p) {
  p.go("mirrorWall", "Ep1_PatientRoom2_MirrorWall");
  p.arrive("Ep1_Cutscene", 3000);  // the first visit brings the photograph back
  p.arrive("Ep1_PatientRoom2_MirrorWall", 60000);
  take(p, "painting", "ep1_PatientRoom2_MirrorWall_Painting");
  p.apply("ep1_PatientRoom1_MirrorWall_Mirror", "back");
  EXPECT_TRUE(p.sees("The mirror hangs where the painting was."));

  const double angle = p.element("mirrorFrame")["rotation"].get<double>();
  const double from = 180, to = 180 - angle;  // bearings from the hook
  const double cx = 240 + p.shift();
  const auto at = [cx](double bearing) {
    const double r = bearing * std::numbers::pi / 180;
    return std::array<double, 2>{cx + 80 * std::sin(r), 160 - 80 * std::cos(r)};
  };
  const int steps = 1 + static_cast<int>(std::abs(to - from) / 10);
  p.run("down " + std::to_string(at(from)[0]) + " " + std::to_string(at(from)[1]));
  for (int i = 1; i <= steps; ++i) {
    const auto point = at(from + (to - from) * i / steps);
    p.run("move " + std::to_string(point[0]) + " " + std::to_string(point[1]));
  }
  p.run("up " + std::to_string(at(to)[0]) + " " + std::to_string(at(to)[1]));
  p.wait(300);
  p.require(!p.element("quote")["point"].is_null(), "no quote on the wall");
  p.back("Ep1_PatientRoom2");
}

// Back in the starting room's bathroom the freed tap fits the basin; its hot water
// steams the mirror, which in time shows what is drawn on it.
void bathroom(Player& p) {
  p.go("sinkAndMirror", "Ep1_StartingRoom_Bathroom_SinkAndMirror");
  p.apply("ep1_PatientRoom1_Tap", "hotWaterTap");
  p.require(!p.holds("ep1_PatientRoom1_Tap"), "the tap not fitted");
  p.press("hotWaterTap");
  p.wait(300);
  EXPECT_TRUE(p.sees("Hot water. The steam comes up at once."));
  p.wait(3000);
  p.go("mirror", "Ep1_StartingRoom_Bathroom_Mirror");
  const auto steamed = p.rig->shot();
  p.wait(18000);
  EXPECT_GT(harness::meanDifference(*steamed, *p.rig->shot(), platform::Box{300, 100, 660, 560}), 40)
      << "the drawing in the steam";
}

}  // namespace

void corridorBWing(Player& p) {
  p.wait(3000);  // corridor A's first words
  p.go("corridorB", "Ep1_CorridorB");
  p.go("middle", "Ep1_CorridorB_Middle");
  storageRoom(p);
  p.back("Ep1_CorridorB");
  patientRoom1(p);
  // The freed tap steams the mirror at home, which shows how the dial box is set.
  p.back("Ep1_CorridorA");
  p.back("Ep1_StartingRoom");
  p.go("bathroomDoor", "Ep1_StartingRoom_Bathroom");
  bathroom(p);
  p.backTo("Ep1_StartingRoom");
  p.go("mainDoor", "Ep1_CorridorA");
  p.go("corridorB", "Ep1_CorridorB");
  p.go("middle", "Ep1_CorridorB_Middle");
  p.enterRoom("doorPatientRoom2", "Ep1_PatientRoom2");
  mirrorWall(p);
  patientRoom2(p);
  p.leaveRoom("Ep1_CorridorB_Middle");
  p.back("Ep1_CorridorB");
  p.back("Ep1_CorridorA");
}

void underTheBed(Player& p) {
  p.enterRoom("doorPatientRoom1", "Ep1_PatientRoom1");
  p.go("hotspotUnderBed", "Ep1_PatientRoom1_UnderBed");
  p.go("hotspotBanana1", "Ep1_PatientRoom1_UnderBed_Banana");
  p.lookThroughTheGlasses("Ep1_ZodiacClueBRevealed");
  p.back("Ep1_PatientRoom1_UnderBed");
  p.back("Ep1_PatientRoom1");
  p.leaveRoom("Ep1_CorridorB");
}

// From corridor A to the reader by the end door of corridor B, where the nursery's
// key card is swiped; the door opens on chapter 2's card.
void swipeTheCard(Player& p) {
  p.go("corridorB", "Ep1_CorridorB");
  p.go("middle", "Ep1_CorridorB_Middle");
  p.go("hotspotSwiper", "Ep1_CorridorB_SwipeDoor_SwipeBox");
  p.select("ep1_KidsRoom_FlashCard_Key");
  p.swipe("swipeBox", 60, 0);
  p.require(p.flag("ep1_CorridorB_SwipeDoor_Unlocked"), "the reader refused the card");
  for (int waited = 0; p.scene() != "Ep1_NewChapter"; waited += 100) {
    p.require(waited < 4000, "the open door leads nowhere");
    p.wait(100);
  }
}

}  // namespace playthrough
