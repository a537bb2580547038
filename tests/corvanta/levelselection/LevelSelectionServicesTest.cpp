/*
 * Checks what the level selections inherit from their common base, using a bare subclass without a
 * carousel: continuing and starting levels, the game mode queries, the level button count and the
 * pulse animation. The fixture makes such a scene the running one, so a successful call shows as a
 * fade to another running scene. Savegames are real files written through the stage, which lets
 * the tests tell continuing, which keeps the file, from starting anew, which removes it.
 */
#include <gtest/gtest.h>

#include "2d/Scene.h"
#include "LevelStage.h"
#include "base/Director.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/ContinueScene.h"
#include "scenes/LoadingSceneGame.h"

namespace {

using levelstage::LevelStage;

// The smallest scene that can be built on the base class; it only passes on the game mode.
class SelectionScene : public AbstractLevelSelectionScene {
 public:
  static SelectionScene* create(dunefront::GameMode mode) {
    auto* scene = new SelectionScene();
    scene->initScene(mode);
    // Hands the first reference to the autorelease pool. A scene that becomes the running one is
    // retained by the Director; the others are valid only until the pool is drained, so they must
    // be used within the same frame.
    scene->autorelease();
    return scene;
  }
};

class LevelSelectionServicesTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  // The scene is made in the body because it needs the Director that the stage member has set up
  // by then. The two steps turn it from the pending scene into the running one.
  LevelSelectionServicesTest() : stage(GetParam().width, GetParam().height) {
    scene = SelectionScene::create(dunefront::GAME_MODE_SINGLE_PLAYER);
    cocos2d::Director::getInstance()->replaceScene(scene);
    stage.ui().step(2);
  }
  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

  LevelStage stage;
  SelectionScene* scene = nullptr;
};

// The wait is as long as the one in which a successful continue changes scenes, so a fade started
// by mistake would show.
TEST_P(LevelSelectionServicesTest, ContinuingWithoutASavegameChangesNothing) {
  EXPECT_FALSE(scene->continueLevel(levelstage::LEVEL_SINGLE));
  stage.seconds(1.2f);
  EXPECT_EQ(running(), scene);
}

TEST_P(LevelSelectionServicesTest, ContinuingASavegameFadesIntoItsLoadingScene) {
  stage.writeSavegame(levelstage::LEVEL_SINGLE);
  // Built apart from the call below, so a savegame that yields no scene is told from a failing
  // scene change.
  cocos2d::Scene* probe = levelselection::createContinueScene(levelstage::LEVEL_SINGLE, 0, scene->getGameMode());
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(scene->continueLevel(levelstage::LEVEL_SINGLE));
  stage.seconds(1.2f);
  EXPECT_NE(running(), scene);
  EXPECT_TRUE(stage.savegameExists(levelstage::LEVEL_SINGLE));
}

TEST_P(LevelSelectionServicesTest, StartingAnewRemovesTheSavegameAndFadesIntoTheLoadingScene) {
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "with a savegame" : "without one");
    // Each round needs its own scene, because the previous one has already faded into a loading
    // scene.
    scene = SelectionScene::create(dunefront::GAME_MODE_PASS_AND_PLAY);
    cocos2d::Director::getInstance()->replaceScene(scene);
    stage.ui().step(2);
    if (saved) stage.writeSavegame(levelstage::LEVEL_VERSUS);
    StartSettings settings;
    settings.mode = 2;
    settings.settingsFlag = 1;
    settings.startGold = 3500;
    ASSERT_TRUE(scene->startLevel(levelstage::LEVEL_VERSUS, settings));
    EXPECT_FALSE(stage.savegameExists(levelstage::LEVEL_VERSUS));
    stage.seconds(0.5f);
    // The running scene is the transition at this point, so the cast gives null. After 1.2 seconds
    // in all the loading scene itself must have taken over.
    EXPECT_EQ(dynamic_cast<LoadingSceneGame*>(running()), nullptr) << "still fading";
    stage.seconds(0.7f);
    auto* loading = dynamic_cast<LoadingSceneGame*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLevelId(), levelstage::LEVEL_VERSUS);
    // A value set by the test, so reading it back shows that the settings travel to the loading
    // scene.
    EXPECT_EQ(loading->getStartSettings().startGold, 3500);
    EXPECT_FALSE(loading->getShowAi());
  }
}

// The two queries are not opposites: the lobby mode answers false to both.
TEST_P(LevelSelectionServicesTest, OnlyPassAndPlayAndOnlineCountAsMultiplayer) {
  const std::pair<dunefront::GameMode, bool> cases[] = {{dunefront::GAME_MODE_SINGLE_PLAYER, false},
                                                        {dunefront::GAME_MODE_PASS_AND_PLAY, true},
                                                        {dunefront::GAME_MODE_ONLINE_TURN_BASED, true},
                                                        {dunefront::GAME_MODE_LOBBY_MULTIPLAYER, false}};
  for (const auto& [mode, multiplayer] : cases) {
    SelectionScene* made = SelectionScene::create(mode);
    EXPECT_EQ(made->isMultiplayerMode(), multiplayer) << mode;
    EXPECT_EQ(made->isSingleplayerMode(), mode == dunefront::GAME_MODE_SINGLE_PLAYER) << mode;
  }
}

// A new scene still reads 0 after another has counted to 2, so the counter belongs to the scene
// and is not static.
TEST_P(LevelSelectionServicesTest, EachSceneCountsItsLevelButtonsFromZero) {
  scene->incLevelButtonCount();
  scene->incLevelButtonCount();
  EXPECT_EQ(scene->getLevelButtonCount(), 2);
  EXPECT_EQ(SelectionScene::create(dunefront::GAME_MODE_SINGLE_PLAYER)->getLevelButtonCount(), 0);
}

// The header takes 62 units, which leaves 258 of a height of 320 and 578 of 640.
TEST_P(LevelSelectionServicesTest, TheCarouselLeavesRoomForTheHeaderAndThePulseSwellsAndReturns) {
  EXPECT_FLOAT_EQ(AbstractLevelSelectionScene::getPreferredLevelSelectorHeight(),
                  cocos2d::Director::getInstance()->getWinSize().height - 62.0f);
  cocos2d::Node* node = cocos2d::Node::create();
  // Actions run only on nodes inside the running scene, so the node has to be added before the
  // wait.
  scene->addChild(node);
  AbstractLevelSelectionScene::wobbleNode(node);
  stage.seconds(1.0f);
  // One second up to 1.07, one second back to 1, then up again, which shows that the pulse
  // repeats. The tolerance covers time advancing in whole frames.
  EXPECT_NEAR(node->getScale(), 1.07f, 0.005f);
  stage.seconds(1.0f);
  EXPECT_NEAR(node->getScale(), 1.0f, 0.005f);
  stage.seconds(1.0f);
  EXPECT_NEAR(node->getScale(), 1.07f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelSelectionServicesTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
