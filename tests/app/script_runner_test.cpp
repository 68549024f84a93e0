#include "app/script_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptRunner, SplitsWordsAndKeepsQuotedText) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"tap bNewGame", {"tap", "bNewGame"}},
      {"  tap   wConfirm/bConfirm  0.5 0.25 ", {"tap", "wConfirm/bConfirm", "0.5", "0.25"}},
      {"wait-text tCurTurn \"距离蛋糕节还有 9天\" 3", {"wait-text", "tCurTurn", "距离蛋糕节还有 9天", "3"}},
      {"wait-text tName \"\"", {"wait-text", "tName", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptRunner::split(c.line), c.words) << c.line;
}

TEST(ScriptRunner, NamesKeys) {
  EXPECT_EQ(ScriptRunner::keyNamed("1"), engine::Key::num1);
  EXPECT_EQ(ScriptRunner::keyNamed("X"), engine::Key::x);
  EXPECT_EQ(ScriptRunner::keyNamed("["), engine::Key::leftBracket);
  EXPECT_EQ(ScriptRunner::keyNamed("escape"), engine::Key::escape);
  EXPECT_FALSE(ScriptRunner::keyNamed("F13"));
}

}  // namespace
