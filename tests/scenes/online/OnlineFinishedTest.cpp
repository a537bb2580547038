// A match that is over when it is opened again: its game scene is built and entered but never
// runs, the result screen gets the result and the prize pool, and the match file keeps the
// prize pool as claimed.
#include <gtest/gtest.h>

#include <string>

#include "OnlineStage.h"
#include "base/Director.h"
#include "matches/LocalMatch.h"
#include "matches/LocalMatchService.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MultiplayerEndScene.h"
#include "ui/Subtitle.h"

namespace onlinetest {
namespace {

using State = LoadingSceneGame::State;

class OnlineFinishedTest : public ::testing::Test {
 protected:
  int untilResting(LoadingSceneGame* scene) {
    return stage_.loading().framesUntil([scene] {
      const int state = scene->getState();
      return state == State::kStateWaitForPlay || state == State::kStateWaitForBack;
    });
  }
  // A new match of this device's seat built up to its play button, its winner set and its file
  // saved as the game saves it; answers the match id.
  std::string savedMatch(const std::string& winner, float prizePool) {
    LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL), false);
    scene->retain();
    stage_.loading().run(scene);
    EXPECT_GE(untilResting(scene), 0);
    EXPECT_EQ(scene->getState(), State::kStateWaitForPlay)
        << scene->getWarningSubtitle()->getString() << lastLines();
    std::string id;
    if (GameScene* match = scene->getGameScene()) {
      id = match->getTBMPMatchData()->getMatchIdentifier();
      match->setWinningParticipantID(winner);
      match->incPrizePool(prizePool);
      match->saveGame();
    }
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage_.step(2);
    scene->release();
    stage_.step();
    return id;
  }

  std::string lastLines() {
    std::string out;
    for (const std::string& line : stage_.loading().logs().lines()) {
      if (line.find("QZAUDIO") == std::string::npos) out += line + "\n";
    }
    return out;
  }
  OnlineStage stage_;
};

TEST_F(OnlineFinishedTest, TheResultScreenFollowsThePlayClickAndTheFileKeepsThePrizePoolClaimed) {
  const std::string id = savedMatch(dfplatform::localSeatId(0), 120.0f);
  ASSERT_FALSE(id.empty());
  const std::string saved = stage_.readMatchFile(id);
  ASSERT_FALSE(saved.empty());
  qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
  manager->finishTurnBasedGame(id, saved.size(), saved.data(), {}, "");
  stage_.step(2);
  qzutil::TurnbasedMatch* match = manager->getMatch(id);
  ASSERT_NE(match, nullptr);
  ASSERT_EQ(match->getGameState(), qzutil::TurnbasedMatch::kGameStateCompleted);

  LoadingSceneGame* scene = LoadingSceneGame::createWithTBMPMatch(match);
  stage_.run(scene);
  EXPECT_TRUE(scene->getShowEndScene());
  EXPECT_TRUE(scene->getLocalPlayerWon());
  ASSERT_GE(untilResting(scene), 0);
  ASSERT_EQ(scene->getState(), State::kStateWaitForPlay) << scene->getWarningSubtitle()->getString() << lastLines();
  GameScene* game = scene->getGameScene();
  ASSERT_NE(game, nullptr);
  game->retain();
  EXPECT_FALSE(game->isRunning());

  scene->clickButton();
  EXPECT_TRUE(game->isRunning()) << "entered for the result screen";
  stage_.step(2);
  auto* end = dynamic_cast<MultiplayerEndScene*>(stage_.loading().running());
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->isWon());
  EXPECT_EQ(end->getMatch(), match);
  EXPECT_FLOAT_EQ(end->getPrizePool(), 120.0f);
  EXPECT_FALSE(end->isPrizePoolClaimed()) << "the pool is claimed on the result screen";
  EXPECT_EQ(end->getLevelId(), kOnlineLevel);
  EXPECT_FALSE(game->isRunning()) << "left with the loading scene";
  EXPECT_EQ(scene->getGameScene(), nullptr);
  EXPECT_NE(cocos2d::Director::getInstance()->getRunningScene(), game);
  game->release();
  stage_.step();

  // The rewritten file reads back with the pool claimed.
  EXPECT_NE(stage_.readMatchFile(id), saved);
  GameScene* reread = GameScene::createWithTBMPSavegame(match);
  ASSERT_NE(reread, nullptr);
  reread->retain();
  EXPECT_TRUE(reread->isPrizePoolClaimed());
  EXPECT_FLOAT_EQ(reread->getPrizePool(), 120.0f);
  reread->release();
}

}  // namespace
}  // namespace onlinetest
