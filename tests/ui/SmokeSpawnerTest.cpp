// The smoke spawner on a stepped clock: which puff of the pool is thrown again in which frame,
// and a spawner that has nothing to throw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "cocos2dextensions/CCPhysicSprite.h"
#include "ui/SmokeSpawner.h"

namespace {

const cocos2d::Vec2 kEmission(120, 40);
const cocos2d::Vec2 kAway(-5000, -5000);

class SmokeSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override { stage_.addFixtureFrame(SmokeSpawner::kPuffFrame, cocos2d::Size(16, 16)); }

  SmokeSpawner* spawn(int count, float interval) {
    SmokeSpawner* spawner = SmokeSpawner::create(count, interval);
    spawner->setPosition(kEmission);
    stage_.scene()->addChild(spawner);
    return spawner;
  }
  // One frame of dt; the pool index of the puff that left the emission point in it, -1 for
  // none, -2 for more than one. Between frames every puff is parked far away, so only a puff
  // thrown again stands near the emission point afterwards.
  int frameOf(SmokeSpawner* spawner, float dt) {
    for (CCPhysicSprite* puff : spawner->getPool()) puff->setPosition(kAway);
    stage_.driver().setDeltaTime(dt);
    stage_.step();
    int thrown = -1;
    for (size_t i = 0; i < spawner->getPool().size(); ++i) {
      if (spawner->getPool()[i]->getPosition().distance(kEmission) > 100) continue;
      thrown = thrown == -1 ? static_cast<int>(i) : -2;
    }
    return thrown;
  }

  dftest::UiStage stage_;
};

TEST_F(SmokeSpawnerTest, ThePoolIsThrownInTurnOneEveryIntervalFromTheFirstFrame) {
  SmokeSpawner* spawner = spawn(3, 0.5f);
  struct Frame {
    float dt;
    int thrown;
  };
  const std::vector<Frame> frames = {
      {0.25f, 0}, {0.25f, -1}, {0.25f, 1}, {0.25f, -1}, {0.25f, 2}, {0.25f, -1}, {0.25f, 0},
      // A frame longer than the interval throws one puff, and the full interval starts again.
      {1.25f, 1}, {0.25f, -1}, {0.25f, 2}, {0.25f, -1}, {0.25f, 0},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frameOf(spawner, frames[i].dt), frames[i].thrown) << "frame " << i;
  }
  EXPECT_EQ(spawner->getNextIndex(), 1u);
}

TEST_F(SmokeSpawnerTest, AThrownPuffIsAFreshSandyPuffDriftingUpAndRight) {
  SmokeSpawner* spawner = spawn(2, 0.5f);
  stage_.driver().setDeltaTime(0.25f);
  stage_.step();
  CCPhysicSprite* first = spawner->getPool()[0];
  EXPECT_EQ(first->getParent(), spawner);
  EXPECT_EQ(spawner->getPool()[1]->getParent(), nullptr) << "a puff joins the spawner at its first throw";
  EXPECT_GE(first->getDvx(), 15);
  EXPECT_LE(first->getDvx(), 19);
  EXPECT_GE(first->getDvy(), 40 - 2 * 0.25f - 0.01f);
  EXPECT_LE(first->getDvy(), 41);
  const cocos2d::Color3B colour = first->getColor();
  EXPECT_GE(colour.r, 90);
  EXPECT_LE(colour.r, 239);
  EXPECT_NEAR(first->getScale(), 0.75f, 0.05f);
  EXPECT_EQ(first->getNumberOfRunningActions(), 3);

  // Thrown again while still growing: its old actions stop, so it starts from 0.75 again.
  stage_.step(3);
  EXPECT_NEAR(first->getScale(), 0.75f, 0.05f);
  EXPECT_EQ(first->getNumberOfRunningActions(), 3);
}

TEST_F(SmokeSpawnerTest, NoPuffsOrNoFrameThrowNothing) {
  SmokeSpawner* none = spawn(0, 0.5f);
  stage_.step(3);
  EXPECT_TRUE(none->getPool().empty());
  EXPECT_EQ(none->getChildrenCount(), 0);

  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName(SmokeSpawner::kPuffFrame);
  stage_.driver().clearLog();
  SmokeSpawner* blind = spawn(5, 0.5f);
  stage_.step(3);
  EXPECT_TRUE(blind->getPool().empty());
  EXPECT_EQ(blind->getChildrenCount(), 0);
  int told = 0;
  for (const std::string& line : stage_.driver().logLines()) {
    told += line.find(SmokeSpawner::kPuffFrame) != std::string::npos;
  }
  EXPECT_EQ(told, 1) << "once for the spawner, not once per puff";
}

}  // namespace
