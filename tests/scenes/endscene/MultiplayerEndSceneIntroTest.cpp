// The online result screen's intro as one timeline, checked at its checkpoints on a stepped
// clock, the gold flights and sparks that clean up after themselves, and the exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "MultiplayerEndSceneStage.h"
#include "UiStage.h"
#include "cocos2dextensions/CCPhysicSprite.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

namespace mpend {
namespace {

// Widens the byte-sized opacity to int, so that a failing expectation prints a number and not a
// character.
int opacityOf(cocos2d::Node* node) { return node->getOpacity(); }
cocos2d::Node* titleLayer(MultiplayerEndScene* scene, int tag) { return scene->getTitle()->getChildByTag(tag); }

// Looks only at the direct children of the gold pot, which must exist: a lost screen has none, so
// callers check for the pot first.
int sparksOn(MultiplayerEndScene* scene) {
  int count = 0;
  for (cocos2d::Node* child : scene->getGoldPot()->getChildren()) count += dynamic_cast<CCPhysicSprite*>(child) != nullptr;
  return count;
}

// Number labels flying over the screen: every one on the scene but the prize and the balance.
int flightsOn(MultiplayerEndScene* scene) {
  // Only the prize label is excluded by pointer. The balance goes uncounted only as long as it
  // isn't a direct child of the scene.
  int count = 0;
  for (cocos2d::Node* child : scene->getChildren()) {
    if (child != scene->getPrizeLabel() && dynamic_cast<NumberLabel*>(child)) ++count;
  }
  return count;
}

// One moment of the timeline with its expectations; the text names the checkpoint in failure
// output.
struct Checkpoint {
  // Measured from the start and not from the previous entry, so the entries must stand in
  // ascending order: the loop steps the difference between neighbours.
  float at;  // seconds after the panels closed
  const char* what;
  std::function<void(MultiplayerEndScene*, const cocos2d::Size&)> check;
};

// Runs one scene through all checkpoints without restarting it, so each check also depends on what
// the earlier stretches of the timeline left behind.
TEST(MultiplayerEndSceneIntroTest, TheWonScreenRunsItsTimelineCheckpointByCheckpoint) {
  Stage stage;
  Show show;
  // With a win, the rematch permission brings the replay button that the last checkpoint requires.
  show.canRematch = true;
  MultiplayerEndScene* scene = stage.show(show);
  const cocos2d::Size w = stage.window();
  std::vector<float> restingRows;
  // The rows were lowered when the intro began; their resting places lie one drop above.
  const float drop = scene->getBackgroundLayer()->getBottomBackground()->getContentSize().height * 0.95f;
  // Must be taken before the clock moves on, while the rows still stand at their lowered start.
  // With a background 100 high the drop is 95, so a row now at 20 is expected to rest at 115.
  for (cocos2d::Node* row : scene->getStatisticRows()) restingRows.push_back(row->getPositionY() + drop);
  // The lowest row's value is already its resting place, not its present one, and the last row in
  // the list is the lowest.
  EXPECT_FLOAT_EQ(scene->getLowestRowY(), restingRows.back());

  // Most times are the start of a step plus a small margin, so that a fade or pop is under way but
  // not finished: 0.083 + 0.05 checks at 0.133 s. That is why many expectations ask only for more
  // than 0.
  const std::vector<Checkpoint> timeline = {
      {0.05f, "the first banner fades in alone",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         EXPECT_GT(opacityOf(s->getBanners()[0]), 0);
         EXPECT_EQ(opacityOf(s->getBanners()[1]), 0);
         for (cocos2d::Node* frame : s->getAvatarFrames()) EXPECT_EQ(frame->getScale(), 0);
         EXPECT_EQ(s->getGoldPot()->getScale(), 0);
         EXPECT_EQ(s->getPrizeLabel()->getOpacity(), 0);
       }},
      {0.083f + 0.05f, "the second banner, the names and the avatars follow",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         EXPECT_GT(opacityOf(s->getBanners()[1]), 0);
         // The first child of a banner stands for the name on it; its opacity is checked apart
         // from the banner's own.
         EXPECT_GT(opacityOf(s->getBanners()[0]->getChildren().at(0)), 0);
         for (cocos2d::Node* frame : s->getAvatarFrames()) EXPECT_GT(frame->getScale(), 0);
       }},
      {1.162f + 0.03f, "the pot has popped, the prize and the white caption begin",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         EXPECT_GT(s->getGoldPot()->getScale(), 0);
         EXPECT_GT(s->getPrizeLabel()->getOpacity(), 0);
         EXPECT_LT(s->getPrizeLabel()->getScale(), 10);
         EXPECT_GT(opacityOf(titleLayer(s, MultiplayerEndScene::kTitleWhite)), 0);
         // White is visible while black is still at 0, which pins the order of the caption's
         // layers and not just their presence.
         EXPECT_EQ(opacityOf(titleLayer(s, MultiplayerEndScene::kTitleBlack)), 0);
         EXPECT_EQ(Stage::played("sfx_endscreen_goldpot"), 1);
       }},
      {1.245f + 0.05f, "the shadow and the tinted caption join",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         EXPECT_GT(opacityOf(titleLayer(s, MultiplayerEndScene::kTitleBlack)), 0);
         EXPECT_GT(opacityOf(titleLayer(s, MultiplayerEndScene::kTitleTinted)), 0);
       }},
      {1.378f, "sparks burst from the pot, the prize flies and the panels shake",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         // The exact count holds only close to the burst, since the sparks remove themselves
         // later; this checkpoint therefore has no margin added.
         EXPECT_EQ(sparksOn(s), 50);
         EXPECT_EQ(flightsOn(s), 1);
         EXPECT_TRUE(s->getBackgroundLayer()->getShake().isShaking());
       }},
      {3.077f + 0.05f, "the buttons slide in, still disabled",
       [](MultiplayerEndScene* s, const cocos2d::Size&) {
         // Past the left edge but not yet at its resting place, which the next checkpoint compares
         // exactly.
         EXPECT_GT(s->getMenuButton()->getPositionX(), 0);
         EXPECT_FALSE(s->getMenuButton()->getIsEnabled());
         EXPECT_EQ(sparksOn(s), 0) << "sparks remove themselves";
         EXPECT_EQ(flightsOn(s), 0) << "the flight removes itself";
         // The default pool of 99.5 is paid as 100, so the label that started at 500 has to show
         // 600.
         EXPECT_EQ(s->getGoldLabel()->getCurrentValue(), kStartGold + 100) << "the prize has arrived";
       }},
      {3.577f + 0.05f, "everything at rest",
       [&restingRows](MultiplayerEndScene* s, const cocos2d::Size& window) {
         MenuButtonSprite* menu = s->getMenuButton();
         // The left button rests one button width from the left edge, and those on the right
         // mirror that from the right edge.
         EXPECT_FLOAT_EQ(menu->getPositionX(), menu->getContentSize().width);
         EXPECT_TRUE(menu->getIsEnabled());
         MenuButtonSprite* lobby = s->getLobbyButton();
         EXPECT_FLOAT_EQ(lobby->getPositionX(), window.width - lobby->getContentSize().width);
         EXPECT_TRUE(lobby->getIsEnabled());
         MenuButtonSprite* replay = s->getReplayButton();
         // A fatal failure leaves only this lambda: the remaining checks of the checkpoint are
         // skipped, but the test function itself goes on.
         ASSERT_NE(replay, nullptr);
         EXPECT_FLOAT_EQ(replay->getPositionX(), window.width - replay->getContentSize().width);
         for (cocos2d::Node* banner : s->getBanners()) EXPECT_EQ(opacityOf(banner), 255);
         for (size_t i = 0; i < restingRows.size(); ++i) {
           EXPECT_FLOAT_EQ(s->getStatisticRows()[i]->getPositionY(), restingRows[i]) << "row " << i;
           EXPECT_FLOAT_EQ(s->getStatisticRows()[i]->getChildByTag(MultiplayerEndScene::kRowLocalBackground)->getScaleX(),
                           1);
         }
         EXPECT_FLOAT_EQ(s->getGoldPot()->getScale(), 1);
         EXPECT_FLOAT_EQ(s->getPrizeLabel()->getScale(), 1);
         // The bar's height on the screen derives from this frame's width. A width of 30 in a
         // window 320 high puts the bar at 320 - 5 - 30 = 285.
         const float middle = cocos2d::SpriteFrameCache::getInstance()
                                  ->getSpriteFrameByName("CurrencyInfoMiddle")
                                  ->getOriginalSize()
                                  .width;
         EXPECT_EQ(s->getResourceBar()->getPosition(), cocos2d::Vec2(window.width / 2, window.height - 5 - middle));
         // An action still running after everything else has settled shows that the shine isn't
         // part of the finite timeline.
         EXPECT_GT(titleLayer(s, MultiplayerEndScene::kTitleTinted)->getNumberOfRunningActions(), 0)
             << "the caption keeps shining";
       }},
  };
  float now = 0;
  for (const Checkpoint& checkpoint : timeline) {
    // Steps only the time since the last checkpoint: from 0.05 to 0.133 s that is 0.083 s, which
    // the stage rounds to whole frames.
    stage.seconds(checkpoint.at - now);
    now = checkpoint.at;
    SCOPED_TRACE(checkpoint.what);
    checkpoint.check(scene, w);
  }
}

// Covers a defeat, a prize already claimed and a refund, each checked on both sides of the moments
// where the paid timeline would differ.
TEST(MultiplayerEndSceneIntroTest, WhatIsNotPaidDoesNotFlyButTheRestOfTheTimelineRuns) {
  struct Case {
    const char* what;
    Show show;
    bool pot;
    // The recorded players never end, so by the refund's 1.743 s the statistics' sounds fill
    // the pool: only the cases without the gold sound are checked for it.
    int goldpotSounds;
    // Gold in the profile at the end: unchanged at 500 unless the player's own spending comes
    // back.
    int balanceAtRest;
  };
  Show lost;
  lost.won = false;
  lost.canRematch = true;
  Show claimed;
  claimed.claimed = true;
  Show refund;
  // State 3 makes the screen refund the local player's spending in place of the prize, so 500 + 40
  // = 540 is expected.
  refund.participantState = 3;
  refund.localSpent = 40;
  const Case cases[] = {
      {"lost", lost, false, 0, kStartGold},
      {"claimed", claimed, true, 0, kStartGold},
      {"refunded", refund, true, -1, kStartGold + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new stage for each case resets profile, managers and sound journal, so no case sees the
    // gold or sounds of the one before.
    Stage stage;
    MultiplayerEndScene* scene = stage.show(c.show);
    ASSERT_EQ(scene->getGoldPot() != nullptr, c.pot);
    // Just past 1.378 s, when a paid prize would have burst, flown and shaken the panels, and
    // still before the refund's flight.
    stage.seconds(1.5f);
    if (c.pot) {
      EXPECT_EQ(sparksOn(scene), 0);
      EXPECT_GT(scene->getPrizeLabel()->getOpacity(), 0) << "the prize label pops in all the same";
      EXPECT_FALSE(scene->getBackgroundLayer()->getShake().isShaking());
    }
    EXPECT_EQ(flightsOn(scene), 0);
    // Now at 2.0 s: the refund is in the air and the rematch button is still to come.
    stage.seconds(0.5f);
    EXPECT_EQ(flightsOn(scene), c.show.participantState == 3 ? 1 : 0) << "only a refund flies, at 1.743 s";
    if (!c.show.won) {
      MenuButtonSpriteWithLabel* rematch = scene->getRematchButton();
      ASSERT_NE(rematch, nullptr);
      EXPECT_EQ(rematch->getScale(), 0) << "not before 2.826 s";
      // Brings the clock to 2.9 s, shortly after the rematch button begins to pop in.
      stage.seconds(0.9f);
      EXPECT_GT(rematch->getScale(), 0);
      EXPECT_FLOAT_EQ(rematch->getPositionY(), scene->getLowestRowY() - rematch->getContentSize().height);
    }
    // Ends at 4.0 s, or 4.9 s for the defeat, both past the 3.577 s at which the buttons come to
    // rest.
    stage.seconds(2.0f);
    EXPECT_TRUE(scene->getMenuButton()->getIsEnabled());
    EXPECT_EQ(flightsOn(scene), 0);
    // A negative count means that the sound isn't checked for this case.
    if (c.goldpotSounds >= 0) {
      EXPECT_EQ(Stage::played("sfx_endscreen_goldpot"), c.goldpotSounds);
    }
    if (c.show.won) {
      EXPECT_EQ(scene->getGoldLabel()->getCurrentValue(), c.balanceAtRest);
    }
    // The profile is checked in every case, the label on the screen only for the won ones.
    EXPECT_EQ(Stage::gold(), c.balanceAtRest);
  }
}

TEST(MultiplayerEndSceneIntroTest, SparkFramesThatAreMissingOrWithoutWidthSpawnNothingOrOnlyFall) {
  Stage stage;
  // Built but never run, so no frame passes and the sparks stay exactly as they were spawned.
  MultiplayerEndScene* scene = stage.build(Show{});
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  for (const char* name : {"Spark1", "Spark2", "Spark3"}) cache->removeSpriteFrameByName(name);
  // Drops what building the screen logged, so that only lines from the burst are counted.
  stage.ui().driver().clearLog();
  scene->spawnParticles(50, cocos2d::Vec2(10, 10));
  EXPECT_EQ(sparksOn(scene), 0);
  int told = 0;
  for (const std::string& line : stage.ui().driver().logLines()) told += line.find("Spark") != std::string::npos;
  // Fifty sparks were asked for, yet the missing frames may be reported only once, not per spark.
  EXPECT_EQ(told, 1) << "once for the burst";

  // The frames exist again but are 0 wide, the edge case for start values that depend on the
  // width.
  for (const char* name : {"Spark1", "Spark2", "Spark3"}) stage.ui().addFixtureFrame(name, cocos2d::Size(0, 8));
  scene->spawnParticles(20, cocos2d::Vec2(10, 10));
  ASSERT_EQ(sparksOn(scene), 20);
  for (cocos2d::Node* child : scene->getGoldPot()->getChildren()) {
    // The cast is unchecked and relies on the sparks being the pot's only children.
    auto* spark = static_cast<CCPhysicSprite*>(child);
    EXPECT_EQ(spark->getDvx(), 0);
    EXPECT_EQ(spark->getDvy(), 0);
  }
}

TEST(MultiplayerEndSceneIntroTest, TheExitSlidesTheButtonsAndTheBarOutWhileThePanelsOpen) {
  Stage stage;
  MultiplayerEndScene* scene = stage.show(Show{});
  // Past the end of the intro, because the lobby button takes taps only once it is enabled.
  stage.seconds(3.7f);
  const cocos2d::Size w = stage.window();
  // Read before the tap: the buttons leave sideways, so their height must stay the same.
  const float menuY = scene->getMenuButton()->getPositionY();
  // The exit may replace the scene while the clock runs; the extra reference keeps it alive for
  // the checks below.
  scene->retain();
  stage.tap(scene->getLobbyButton());
  stage.seconds(0.15f);
  // Exact end positions, so the slide must be complete within 0.15 s: 5 beyond the left edge here
  // and 5 beyond the right one for the lobby button.
  EXPECT_EQ(scene->getMenuButton()->getPosition(), cocos2d::Vec2(-5, menuY));
  EXPECT_EQ(scene->getLobbyButton()->getPosition(), cocos2d::Vec2(w.width + 5, menuY));
  EXPECT_EQ(scene->getResourceBar()->getPosition(),
            cocos2d::Vec2(w.width / 2, w.height + scene->getResourceBar()->getContentSize().height));
  EXPECT_EQ(scene->getGoldPot()->getOpacity(), 0);
  EXPECT_EQ(scene->getPrizeLabel()->getOpacity(), 0);
  // Balances the retain. The checks above are non-fatal, so this line is reached even when one of
  // them fails.
  scene->release();
}

}  // namespace
}  // namespace mpend
