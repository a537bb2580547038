/*
 * Checks the volume fades and the value-changing action by running them on a node outside any
 * scene and reading the result after a counted number of frames. A frame lasts 1/64 s and the
 * first tick of a cocos2d interval action counts as time zero, so n steps bring it to (n - 1)/64
 * s.
 */
#include "plindor/audio/SoundActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Node.h"
#include "MusicFixture.h"
#include "actions/ActionManager.h"
#include "plindor/audio/ChangeValueAction.h"

namespace {

using plindor::ChangeValueAction;
using plindor::SoundActions;
using PlindorAudioSoundActions = plindortest::MusicTest;

// Runs an action on a node that never joins a scene, as the music controller does.
class LooseNode {
 public:
  // The node comes autoreleased and has no parent to hold it, so the wrapper keeps its own
  // reference.
  LooseNode() : node_(cocos2d::Node::create()) { node_->retain(); }
  ~LooseNode() {
    // Unfinished actions go first, so none ticks on into values or players of a finished test.
    manager()->removeAllActionsFromTarget(node_);
    node_->release();
  }
  // Node::runAction would leave the action paused on a node that is not running; passing false
  // here lets it tick.
  void run(cocos2d::Action* action) { manager()->addAction(action, node_, false); }

 private:
  static cocos2d::ActionManager* manager() { return cocos2d::Director::getInstance()->getActionManager(); }
  cocos2d::Node* node_;
};

TEST_F(PlindorAudioSoundActions, ChangeValueActionRunsOnANodeOutsideAnyScene) {
  std::vector<float> values;
  auto* action = ChangeValueAction<float>::create(
      1.0f, [&values](float v) { values.push_back(v); }, 2.0f, 4.0f);
  EXPECT_EQ(action->clone(), nullptr);
  EXPECT_EQ(action->reverse(), nullptr);
  LooseNode node;
  node.run(action);
  // 33 steps reach 32/64 = 0.5 s of the one-second run: 2 + (4 - 2) * 0.5 = 3.
  step(33);
  ASSERT_GE(values.size(), 2u);
  EXPECT_EQ(values.front(), 2.0f);
  EXPECT_NEAR(values.back(), 3.0f, 0.01f);
  step(40);
  EXPECT_EQ(values.back(), 4.0f);
}

TEST_F(PlindorAudioSoundActions, StartAndFadeInSilencesAtOnceThenPlaysAndRises) {
  auto* player = scripted(engine->createAudioPlayer(kPool, "song"));
  ASSERT_NE(player, nullptr);
  player->retain();
  player->setVolume(0.8f);
  LooseNode node;
  node.run(SoundActions::createStartAndFadeInAction(1.0f, player, 0.6f));
  EXPECT_EQ(player->getVolume(), 0.0f);
  EXPECT_FALSE(playing(player));
  step();
  EXPECT_TRUE(playing(player));
  step(80);
  EXPECT_FLOAT_EQ(player->getVolume(), 0.6f);

  node.run(SoundActions::createFadeOutAndStopAction(0.5f, player));
  // 16/64 = 0.25 s into the 0.5 s fade, 0.6 has fallen to about 0.3 and the stop is still to come.
  step(17);
  EXPECT_NEAR(player->getVolume(), 0.3f, 0.02f);
  EXPECT_TRUE(playing(player));
  step(40);
  EXPECT_EQ(player->getVolume(), 0.0f);
  EXPECT_FALSE(playing(player));
  player->release();
}

TEST_F(PlindorAudioSoundActions, FadesStartFromTheVolumeAtCreation) {
  auto* player = scripted(engine->createAudioPlayer(kPool, "song"));
  player->retain();
  player->setVolume(0.25f);
  cocos2d::ActionInterval* in = SoundActions::createFadeInAction(0.5f, player, 0.75f);
  in->retain();
  // Changed between creation and start: the first tick giving 0.25 instead of 1 shows when the
  // start value is taken.
  player->setVolume(1.0f);
  LooseNode node;
  node.run(in);
  step();
  EXPECT_FLOAT_EQ(player->getVolume(), 0.25f);
  step(40);
  EXPECT_FLOAT_EQ(player->getVolume(), 0.75f);
  in->release();

  node.run(SoundActions::createFadeOutAction(0.25f, player));
  step(20);
  EXPECT_EQ(player->getVolume(), 0.0f);
  player->release();
}

TEST_F(PlindorAudioSoundActions, ActionsKeepTheirPlayerAlive) {
  // Not retained, unlike the players above, so the pointer must not be used after the steps; the
  // journal is read instead.
  auto* player = scripted(engine->createAudioPlayer(kPool, "song"));
  LooseNode node;
  node.run(SoundActions::createFadeOutAndStopAction(0.5f, player));
  // Nothing else holds the player once the frame's autorelease pool drains.
  step(40);
  const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "stop song");
}

}  // namespace
