// The camera and the photo album through the whole application on a virtual clock,
// with the shipped HUD and album layouts, pictures and texts over small rooms of
// flat colour: touches in; pixels, texts and the photo store's files out.
#include "games/TestGame/scenes/photoAlbum/PhotoAlbum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Tandril/Callbacks.h"
#include "Tandril/Framework.h"
#include "Tandril/PlugIns.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "games/TestGame/config/GameData.h"
#include "games/TestGame/scenes/hud/HudGameStart.h"
#include "games/TestGame/scenes/hud/HudScript.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "games/TestGame/scenes/photoAlbum/AndroidPhoto.h"
#include "games/TestGame/scenes/photoAlbum/Camera.h"
#include "games/TestGame/scenes/photoAlbum/FirstAlbum.h"
#include "games/TestGame/scenes/photoAlbum/StrokeNotes.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"
#include "platform/Engine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brimvale::PhotoAlbum;
using nlohmann::json;
using platform::Color;
using platform::Point;
using tandril::Value;

const fs::path shipped = fs::path(BRIMVALE_SOURCE_DIR) / "data";

// The HUD's and the album's controls, in content units.
constexpr Point camera{455, 245}, albumButton{445, 292};
constexpr Point zoom{96, 62}, pip{96, 114}, clearButton{384, 62}, deleteButton{384, 114},
    closeButton{452, 26};
constexpr Point previousPhoto{60, 239}, nextPhoto{420, 239}, previousPage{200, 294}, nextPage{280, 294};
constexpr Point yes{195, 205}, no{285, 205};

const Color green = Color::bytes(40, 160, 60), blue = Color::bytes(40, 60, 200),
            grey = Color::bytes(90, 90, 90);

void write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

json rect(const char* name, double x, double w, Color c) {
  return {{"name", name},
          {"x", x},
          {"y", 0},
          {"components",
           {{{"type", "rectangle"},
             {"width", w},
             {"height", 320},
             {"fillColour", {int(c.r * 255), int(c.g * 255), int(c.b * 255)}}}}}};
}

// The game's folder: the shipped fonts, texts, pictures, HUD and album, and rooms of
// its own (a rectangle lies from its element's place): one green on the left and blue on the right, a grey
// one, and one with nothing in it to photograph.
void writeData(const fs::path& data, const char* photoModule) {
  write(data / "settings.json", json{{"photoAlbumPhoto", photoModule}}.dump());
  for (const char* f : {"fonts", "strings"}) fs::create_directory_symlink(shipped / f, data / f);
  for (const char* f : {"language.lexora", "english.language"}) fs::create_symlink(shipped / f, data / f);
  const fs::path game = data / "games/TestGame";
  fs::create_directories(game / "scenes");
  fs::create_directory_symlink(shipped / "games/TestGame/images", game / "images");
  for (const char* s :
       {"hud", "photoAlbumRedux", "newPhotoAlbum", "-photoAlbumX", "photoAlbum", "photoAlbumArt"}) {
    fs::create_directory_symlink(shipped / "games/TestGame/scenes" / s, game / "scenes" / s);
  }
  write(game / "scenes/room/layout.dat",
        json{{"elements", {rect("left", 0, 240, green), rect("right", 240, 240, blue)}}}.dump());
  write(game / "scenes/corridor/layout.dat", json{{"elements", {rect("floor", 0, 480, grey)}}}.dump());
  write(game / "scenes/empty/layout.dat", json{{"elements", json::array()}}.dump());
}

Value inventoryTable() {
  return Value::fromJson(
      {{"views", json::object()},
       {"items", {{"cameraAndPhotoAlbum", {{"inventoryFrame", "3"}, {"hideInInventory", true}}}}}});
}

bool near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.12 && std::abs(a.g - b.g) < 0.12 && std::abs(a.b - b.b) < 0.12;
}
bool isRed(Color c) { return c.r > 0.7 && c.g < 0.35 && c.b < 0.35; }

// An album as the scene table's row names it, and the device it runs on.
struct AlbumCase {
  const char* name;
  const char* folder;
  const char* device = "desktop";
  const char* photoModule = "";  // the settings' choice of the first albums' photo class
};
const AlbumCase liveAlbum{"Live", "scenes/photoAlbumRedux"};

class PhotoAlbumTest : public ::testing::Test {
 protected:
  explicit PhotoAlbumTest(AlbumCase album = liveAlbum) : album_(album) {
    writeData(data.path(), album.photoModule);
    start();
  }

  void start() {
    std::string error;
    rig = harness::GameRig::create(
        {.saveDir = saves.path(),
         .dataDir = data.path(),
         .device = album_.device,
         .game = [folder = std::string(album_.folder)] { return definition(folder); }},
        error);
    ASSERT_TRUE(rig) << error;
    rig->wait(300ms);
    cb().Inventory_AddItem(tandril::Record{{"inventoryID", Value("cameraAndPhotoAlbum")}});
    rig->wait(100ms);
  }

  void restart() {
    rig.reset();
    start();
  }

  static tandril::GameDefinition definition(const std::string& album) {
    tandril::GameDefinition g;
    brimvale::registerHud(g.registry, brimvale::takePhoto);
    brimvale::registerPhotoAlbum(g.registry);
    g.data = [album](tandril::Framework&) {
      tandril::GameData d;
      d.scenes = {{"Hud", {"scenes.hud.main", "scenes/hud/layout.dat", std::nullopt}},
                  {"Ep1_Room", {"scenes.room.main", "scenes/room/layout.dat", std::nullopt}},
                  {"Ep1_Corridor", {"scenes.corridor.main", "scenes/corridor/layout.dat", std::nullopt}},
                  {"Ep1_Empty", {"scenes.empty.main", "scenes/empty/layout.dat", std::nullopt}},
                  {"PhotoAlbum", {brimvale::config::codeModule(album), album + "/layout.dat", std::nullopt}}};
      d.inventory = inventoryTable();
      return d;
    };
    g.start = hudgame::startIn("Ep1_Room");
    return g;
  }

  tandril::Callbacks& cb() { return rig->app().framework()->callbacks(); }
  PhotoAlbum* album() {
    tandril::Scene* s = cb().Core_GetOverlayScene("PhotoAlbum");
    return s ? s->codeAs<PhotoAlbum>() : nullptr;
  }
  Color pixel(Point p) { return rig->pixel(p); }
  void tap(Point p, platform::Millis after = 100ms) {
    rig->tap(p);
    rig->wait(after);
  }
  void go(const std::string& key) {
    cb().Core_ChangeScene(key);
    rig->wait(700ms);
  }
  // A photo, and the camera's half second of rest after it.
  void takePhoto() { tap(camera, 600ms); }
  void openAlbum() { tap(albumButton, 300ms); }
  void enlarge() { tap(zoom, 400ms); }
  void shrink() { tap(closeButton, 500ms); }
  void stroke(std::vector<Point> points) {
    rig->down(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) rig->move(points[i]);
    rig->up(points.back());
    rig->wait(100ms);
  }
  std::vector<std::string> files(const std::string& kind) {
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(saves / ("photos/" + kind), error)) {
      out.push_back(e.path().filename().string());
    }
    std::ranges::sort(out);
    return out;
  }
  bool shows(const std::string& text) { return std::ranges::count(rig->visibleTexts(), text) > 0; }

  AlbumCase album_;
  harness::TempDir saves, data;
  std::unique_ptr<harness::GameRig> rig;
};

TEST_F(PhotoAlbumTest, APhotoOfTheRoomGoesIntoTheStoreAndTheAlbumShowsItInItsFrameAndStrip) {
  takePhoto();
  ASSERT_EQ(files("main").size(), 1u);
  EXPECT_EQ(files("thumbnail"), files("main"));
  const auto main = platform::Bitmap::load(saves / "photos/main" / files("main")[0]);
  const auto thumb = platform::Bitmap::load(saves / "photos/thumbnail" / files("main")[0]);
  ASSERT_TRUE(main && thumb);
  EXPECT_EQ(main->width(), 480);
  EXPECT_EQ(main->height(), 320);
  EXPECT_EQ(thumb->width(), 106);
  // The room, and not the HUD's camera button that lies over it.
  EXPECT_TRUE(near(main->pixel(100, 160), green));
  EXPECT_TRUE(near(main->pixel(455, 245), blue));
  EXPECT_TRUE(cb().Game_GetFlag("PhotoTaken_Ep1_Room").truthy());
  EXPECT_TRUE(shows("Photo taken. It is in your album."));

  openAlbum();
  ASSERT_NE(album(), nullptr);
  EXPECT_EQ(album()->selectedSlot(), 1);
  EXPECT_TRUE(near(pixel({190, 90}), green));
  EXPECT_TRUE(near(pixel({290, 90}), blue));
  // The thumbnail in slot 1 and the empty window of slot 2.
  EXPECT_TRUE(near(pixel({115, 240}), green));
  EXPECT_FALSE(near(pixel({183, 240}), green));
  tap(albumButton);
  EXPECT_EQ(album(), nullptr);
}

TEST_F(PhotoAlbumTest, TwoPhotosInOneSecondBothStayAndAPhotoThatWasNotWrittenIsNotAnnounced) {
  takePhoto();
  takePhoto();
  const auto names = files("main");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(std::stoll(names[1]) - std::stoll(names[0]), 1) << names[0] << " " << names[1];
  EXPECT_EQ(files("thumbnail"), names);

  rig->wait(2500ms);
  go("Ep1_Empty");
  takePhoto();
  EXPECT_EQ(files("main"), names);
  EXPECT_FALSE(shows("Photo taken. It is in your album."));
  EXPECT_FALSE(cb().Game_GetFlag("PhotoTaken_Ep1_Empty").truthy());
  // The album button is not left disabled by the failed photo.
  openAlbum();
  ASSERT_NE(album(), nullptr);
  EXPECT_EQ(album()->thumbnailCount(), 2);
}

TEST_F(PhotoAlbumTest, NotesLieWhereTheyWereDrawnAfterARestart) {
  takePhoto();
  openAlbum();
  enlarge();
  ASSERT_TRUE(album()->isEnlarged());
  // Not on the HUD: it is hidden while the photo is large.
  EXPECT_FALSE(cb().HUD_GetVisual()->isVisible);
  stroke({{150, 150}, {240, 150}, {330, 150}, {330, 200}, {330, 250}});
  const std::vector<Point> on{{240, 150}, {330, 200}}, off{{240, 162}, {342, 200}};
  for (const Point p : on) EXPECT_TRUE(isRed(pixel(p))) << p.x << "," << p.y;
  shrink();
  EXPECT_FALSE(album()->isEnlarged());
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  EXPECT_EQ(files("notes"), files("main"));
  EXPECT_EQ(files("thumbnailNotes"), files("main"));

  restart();
  openAlbum();
  enlarge();
  for (const Point p : on) EXPECT_TRUE(isRed(pixel(p))) << p.x << "," << p.y;
  for (const Point p : off) EXPECT_FALSE(isRed(pixel(p))) << p.x << "," << p.y;
  // More notes go on top of the old ones.
  stroke({{150, 100}, {330, 100}});
  shrink();
  enlarge();
  for (const Point p : {Point{240, 100}, Point{240, 150}}) EXPECT_TRUE(isRed(pixel(p))) << p.y;
}

TEST_F(PhotoAlbumTest, CloseWithoutDrawingWritesNothingAndOneTapCountsAsDrawing) {
  takePhoto();
  openAlbum();
  enlarge();
  shrink();
  EXPECT_TRUE(files("notes").empty());
  enlarge();
  tap({200, 200});
  shrink();
  EXPECT_EQ(files("notes"), files("main"));
}

TEST_F(PhotoAlbumTest, ClearAndDeleteAskFirstAndNoChangesNothing) {
  takePhoto();
  takePhoto();
  openAlbum();
  enlarge();
  stroke({{150, 150}, {330, 150}});
  shrink();
  ASSERT_EQ(files("notes").size(), 1u);
  const std::string drawnOn = files("notes")[0];

  tap(clearButton);
  EXPECT_TRUE(album()->isAsking());
  EXPECT_TRUE(shows("Clear your notes?"));
  // The question takes every touch on the album.
  tap(nextPhoto);
  EXPECT_EQ(album()->selectedSlot(), 1);
  tap(no);
  EXPECT_FALSE(album()->isAsking());
  EXPECT_EQ(files("notes").size(), 1u);
  tap(clearButton);
  tap(yes, 200ms);
  EXPECT_TRUE(files("notes").empty());
  EXPECT_TRUE(files("thumbnailNotes").empty());
  EXPECT_EQ(files("main").size(), 2u);
  enlarge();
  EXPECT_FALSE(isRed(pixel({240, 150})));
  shrink();

  tap(deleteButton);
  EXPECT_TRUE(shows("Delete this photo?"));
  tap(no);
  EXPECT_EQ(files("main").size(), 2u);
  tap(deleteButton);
  tap(yes, 200ms);
  EXPECT_EQ(files("main").size(), 1u);
  EXPECT_EQ(files("thumbnail").size(), 1u);
  EXPECT_NE(files("main")[0], drawnOn);
  EXPECT_EQ(album()->thumbnailCount(), 1);
  tap(deleteButton);
  tap(yes, 200ms);
  EXPECT_TRUE(files("main").empty());
  EXPECT_EQ(album()->thumbnailCount(), 0);
  EXPECT_EQ(album()->shownPhoto(), nullptr);
}

// Names become paths: only plain files of the main folder are photos, and a
// picture is never written outside its folder.
TEST_F(PhotoAlbumTest, OnlyPlainFilesOfTheMainFolderArePhotosAndNoNameLeavesItsFolder) {
  takePhoto();
  const fs::path main = saves / "photos/main";
  const fs::path real = main / files("main")[0];
  for (const char* name : {".9999999999.jpg", "9999999998.mem", "9999999997.jpg.mem"})
    fs::copy_file(real, main / name);
  fs::create_directories(main / "9999999996.jpg");
  EXPECT_FALSE(cb().Core_TakeScreenshot({.name = "../../escaped", .folderPrefix = "photos/main/"}));
  EXPECT_FALSE(fs::exists(saves / "escaped.jpg"));
  openAlbum();
  EXPECT_EQ(album()->thumbnailCount(), 1);
  EXPECT_EQ(album()->shownPhoto()->fileName, real.filename().string());
}

// Seven photos: five on page 1, two on page 2. A thumbnail that does not load keeps
// its slot, so stepping passes every photo in order.
TEST_F(PhotoAlbumTest, SteppingWalksEveryPhotoInOrderAcrossPages) {
  for (int i = 0; i < 7; ++i) takePhoto();
  auto names = files("main");
  ASSERT_EQ(names.size(), 7u);
  std::ranges::reverse(names);  // newest first, as the album lists them
  write(saves / "photos/thumbnail" / names[2], "not a picture");

  openAlbum();
  const auto shown = [this] { return album()->shownPhoto() ? album()->shownPhoto()->fileName : ""; };
  EXPECT_EQ(album()->thumbnailCount(), 5);
  struct Step {
    Point button;
    int page;
    int slot;
    std::size_t photo;
  };
  const std::vector<Step> steps{
      {previousPhoto, 2, 2, 6},  // back from the first photo: the last one
      {nextPhoto, 1, 1, 0},     {nextPhoto, 1, 2, 1},    {nextPhoto, 1, 3, 2},     {nextPhoto, 1, 4, 3},
      {nextPhoto, 1, 5, 4},     {nextPhoto, 2, 1, 5},    {previousPhoto, 1, 5, 4}, {nextPage, 2, 1, 5},
      {nextPage, 1, 1, 0},      {previousPage, 2, 2, 6},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    tap(steps[i].button);
    EXPECT_EQ(album()->currentPage(), steps[i].page) << "step " << i;
    EXPECT_EQ(album()->selectedSlot(), steps[i].slot) << "step " << i;
    EXPECT_EQ(shown(), names[steps[i].photo]) << "step " << i;
  }
  // A finger on a thumbnail selects it.
  tap(nextPage);
  tap({213 + 26, 221 + 18});
  EXPECT_EQ(shown(), names[2]);
}

TEST_F(PhotoAlbumTest, AScreenChangeWhileThePhotoGrowsLeavesTheAlbumWorking) {
  takePhoto();
  openAlbum();
  tap(zoom, 100ms);
  go("Ep1_Corridor");
  ASSERT_NE(album(), nullptr);
  EXPECT_TRUE(album()->isEnlarged());
  EXPECT_FALSE(cb().HUD_GetVisual()->isVisible);
  stroke({{150, 150}, {330, 150}});
  shrink();
  EXPECT_FALSE(album()->isEnlarged());
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  EXPECT_EQ(files("notes").size(), 1u);
  enlarge();
  EXPECT_TRUE(album()->isEnlarged());
  EXPECT_TRUE(isRed(pixel({240, 150})));
}

TEST_F(PhotoAlbumTest, AFloatingCopyStaysInFrontUntilItsCloseIconIsTouched) {
  takePhoto();
  openAlbum();
  tap(pip);
  EXPECT_EQ(album(), nullptr);
  // The copy lies on the right, over the room's blue half: its green half shows.
  const Point copy{300, 150};
  EXPECT_TRUE(near(pixel(copy), green));
  go("Ep1_Corridor");
  EXPECT_TRUE(near(pixel(copy), green));
  openAlbum();
  tap(albumButton);
  EXPECT_TRUE(near(pixel(copy), green));
  // Dragged by a finger; the album's photo under it is not touched.
  rig->down(copy);
  rig->move({200, 150});
  rig->up({200, 150});
  rig->wait(100ms);
  EXPECT_TRUE(near(pixel({200, 150}), green));
  EXPECT_TRUE(near(pixel({400, 150}), grey));
  // Its close icon sits at the frame's top right corner, 100 units left of where it was.
  tap({443.9 - 100, 89});
  EXPECT_TRUE(near(pixel({200, 150}), grey));
}

}  // namespace

namespace {

// The drawing layer alone over the room, 200 by 100 units round the content centre.
class CanvasTest : public PhotoAlbumTest {
 protected:
  CanvasTest() {
    brimvale::Canvas::Params params;
    params.width = 200;
    params.height = 100;
    params.penImage = shipped / "games/TestGame/scenes/photoAlbumRedux/images/pen.png";
    params.transparent = true;
    canvas = std::make_unique<brimvale::Canvas>(rig->app().framework()->tandril(), std::move(params));
    canvas->setBrushSize(5);
    canvas->setBrushColour(255, 0, 0);
  }
  std::size_t lines() { return canvas->getLines() ? canvas->getLines()->size() : 0; }
  std::size_t points() { return canvas->getPoints() ? canvas->getPoints()->size() : 0; }

  std::unique_ptr<brimvale::Canvas> canvas;
};

TEST_F(CanvasTest, ATapIsOneDotAndOneSegmentAndUndoTakesBackWholeStrokes) {
  tap({200, 140});
  EXPECT_EQ(lines(), 1u);
  EXPECT_EQ(points(), 1u);
  EXPECT_TRUE(isRed(pixel({200, 140})));
  EXPECT_EQ(canvas->getLines()->front().data.width, 5);
  EXPECT_EQ(canvas->getPoints()->front().data.radius, 2.5);

  stroke({{160, 180}, {200, 180}, {240, 180}});
  const std::size_t afterTwo = lines();
  canvas->undo(1);
  EXPECT_EQ(lines(), 1u);
  EXPECT_EQ(points(), 1u);
  rig->wait(50ms);
  EXPECT_FALSE(isRed(pixel({200, 180})));
  EXPECT_GT(afterTwo, 1u);

  // Begun off the layer, the stroke has no start of its own: undo takes the one before too.
  stroke({{100, 160}, {150, 160}, {200, 160}});
  EXPECT_GT(lines(), 1u);
  canvas->undo(1);
  EXPECT_EQ(lines(), 0u);
  EXPECT_EQ(points(), 0u);

  stroke({{160, 180}, {240, 180}});
  tap({300, 140});
  canvas->undo(3);
  EXPECT_EQ(lines(), 0u);
  EXPECT_FALSE(canvas->hasDrawing());

  tap({200, 140});
  canvas->clear();
  EXPECT_FALSE(canvas->getLines().has_value());
  EXPECT_FALSE(canvas->getPoints().has_value());
  tap({220, 140});
  EXPECT_EQ(lines(), 1u);
}

// The album folders' three drawing modules are one layer; they differ only in
// what an unnamed save is called.
TEST_F(PhotoAlbumTest, EachDrawingModuleSavesItsStrokesUnderItsOwnKindOfName) {
  using brimvale::Canvas;
  EXPECT_FALSE(Canvas::forModule("scenes.photoAlbum.canvas"));
  for (const auto& [module, extension] : {std::pair{"scenes.photoAlbumRedux.canvas", ".jpg"},
                                          {"scenes.newPhotoAlbum.canvas", ".png"},
                                          {"scenes.-photoAlbumX.canvas", ".png"}}) {
    auto params = Canvas::forModule(module);
    ASSERT_TRUE(params) << module;
    Canvas layer(rig->app().framework()->tandril(), std::move(*params));
    layer.setBrushSize(8);
    layer.setBrushColour(255, 0, 0);
    stroke({{100, 100}, {200, 100}});
    ASSERT_TRUE(layer.hasDrawing()) << module;
    EXPECT_EQ(layer.getLines()->back().data.width, 8) << module;
    const auto saved = layer.save();
    ASSERT_TRUE(saved) << module;
    EXPECT_TRUE(saved->first.ends_with(extension)) << module << " " << saved->first;
    const auto picture = platform::Bitmap::load(saved->second / saved->first);
    ASSERT_TRUE(picture) << module;
    EXPECT_TRUE(isRed(picture->pixel(picture->width() * 150 / 480, picture->height() * 100 / 320))) << module;
    fs::remove(saved->second / saved->first);
    layer.cleanUp();
  }
}

}  // namespace

// Every album the scene table's row can name, through one walk: open, page,
// enlarge, draw, reopen after a restart, clear and delete, with the files each
// leaves behind.
struct AlbumForm {
  AlbumCase album;
  std::vector<std::string> notesFolders;    // what a drawing adds to the store
  bool keepsStrokes = false;                // the drawing goes into a data box instead
  bool renamesOnSave = false;               // the photo's pair is written again under a new name
  bool thumbnailsStay = false;              // a delete leaves the camera's thumbnail
  int pageAfterDeletingFirst = 1;           // where deleting page 1's first photo of two pages leads
  int slotAfterDeletingFirstOfOnePage = 1;  // and where it leads with one page of photos
  bool announcesChanges = false;            // says "TzPhoto" at each save, clear and delete
  bool listsMemFiles = false;               // lists a file whose name holds "mem" as a photo too
};

class AlbumFormsTest : public PhotoAlbumTest, public ::testing::WithParamInterface<AlbumForm> {
 protected:
  AlbumFormsTest() : PhotoAlbumTest(GetParam().album) { listenForChanges(); }

  void listenForChanges() {
    using Type = brimvale::TzPhotoEvent::Type;
    changes_ = rig->engine().events().listen<brimvale::TzPhotoEvent>([this](const brimvale::TzPhotoEvent& e) {
      changes.push_back(e.type == Type::Saved        ? "saved"
                        : e.type == Type::NotesSaved ? "notesSaved"
                        : e.type == Type::Cleared    ? "cleared"
                        : e.type == Type::Deleted    ? "deleted"
                                                     : "savedToAlbum");
    });
  }
  // What was announced since the last look.
  std::vector<std::string> announced() { return std::exchange(changes, {}); }
  std::vector<std::string> expected(std::vector<std::string> types) {
    return GetParam().announcesChanges ? types : std::vector<std::string>{};
  }
  std::vector<std::string> changes;
  platform::Subscription changes_;

  // What stays of a photo's name through every save: the capture's second.
  static std::string taken(std::string name) {
    name = name.substr(0, name.find('.'));
    return name.substr(name.find('-') + 1);
  }
  std::vector<std::string> takenIn(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& f : files(kind)) out.push_back(taken(f));
    return out;
  }
  void closeLarge() {
    tandril::SceneElement* close = cb().Core_GetOverlayScene("PhotoAlbum")->getElement("closePhotoButton");
    tap({close->x, close->y}, 500ms);
  }
  json strokesOf(const std::string& name) {
    return cb().Utils_ReadInTable(name.substr(0, name.find('.'))).toJson();
  }
};

TEST_P(AlbumFormsTest, OpensPagesDrawsReopensClearsAndDeletes) {
  const AlbumForm& form = GetParam();
  for (int i = 0; i < 6; ++i) takePhoto();
  ASSERT_EQ(files("main").size(), 6u);
  const std::string newest = files("main").back();

  openAlbum();
  ASSERT_NE(album(), nullptr);
  EXPECT_EQ(album()->thumbnailCount(), 5);
  EXPECT_EQ(album()->selectedSlot(), 1);
  EXPECT_EQ(album()->shownPhoto()->fileName, newest);
  tap(nextPage);
  EXPECT_EQ(album()->currentPage(), 2);
  EXPECT_EQ(album()->thumbnailCount(), 1);
  tap(previousPage);
  EXPECT_EQ(album()->currentPage(), 1);
  EXPECT_EQ(album()->selectedSlot(), 5);
  tap(previousPhoto);
  EXPECT_EQ(album()->selectedSlot(), 4);
  tap({115, 240});
  EXPECT_EQ(album()->selectedSlot(), 1);
  EXPECT_EQ(album()->shownPhoto()->fileName, newest);

  // Drawn on the large photo, and kept.
  enlarge();
  ASSERT_TRUE(album()->isEnlarged());
  EXPECT_FALSE(cb().HUD_GetVisual()->isVisible);
  stroke({{150, 150}, {240, 150}, {330, 150}});
  EXPECT_TRUE(isRed(pixel({240, 150})));
  announced();
  closeLarge();
  EXPECT_EQ(announced(), expected({"saved", "notesSaved"}));
  EXPECT_FALSE(album()->isEnlarged());
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  EXPECT_EQ(takenIn("main").back(), taken(newest));
  for (const auto& kind : form.notesFolders) EXPECT_EQ(takenIn(kind), std::vector{taken(newest)}) << kind;
  EXPECT_EQ(files("main").back() != newest, form.renamesOnSave);
  if (form.renamesOnSave) {
    EXPECT_EQ(files("notes"), std::vector{files("main").back()});
  }
  const json drawn = strokesOf(newest);
  EXPECT_EQ(drawn.is_object() && !drawn["lines"].empty(), form.keepsStrokes) << drawn.dump();

  // After closing and a restart the notes lie where they were drawn.
  tap(albumButton, 300ms);
  restart();
  // The clock starts again where it started before: later photos get later names.
  rig->wait(10s);
  listenForChanges();
  EXPECT_EQ(!strokesOf(newest).is_null(), form.keepsStrokes);
  openAlbum();
  EXPECT_EQ(taken(album()->shownPhoto()->fileName), taken(newest));
  enlarge();
  EXPECT_TRUE(isRed(pixel({240, 150})));
  EXPECT_FALSE(isRed(pixel({240, 190})));
  closeLarge();

  // A scene change under the large photo leaves it large and the HUD hidden;
  // closing the album then brings the HUD back.
  enlarge();
  go("Ep1_Corridor");
  EXPECT_TRUE(album()->isEnlarged());
  EXPECT_FALSE(cb().HUD_GetVisual()->isVisible);
  closeLarge();
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  enlarge();
  cb().Core_RemoveOverlayScene("PhotoAlbum");
  rig->wait(300ms);
  EXPECT_EQ(album(), nullptr);
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  openAlbum();
  EXPECT_FALSE(album()->isEnlarged());
  EXPECT_EQ(taken(album()->shownPhoto()->fileName), taken(newest));

  // Cleared: the notes go, the photo stays.
  tap(clearButton);
  ASSERT_TRUE(album()->isAsking());
  announced();
  tap(yes, 200ms);
  EXPECT_EQ(announced(), expected({"cleared"}));
  for (const auto& kind : form.notesFolders) EXPECT_TRUE(files(kind).empty()) << kind;
  EXPECT_TRUE(strokesOf(newest).is_null());
  EXPECT_EQ(files("main").size(), 6u);
  enlarge();
  EXPECT_FALSE(isRed(pixel({240, 150})));
  closeLarge();

  // Deleted: the photo asked about, though a photo taken meanwhile now holds slot 1.
  const std::string asked = album()->shownPhoto()->fileName;
  tap(deleteButton);
  ASSERT_TRUE(album()->isAsking());
  takePhoto();
  rig->wait(400ms);
  announced();
  tap(yes, 200ms);
  EXPECT_EQ(announced(), expected({"deleted"}));
  ASSERT_EQ(files("main").size(), 6u);
  EXPECT_EQ(std::ranges::count(takenIn("main"), taken(asked)), 0);
  EXPECT_EQ(std::ranges::count(takenIn("thumbnail"), taken(asked)), form.thumbnailsStay ? 1 : 0);
  EXPECT_EQ(album()->currentPage(), form.pageAfterDeletingFirst);

  // The only photo of page 2 deleted: back on page 1, never on a page that is gone.
  if (album()->currentPage() == 1) tap(nextPage);
  ASSERT_EQ(album()->currentPage(), 2);
  tap(deleteButton);
  tap(yes, 200ms);
  EXPECT_EQ(files("main").size(), 5u);
  EXPECT_EQ(album()->totalPages(), 1);
  EXPECT_EQ(album()->currentPage(), 1);
  EXPECT_EQ(album()->selectedSlot(), 5);
  ASSERT_NE(album()->shownPhoto(), nullptr);

  // The first photo of the only page deleted.
  tap({115, 240});
  ASSERT_EQ(album()->selectedSlot(), 1);
  tap(deleteButton);
  tap(yes, 200ms);
  EXPECT_EQ(files("main").size(), 4u);
  EXPECT_EQ(album()->selectedSlot(), form.slotAfterDeletingFirstOfOnePage);
  ASSERT_NE(album()->shownPhoto(), nullptr);
}

TEST_P(AlbumFormsTest, OnlyTheLiveAlbumPassesOverMemFiles) {
  takePhoto();
  const fs::path main = saves / "photos/main";
  fs::copy_file(main / files("main")[0], main / "9999999998-9999999998.jpg.mem");
  openAlbum();
  ASSERT_NE(album(), nullptr);
  EXPECT_EQ(album()->thumbnailCount(), GetParam().listsMemFiles ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryAlbum, AlbumFormsTest,
                         ::testing::Values(AlbumForm{.album = liveAlbum,
                                                     .notesFolders = {"notes", "thumbnailNotes"}},
                                           AlbumForm{.album = {"Android", "scenes/newPhotoAlbum", "android"},
                                                     .notesFolders = {},
                                                     .renamesOnSave = true,
                                                     .thumbnailsStay = true,
                                                     .pageAfterDeletingFirst = 2,
                                                     .announcesChanges = true,
                                                     .listsMemFiles = true},
                                           AlbumForm{.album = {"Strokes", "scenes/-photoAlbumX"},
                                                     .keepsStrokes = true,
                                                     .pageAfterDeletingFirst = 2,
                                                     .slotAfterDeletingFirstOfOnePage = 4,
                                                     .listsMemFiles = true}),
                         [](const auto& info) { return std::string(info.param.album.name); });

// The settings may name any of the game's albums for the row, and nothing else.
TEST(AlbumRow, TheSettingsNameOneOfTheAlbumsOrThePlatformsStands) {
  using brimvale::config::sceneTable;
  EXPECT_EQ(sceneTable("Win").at("PhotoAlbum").code, "scenes.photoAlbumRedux.main");
  EXPECT_EQ(sceneTable("Android").at("PhotoAlbum").code, "scenes.newPhotoAlbum.main");
  EXPECT_EQ(sceneTable("Win", "scenes/-photoAlbumX").at("PhotoAlbum").code, "scenes.-photoAlbumX.main");
  EXPECT_EQ(sceneTable("Android", "scenes/photoAlbumRedux").at("PhotoAlbum").layout,
            "scenes/photoAlbumRedux/layout.dat");
  for (const char* other : {"", "scenes/episode1/library", "../photoAlbumRedux", "scenes/newPhotoAlbum/"}) {
    EXPECT_EQ(sceneTable("Win", other).at("PhotoAlbum").code, "scenes.photoAlbumRedux.main") << other;
  }
}

class StrokeAlbumTest : public PhotoAlbumTest {
 protected:
  StrokeAlbumTest() : PhotoAlbumTest({"Strokes", "scenes/-photoAlbumX"}) {}
};

// Its floating copy stands left of the middle, high up: the copy's blue half lies
// over the room's green one, where the live album's copy never reaches.
TEST_F(StrokeAlbumTest, TheFloatingCopyStandsLeftOfTheMiddle) {
  takePhoto();
  openAlbum();
  tap(pip);
  EXPECT_EQ(album(), nullptr);
  EXPECT_TRUE(near(pixel({210, 80}), blue));
  EXPECT_TRUE(near(pixel({120, 80}), green));
  EXPECT_TRUE(near(pixel({300, 150}), blue));
}

// A picture dropped into the photos folder under the name of one of the game's
// own boxes is shown, but its strokes go nowhere; a record of the wrong shape
// loses only its bad entries.
TEST_F(StrokeAlbumTest, OnlyTimeStampsNameABoxAndBadEntriesAreSkipped) {
  takePhoto();
  const std::string photo = files("main").front();
  for (const char* kind : {"main", "thumbnail"}) {
    fs::copy_file(saves / "photos" / kind / photo, saves / "photos" / kind / "flags.jpg");
  }
  cb().Game_SetFlag("marker", true);
  openAlbum();
  ASSERT_EQ(album()->shownPhoto()->fileName, "flags.jpg");
  enlarge();
  stroke({{150, 150}, {300, 150}});
  shrink();
  tap(albumButton, 300ms);
  restart();
  EXPECT_TRUE(cb().Game_GetFlag("marker").truthy());
  EXPECT_TRUE(cb().Utils_ReadInTable("flags").isNil());

  const std::string time = photo.substr(0, photo.find('.'));
  const json good = {{"x1", 10}, {"y1", 10},   {"x2", 90},
                     {"y2", 10}, {"width", 5}, {"colour", {255, 0, 0, 255}}};
  cb().Utils_SaveOutTable(
      time, Value::fromJson({{"lines", {{{"x1", "a"}}, good, {{"x1", 1}, {"y1", 1}, {"x2", 2}, {"y2", 2}}}},
                             {"points", {"junk", {{"x", 5}, {"y", 5}, {"radius", 2}, {"colour", {1, 2}}}}}}));
  const auto record = brimvale::strokes::read(cb(), time);
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["lines"], json::array({good}));
  EXPECT_TRUE((*record)["points"].empty());
  openAlbum();
  tap(nextPhoto);
  EXPECT_EQ(album()->shownPhoto()->fileName, photo);
}

// A photo library that keeps what it is handed, as a platform's would.
class KeepingLibrary final : public tandril::PhotoLibrary {
 public:
  bool add(const fs::path& picture) override {
    if (refuses) return false;
    kept.push_back(platform::Bitmap::load(picture));
    return kept.back() != nullptr;
  }
  bool refuses = false;
  std::vector<std::shared_ptr<platform::Bitmap>> kept;
};

class AndroidPhotoTest : public PhotoAlbumTest {
 protected:
  AndroidPhotoTest() : PhotoAlbumTest({"Android", "scenes/newPhotoAlbum", "android"}) {}
};

TEST_F(AndroidPhotoTest, GoesOutAsShownAndIsAnnouncedOnlyWhenTheLibraryTookIt) {
  takePhoto();
  const auto photo = brimvale::AndroidPhoto::fromFileName(files("main").front());
  ASSERT_TRUE(photo);
  const platform::Directories& dirs = rig->app().framework()->tandril().services().directories;
  std::vector<brimvale::TzPhotoEvent::Type> heard;
  const auto listening = rig->engine().events().listen<brimvale::TzPhotoEvent>(
      [&](const brimvale::TzPhotoEvent& e) { heard.push_back(e.type); });

  const auto upload = photo->saveForUpload(dirs);
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->parent_path(), dirs.root(platform::Directory::Temporary));
  EXPECT_EQ(upload->filename(), photo->taken());
  EXPECT_TRUE(platform::Bitmap::load(*upload));

  KeepingLibrary library;
  EXPECT_FALSE(photo->saveToAlbum(dirs, nullptr, rig->engine().events()));
  library.refuses = true;
  EXPECT_FALSE(photo->saveToAlbum(dirs, &library, rig->engine().events()));
  EXPECT_TRUE(heard.empty());
  library.refuses = false;
  EXPECT_TRUE(photo->saveToAlbum(dirs, &library, rig->engine().events()));
  ASSERT_EQ(library.kept.size(), 1u);
  EXPECT_TRUE(library.kept.front());
  EXPECT_EQ(heard, std::vector{brimvale::TzPhotoEvent::Type::SavedToAlbum});
  // The file handed over was only for the library.
  EXPECT_FALSE(fs::exists(*upload));

  photo->remove(dirs, rig->engine().events());
  EXPECT_FALSE(photo->saveForUpload(dirs));
  EXPECT_FALSE(photo->saveToAlbum(dirs, &library, rig->engine().events()));
}

TEST(AndroidPhotoName, OnlyTheCamerasPairOfSecondsNamesAPhoto) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"1767225610-1767225600.jpg", "photos/notes/1767225610-1767225600.jpg"},
      {"1767225600.jpg", std::nullopt},
      {"1767225600-1767225600.png", std::nullopt},
      {"a-1767225600.jpg", std::nullopt},
      {"1-2-3.jpg", std::nullopt},
      {"../1-2.jpg", std::nullopt}};
  for (const auto& [name, notes] : cases) {
    const auto photo = brimvale::AndroidPhoto::fromFileName(name);
    EXPECT_EQ(photo ? std::optional(photo->notesPath()) : std::nullopt, notes) << name;
  }
  EXPECT_EQ(brimvale::split("-12--34-", '-'), (std::vector<std::string>{"12", "34"}));
  EXPECT_EQ(brimvale::split("a:b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(brimvale::split("", '-').empty());
}

// The first album and its two editions through one walk: open, page, enlarge,
// draw, reopen after a restart, clear and delete, with the files each leaves.
class FirstAlbumsTest : public PhotoAlbumTest, public ::testing::WithParamInterface<AlbumCase> {
 protected:
  FirstAlbumsTest() : PhotoAlbumTest(GetParam()) {}

  brimvale::FirstAlbum* first() {
    tandril::Scene* s = cb().Core_GetOverlayScene("PhotoAlbum");
    return s ? s->codeAs<brimvale::FirstAlbum>() : nullptr;
  }
  std::string shown() { return first()->currentPhoto()->record().filename; }
  bool exists(const std::string& name) { return fs::exists(saves / name); }
  json strokes(const std::string& kind, const std::string& name) {
    std::ifstream in(saves / ("photo" + kind + "-" + name + ".dat"));
    return in ? json::parse(in, nullptr, false) : json();
  }
  std::vector<std::string> records() {
    std::vector<std::string> out;
    if (const auto box = cb().Game_RetrieveData("photos").asRecord()) {
      for (const auto& [key, value] : *box) out.push_back(key);
    }
    return out;
  }
  // The folders, under the game's, of the pictures now on the stage whose file
  // name is `name`.
  std::set<std::string> foldersOf(const std::string& name) {
    std::set<std::string> out;
    // The game's folders are links to the shipped ones, which the pictures name.
    const fs::path game = fs::canonical(shipped / "games/TestGame");
    const std::function<void(const platform::Group&)> walk = [&](const platform::Group& g) {
      for (const auto& child : g.children()) {
        if (const auto* group = dynamic_cast<const platform::Group*>(child.get())) {
          walk(*group);
        } else if (const auto* p = dynamic_cast<const platform::Picture*>(child.get());
                   p && p->file() && p->file()->filename().string().starts_with(name)) {
          out.insert(fs::relative(p->file()->parent_path(), game).generic_string());
        }
      }
    };
    walk(rig->engine().stage().root());
    return out;
  }
  static constexpr Point firstZoom{376, 95}, firstClear{373, 29}, firstDelete{106, 29}, firstNext{405, 239},
      firstPrevious{75, 239}, firstNextPhoto{372, 168}, largeClose{456, 23}, largeClear{413, 23};
};

TEST_P(FirstAlbumsTest, OpensPagesDrawsReopensClearsAndDeletes) {
  // Empty, the photo buttons walk the empty slots and wrap after the fifth.
  openAlbum();
  ASSERT_NE(first(), nullptr);
  EXPECT_EQ(first()->currentPhoto(), nullptr);
  for (int expected : {2, 3, 4, 5, 1}) {
    tap(firstNextPhoto);
    EXPECT_EQ(first()->selectedSlot(), expected);
  }
  EXPECT_EQ(first()->currentPage(), 1);
  tap(albumButton, 300ms);

  for (int i = 0; i < 6; ++i) takePhoto();
  ASSERT_EQ(records().size(), 6u);
  const std::string newest = records().back();
  EXPECT_TRUE(exists(newest + ".jpg"));

  openAlbum();
  ASSERT_NE(first(), nullptr);
  EXPECT_EQ(first()->iconCount(), 5);
  EXPECT_EQ(shown(), newest);
  tap(firstNext);
  EXPECT_EQ(first()->currentPage(), 2);
  EXPECT_EQ(first()->iconCount(), 1);
  tap(firstPrevious);
  EXPECT_EQ(first()->currentPage(), 1);
  EXPECT_EQ(shown(), newest);

  // The strip's pictures come from the album's folder, the photo's from the photo class's.
  const AlbumCase& edition = GetParam();
  const std::string strip =
      edition.folder == std::string("scenes/photoAlbumArt") ? "scenes/photoAlbumArt" : "scenes/photoAlbum";
  const std::string photoModule = *edition.photoModule ? edition.photoModule : "scenes/photoAlbum";
  EXPECT_EQ(foldersOf("photoGlow"), std::set{strip});
  EXPECT_EQ(foldersOf("tapeLeft"),
            std::set{photoModule == "scenes/photoAlbumArt" ? photoModule : "scenes/photoAlbum"});
  tap(firstZoom, 400ms);
  ASSERT_TRUE(first()->currentPhoto()->isLarge());
  const std::string buttons = photoModule == "scenes/photoAlbumArt"          ? "scenes/photoAlbumArt/photoHud"
                              : photoModule == "scenes/newPhotoAlbum/images" ? "scenes/newPhotoAlbum/photoHud"
                                                                             : "scenes/photoAlbum/photoHud";
  EXPECT_EQ(foldersOf("clear"), std::set{buttons});
  EXPECT_EQ(foldersOf("pen"), std::set{buttons});
  stroke({{150, 150}, {240, 150}, {330, 150}});
  EXPECT_TRUE(isRed(pixel({240, 150})));
  // A finger lifted away from where it last moved draws on to that point.
  rig->down({150, 230});
  rig->move({200, 230});
  rig->up({280, 230});
  EXPECT_TRUE(isRed(pixel({240, 230})));
  tap(largeClose, 600ms);
  EXPECT_FALSE(first()->currentPhoto()->isLarge());
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);
  EXPECT_TRUE(exists(newest + "-notes.jpg"));
  EXPECT_FALSE(strokes("Lines", newest).empty());
  EXPECT_FALSE(strokes("Points", newest).empty());
  for (const json& line : strokes("Lines", newest)) EXPECT_EQ(line["size"], 15) << line.dump();

  tap(albumButton, 300ms);
  restart();
  rig->wait(10s);
  openAlbum();
  EXPECT_EQ(shown(), newest);
  tap(firstZoom, 400ms);
  EXPECT_TRUE(isRed(pixel({240, 150})));
  EXPECT_FALSE(isRed(pixel({240, 190})));
  // The large view's clear button asks first: No keeps the drawing, Yes wipes it.
  tap(largeClear);
  ASSERT_TRUE(first()->currentPhoto()->isAsking());
  tap(no, 200ms);
  EXPECT_FALSE(first()->currentPhoto()->isAsking());
  EXPECT_TRUE(isRed(pixel({240, 150})));
  EXPECT_TRUE(exists(newest + "-notes.jpg"));
  tap(largeClear);
  tap(yes, 200ms);
  EXPECT_FALSE(isRed(pixel({240, 150})));
  EXPECT_FALSE(exists(newest + "-notes.jpg"));
  EXPECT_FALSE(fs::exists(saves / ("photoLines-" + newest + ".dat")));
  tap(largeClose, 600ms);

  tap(firstClear);
  ASSERT_TRUE(first()->isAsking());
  tap(yes, 200ms);
  EXPECT_FALSE(exists(newest + "-notes.jpg"));
  // The next save writes the emptied lists.
  EXPECT_TRUE(strokes("Lines", newest).empty());
  EXPECT_TRUE(strokes("Points", newest).empty());
  EXPECT_TRUE(exists(newest + ".jpg"));
  EXPECT_EQ(records().size(), 6u);

  // The question holds the photo by its name, though a new photo came meanwhile.
  tap(firstDelete);
  ASSERT_TRUE(first()->isAsking());
  // The question stays over the photo, which raises itself every frame.
  rig->wait(100ms);
  EXPECT_TRUE(near(pixel({310, 130}), Color::bytes(0, 0, 0))) << pixel({310, 130}).b;
  takePhoto();
  tap(yes, 200ms);
  EXPECT_EQ(records().size(), 6u);
  EXPECT_EQ(std::ranges::count(records(), newest), 0);
  EXPECT_FALSE(exists(newest + ".jpg"));
  EXPECT_LE(first()->currentPage(), first()->totalPages());
  EXPECT_NE(first()->currentPhoto(), nullptr);

  // A scene change under the large photo closes the album and gives the HUD back.
  tap(firstZoom, 400ms);
  ASSERT_FALSE(cb().HUD_GetVisual()->isVisible);
  go("Ep1_Corridor");
  EXPECT_EQ(first(), nullptr);
  EXPECT_TRUE(cb().HUD_GetVisual()->isVisible);

  // A record whose name is not a plain file name is no photo.
  for (const char* bad : {"../escaped", "sub/dir", ""}) {
    cb().Game_StoreData("photos", bad,
                        Value::fromJson({{"filename", bad}, {"extension", "jpg"}, {"time", 99999999999}}));
  }
  cb().Game_StoreData("photos", "odd",
                      Value::fromJson({{"filename", "odd"}, {"extension", "../jpg"}, {"time", 1}}));
  openAlbum();
  EXPECT_EQ(first()->iconCount(), 5);
  EXPECT_NE(shown(), "../escaped");
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, FirstAlbumsTest,
                         ::testing::Values(AlbumCase{"First", "scenes/photoAlbum"},
                                           AlbumCase{"Twin", "scenes/photoAlbumArt"},
                                           AlbumCase{"Copy", "scenes/newPhotoAlbum/images"},
                                           AlbumCase{"TwinWithItsOwnPhotos", "scenes/photoAlbumArt",
                                                     "desktop", "scenes/photoAlbumArt"},
                                           AlbumCase{"FirstWithTheCopysPhotos", "scenes/photoAlbum",
                                                     "desktop", "scenes/newPhotoAlbum/images"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy's photo class takes no tutorial step once the photo is large: the end
// of a touch on it and its close leave the stage where the zoom put it.
class FirstPhotoModulesTest : public FirstAlbumsTest {};

TEST_P(FirstPhotoModulesTest, TheTutorialGoesOnFromTheLargePhotoOnlyInTheFirstClass) {
  const bool steps = *GetParam().photoModule == '\0';
  takePhoto();
  openAlbum();
  ASSERT_NE(first(), nullptr);
  // The photo's own steps go by the stage alone, whether the tutorial runs or not.
  tap(firstZoom, 400ms);
  ASSERT_TRUE(first()->currentPhoto()->isLarge());
  cb().Game_SetFlag("ep1_CameraTutorialStage", 4);
  const auto stage = [&] { return cb().Game_GetFlag("ep1_CameraTutorialStage").asNumber(0); };
  stroke({{150, 150}, {240, 150}});
  EXPECT_EQ(stage(), steps ? 5 : 4);
  // Shrinking back, the photo takes no more strokes: none shows right of the first.
  rig->tap(largeClose);
  rig->wait(50ms);
  rig->down({280, 120});
  rig->move({305, 120});
  rig->move({330, 120});
  bool red = false;
  for (double y = 60; y <= 200; ++y) red = red || isRed(pixel({300, y}));
  EXPECT_FALSE(red);
  rig->up({330, 120});
  rig->wait(600ms);
  EXPECT_FALSE(first()->currentPhoto()->isLarge());
  EXPECT_EQ(stage(), steps ? 6 : 4);

  // At stage 7 the floating copy drags its hint along, and its close icon ends the stage.
  cb().Game_SetFlag("ep1_CameraTutorialStage", 7);
  tap({106, 95}, 300ms);
  ASSERT_EQ(first(), nullptr);
  tandril::SceneElement* hint = cb().HUD_GetElement("cameraTutorialStage7");
  ASSERT_NE(hint, nullptr);
  const Point before{hint->x, hint->y};
  rig->down({360, 100});
  rig->move({350, 110});
  rig->move({340, 120});
  rig->up({340, 120});
  rig->wait(100ms);
  EXPECT_DOUBLE_EQ(hint->x, before.x - (steps ? 20 : 0));
  EXPECT_DOUBLE_EQ(hint->y, before.y + (steps ? 20 : 0));
  tap({457 - 20, 23 + 20}, 200ms);
  EXPECT_EQ(stage(), steps ? 8 : 7);
}

INSTANTIATE_TEST_SUITE_P(BothPhotoClasses, FirstPhotoModulesTest,
                         ::testing::Values(AlbumCase{"First", "scenes/photoAlbum"},
                                           AlbumCase{"CopysPhotos", "scenes/photoAlbum", "desktop",
                                                     "scenes/newPhotoAlbum/images"}),
                         [](const auto& info) { return std::string(info.param.name); });
