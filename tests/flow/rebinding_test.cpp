// A key chosen on the Controls page survives a restart: the first run binds the first waiter to
// Q (after 2 is refused, which the second waiter has); later runs with that settings file find Q
// on the page and pick the waiter with it, while 1 no longer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

ProgramRun play(const SaveFolder& data, const std::string& script) {
  const fs::path file = data.dataDir() / "run.script";
  std::ofstream(file) << script;
  return runProgram("--headless --lang en --script " + file.string() + " --data-dir " +
                    data.dataDir().string());
}

// From the menu into the open shop by keys, with the settings file of the first run.
std::string intoTheShop() {
  std::string s = R"(wait-for bNewGame 5
tap bOptions
tap bControls
wait-for controlsWnd 2
wait-text bKeys8 Q
tap bControlsBack
tap bOptionsBack
tap bNewGame
wait-for IntroManager/bSkip 10
tap IntroManager/bSkip
wait-for Tutorial/bClose 10
tap Tutorial/bClose
wait-for wInitWnd 10
wait 0.2
)";
  for (int i = 0; i < 19; ++i) s += "key enter\n";  // six slots and Open café
  return s + "wait 1\n";
}

TEST(Rebinding, AKeyChosenOnTheControlsPageSurvivesARestart) {
  const SaveFolder first("cakecafe_rebinding_");
  const ProgramRun bind = play(first, R"(wait-for bNewGame 5
tap bOptions
tap bControls
wait-for controlsWnd 2
tap bKeys8
key 2
wait-text tControlsMessage "2 is already used for Waiter 2: pick another"
tap bKeys8
key q
wait-text tControlsMessage "Waiter 1 is now Q"
quit
)");
  ASSERT_EQ(bind.status, 0) << bind.output;
  std::stringstream settings;
  settings << std::ifstream(first.path("/settings.json")).rdbuf();
  const nlohmann::json json = nlohmann::json::parse(settings.str());
  EXPECT_EQ(json["keys"]["choose1"], "q");
  EXPECT_EQ(json["keys"]["choose2"], "2");

  const struct {
    const char* key;
    int status;
  } cases[] = {{"q", 0}, {"1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const SaveFolder later("cakecafe_rebinding_later_");
    std::ofstream(later.path("/settings.json")) << settings.str();
    const ProgramRun r =
        play(later, intoTheShop() + "key " + c.key + "\nwait-for waiterTabsFull0 1\nquit\n");
    EXPECT_EQ(r.status, c.status) << r.output;
  }
}

}  // namespace
