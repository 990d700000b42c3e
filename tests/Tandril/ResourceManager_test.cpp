// The resource table turned into sheets, sounds, streams and overlays: sheets
// released on clean-up and built again on demand, streams opened afresh on each
// request, and rows of the wrong shape skipped by name.
#include "Tandril/ResourceManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SoundRig.h"
#include "harness/LogCapture.h"
#include "platform/display/Sprite.h"

namespace tandril {
namespace {

using namespace std::chrono_literals;

// Adds nothing of its own: rig, table, temp, resources and the helpers come from SoundRig. Rows go
// into the table before load() is called.
class ResourceManagerTest : public testing::Test, public SoundRig {};

TEST_F(ResourceManagerTest, GivesSheetsFromTheTableAndBuildsThemAgainAfterCleanUp) {
  // At 40 by 30 a frame, 120 by 90 gives three columns and three rows, the 9 frames of the table
  // row below.
  const auto art = rig.display().newRect(120, 90);
  std::filesystem::create_directories(temp / "data/games/TestGame/images");
  ASSERT_TRUE(rig.display().save(*art, temp / "data/games/TestGame/images/icons.png"));
  art->removeSelf();
  table.imageSheets["inventoryIcons"] = {"images/icons.png", 40, 30, 9};
  load();

  // A weak pointer watches the sheet without keeping it alive.
  std::weak_ptr<const platform::ImageSheet> first;
  {
    // Held only inside this block: a copy living on past it would keep the sheet alive, and the
    // expiry check after cleanUp() would fail.
    const auto sheet = resources.getImageSheet("inventoryIcons");
    ASSERT_TRUE(sheet && sheet->sheet && sheet->sheet->file);
    EXPECT_EQ(sheet->width, 40);
    EXPECT_EQ(sheet->height, 30);
    EXPECT_EQ(sheet->sheet->numFrames, 9);
    first = sheet->sheet;
  }
  EXPECT_FALSE(resources.getImageSheet("noSuchSheet"));

  resources.cleanUp();
  EXPECT_TRUE(first.expired());
  // Nothing is loaded anew in between, so the manager must still have the table row from which to
  // build the sheet.
  const auto rebuilt = resources.getImageSheet("inventoryIcons");
  ASSERT_TRUE(rebuilt && rebuilt->sheet && rebuilt->sheet->file);
  EXPECT_EQ(rebuilt->sheet->frameWidth, 40);
  EXPECT_EQ(rebuilt->sheet->frameHeight, 30);
}

TEST_F(ResourceManagerTest, OpensANewStreamOnEveryRequestWhicheverWayTheNameIsWritten) {
  addStream("song_menu", "music/menu.wav", 400ms);
  addSound("genericClick", "sounds/click.wav", 100ms);
  load();
  // Both spellings lead to the row song_menu, yet the two handles differ, so one request does not
  // hand out a stream already in use elsewhere.
  const platform::Stream dashed = resources.getStream("song-menu");
  const platform::Stream underscored = resources.getStream("song_menu");
  ASSERT_TRUE(dashed && underscored);
  EXPECT_NE(dashed, underscored);
  EXPECT_EQ(dashed.duration(), underscored.duration());
  EXPECT_FALSE(resources.getStream("song-nowhere"));

  const platform::Sound whole = resources.getStreamAsSound("song-menu");
  ASSERT_TRUE(whole);
  EXPECT_NE(whole, resources.getStreamAsSound("song-menu"));
  EXPECT_DOUBLE_EQ(whole.duration().count(), 400);

  // A sound is asked for by its exact name.
  EXPECT_TRUE(resources.getSound("genericClick"));
  EXPECT_FALSE(resources.getSound("generic-Click"));
}

TEST_F(ResourceManagerTest, ReadsTheStoredTableSkippingBadRowsByName) {
  // The width "48" is text and is still read as a number. Four entries are wrong: noFrames lacks
  // its frame count, notARecord is a number, broken has a record where a path belongs, and streams
  // is a text instead of a group of rows.
  const auto value = Value::fromJson(nlohmann::json::parse(R"({
    "imageSheets": {
      "tiles": {"path": "images/tiles.png", "width": "48", "height": 48, "numFrames": 9},
      "noFrames": {"path": "images/x.png", "width": 10, "height": 10},
      "notARecord": 7
    },
    "sounds": {"genericClick": "sounds/click.wav", "broken": {"path": "x.wav"}},
    "streams": "not a part",
    "overlays": {"hurt": {"path": "images/hurt.png"}, "sized": {"path": "images/n.png", "width": 240}}
  })"));
  harness::LogCapture log;
  const ResourceTable read = ResourceTable::read(value, "resources.json");
  // Comparing the whole map shows that the good row survives and that the bad ones leave no
  // half-filled entry.
  EXPECT_EQ(read.imageSheets,
            (std::map<std::string, ImageSheetRow>{{"tiles", {"images/tiles.png", 48, 48, 9}}}));
  EXPECT_EQ(read.sounds, (std::map<std::string, std::string>{{"genericClick", "sounds/click.wav"}}));
  EXPECT_TRUE(read.streams.empty());
  EXPECT_EQ(read.overlays.at("sized").width, 240);
  // An overlay's size is optional, so a missing height stays empty and does not spoil the row,
  // unlike a sheet's missing frame count.
  EXPECT_EQ(read.overlays.at("hurt").height, std::nullopt);
  for (const char* name : {"noFrames", "notARecord", "broken", "streams"}) EXPECT_TRUE(log.has(name)) << name;

  // A table without overlays leaves every overlay request empty; the rest loads.
  ResourceTable noOverlays = read;
  noOverlays.overlays.clear();
  resources.init(noOverlays);
  EXPECT_FALSE(resources.getOverlay("hurt"));
  // No picture is written for this sheet, so the check stops at the returned sheet and does not
  // look at its file.
  EXPECT_TRUE(resources.getImageSheet("tiles"));
  // A second init() puts the new table in place of the old, and the overlay refused above is now
  // found.
  resources.init(read);
  EXPECT_EQ(resources.getOverlay("hurt")->path, "images/hurt.png");
}

}  // namespace
}  // namespace tandril
