// The ending through the real preparation scene after the last day: what it shows for each
// number of cake tiers, and Back, which resets the saved game and returns to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "planning/prep_texts.h"
#include "prep_session.h"
#include "state/tuning.h"

namespace {

constexpr int kFinished = 11;

SavedGame finishedGame(int layers) {
  SavedGame game;
  game.levelNum = kFinished;
  game.money = moneyForLayers(layers);
  game.stamina = {0, 2, 5, 1, 3, 4};
  game.ingredients = {3, 2, 5, 1, 0, 4};
  return game;
}

TEST(Ending, CaptionCakeAndConfettiByTheNumberOfTiers) {
  for (int layers = 0; layers <= 3; ++layers) {
    SCOPED_TRACE("tiers " + std::to_string(layers));
    PrepSession s(finishedGame(layers));
    ASSERT_TRUE(s.enterPrep());
    const PrepScreen& p = *s.prep;
    const EndingScreen& e = *s.ending;
    EXPECT_EQ(e.caption->text, preptexts::endingCaption(layers));
    EXPECT_TRUE(PrepSession::shown(e.endingTextFrame));
    EXPECT_TRUE(PrepSession::shown(e.tableImage));
    EXPECT_EQ(PrepSession::shown(e.particles), layers > 0);
    EXPECT_EQ(PrepSession::logged("added listener on cEnding"), 1);

    // The planning pieces give way to the festival.
    EXPECT_FALSE(PrepSession::shown(p.inventoryPanel));
    EXPECT_FALSE(PrepSession::shown(p.charPanel));
    EXPECT_FALSE(PrepSession::shown(p.prepBG));
    EXPECT_FALSE(PrepSession::shown(p.cakeTitle));
    EXPECT_FALSE(p.cakeBG->enabled());
    EXPECT_FALSE(s.shown("bContinue"));
    EXPECT_TRUE(s.shown("bBackToMain"));
    EXPECT_FALSE(PrepSession::shown(&e.loadingLabel->object()));

    // The cake with its tiers; with none, the empty stand without its words.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(PrepSession::shown(p.plainCake[t]), t < layers);
    EXPECT_EQ(PrepSession::shown(p.noCake), layers == 0);
    if (layers == 0) {
      EXPECT_FALSE(PrepSession::shown(&p.noCake->getInChildren<engine::Label>()->object()));
    }
    if (layers == 3) {
      EXPECT_TRUE(PrepSession::shown(p.decorBot[1]));   // decor 3: both toppings on the bottom
      EXPECT_EQ(PrepSession::shown(p.icTop[2]), true);  // ice cream 5: three on top
      EXPECT_FALSE(PrepSession::shown(p.chocoTop[0]));  // no chocolate held
    }
  }
}

TEST(Ending, ConfettiFalls) {
  PrepSession s(finishedGame(2));
  ASSERT_TRUE(s.enterPrep());
  engine::Object& particles = *s.ending->particles;
  ASSERT_GT(particles.children().size(), 20u);
  auto* piece = particles.children()[0]->get<engine::RectTransform>();
  const float before = piece->pos.y;
  s.seconds(0.5);
  // Falling 70..150 units a second, unless it just started again above the top.
  const float fell = piece->pos.y - before;
  EXPECT_TRUE((fell > 30 && fell < 80) || piece->pos.y < 40) << fell;
}

TEST(Ending, BackResetsTheSavedGameAndReturnsToTheMainMenuAfterOneSecond) {
  for (bool tutorialRead : {true, false}) {
    SCOPED_TRACE(tutorialRead ? "tutorial read" : "tutorial never closed");
    SavedGame game = finishedGame(3);
    game.haveReadTutorial = tutorialRead;
    PrepSession s(game);
    const std::string volumes = R"({"SFXVol":0.25,"musicVol":0.75})";
    s.write("/vol.json", volumes);
    ASSERT_TRUE(s.enterPrep());

    ASSERT_TRUE(s.run("tap bBackToMain"));
    // At once: the notice, the button gone, the three files with the new-game values.
    EXPECT_TRUE(PrepSession::shown(&s.ending->loadingLabel->object()));
    EXPECT_FALSE(s.shown("bBackToMain"));
    EXPECT_EQ(PrepSession::logged("new game: True"), 1);
    const std::string six = [] {
      std::string v = std::to_string(tuning::originalStamina);
      return v + "," + v + "," + v + "," + v + "," + v + "," + v;
    }();
    const std::string ing = [] {
      std::string v = std::to_string(tuning::originalIngredient);
      return v + "," + v + "," + v + "," + v + "," + v + "," + v;
    }();
    EXPECT_EQ(s.read("/progress.json"), "{\"levelNum\":" + std::to_string(tuning::originalLevel) +
                                            ",\"isNewGame\":true,\"haveReadTutorial\":" +
                                            (tutorialRead ? "true" : "false") + "}");
    EXPECT_EQ(s.read("/chars.json"), "{\"stamina\":[" + six + "]}");
    EXPECT_EQ(s.read("/inventory.json"), "{\"money\":" + std::to_string(tuning::originalMoney) +
                                             ",\"ingredients\":[" + ing + "]}");
    EXPECT_EQ(s.read("/vol.json"), volumes);

    // The notice stays up through the wait; the main menu comes after 1 s.
    s.seconds(0.9);
    EXPECT_EQ(engine::activeScene(), 2);
    EXPECT_TRUE(PrepSession::shown(&s.ending->loadingLabel->object()));
    ASSERT_TRUE(s.run("wait-for bNewGame 1"));
    EXPECT_EQ(engine::activeScene(), 0);
    EXPECT_EQ(PrepSession::logged("new game: True"), 1);
  }
}

// The finished game's ending has its one way out: the screen is never a dead end. (A counter
// pushed past 11 by a hand-edited save never gets here: the load takes it as damaged.)
TEST(Ending, TheFinishedCounterEndsWithItsWayOut) {
  SavedGame game = finishedGame(0);
  game.levelNum = kFinished;
  PrepSession s(game);
  ASSERT_TRUE(s.enterPrep());
  EXPECT_EQ(s.ending->caption->text, preptexts::endingCaption(0));
  EXPECT_EQ(PrepSession::logged("added listener on cEnding"), 1);
  EXPECT_FALSE(PrepSession::shown(&s.prep->noCake->getInChildren<engine::Label>()->object()));
  EXPECT_FALSE(s.shown("bContinue"));

  ASSERT_TRUE(s.run("tap bBackToMain\nwait-for bNewGame 2"));
  EXPECT_EQ(engine::activeScene(), 0);
  EXPECT_NE(s.read("/progress.json").find("\"levelNum\":" + std::to_string(tuning::originalLevel)),
            std::string::npos);
}

TEST(Ending, MainMenuAfterTheResetOffersOnlyANewGame) {
  PrepSession s(finishedGame(1));
  ASSERT_TRUE(s.enterPrep());
  ASSERT_TRUE(s.run("tap bBackToMain\nwait-for bNewGame 3\nwait 0.2"));
  EXPECT_FALSE(s.shown("bContinue"));
  // No game is in progress: New game starts at once, without asking.
  ASSERT_TRUE(s.run("tap bNewGame\nwait 0.1"));
  EXPECT_FALSE(s.shown("wConfirm"));
  EXPECT_TRUE(s.shown("tLoading"));
  ASSERT_TRUE(s.run("wait 1.5"));
  EXPECT_EQ(engine::activeScene(), 1);
}

}  // namespace
