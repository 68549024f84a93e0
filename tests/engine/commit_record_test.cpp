/*
 * Writes named texts into one commit record and parses them back, then feeds the parser damaged
 * records, each of which must be refused whole.
 */
#include "engine/commit_record.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(CommitRecord, ReadsBackWhatItWrote) {
  const std::vector<NamedText> files{
      {"/chars.json", R"({"stamina":[6,6,6,6,6,6]})"}, {"/empty", ""}, {"/lines", "a\nb 3\n"}};
  const std::string text = formatCommitRecord(files);
  // The count comes first, then each name with its text's length, here 25, so texts may contain
  // line breaks themselves.
  EXPECT_TRUE(text.starts_with("commit 3\n/chars.json 25\n"));
  EXPECT_EQ(parseCommitRecord(text), files);
  EXPECT_EQ(parseCommitRecord(formatCommitRecord({})), std::vector<NamedText>{});
}

TEST(CommitRecord, RefusesAnythingButOneWholeRecord) {
  const std::string good = formatCommitRecord({{"/a", "xyz"}});
  // A length of 4 for "xyz" swallows the closing line break, leaving the record one character
  // short.
  for (const std::string& bad :
       {std::string(""), good.substr(0, good.size() - 1), good + "x", std::string("commit 1\n/a 4\nxyz\n"),
        std::string("commit 2\n/a 3\nxyz\n"), std::string("commit -1\n"), std::string("commit 1\n/a  3\nxyz\n"),
        std::string("commit 2\n/a 1\nx\n/a 1\ny\n"), std::string("Commit 0\n"),
        std::string("commit 1\n/a 99999999999999999999999\nx\n")}) {
    EXPECT_FALSE(parseCommitRecord(bad)) << bad;
  }
}

}  // namespace
