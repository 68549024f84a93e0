/*
 * Overfills the in-memory log and checks that the oldest lines give way, for errors as well.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Log, KeepsOnlyTheNewestLinesInMemory) {
  clearLog();
  for (std::size_t i = 0; i < kLogTailLines + 25; ++i) log("line " + std::to_string(i));
  ASSERT_EQ(logLines().size(), kLogTailLines);
  // 25 lines too many push out numbers 0 to 24.
  EXPECT_EQ(logLines().front(), "line 25");
  EXPECT_EQ(logLines().back(), "line " + std::to_string(kLogTailLines + 24));
  logError("broken");
  EXPECT_EQ(logLines().back(), "error: broken");
  EXPECT_EQ(logLines().size(), kLogTailLines);
  clearLog();
}

}  // namespace
}  // namespace engine
