// The test runner: GoogleTest, plus a line with the count for ./check.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::string countFile;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--count-file=", 13) == 0) countFile = argv[i] + 13;
  }
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (!countFile.empty()) {
    const auto* unit = testing::UnitTest::GetInstance();
    std::ofstream(countFile) << unit->successful_test_count() << " of " << unit->test_to_run_count()
                             << " tests passed\n";
  }
  return failed;
}
