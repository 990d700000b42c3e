// The display list by its pixels: captures, masks, tints, inherited alpha, picture
// variants, and the renderer repainting only what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "harness/Pictures.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/files/Log.h"

using namespace platform;

namespace {

// A picture file of one colour, or of two halves (left, right).
std::filesystem::path writePicture(const std::filesystem::path& file, int w, int h, Color left, Color right) {
  // Paint through the display itself: a capture of two rectangles at 1 unit a pixel.
  auto config = harness::testDisplay(480, 320);
  // The rig is local, so painting the file leaves the caller's own stage alone.
  harness::PlatformRig flat(config);
  auto a = flat.display().newRect(w / 2.0, h);
  // Anchors of 0 make x and y the top left corner instead of the middle. The halves then meet at w
  // / 2 and the group's box starts at the origin.
  a->anchorX = a->anchorY = 0;
  a->setFillColor(left);
  auto b = flat.display().newRect(w / 2.0, h);
  b->anchorX = b->anchorY = 0;
  b->x = w / 2.0;
  b->setFillColor(right);
  auto group = flat.display().newGroup();
  group->insert(a);
  group->insert(b);
  // A capture is clipped to the screen, so w and h must stay within 480 by 320 or the file comes
  // out smaller than asked.
  auto pixels = flat.display().capture(*group);
  // This has to be EXPECT: a fatal assertion returns without a value, which a function that
  // returns a path cannot do.
  EXPECT_TRUE(pixels && pixels->save(file));
  return file;
}

// Compares every channel, alpha included. The default tolerance is about 5 steps of 255, which
// leaves room for rounding and for the losses of a JPEG file.
bool near(Color c, Color want, double tolerance = 0.02) {
  return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
         std::abs(c.b - want.b) < tolerance && std::abs(c.a - want.a) < tolerance;
}

const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};

}  // namespace

TEST(Display, CaptureSizeIsBoundsOverContentScaleAndClipsToScreen) {
  harness::PlatformRig rig;  // 960x640: half a unit per pixel
  auto r = rig.display().newRect(100, 50);
  r->x = 100;
  r->y = 100;
  r->setFillColor(red);
  auto pixels = rig.display().capture(*r);
  ASSERT_TRUE(pixels);
  // 100 units at 0.5 units a pixel make 200 pixels.
  EXPECT_EQ(pixels->width(), 200);
  EXPECT_EQ(pixels->height(), 100);
  EXPECT_TRUE(near(pixels->pixel(100, 50), red));

  // The anchor is the middle, so the rectangle spans 420 to 520 and the screen ends at 480.
  r->x = 470;  // half off the right edge
  auto clipped = rig.display().capture(*r);
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->width(), 120);  // 60 units on screen

  // Changes made just before are in it.
  r->setFillColor(blue);
  EXPECT_TRUE(near(rig.display().capture(*r)->pixel(10, 10), blue));

  // Now it spans 950 to 1050, wholly off the screen. The result is a null pointer and not an empty
  // picture, so callers have to test it.
  r->x = 1000;
  EXPECT_EQ(rig.display().capture(*r), nullptr);
}

TEST(Display, AlphaAndVisibilityAreInherited) {
  harness::PlatformRig rig;
  auto g = rig.display().newGroup();
  auto r = rig.display().newRect(480, 320, g.get());
  r->anchorX = r->anchorY = 0;
  // A new rectangle is white, so half of it over the black screen gives 0.5 in each colour. The
  // shot's alpha stays 1, because the screen behind is opaque.
  g->alpha = 0.5;
  auto shot = rig.shot();
  EXPECT_TRUE(near(shot->pixel(10, 10), {0.5, 0.5, 0.5, 1}, 0.03));
  // Only the group's flag changes; the rectangle's own fields are left as they were.
  g->isVisible = false;
  EXPECT_TRUE(near(rig.shot()->pixel(10, 10), black));
}

TEST(Display, AMaskShowsTheGroupThroughItsLightPartsAndMoves) {
  harness::TempDir dir;
  // The left half is light and shows what lies under it; the right half is dark and hides it.
  const auto maskFile = writePicture(dir / "mask.png", 100, 100, white, black);
  harness::PlatformRig rig;
  auto g = rig.display().newGroup();
  auto r = rig.display().newRect(480, 320, g.get());
  r->anchorX = r->anchorY = 0;
  r->setFillColor(red);
  g->setMask(rig.display().newMask(maskFile));
  // This places the mask's middle, in the group's units. Each mask pixel counts as one unit, even
  // on a screen with two pixels a unit, so the mask covers 50 to 150 both ways.
  g->maskX = 100;
  g->maskY = 100;
  auto shot = rig.shot();                                   // pixels are half units
  EXPECT_TRUE(near(shot->pixel(2 * 70, 2 * 100), red));     // light half
  EXPECT_TRUE(near(shot->pixel(2 * 130, 2 * 100), black));  // dark half
  EXPECT_TRUE(near(shot->pixel(2 * 300, 2 * 100), black));  // outside the mask
  // The turn is in degrees about the mask's middle, so the box stays at 50 to 150 and only the
  // halves change sides.
  g->maskRotation = 180;                                    // the light half now lies right
  shot = rig.shot();
  EXPECT_TRUE(near(shot->pixel(2 * 70, 2 * 100), black));
  EXPECT_TRUE(near(shot->pixel(2 * 130, 2 * 100), red));
}

TEST(Display, AMaskStaysWhereItIsWhateverWasDrawnBeforeIt) {
  harness::TempDir dir;
  const auto maskFile = writePicture(dir / "mask.png", 100, 100, white, white);
  harness::PlatformRig rig;
  // A leaf drawn first, far from the origin, leaves its own placing behind.
  auto before = rig.display().newRect(10, 10);
  before->x = 400;
  before->y = 300;
  before->setFillColor(blue);
  auto g = rig.display().newGroup();
  auto r = rig.display().newRect(480, 320, g.get());
  r->anchorX = r->anchorY = 0;
  r->setFillColor(red);
  g->setMask(rig.display().newMask(maskFile));
  g->maskX = 100;
  g->maskY = 100;
  const auto shot = rig.shot();
  // If the leaf's offset were added to the mask's, the mask would land far off the 480 by 320
  // screen, and this point would be black.
  EXPECT_TRUE(near(shot->pixel(2 * 100, 2 * 100), red));    // the mask's middle
  EXPECT_TRUE(near(shot->pixel(2 * 60, 2 * 60), red));      // inside its box
  // The mask ends at 150, so 160 is just beyond it.
  EXPECT_TRUE(near(shot->pixel(2 * 160, 2 * 100), black));  // outside it
}

TEST(Display, PicturesTakeTheWantedVariantOrTheNearestAndCanBeTinted) {
  harness::TempDir dir;
  writePicture(dir / "thing.png", 40, 40, red, red);
  writePicture(dir / "thing@3x.png", 120, 120, blue, blue);
  harness::PlatformRig rig;  // device scale 2: wants @2x, which is missing
  // The plain file and the @3x one are equally far from the wanted scale, and the larger wins. The
  // two differ in colour, so the pixel below shows which was really drawn.
  auto p = rig.display().newImage(dir / "thing.png", 40, 40);
  EXPECT_EQ(p->file()->filename(), "thing@3x.png");
  p->x = p->y = 100;
  EXPECT_TRUE(near(rig.shot()->pixel(200, 200), blue));
  // On a picture the fill colour multiplies what is drawn: white keeps the hue, and alpha 0.5
  // halves the blue over black.
  p->setFillColor({1, 1, 1, 0.5});
  EXPECT_TRUE(near(rig.shot()->pixel(200, 200), {0, 0, 0.5, 1}, 0.03));

  harness::PlatformRig small(harness::testDisplay(480, 320));  // scale 1: the plain file
  EXPECT_EQ(small.display().newImage(dir / "thing.png", 40, 40)->file()->filename(), "thing.png");
  EXPECT_DOUBLE_EQ(small.display().imageSize(dir / "thing.png")->width, 40);
}

TEST(Display, AMissingOrDamagedPictureIsEmptyAndLogged) {
  harness::TempDir dir;
  std::ofstream(dir / "broken.png") << "not a picture";
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it has to be taken off before the test ends. Until
  // then only EXPECT is used, so that no early return can skip that.
  log::setSink([&](log::Level, const std::string& l) { lines.push_back(l); });
  harness::PlatformRig rig;
  auto missing = rig.display().newImage(dir / "nothing.png", 10, 10);
  auto broken = rig.display().newImage(dir / "broken.png", 10, 10);
  // Only the broken picture is moved into view; pixel (100, 100) is its middle at two pixels a
  // unit.
  broken->x = broken->y = 50;
  EXPECT_FALSE(missing->loaded());
  EXPECT_TRUE(near(rig.shot()->pixel(100, 100), black));
  log::setSink(nullptr);
  // One line at least for each of the two bad pictures; more are allowed.
  EXPECT_GE(lines.size(), 2u);
}

TEST(Display, APicturesSizeComesFromItsFileAndFollowsARewrite) {
  harness::TempDir dir;
  harness::PlatformRig rig(harness::testDisplay(480, 320));
  // Each format keeps its size in a different place, so both are read.
  for (const char* name : {"wide.png", "wide.jpg"}) {
    writePicture(dir / name, 60, 24, red, blue);
    const auto size = rig.display().imageSize(dir / name);
    ASSERT_TRUE(size) << name;
    EXPECT_DOUBLE_EQ(size->width, 60) << name;
    EXPECT_DOUBLE_EQ(size->height, 24) << name;
  }
  // Metadata before the frame, as cameras write it, is stepped over.
  std::string jpeg;
  {
    std::ifstream in(dir / "wide.jpg", std::ios::binary);
    jpeg.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A minimal metadata segment: its length of 8 counts the two length bytes, the four letters and
  // the two zeros. The explicit length of 4 is needed because the literal holds a zero byte, where
  // a plain conversion to a string would stop.
  const std::string app1 = std::string("\xFF\xE1\x00\x08", 4) + "Exif" + std::string(2, '\0');
  // The first two bytes are the marker that opens every JPEG, so the segment goes in right after
  // them. The temporary stream is closed at the end of this statement, before the size is read.
  std::ofstream(dir / "tagged.jpg", std::ios::binary) << jpeg.substr(0, 2) + app1 + jpeg.substr(2);
  EXPECT_DOUBLE_EQ(rig.display().imageSize(dir / "tagged.jpg").value_or(Size{}).width, 60);

  // The same name now holds 30 by 50, so a size remembered from the first writing would give 24
  // here.
  writePicture(dir / "wide.png", 30, 50, red, red);
  EXPECT_DOUBLE_EQ(rig.display().imageSize(dir / "wide.png").value_or(Size{}).height, 50);
  std::ofstream(dir / "broken.png") << "not a picture";
  EXPECT_FALSE(rig.display().imageSize(dir / "broken.png"));
  EXPECT_FALSE(rig.display().imageSize(dir / "nothing.png"));
}

TEST(Display, TheRendererRepaintsOnlyWhatChanged) {
  harness::PlatformRig rig;
  auto& renderer = rig.display().renderer();
  auto still = rig.display().newRect(480, 320);
  still->anchorX = still->anchorY = 0;
  auto mover = rig.display().newRect(10, 10);
  mover->x = mover->y = 100;
  // frame() returns the area it repainted, in pixels, or nothing when the picture is unchanged;
  // framesDrawn must stand still in the latter case.
  ASSERT_TRUE(renderer.frame());  // the first frame paints everything
  const auto before = renderer.framesDrawn;
  for (int i = 0; i < 5; ++i) {
    // Setting a field to its value, or raising what is already in front, is no change.
    still->x = 0;
    mover->toFront();
    still->toBack();
    EXPECT_FALSE(renderer.frame());
  }
  EXPECT_EQ(renderer.framesDrawn, before);
  // Two things raised in turn every frame, as the HUD and the brightness are, end in
  // the order they were drawn in: no change either.
  auto cover = rig.display().newRect(480, 320);
  cover->anchorX = cover->anchorY = 0;
  cover->setFillColor({0, 0, 0, 0.3});
  ASSERT_TRUE(renderer.frame());
  const auto raised = renderer.framesDrawn;
  for (int i = 0; i < 5; ++i) {
    // In each round the order goes from still, mover, cover to still, cover, mover and back before
    // frame() looks. Raising must therefore not count as a change by itself; what matters is the
    // order compared with the one last drawn.
    mover->toFront();
    cover->toFront();
    EXPECT_FALSE(renderer.frame());
  }
  EXPECT_EQ(renderer.framesDrawn, raised);
  // An order that did change is drawn: the mover now lies over the cover.
  mover->toFront();
  ASSERT_TRUE(renderer.frame());
  // Under the cover, 0.3 black would dim this white pixel to 0.7, so white proves that the new
  // order was painted.
  EXPECT_TRUE(near(renderer.output().pixel(200, 200), white));
  mover->x = 110;
  const auto area = renderer.frame();
  ASSERT_TRUE(area);
  // The mover went from 95..105 to 105..115, so both places together take 20 by 10 units, or 40 by
  // 20 pixels. The limit of 1500 leaves a margin for the edges, yet is far below the whole
  // screen's 614400.
  EXPECT_LT(area->w * area->h, 50 * 30);  // the old and new places only
  mover->removeSelf();
  // The place a removed object leaves has to be painted over, so removal counts as a change.
  EXPECT_TRUE(renderer.frame());
}

TEST(Display, ABlurSpreadsALeafAndItsSpreadIsRepaintedWhenItMoves) {
  harness::PlatformRig rig;
  auto& renderer = rig.display().renderer();
  auto r = rig.display().newRect(20, 20);
  r->setFillColor(red);
  r->x = r->y = 100;
  r->blur = Blur{8, 8, 0, 0};
  ASSERT_TRUE(renderer.frame());
  // Takes units and reads the pixel there, at two pixels a unit. It reads the renderer's last
  // output and paints nothing itself, so frame() has to come first.
  const auto out = [&](double x, double y) { return renderer.output().pixel(int(2 * x), int(2 * y)); };
  EXPECT_TRUE(near(out(100, 100), red));
  // The box spans 90 to 110. At its edge the blur mixes about as much red as black.
  EXPECT_NEAR(out(110, 100).r, 0.5, 0.1) << "the edge, half covered";
  EXPECT_GT(out(112, 100).r, 0.1) << "beyond the box";
  r->x = 300;
  const auto area = renderer.frame();
  ASSERT_TRUE(area);
  EXPECT_TRUE(near(out(112, 100), black)) << "the old spread is painted over";
  // The repainted area must begin at 86 units or further left, although the box itself began at
  // 90. Clearing the bare box alone would leave a red fringe behind.
  EXPECT_LE(area->x, 2 * 86);
  r->blur.reset();
  ASSERT_TRUE(renderer.frame()) << "a blur taken off is a change";
  // The box now spans 290 to 310, so 312 would still be reddish if the blur had stayed.
  EXPECT_TRUE(near(out(312, 100), black));
}

TEST(Display, ASnapshotShowsItsGroupAsItWasWhenLastInvalidated) {
  harness::PlatformRig rig;
  // Placed by its middle at (240, 160), the snapshot covers 140 to 340 across and 110 to 210 down.
  auto snapshot = rig.display().newSnapshot(200, 100);
  snapshot->x = 240;
  snapshot->y = 160;
  auto inside = rig.display().newRect(20, 20, &snapshot->group());
  inside->setFillColor(blue);
  auto& renderer = rig.display().renderer();
  ASSERT_TRUE(renderer.frame());
  const auto out = [&](double x, double y) { return renderer.output().pixel(int(2 * x), int(2 * y)); };
  EXPECT_TRUE(near(out(240, 160), blue)) << "the group's origin is the snapshot's centre";
  // The group is painted into the snapshot's own picture, and only invalidate() asks for that
  // again. Moving a child alone therefore leaves the screen as it is.
  inside->x = 50;
  EXPECT_FALSE(renderer.frame()) << "nothing shows until it is invalidated";
  snapshot->invalidate();
  ASSERT_TRUE(renderer.frame());
  EXPECT_TRUE(near(out(240, 160), black));
  // 240 + 50 = 290: the child's place counts from the snapshot's middle.
  EXPECT_TRUE(near(out(290, 160), blue));
  // The child spans 325 to 345 on the screen, so its last 5 units fall outside the snapshot.
  inside->x = 95;  // across the right edge, at 340
  snapshot->invalidate();
  renderer.frame();
  EXPECT_TRUE(near(out(337, 160), blue));
  EXPECT_TRUE(near(out(343, 160), black)) << "cut off at the snapshot's edge";
  EXPECT_TRUE(rig.engine.stage().hitsAt({240, 160}).empty()) << "neither it nor its group takes touches";
}

TEST(Display, GroupsSizeByTheirChildrenAndInsertingReparents) {
  harness::PlatformRig rig;
  auto a = rig.display().newGroup();
  auto b = rig.display().newGroup();
  auto r = rig.display().newRect(20, 10, a.get());
  r->x = 50;
  // A group has no size of its own; it is worked out from the children's boxes, their scale
  // included: 20 units, then 40.
  EXPECT_DOUBLE_EQ(a->width(), 20);
  r->xScale = 2;
  EXPECT_DOUBLE_EQ(a->width(), 40);
  b->x = 100;
  b->insert(r);  // local coordinates stay
  EXPECT_EQ(r->parent(), b.get());
  // The kept x of 50 plus the new parent's 100 puts the middle at 150. Half of the scaled width of
  // 40 is 20, so the left edge is at 130.
  EXPECT_DOUBLE_EQ(r->contentBounds().left, 130);
  EXPECT_EQ(a->numChildren(), 0u);
  auto top = rig.display().newRect(1, 1);
  // Without a parent given, a new object goes to the end of the stage's list, which is the front.
  EXPECT_EQ(rig.stage().children().back(), top);
  b->removeSelf();
  // Removing a group removes its children too, even while a handle to one is still held.
  EXPECT_TRUE(r->removed());
  // A second removal must do no harm; getting past this line is the whole check.
  r->removeSelf();
}

TEST(Display, TextIsDrawnAndWraps) {
  harness::PlatformRig rig;
  auto line = rig.display().newText("It's locked.", "Helvetica", 20);
  // The last argument is the width to wrap at. The object then reports exactly that width, however
  // short its lines turn out.
  auto box = rig.display().newText("A longer text that has to wrap in a narrow box", "Helvetica", 20, 120);
  EXPECT_GT(line->width(), 60);
  EXPECT_DOUBLE_EQ(box->width(), 120);
  EXPECT_GT(box->height(), 2 * line->height());
  line->x = 240;
  line->y = 160;
  auto pixels = rig.display().capture(*line);
  ASSERT_TRUE(pixels);
  // A capture keeps its transparency, so an alpha above 0.5 marks a pixel of a letter and not the
  // ground around it.
  int lit = 0;
  for (int y = 0; y < pixels->height(); ++y)
    for (int x = 0; x < pixels->width(); ++x) lit += pixels->pixel(x, y).a > 0.5;
  EXPECT_GT(lit, 100);
}

TEST(Display, APictureRewrittenUnderItsNameLoadsAfresh) {
  harness::TempDir dir;
  writePicture(dir / "wall.png", 40, 40, red, red);
  harness::PlatformRig rig(harness::testDisplay(480, 320));
  auto first = rig.display().newImage(dir / "wall.png", 40, 40);
  first->x = first->y = 100;
  EXPECT_TRUE(near(rig.shot()->pixel(100, 100), red));
  first->removeSelf();
  writePicture(dir / "wall.png", 40, 40, blue, blue);
  // Path, pixel size and shown size are all as before, so pictures remembered by those alone would
  // give red again.
  auto second = rig.display().newImage(dir / "wall.png", 40, 40);
  second->x = second->y = 100;
  EXPECT_TRUE(near(rig.shot()->pixel(100, 100), blue));
}

// A screenshot shown again at once, as the menu shows the last screen played, is
// kept as drawn rather than decoded from its file; a rewrite still loads afresh.
TEST(Display, APictureKeptAsWrittenIsShownWithoutDecodingUntilRewritten) {
  harness::TempDir dir;
  const auto file = writePicture(dir / "back.jpg", 40, 40, red, red);
  harness::PlatformRig rig(harness::testDisplay(480, 320));
  auto rect = rig.display().newRect(40, 40);
  rect->x = rect->y = 100;
  rect->setFillColor(blue);
  const auto drawn = rig.display().capture(*rect);
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->opaque());
  // The rectangle has to go, or its own blue at this spot would make the check below pass whatever
  // the picture showed.
  rect->removeSelf();
  // Blue kept under a red file: what shows is what was kept.
  rig.display().images().keep(file, drawn);
  auto kept = rig.display().newImage(file, 40, 40);
  kept->x = kept->y = 100;
  EXPECT_TRUE(near(rig.shot()->pixel(100, 100), blue));
  kept->removeSelf();

  // The file changed after its picture was kept, so the kept one no longer counts. White differs
  // from both the kept blue and the first red.
  writePicture(file, 40, 20, white, white);
  auto rewritten = rig.display().newImage(file, 40, 20);
  rewritten->x = rewritten->y = 100;
  EXPECT_TRUE(near(rig.shot()->pixel(100, 100), white));

  auto faint = rig.display().newRect(40, 40);
  faint->x = faint->y = 100;
  faint->setFillColor({1, 0, 0, 0.5});
  const auto seeThrough = rig.display().capture(*faint);
  ASSERT_TRUE(seeThrough);
  // The capture holds the rectangle's own alpha of 0.5 and is not laid over the black screen, so
  // it is not opaque.
  EXPECT_FALSE(seeThrough->opaque());
}

// A frame that first shows several pictures has them decoded side by side; each
// must come out as it does drawn alone, straight alpha premultiplied once.
TEST(Display, PicturesFirstShownTogetherLookAsEachDoesAlone) {
  harness::TempDir dir;
  const Color halfRed{1, 0, 0, 0.5};
  writePicture(dir / "a.png", 40, 40, halfRed, blue);
  writePicture(dir / "b.jpg", 40, 40, white, red);
  writePicture(dir / "c.png", 40, 40, blue, halfRed);
  std::ofstream(dir / "broken.png") << "not a picture";
  // The broken file stands between good ones, so a failure that shifted or stopped the others'
  // results would show.
  const std::vector<std::string> names{"a.png", "b.jpg", "broken.png", "c.png"};
  // The middles lie at 40, 90, 140 and 190, and each picture is 40 wide, which leaves gaps of 10
  // and no overlap. The same index gives the same place in every rig, as the comparison below
  // needs.
  const auto place = [&](harness::PlatformRig& rig, std::size_t i) {
    auto p = rig.display().newImage(dir / names[i], 40, 40);
    p->x = 40 + 50 * static_cast<double>(i);
    p->y = 100;
    return p;
  };
  std::vector<std::string> lines;
  log::setSink([&](log::Level, const std::string& l) { lines.push_back(l); });
  harness::PlatformRig together(harness::testDisplay(480, 320));
  std::vector<DisplayRef> all;
  for (std::size_t i = 0; i < names.size(); ++i) all.push_back(place(together, i));
  const auto shot = together.shot();
  log::setSink(nullptr);
  // Pixel 30 is in the left half of the first picture, which spans 20 to 60. Premultiplying twice
  // would give 0.25 instead of 0.5.
  EXPECT_TRUE(near(shot->pixel(30, 100), {0.5, 0, 0, 1}, 0.01));  // half red over black
  EXPECT_TRUE(near(shot->pixel(140, 100), black));                // the broken one shows nothing
  EXPECT_EQ(
      std::ranges::count_if(lines, [](const auto& l) { return l.find("broken.png") != std::string::npos; }),
      1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    harness::PlatformRig alone(harness::testDisplay(480, 320));
    const auto only = place(alone, i);
    const double left = 20 + 50 * static_cast<double>(i);
    // The box is the picture's own place, 20 units to each side of its middle. The difference must
    // be exactly 0: decoding together may not change a single pixel there.
    EXPECT_EQ(harness::meanDifference(*shot, *alone.shot(), Box{left, 80, left + 40, 120}), 0) << names[i];
  }
}

TEST(Display, SpritesShowTheirSheetsFramesInTime) {
  harness::TempDir dir;
  // Two frames of 20 by 20 side by side: red, then blue.
  writePicture(dir / "sheet.png", 40, 20, red, blue);
  harness::PlatformRig rig(harness::testDisplay(480, 320));
  auto sheet = rig.display().newImageSheet(dir / "sheet.png", 20, 20, 2);
  // Frames count from 1. The 200 ms are for one whole round, so each of the two frames lasts 100
  // ms and 110 ms falls in the second.
  auto sprite =
      rig.display().newSprite(sheet, {{.name = "blink", .start = 1, .count = 2, .time = Millis{200}}});
  sprite->x = sprite->y = 50;
  EXPECT_TRUE(near(rig.shot()->pixel(50, 50), red));
  sprite->play();
  rig.wait(Millis{110});
  EXPECT_EQ(sprite->frame(), 2);
  EXPECT_TRUE(near(rig.shot()->pixel(50, 50), blue));
  // Set while the sprite is running. By the end of the wait 510 ms have passed, well over one
  // round, so it must have stopped by itself.
  sprite->loopCount = 1;
  rig.wait(Millis{400});
  EXPECT_FALSE(sprite->isPlaying());
  sprite->setFrame(1);
  EXPECT_TRUE(near(rig.shot()->pixel(50, 50), red));
}

TEST(Display, InsertingAChildFromAParentsOwnListKeepsOrderAndParent) {
  harness::PlatformRig rig;
  auto g = rig.display().newGroup();
  auto other = rig.display().newGroup();
  auto a = rig.display().newRect(1, 1, g.get());
  auto b = rig.display().newRect(1, 1, g.get());
  auto c = rig.display().newRect(1, 1, g.get());
  // Inserting into the same parent moves the child to the end, so a, b, c becomes b, c, a, with no
  // duplicate.
  g->insert(g->children()[0]);  // the handle lives in the list that changes
  EXPECT_EQ(g->children(), (std::vector<DisplayRef>{b, c, a}));
  // The first child is now b; taking it out leaves c, a.
  other->insert(g->children()[0]);
  EXPECT_EQ(g->children(), (std::vector<DisplayRef>{c, a}));
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(other->numChildren(), 1u);
}

// A picture that cannot be written whole leaves the old one in place: the write
// goes through a file that fills the disk at once.
TEST(Display, APictureWrittenOnAFullDiskKeepsTheOldOne) {
  harness::TempDir dir;
  for (const char* name : {"backdrop.jpg", "backdrop.png"}) {
    const auto file = writePicture(dir / name, 40, 20, red, blue);
    std::ifstream in(file, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(before.empty());
    // Saving goes through a file with this suffix beside the target, so a link planted there
    // catches the write.
    auto writing = file;
    writing += ".writing";
    // This Linux device opens normally but refuses every write for lack of space. The failure thus
    // appears only while writing or flushing, and the save has to check for it there.
    std::filesystem::create_symlink("/dev/full", writing);
    harness::PlatformRig flat(harness::testDisplay(480, 320));
    auto rect = flat.display().newRect(40, 20);
    rect->setFillColor(white);
    const auto pixels = flat.display().capture(*rect);
    ASSERT_TRUE(pixels);
    EXPECT_FALSE(pixels->save(file)) << name << ": a failed write was reported as done";
    // Fatal on purpose: if the link had been renamed over the picture, the read below would follow
    // it into a device that yields zeros without end.
    ASSERT_FALSE(std::filesystem::is_symlink(file)) << name << ": the failed write took the old one's place";
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before) << name;
    // symlink_status looks at the link itself and not at its target, so a leftover link is found.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(writing))) << name;
  }
}
