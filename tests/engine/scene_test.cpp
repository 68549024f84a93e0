/*
 * Checks that loadScene only asks for a change, which the Runtime carries out at the end of the
 * next frame: old objects go, the registered builder runs, then the load handlers are told. The
 * fixture registers two builders and a handler that write to one trace, so the tests can compare
 * the whole order. Object lookups by name and by type are checked on the scenes built this way.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;
using enginetest::Probe;
using enginetest::Trace;

namespace {

struct SceneTest : ::testing::Test {
  SceneTest() {
    setLogToStderr(false);
    registerScene(0, [this] {
      trace.push_back("build 0");
      createObject("menu").add<Probe>(trace, "menu");
      createObject("manager").add<Probe>(trace, "manager");
    });
    registerScene(1, [this] {
      trace.push_back("build 1");
      Object& hidden = createObject("intro");
      // Hidden before the Probe is added, so the Probe does not wake; adding it first would put
      // its awake and enable into the trace.
      hidden.setActive(false);
      hidden.add<Probe>(trace, "intro");
      createObject("level").add<Probe>(trace, "level");
    });
    onSceneLoaded([this](int index) { trace.push_back("loaded " + std::to_string(index)); });
  }
  Trace trace;
  // Declared after trace, so it is destroyed first and trace outlives it. It also exists before
  // the constructor body registers the scenes.
  Runtime rt;
};

TEST_F(SceneTest, LoadingBuildsWakesNotifiesThenRunsFirstFramesNextFrame) {
  loadScene(0);
  EXPECT_EQ(activeScene(), -1);
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"build 0", "menu.awake", "menu.enable", "manager.awake", "manager.enable",
                          "loaded 0"}));
  EXPECT_EQ(activeScene(), 0);
  trace.clear();
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"menu.start", "manager.start", "menu.update", "manager.update",
                          "menu.late", "manager.late"}));
}

TEST_F(SceneTest, KeptObjectsSurviveAndTheRestGoAtTheEndOfTheFrame) {
  loadScene(0);
  frames(rt, 2);
  findObject("manager")->keepAcrossScenes();
  trace.clear();
  loadScene(1);
  frames(rt, 1);
  // The old scene still gets its full frame. Only then is menu taken down, before build 1 runs;
  // the kept manager gets neither disable nor destroy.
  EXPECT_EQ(trace,
            (Trace{"menu.update", "manager.update", "menu.late", "manager.late", "menu.disable",
                   "menu.destroy", "build 1", "level.awake", "level.enable", "loaded 1"}));
  std::vector<std::string> names;
  for (Object* r : roots()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"manager", "intro", "level"}));
  EXPECT_EQ(activeScene(), 1);
}

TEST_F(SceneTest, AnUnregisteredIndexLogsOneLineAndChangesNothing) {
  loadScene(0);
  frames(rt, 1);
  clearLog();
  trace.clear();
  loadScene(7);
  frames(rt, 1);
  EXPECT_EQ(logLines().size(), 1u);
  EXPECT_EQ(activeScene(), 0);
  EXPECT_EQ(roots().size(), 2u);
}

TEST_F(SceneTest, HandlersCanUnsubscribe) {
  int calls = 0;
  int id = onSceneLoaded([&](int) { ++calls; });
  loadScene(0);
  frames(rt, 1);
  // The second load still takes place, but without this handler, so calls stays at 1.
  offSceneLoaded(id);
  loadScene(0);
  frames(rt, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, QueriesFindHiddenBehavioursButOnlyShownObjectsByName) {
  loadScene(1);
  frames(rt, 1);
  EXPECT_NE(findObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(findObject("intro"), nullptr);
  EXPECT_EQ(findObjectsOfType<Probe>().size(), 2u);
  Object& intro = *roots()[0];
  // bSkip lies two levels below intro, yet the path that leaves out panel finds it as well as the
  // full path.
  createObject("bSkip", &createObject("panel", &intro));
  intro.setActive(true);
  EXPECT_EQ(findObject("intro/bSkip"), intro.find("bSkip"));
  EXPECT_EQ(findObject("intro/panel/bSkip"), intro.find("bSkip"));
  EXPECT_EQ(findObject("level/bSkip"), nullptr);
  // Root 1 is level, so only the Probe on intro remains.
  roots()[1]->remove();
  EXPECT_EQ(findObjectsOfType<Probe>().size(), 1u);  // a removed object is no longer found
}

}  // namespace
