// The core root object on a headless engine: systems built in the library's order
// whatever order their modules were registered in, the second pass, the frame loop
// with pause and resume, cameras and game objects leaving the loop, and the
// depth-order helper.
#include "wisket/Core.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "harness/LogCapture.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/audio/Audio.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/FilePreferences.h"
#include "platform/physics/Physics.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Utils.h"

namespace wisket {
namespace {

using Journal = std::vector<std::string>;

// Carries a string literal as a template argument, so that each text makes a type of its own:
// Probe<"input"> and Probe<"mouse"> differ, and Core::find<T>() can tell them apart. The array has
// to be public for the compiler to accept the struct as a template parameter.
template <std::size_t N>
struct Literal {
  // Left implicit on purpose, since Probe<"data"> relies on the conversion. N counts the closing
  // zero, so "data" copies five characters.
  constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT: a literal converts
  char chars[N];
};

// A system that writes what the root object asks of it into the journal.
template <Literal Name>
struct Probe {
  // Built from a plain character pointer, so it ends at the zero that Literal copied along with
  // the text.
  static constexpr std::string_view name{Name.chars};
  explicit Probe(Journal& j) : journal(j) { journal.push_back(std::string(name) + " built"); }
  void postInit() { journal.push_back(std::string(name) + " postInit"); }
  // Counts instead of writing to the journal, so that running frames does not disturb the journal
  // lines a test compares.
  void update(double delta) {
    ++updates;
    lastDelta = delta;
  }
  void onPause() { journal.push_back(std::string(name) + " paused"); }
  void onResume() { journal.push_back(std::string(name) + " resumed"); }
  void destroy() { journal.push_back(std::string(name) + " destroyed"); }
  // Borrowed from the fixture. The destroy line is written while the core is ending, so the
  // journal has to outlive the core; a core held in the test body ends before the fixture does.
  Journal& journal;
  int updates = 0;
  double lastDelta = 0;
};

// A frame-time system that reads every frame as two.
struct FrameTime {
  static constexpr std::string_view name = "time";
  void enterFrame(const platform::FrameEvent&) { ++frames; }
  // Differs from the 1 that probes receive when no frame-time system is present, so a test can see
  // where a delta came from.
  [[nodiscard]] double delta() const { return 2; }
  int frames = 0;
};

// A system with none of the optional operations.
struct Plain {
  // Equal to the module name it is registered under in the first test.
  static constexpr std::string_view name = "random";
};

// Serves as a camera or as a game object. A test sets `done` to ask for removal and reads the two
// counters through its own shared pointer, which stays valid after the core has let the member go.
struct Member final : Driven {
  void update(double) override { ++updates; }
  [[nodiscard]] bool finished() const override { return done; }
  void destroy() override { ++destroyed; }
  int updates = 0;
  int destroyed = 0;
  bool done = false;
};

// Member order matters here: rig precedes the audio and physics built on it, and temp precedes the
// folders and preferences opened inside it. Destruction runs the other way round.
class CoreTest : public testing::Test {
 protected:
  // Reads `modules` as they stand, so add() has to come before it. Each call also replaces
  // `profile` and `info`, so a second core belongs after the end of the first. A device name
  // without a profile throws at value().
  std::unique_ptr<Core> makeCore(const std::string& device = "desktop") {
    std::string error;
    profile = platform::findDeviceProfile(device, error).value();
    info.emplace(*profile, "2.0.2");
    return std::make_unique<Core>(CoreServices{rig.engine, audio, physics, *dirs, *info, prefs}, modules);
  }
  template <class T>
  void add(const std::string& name) {
    // The factory runs later, while a core is being built, and hands the fixture's journal to the
    // probe.
    modules.add(name, [this](Core&) { return makeSystem<T>(journal); });
  }

  harness::PlatformRig rig;
  harness::TempDir temp;
  platform::Audio audio{rig.clock, {platform::AudioBackend::Silent}};
  platform::Physics physics{rig.engine};
  std::optional<platform::Directories> dirs = harness::openFolders(temp);
  platform::FilePreferences prefs{temp / "prefs.json"};
  std::optional<platform::DeviceProfile> profile;
  std::optional<platform::SystemInfo> info;
  SystemModules modules;
  Journal journal;
};

// Registration runs sound, music, audio, data, and the journal is expected the other way round, so
// the order cannot have come from the registration.
TEST_F(CoreTest, BuildsInTheLibraryOrderThenRunsTheSecondPass) {
  add<Probe<"sound">>("sound");
  add<Probe<"music">>("music");
  add<Probe<"audio">>("audio");
  add<Probe<"data">>("data");
  modules.add("random", [](Core&) { return makeSystem<Plain>(); });
  modules.add("config",
              [](Core&) -> std::unique_ptr<SystemSlot> { throw std::runtime_error("no settings"); });

  // Has to be listening before the core is built, because the failing factory runs during
  // construction.
  harness::LogCapture log;
  const auto core = makeCore();
  // All four "built" lines precede the first "postInit", so a system's second pass can count on
  // the others being there.
  EXPECT_EQ(journal, (Journal{"data built", "audio built", "music built", "sound built", "data postInit",
                              "audio postInit", "music postInit", "sound postInit"}));
  // A failing system is logged and left out; the others stand.
  EXPECT_TRUE(log.has("config"));
  EXPECT_EQ(core->find("config"), nullptr);
  ASSERT_NE(core->find<Plain>(), nullptr);
  // Four probes and Plain make five. The slot whose factory threw is not counted, and Plain writes
  // no journal line because it has no postInit.
  EXPECT_EQ(core->systems().size(), 5U);
}

// Swaps the probes for the real modules. The slots have to match Core::systemOrder in length as
// well as in order, so a missing system fails the comparison too.
TEST_F(CoreTest, TheLibrarysOwnSystemsStandInOrderAndTheStoreIsWrittenAtOnce) {
  modules = Core::librarySystems();
  const auto core = makeCore();
  std::vector<std::string_view> names;
  for (const auto& slot : core->systems()) names.push_back(slot->name());
  // Every system of the table, in its order.
  EXPECT_TRUE(std::equal(names.begin(), names.end(), Core::systemOrder.begin(), Core::systemOrder.end()));
  ASSERT_NE(core->find<Data>(), nullptr);
  ASSERT_NE(core->find<Random>(), nullptr);
  // The test never calls save(); building the core alone has to leave the file in the documents
  // folder.
  EXPECT_TRUE(std::filesystem::exists(temp / "docs" / Data::fileName));
}

TEST_F(CoreTest, PlatformSystemsFollowTheDevice) {
  add<Probe<"gameCentre">>("gameCentre");
  add<Probe<"gpgs">>("gpgs");
  add<Probe<"admob">>("admob");
  harness::LogCapture log;
  struct Case {
    const char* device;
    std::vector<std::string_view> systems;
  };
  // The same three modules are offered to each device, and the device alone decides which are
  // built. Desktop and web take none, the phone leaves out gpgs, and Android leaves out
  // gameCentre.
  for (const Case& c : {Case{"desktop", {}}, Case{"web", {}}, Case{"phone", {"gameCentre", "admob"}},
                        Case{"android", {"gpgs", "admob"}}}) {
    // Ends with each pass of the loop, before the next makeCore() replaces the `info` it was
    // given.
    const auto core = makeCore(c.device);
    std::vector<std::string_view> names;
    for (const auto& slot : core->systems()) names.push_back(slot->name());
    EXPECT_EQ(names, c.systems) << c.device;
    EXPECT_TRUE(info->idleTimerEnabled());
  }
  // Plug-ins that a platform lacks are no fault.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(CoreTest, PausedOnlyInputAdvances) {
  add<Probe<"input">>("input");
  add<Probe<"mouse">>("mouse");
  add<Probe<"timer">>("timer");
  const auto core = makeCore();
  auto& input = *core->find<Probe<"input">>();
  auto& mouse = *core->find<Probe<"mouse">>();
  auto object = std::make_shared<Member>();
  core->addGameObject(object);

  rig.frame();
  rig.frame();
  EXPECT_EQ(input.updates, 2);
  EXPECT_EQ(mouse.updates, 2);
  // With no frame-time system registered, the delta handed out is 1.
  EXPECT_DOUBLE_EQ(mouse.lastDelta, 1);
  // Index 1 is the mouse, as the systems stand in the order input, mouse, timer.
  EXPECT_EQ(core->systems()[1]->lifetimeFrames, 2U);
  EXPECT_EQ(object->updates, 2);

  journal.clear();
  // Started first, so that the pause and the resume act on a running simulation.
  physics.start();
  core->pause();
  // The second pause is passed on to the systems again, which is why the journal holds six
  // "paused" lines but only three "resumed" ones.
  core->pause();
  EXPECT_TRUE(physics.paused());
  rig.frame();
  EXPECT_EQ(input.updates, 3);
  EXPECT_EQ(mouse.updates, 2);
  EXPECT_EQ(object->updates, 2);

  // One resume undoes both pauses.
  core->resume();
  EXPECT_FALSE(core->isPaused());
  EXPECT_FALSE(physics.paused());
  rig.frame();
  EXPECT_EQ(mouse.updates, 3);
  EXPECT_EQ(journal, (Journal{"input paused", "mouse paused", "timer paused", "input paused", "mouse paused",
                              "timer paused", "input resumed", "mouse resumed", "timer resumed"}));
}

TEST_F(CoreTest, TheFrameTimeSystemGoesFirstAndMeasuresTheFrame) {
  add<Probe<"input">>("input");
  add<Probe<"mouse">>("mouse");
  modules.add("time", [](Core&) { return makeSystem<FrameTime>(); });
  const auto core = makeCore();
  rig.frame();
  EXPECT_DOUBLE_EQ(core->find<Probe<"mouse">>()->lastDelta, 2);
  core->pause();
  rig.frame();
  // One running frame and one paused frame make two, so the frame-time system keeps going during a
  // pause, and input still receives its delta of 2.
  EXPECT_EQ(core->find<FrameTime>()->frames, 2);
  EXPECT_DOUBLE_EQ(core->find<Probe<"input">>()->lastDelta, 2);
}

// Removal waits for an unpaused frame, and the two kinds of member leave differently: a game
// object is destroyed on its way out, a camera is only dropped.
TEST_F(CoreTest, FinishedMembersLeaveTheLoopInTheNextUnpausedFrame) {
  const auto core = makeCore();
  auto camera = std::make_shared<Member>();
  auto first = std::make_shared<Member>();
  auto second = std::make_shared<Member>();
  core->addCamera(camera);
  core->addGameObject(first);
  core->addGameObject(second);
  ASSERT_NE(core->primaryCamera(), nullptr) << "the core's own, made after the second pass";
  EXPECT_EQ(core->cameras().size(), 2U);

  // Paused before the first frame, so no member has been updated when the flags are set.
  core->pause();
  first->done = true;
  camera->done = true;
  rig.frame();
  EXPECT_EQ(core->gameObjects().size(), 2U);
  EXPECT_EQ(first->destroyed, 0);

  core->resume();
  rig.frame();
  EXPECT_EQ(core->gameObjects().size(), 1U);
  EXPECT_EQ(core->cameras(), std::vector<std::shared_ptr<Driven>>{core->camera()});
  EXPECT_EQ(first->destroyed, 1);
  // Zero shows that a finished object is taken out without a last update.
  EXPECT_EQ(first->updates, 0);
  EXPECT_EQ(camera->destroyed, 0);
  rig.frame();
  EXPECT_EQ(first->destroyed, 1);
  // Two frames have run since the resume; the paused one gave no update.
  EXPECT_EQ(second->updates, 2);

  // Also destroys objects that never reported themselves finished.
  core->destroyAllGameObjects();
  EXPECT_TRUE(core->gameObjects().empty());
  EXPECT_EQ(second->destroyed, 1);
}

// destroy() and then the destructor both run, and each system may be told only once. The journal
// is cleared first to drop the lines from building.
TEST_F(CoreTest, DestroyEndsTheLoopAndEverySystemOnce) {
  add<Probe<"data">>("data");
  add<Probe<"time">>("time");
  auto core = makeCore();
  journal.clear();
  core->destroy();
  core.reset();
  EXPECT_EQ(journal, (Journal{"data destroyed", "time destroyed"}));
  // A frame after the core is gone would reach freed memory if the core were still subscribed to
  // the engine.
  rig.frame();
}

TEST_F(CoreTest, DepthSortOrdersByLowerEdgeWithATolerance) {
  struct Case {
    double secondY;
    bool swapped;
  };
  // Both rectangles are 10 high, so their lower edges differ just as their y values do. Against
  // 100, a second at 99 is 1 higher and stays put, 98.5 is 1.5 higher and moves to the front of
  // the child list, and 101 is already in order.
  for (const Case& c : {Case{99, false}, Case{98.5, true}, Case{101, false}}) {
    auto group = rig.display().newGroup();
    const auto back = rig.display().newRect(10, 10, group.get());
    back->y = 100;
    const auto front = rig.display().newRect(10, 10, group.get());
    front->y = c.secondY;
    Core::zSortGroup(*group);
    EXPECT_EQ(group->children().front() == front, c.swapped) << c.secondY;
  }
  auto empty = rig.display().newGroup();
  Core::zSortGroup(*empty);
  EXPECT_EQ(empty->numChildren(), 0U);
}

}  // namespace
}  // namespace wisket
