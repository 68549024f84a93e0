/*
 * Checks the JSON form of the save records in both directions: toJson must give exact text, and
 * fromJson must fill a record and return a description of what was wrong, empty when nothing was.
 * Reading goes onto a record that may already hold defaults, so the fault tests set one up, call
 * fromJson, then check the returned text and the members together. A member that is missing, of
 * the wrong type or out of range keeps its earlier value while its neighbours are still read, but
 * text that does not parse changes nothing. The limits are passed in for progress and stamina
 * only; volumes and inventory are read without them.
 */
#include "state/record_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Ten days (1..10, 11 once finished), stamina 0..6.
constexpr RecordLimits kLimits{1, 11, 6};

// Relies on RecordInts converting implicitly from a vector; the tests read the values back through
// * and test the handle itself as a bool.
RecordInts ints(std::vector<int> values) {
  return values;
}

TEST(RecordFormat, VolumesWriteOnOneLineInShortestRoundTripForm) {
  struct Case {
    float sfx, music;
    const char* text;
  };
  // The text must be formatted at float precision: 0.1f widened to double would print as
  // 0.10000000149011612. Whole values keep their ".0", so 1.0f does not shrink to 1.
  const Case cases[] = {
      {0.5f, 0.5f, R"({"SFXVol":0.5,"musicVol":0.5})"},
      {0.1f, 1.0f, R"({"SFXVol":0.1,"musicVol":1.0})"},
      {0.0f, 0.33333334f, R"({"SFXVol":0.0,"musicVol":0.33333334})"},
      {0.7f, 0.123f, R"({"SFXVol":0.7,"musicVol":0.123})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toJson(VolPref{c.sfx, c.music}), c.text);
  }
}

TEST(RecordFormat, FloatsReadBackAsTheSameSinglePrecisionValue) {
  // Values a slider can produce, including ones with no short decimal form.
  const float values[] = {0.5f, 0.1f, 1.0f, 0.0f, 1.0f / 3.0f, 0.987654321f, 1e-7f, 0.30000001f};
  for (float v : values) {
    VolPref back;
    EXPECT_EQ(fromJson(toJson(VolPref{v, v}), back), "");
    // Compares the bits rather than the values, so even a change from 0.0 to -0.0, which ==
    // accepts, would fail.
    EXPECT_EQ(std::memcmp(&back.SFXVol, &v, sizeof v), 0) << toJson(VolPref{v, v});
    EXPECT_EQ(std::memcmp(&back.musicVol, &v, sizeof v), 0);
  }
}

TEST(RecordFormat, RecordsWriteMembersInDeclarationOrderWithoutWhitespace) {
  EXPECT_EQ(toJson(PlayerProgress{1, true, false}),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})");
  EXPECT_EQ(toJson(PlayerProgress{11, false, true}),
            R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})");
  EXPECT_EQ(toJson(CharInfo{ints({6, 6, 6, 6, 6, 6})}), R"({"stamina":[6,6,6,6,6,6]})");
  // Writing does no range check: -5 goes out as it is, although reading it back with kLimits would
  // report it.
  EXPECT_EQ(toJson(CharInfo{ints({0, 1, 2, 3, 4, -5})}), R"({"stamina":[0,1,2,3,4,-5]})");
  EXPECT_EQ(toJson(Inventory{0, ints({0, 0, 0, 0, 0, 0})}),
            R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before the
  // minus is applied.
  EXPECT_EQ(toJson(Inventory{-2147483647 - 1, ints({2147483647, 1, 2, 3, 4, 5})}),
            R"({"money":-2147483648,"ingredients":[2147483647,1,2,3,4,5]})");
}

TEST(RecordFormat, CleanFilesReadIntoEveryMember) {
  PlayerProgress progress;
  EXPECT_EQ(
      fromJson(R"({"levelNum":7,"isNewGame":false,"haveReadTutorial":true})", progress, kLimits),
      "");
  EXPECT_EQ(progress.levelNum, 7);
  EXPECT_FALSE(progress.isNewGame);
  EXPECT_TRUE(progress.haveReadTutorial);

  // Member order and spacing of hand-edited files do not matter; unknown members are ignored.
  Inventory inventory;
  EXPECT_EQ(
      fromJson("{ \"ingredients\" : [1,2,3,4,5,6],\n \"money\": 450, \"note\": 1 }", inventory),
      "");
  EXPECT_EQ(inventory.money, 450);
  EXPECT_EQ(*inventory.ingredients, (std::vector<int>{1, 2, 3, 4, 5, 6}));

  CharInfo chars;
  EXPECT_EQ(fromJson(R"({"stamina":[0,1,2,3,4,5]})", chars, kLimits), "");
  EXPECT_EQ(*chars.stamina, (std::vector<int>{0, 1, 2, 3, 4, 5}));

  VolPref vol;
  EXPECT_EQ(fromJson(R"({"SFXVol":1,"musicVol":0.25})", vol), "");  // an int is a number too
  EXPECT_EQ(vol.SFXVol, 1.0f);
  EXPECT_EQ(vol.musicVol, 0.25f);
}

TEST(RecordFormat, FaultyProgressKeepsDefaultsForWhatCouldNotBeRead) {
  struct Case {
    const char* text;
    PlayerProgress expected;  // read onto the defaults {1, true, false}
    const char* problem;      // a part of the description
  };
  // The first three rows fail as a whole, so even the readable levelNum 3 of the second row is not
  // taken. In the others just one member is at fault. Nothing is coerced: 4.5 is not cut to 4, the
  // string "4" is not parsed, 0 does not stand for false, and 9999999999 is past the int maximum
  // of 2147483647.
  const Case cases[] = {
      {"", {1, true, false}, "not valid JSON"},
      {R"({"levelNum":3,)", {1, true, false}, "not valid JSON"},
      {"[1,2,3]", {1, true, false}, "not a JSON object"},
      {R"({"isNewGame":false,"haveReadTutorial":true})", {1, false, true}, "levelNum is missing"},
      {R"({"levelNum":"4","isNewGame":false,"haveReadTutorial":true})",
       {1, false, true},
       "levelNum is not a 32-bit int"},
      {R"({"levelNum":4.5,"isNewGame":false,"haveReadTutorial":true})",
       {1, false, true},
       "levelNum is not a 32-bit int"},
      {R"({"levelNum":9999999999,"isNewGame":false,"haveReadTutorial":true})",
       {1, false, true},
       "levelNum is not a 32-bit int"},
      {R"({"levelNum":4,"isNewGame":0,"haveReadTutorial":true})",
       {4, true, true},
       "isNewGame is not true or false"},
      {R"({"levelNum":4,"isNewGame":false})", {4, false, false}, "haveReadTutorial is missing"},
  };
  for (const Case& c : cases) {
    // A fresh record for each row, since fromJson leaves unread members alone and a reused one
    // would carry over values from the row before.
    PlayerProgress record{1, true, false};
    const std::string problem = fromJson(c.text, record, kLimits);
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
    EXPECT_EQ(record.levelNum, c.expected.levelNum) << c.text;
    EXPECT_EQ(record.isNewGame, c.expected.isNewGame) << c.text;
    EXPECT_EQ(record.haveReadTutorial, c.expected.haveReadTutorial) << c.text;
  }
}

TEST(RecordFormat, FaultyArraysArePaddedOrTrimmedToSixFromTheDefaults) {
  struct Case {
    const char* text;
    std::vector<int> expected;  // read onto six defaults of 6
    const char* problem;
  };
  // Each slot falls back to the default in the same position, so a bad entry does not shift those
  // after it: [1,"x",3,null,5,0] loses slots 1 and 3 and gives 1,6,3,6,5,0. Entries past the sixth
  // are dropped.
  const Case cases[] = {
      {R"({"stamina":[1,2,3]})", {1, 2, 3, 6, 6, 6}, "has 3 entries instead of 6"},
      {R"({"stamina":[]})", {6, 6, 6, 6, 6, 6}, "has 0 entries instead of 6"},
      {R"({"stamina":[1,2,3,4,5,0,9,9]})", {1, 2, 3, 4, 5, 0}, "has 8 entries instead of 6"},
      {R"({"stamina":[1,"x",3,null,5,0]})", {1, 6, 3, 6, 5, 0}, "not 32-bit ints"},
      {R"({"stamina":7})", {6, 6, 6, 6, 6, 6}, "stamina is not an array"},
      {R"({"stamina":null})", {6, 6, 6, 6, 6, 6}, "stamina is not an array"},
      {R"({})", {6, 6, 6, 6, 6, 6}, "stamina is missing"},
      {"not json", {6, 6, 6, 6, 6, 6}, "not valid JSON"},
  };
  for (const Case& c : cases) {
    // This named copy outlives the read, so the last check can tell whether fromJson filled a new
    // array or wrote through one that copies may share.
    const RecordInts defaults = ints({6, 6, 6, 6, 6, 6});
    CharInfo record{defaults};
    const std::string problem = fromJson(c.text, record, kLimits);
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
    // Must stop the test here, because the next line dereferences the handle.
    ASSERT_TRUE(record.stamina) << c.text;
    EXPECT_EQ(*record.stamina, c.expected) << c.text;
    EXPECT_EQ(*defaults, (std::vector<int>(6, 6)))
        << "the default array itself is not written into";
  }
}

TEST(RecordFormat, FaultyInventoryAndVolumesNameEveryProblem) {
  Inventory inventory{0, ints({0, 0, 0, 0, 0, 0})};
  // Both faults have to appear in the one returned string; reading does not stop at the first. The
  // short array keeps its 1 and 2 and takes four zeros from the defaults.
  const std::string problem = fromJson(R"({"money":"lots","ingredients":[1,2]})", inventory);
  EXPECT_NE(problem.find("money is not a 32-bit int"), std::string::npos) << problem;
  EXPECT_NE(problem.find("ingredients has 2 entries"), std::string::npos) << problem;
  EXPECT_EQ(inventory.money, 0);
  EXPECT_EQ(*inventory.ingredients, (std::vector<int>{1, 2, 0, 0, 0, 0}));

  VolPref vol{0.5f, 0.5f};
  // A bool is refused as a number even though C++ would convert it to 1, which would be a valid
  // volume.
  const std::string volProblem = fromJson(R"({"SFXVol":true,"musicVol":0.8})", vol);
  EXPECT_NE(volProblem.find("SFXVol is not a number"), std::string::npos) << volProblem;
  EXPECT_EQ(vol.SFXVol, 0.5f);
  EXPECT_EQ(vol.musicVol, 0.8f);
}

// Valid JSON of the right types, but a value its meaning does not allow: the file counts as
// damaged, and the value keeps its new-game default.
TEST(RecordFormat, ValuesOutOfTheirRangeAreProblemsAndKeepTheDefault) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // Covers the values just outside the range, 0 and 12, and both int extremes. The extremes fit an
  // int, so they pass the type check and must be caught by the range check.
  const Case progress[] = {
      {R"({"levelNum":-5,"isNewGame":false,"haveReadTutorial":true})", "levelNum is -5, not 1..11"},
      {R"({"levelNum":0,"isNewGame":false,"haveReadTutorial":true})", "levelNum is 0"},
      {R"({"levelNum":12,"isNewGame":false,"haveReadTutorial":true})", "levelNum is 12"},
      {R"({"levelNum":1000,"isNewGame":false,"haveReadTutorial":true})", "levelNum is 1000"},
      {R"({"levelNum":2147483647,"isNewGame":false,"haveReadTutorial":true})", "not 1..11"},
      {R"({"levelNum":-2147483648,"isNewGame":false,"haveReadTutorial":true})", "not 1..11"},
  };
  for (const Case& c : progress) {
    PlayerProgress record{1, true, false};
    EXPECT_NE(fromJson(c.text, record, kLimits).find(c.problem), std::string::npos) << c.text;
    EXPECT_EQ(record.levelNum, 1) << c.text;
  }
  for (const char* text : {R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})",
                           R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})"}) {
    PlayerProgress record;
    EXPECT_EQ(fromJson(text, record, kLimits), "") << "the ends of the range are sound";
  }

  // One bad entry costs only its own slot: -7 in slot 2 becomes the default 6, and as the other
  // entries are 6 too, every row ends as six sixes.
  const Case chars[] = {
      {R"({"stamina":[6,6,-7,6,6,6]})", "stamina holds entries that are not 0..6"},
      {R"({"stamina":[6,6,6,6,6,7]})", "not 0..6"},
      {R"({"stamina":[6,6,6,6,6,2147483647]})", "not 0..6"},
  };
  for (const Case& c : chars) {
    CharInfo record{ints({6, 6, 6, 6, 6, 6})};
    EXPECT_NE(fromJson(c.text, record, kLimits).find(c.problem), std::string::npos) << c.text;
    EXPECT_EQ(*record.stamina, (std::vector<int>(6, 6))) << c.text;
  }

  // Money and ingredients have a lower bound of 0 but no upper one.
  const Case inventory[] = {
      {R"({"money":-1,"ingredients":[0,0,0,0,0,0]})", "money is -1, not 0 or more"},
      {R"({"money":-2147483648,"ingredients":[0,0,0,0,0,0]})", "not 0 or more"},
      {R"({"money":0,"ingredients":[0,0,0,-3,0,0]})",
       "ingredients holds entries that are not 0 or more"},
  };
  for (const Case& c : inventory) {
    Inventory record{0, ints({0, 0, 0, 0, 0, 0})};
    EXPECT_NE(fromJson(c.text, record).find(c.problem), std::string::npos) << c.text;
    EXPECT_EQ(record.money, 0) << c.text;
    EXPECT_EQ(*record.ingredients, (std::vector<int>(6, 0))) << c.text;
  }
  // The largest int is accepted for money and for an ingredient alike.
  Inventory rich;
  EXPECT_EQ(fromJson(R"({"money":2147483647,"ingredients":[2147483647,0,0,0,0,0]})", rich), "");

  // 1.0000001 lies closer to the next float above 1, about 1.00000012, than to 1 itself, so it is
  // out of range even after narrowing to float.
  for (const char* text : {R"({"SFXVol":-0.1,"musicVol":0.5})", R"({"SFXVol":1.5,"musicVol":0.5})",
                           R"({"SFXVol":1.0000001,"musicVol":0.5})"}) {
    VolPref record{0.5f, 0.5f};
    EXPECT_NE(fromJson(text, record).find("SFXVol is not a volume of 0..1"), std::string::npos)
        << text;
    EXPECT_EQ(record.SFXVol, 0.5f) << text;
  }
}

// A number too large for any float or int spoils only its own member: the sound members beside
// it are still read.
TEST(RecordFormat, ANumberTooLargeToReadSpoilsOnlyItsMember) {
  VolPref vol{0.5f, 0.5f};
  // 1e400 is beyond even a double, whose maximum is about 1.8e308, and is reported in the same
  // words as a value of the wrong type.
  const std::string volProblem = fromJson(R"({"SFXVol":1e400,"musicVol":0.25})", vol);
  EXPECT_NE(volProblem.find("SFXVol is not a number"), std::string::npos) << volProblem;
  EXPECT_EQ(vol.SFXVol, 0.5f);
  EXPECT_EQ(vol.musicVol, 0.25f);

  // Finding musicVol in the text shows that the second overflow is reported too, not just the
  // first. The row also covers a negative overflow and the E+ spelling.
  VolPref both{0.5f, 0.5f};
  EXPECT_NE(fromJson(R"({"SFXVol":-1e999,"musicVol":1E+400})", both).find("musicVol"),
            std::string::npos);

  Inventory inventory{0, ints({0, 0, 0, 0, 0, 0})};
  // Inside an array the overflow costs only slot 1, which takes its default 0.
  const std::string problem =
      fromJson(R"({"money":40,"ingredients":[1,2e400,3,4,5,6]})", inventory);
  EXPECT_NE(problem.find("not 32-bit ints"), std::string::npos) << problem;
  EXPECT_EQ(inventory.money, 40);
  EXPECT_EQ(*inventory.ingredients, (std::vector<int>{1, 0, 3, 4, 5, 6}));

  // Still not JSON when something else is wrong too.
  VolPref broken{0.5f, 0.5f};
  // The closing brace is missing, so the leniency towards 1e400 does not apply and the readable
  // 0.25 is not taken either.
  EXPECT_NE(fromJson(R"({"SFXVol":1e400,"musicVol":0.25)", broken).find("not valid JSON"),
            std::string::npos);
  EXPECT_EQ(broken.musicVol, 0.5f);
}

}  // namespace
