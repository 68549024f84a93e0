// Queued orders through the real program: with the assist on, taps made in a row while the
// waiter is busy show numbered marks and are worked through in order, serving a pair from three
// taps in a row; with it off, the same taps only send the waiter on, and no mark shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(QueuedOrders, TapsInARowAreWorkedThroughOnlyWithTheAssistOn) {
  const fs::path script = fs::path(__FILE__).parent_path() / "queued_orders.script";
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    const SaveFolder data("cakecafe_queued_orders_");
    std::ofstream(data.path("/settings.json"))
        << "{\"queuedOrders\": " << (on ? "true" : "false") << "}\n";
    const ProgramRun r = runProgram("--headless --script " + script.string() + " --data-dir " +
                                    data.dataDir().string());
    if (on) {
      EXPECT_EQ(r.status, 0) << r.output;
    } else {
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find("timed out waiting for queueMark00"), std::string::npos) << r.output;
    }
  }
}

}  // namespace
