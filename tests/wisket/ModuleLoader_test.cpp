// Loading code by name: a fresh object on every load, nothing (and a log line) for
// a module that is missing or fails, silence for an absent optional plug-in.
#include "wisket/ext/ModuleLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/LogCapture.h"

namespace wisket {
namespace {

struct Screen {
  explicit Screen(int& made) : serial(++made) {}
  int serial;
};

TEST(ModuleLoader, LoadsAfreshAndYieldsNothingForMissingOrFailingModules) {
  int made = 0;
  ModuleLoader<Screen, int&> loader;
  loader.add("scenes.room", [](int& n) { return std::make_unique<Screen>(n); });
  loader.add("scenes.broken",
             [](int&) -> std::unique_ptr<Screen> { throw std::runtime_error("bad layout"); });

  harness::LogCapture log;
  const auto first = loader.load("scenes.room", made);
  const auto second = loader.load("scenes.room", made);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->serial, second->serial);
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(loader.load("scenes.nowhere", made), nullptr);
  EXPECT_TRUE(log.has("scenes.nowhere"));
  EXPECT_EQ(loader.load("scenes.broken", made), nullptr);
  EXPECT_TRUE(log.has("scenes.broken"));
  EXPECT_TRUE(log.has("bad layout"));

  log.clear();
  EXPECT_EQ(loader.loadOptional("plugin.store", made), nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(loader.loadOptional("scenes.broken", made), nullptr);
  EXPECT_TRUE(log.has("scenes.broken"));
}

}  // namespace
}  // namespace wisket
