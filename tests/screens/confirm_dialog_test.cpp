/*
 * Builds a confirmation dialog under an opener object in a small engine world, taps its buttons by
 * path and checks what ran, what closed and what was logged. The shared setup boots the world,
 * creates the opener with its published operation, puts the dialog below it, initialises it with
 * an operation name and steps one frame, so a test begins with the dialog in place. The opener's
 * counter tells whether confirming reached the operation. A tap that lands is followed by one step
 * before its results are read.
 */
#include "screens/confirm_dialog.h"

#include <gtest/gtest.h>

#include "screens/confirm_dialog_layout.h"
#include "state/core_world.h"

namespace {

// The opener of a dialog: counts the runs of its operation "Act".
class Opener : public engine::Behaviour {
 public:
  int acted = 0;

 protected:
  // The dialog is handed only a name and the opener object, so the name published here has to
  // match the action string given to initUI.
  void awake() override {
    publish("Act", [this] { ++acted; });
  }
};

struct DialogWorld {
  CoreWorld world;
  Opener* opener = nullptr;
  ConfirmDialog* dialog = nullptr;

  // Opens the dialog under a full-canvas opener; `beforeInit` may adjust its widgets first.
  explicit DialogWorld(const std::string& action = "Act",
                       std::function<void(ConfirmDialog&)> beforeInit = {}) {
    world.boot();
    engine::Object& root = engine::createObject("opener");
    root.add<engine::RectTransform>().stretch = true;
    opener = &root.add<Opener>();
    engine::Object& wnd = engine::instantiate(buildConfirmDialog, &root);
    dialog = wnd.get<ConfirmDialog>();
    if (beforeInit) beforeInit(*dialog);
    dialog->initUI("新游戏", "将会抹去旧数据。确认开启新游戏？", action, &root);
    world.step();
  }
  bool open() const { return engine::findObject("wConfirm") != nullptr; }
};

TEST(ConfirmDialog, ShowsTheTextsItWasGiven) {
  DialogWorld d;
  EXPECT_EQ(d.dialog->titleLabel->text, "新游戏");
  EXPECT_EQ(d.dialog->messageLabel->text, "将会抹去旧数据。确认开启新游戏？");
  // Scripts reach each widget by its field's name.
  const std::pair<const char*, engine::Behaviour*> named[] = {
      {"wConfirm/tTitle", d.dialog->titleLabel},
      {"wConfirm/tMessage", d.dialog->messageLabel},
      {"wConfirm/bConfirm", d.dialog->confirmButton},
      {"wConfirm/bCancel", d.dialog->cancelButton},
  };
  // Compares object addresses, so another widget of the same name found first by the path would
  // fail here.
  for (auto [path, widget] : named) {
    engine::Object* found = engine::findObject(path);
    ASSERT_NE(found, nullptr) << path;
    EXPECT_EQ(found, &widget->object()) << path;
  }
}

TEST(ConfirmDialog, CancelRunsNothingAndCloses) {
  DialogWorld d;
  ASSERT_TRUE(d.world.tap("wConfirm/bCancel"));
  d.world.step();
  EXPECT_EQ(d.opener->acted, 0);
  EXPECT_FALSE(d.open());
}

TEST(ConfirmDialog, ConfirmRunsTheActionOnceAndCloses) {
  DialogWorld d;
  ASSERT_TRUE(d.world.tap("wConfirm/bConfirm"));
  d.world.step();
  EXPECT_EQ(d.opener->acted, 1);
  EXPECT_FALSE(d.open());
  EXPECT_FALSE(d.world.tap("wConfirm/bConfirm")) << "nothing left to press a second time";
  EXPECT_EQ(d.opener->acted, 1);
}

TEST(ConfirmDialog, ConfirmWithAnUnknownActionLogsAnErrorAndStillCloses) {
  DialogWorld d("NoSuchOperation");
  // Emptied once the dialog is built, so the count below covers only what confirming logs.
  engine::clearLog();
  ASSERT_TRUE(d.world.tap("wConfirm/bConfirm"));
  d.world.step();
  EXPECT_EQ(d.opener->acted, 0);
  EXPECT_FALSE(d.open());
  int errors = 0;
  // Adds one for each line that contains the name; reporting the same failure twice would give 2.
  for (auto& line : CoreWorld::log()) errors += line.find("NoSuchOperation") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

TEST(ConfirmDialog, ConfirmHiddenBeforeInitStaysHiddenLeavingANotice) {
  DialogWorld d("Act", [](ConfirmDialog& w) { w.confirmButton->object().setActive(false); });
  EXPECT_FALSE(d.dialog->confirmButton->object().activeSelf());
  EXPECT_FALSE(d.world.tap("wConfirm/bConfirm"));
  ASSERT_TRUE(d.world.tap("wConfirm/bCancel"));
  d.world.step();
  EXPECT_EQ(d.opener->acted, 0);
  EXPECT_FALSE(d.open());
}

TEST(ConfirmDialog, WorksWhileTheGameIsPaused) {
  DialogWorld d;
  // With game time stopped, a close that waited on it would never come: the single step below has
  // to be enough.
  d.world.rt.time().setTimeScale(0);
  ASSERT_TRUE(d.world.tap("wConfirm/bConfirm"));
  d.world.step();
  EXPECT_EQ(d.opener->acted, 1);
  EXPECT_FALSE(d.open());
}

}  // namespace
