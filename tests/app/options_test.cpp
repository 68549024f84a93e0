/*
 * Checks the command-line parser from both sides: the values it fills in when it accepts, and the
 * exact sentence it gives when it refuses. The parsing tests go through one helper that hides the
 * error object and hands back its message on request. Refusals are compared word for word, so a
 * changed message has to be changed here too.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

// `why` receives the message whether or not parsing succeeded; an empty optional is what marks a
// refusal.
std::optional<Options> parse(std::vector<std::string> args, std::string* why = nullptr) {
  OptionsError e;
  auto o = parseOptions(args, e);
  if (why) *why = e.message;
  return o;
}

TEST(Options, ReadsEveryOptionOfTheContract) {
  auto o = parse({"--data-dir", "/tmp/d",       "--headless", "--debug",    "--seed",
                  "42",         "--script",     "s.txt",      "--autoplay", "--frames",
                  "120",        "--screenshot", "m.png",      "--font",     "f.ttf",
                  "--lang",     "en",           "--log",      "l.txt",      "--version"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  // seedGiven is separate from the seed's value, so that a seed typed by the user can be told from
  // the default.
  EXPECT_TRUE(o->headless && o->debug && o->autoplay && o->version && o->seedGiven);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->screenshot, "m.png");
  EXPECT_EQ(o->font, "f.ttf");
  EXPECT_EQ(o->lang, "en");
  EXPECT_EQ(o->log, "l.txt");
}

TEST(Options, DefaultsWhenNothingIsGiven) {
  auto o = parse({});
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless || o->debug || o->autoplay || o->seedGiven);
  // -1 stands for no limit given; 0 could not, being a value that --frames accepts.
  EXPECT_EQ(o->frames, -1);
}

// A leading dash alone does not decide: "-1" after --seed is read as a value and refused for its
// range, while "-h" after --log is refused as an option.
TEST(Options, RefusesBadInputWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, not ten"},
      {{"--frames", "-3"}, "--frames needs a whole number of 0 or more, not -3"},
      {{"--seed", "1.5"}, "--seed needs a whole number from 0 to 4294967295, not 1.5"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--lang", "fr"}, "--lang needs zh or en, not fr"},
      {{"--lang"}, "--lang needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not -1"},
      // An empty value, or the next option taken for a value, is refused.
      {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option --headless"},
      {{"--log", "-h"}, "--log needs a value, not the option -h"},
      {{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
      // Options that do not go together.
      {{"--autoplay", "--frames", "5"}, "--autoplay plays to the end: it takes no --frames"},
      {{"--script", "s.txt", "--autoplay"}, "--autoplay and --script cannot be combined"},
      {{"--autoplay", "--screenshot", "a.png"},
       "--autoplay takes no --screenshot (a script can take one where it wants)"},
      {{"--frames", "3", "--script", "s.txt"},
       "--script runs to its end: it takes no --frames (use wait in the script)"},
  };
  for (const auto& c : cases) {
    std::string why;
    // The label uses args[0], so each row needs at least one word.
    EXPECT_FALSE(parse(c.args, &why)) << c.args[0];
    EXPECT_EQ(why, c.reason);
  }
}

TEST(Options, UsageNamesEveryOption) {
  for (const char* o : {"--data-dir", "--headless", "--debug", "--seed", "--script", "--autoplay",
                        "--frames", "--screenshot", "--font", "--lang", "--log", "--version"})
    EXPECT_NE(usage().find(o), std::string::npos) << o;
}

}  // namespace
