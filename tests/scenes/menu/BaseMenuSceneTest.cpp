/*
 * Puts a bare menu scene through its entry, its ways out and a second entry, checking positions,
 * parents and the shared count that blocks the UI at two frame sizes. The fixture owns the stage,
 * open() makes a scene the running one, and animations advance only when the stage is stepped, so
 * the tests step simulated time between their checks. The entry raises the block and the scene's
 * intro hook lowers it again, which is why tests that need input first let the intro run out. The
 * last test covers the shared sheet textures on a stage of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "2d/ClippingRectangleNode.h"
#include "2d/Sprite.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/Utility.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scenes/BaseMenuScene.h"
#include "scenes/MainMenu.h"
#include "ui/MenuBackground.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NotificationManager.h"
#include "ui/RankSprite.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

using dftest::FrameSize;

// A menu scene with nothing of its own: it lowers the UI block when the frame's intro has run,
// as every real one does once its content is in.
class PlainMenuScene : public BaseMenuScene {
 public:
  static PlainMenuScene* create(bool header, bool shop) {
    // Until autorelease() the scene belongs to this function alone, so a failed initScene() has to
    // delete it here. On success the autorelease pool holds it until the director retains it, and
    // callers must not delete it.
    auto* scene = new PlainMenuScene();
    if (!scene->initScene(dunefront::GAME_MODE_SINGLE_PLAYER, true, shop, header)) {
      delete scene;
      return nullptr;
    }
    scene->autorelease();
    return scene;
  }
  void introAnimation() override {
    BaseMenuScene::introAnimation();
    ++intros;
    // Gives back the block taken on entry. Without it isUIBlocked() would stay true after the
    // intro, and neither the back key nor the buttons could be tested.
    dunefront::Utility::decrementBlockCount();
  }
  int intros = 0;
};

class BaseMenuSceneTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Global"));
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Menu"));
  }
  void TearDown() override {
    // The manager goes while the stage still stands; resetting the stage first would leave the
    // manager to be torn down without it.
    NotificationManager::purgeInstance();
    stage.reset();
  }

  PlainMenuScene* open(bool header, bool shop = false) {
    PlainMenuScene* scene = PlainMenuScene::create(header, shop);
    if (scene == nullptr) return nullptr;
    scene->setBackground(nullptr, true);
    cocos2d::Director::getInstance()->replaceScene(scene);
    // replaceScene() only queues the scene and the swap happens in the next frame. The two steps
    // bring it on stage, yet stay well short of the 0.4 s before the intro.
    stage->step(2);
    return scene;
  }
  // Turns seconds into frames at sixty a second. Adding 0.5 rounds to the nearest frame, since the
  // cast alone truncates: 0.3 s gives 18.5 and so 18 steps, 1.2 s gives 72.5 and so 72.
  void seconds(float s) { stage->step(static_cast<int>(s * 60.0f + 0.5f)); }
  static cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }
  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
  void escape() {
    stage->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage->step();
  }

  std::unique_ptr<dftest::UiStage> stage;
};

TEST_P(BaseMenuSceneTest, TheIntroBringsTheFrameInAndLiftsTheBlock) {
  PlainMenuScene* scene = open(true);
  ASSERT_NE(scene, nullptr);
  const float w = window().width;
  const float h = window().height;
  EXPECT_TRUE(dunefront::Utility::isUIBlocked()) << "blocked from the entry";
  ASSERT_NE(scene->getHeader(), nullptr);
  EXPECT_FLOAT_EQ(scene->getHeader()->getPositionY(), h + 20);
  // The scaled header reaches from the clip's left edge, 0.5w - 426.25, to the right window edge.
  // For a window 480 wide that is from -186.25 to 480, or 666.25 points.
  EXPECT_FLOAT_EQ(scene->getHeader()->getScaleX(), (0.5f * w + 426.25f) / scene->getHeader()->getContentSize().width);
  ASSERT_NE(scene->getRankSprite(), nullptr);
  ASSERT_NE(scene->getStatusBar(), nullptr);
  EXPECT_FLOAT_EQ(scene->getRankSprite()->getPositionY(), h);
  EXPECT_EQ(scene->getRankSprite()->getParent(), scene);
  auto* clip = dynamic_cast<cocos2d::ClippingRectangleNode*>(scene->getChildByTag(BaseMenuScene::kClippingTag));
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->getClippingRegion().origin.x, 0.5f * w - 426.25f);
  EXPECT_EQ(scene->getBackground()->getParent(), clip);
  EXPECT_EQ(scene->getHeader()->getParent(), clip);
  EXPECT_EQ(scene->getShopButton()->getParent(), nullptr) << "built without shop button";

  // With the two frames stepped by open() this comes to about 0.33 s, just short of the intro's
  // start. The 1.2 s that follow cover both the rest of the wait and the slides.
  seconds(0.3f);
  EXPECT_EQ(scene->intros, 0) << "the intro waits 0.4 s after the transition";
  seconds(1.2f);
  EXPECT_EQ(scene->intros, 1);
  EXPECT_FLOAT_EQ(scene->getHeader()->getPositionY(), h - 62);
  EXPECT_FLOAT_EQ(scene->getRankSprite()->getPositionY(), h - 85);
  EXPECT_FLOAT_EQ(scene->getStatusBar()->getPositionY(), 0);
  EXPECT_LT(scene->getBackButton()->getPositionX(), 5) << "at the left edge";
  EXPECT_GT(scene->getBackButton()->getPositionX(), -scene->getBackButton()->getContentSize().width);
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());
}

TEST_P(BaseMenuSceneTest, BackAndEscapeLeadToTheMainMenuWithTheBackground) {
  struct Case {
    const char* name;
    bool header;
    bool byButton;
  };
  const Case cases[] = {{"escape without header", false, false},
                        {"escape with header", true, false},
                        {"back button", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainMenuScene* scene = open(c.header);
    ASSERT_NE(scene, nullptr);
    seconds(1.5f);
    if (!c.header) {
      EXPECT_EQ(scene->getHeader(), nullptr);
      EXPECT_EQ(scene->getRankSprite()->getParent(), nullptr) << "no insignia on screen";
    }
    // Fetched before leaving, because the scene may be gone once the main menu runs. Afterwards
    // the pointer is only compared, never followed.
    MenuBackground* background = scene->getBackground();
    if (c.byButton) {
      const cocos2d::Size size = scene->getBackButton()->getContentSize();
      stage->tap(scene->getBackButton(), {size.width / 2, size.height / 2});
    } else {
      escape();
    }
    EXPECT_TRUE(scene->isBackRequested());
    // Leaving takes between 0.6 and 0.9 s: the scene must still be running at the first mark and
    // be replaced by the second.
    seconds(0.6f);
    EXPECT_EQ(running(), scene) << "still leaving";
    seconds(0.3f);
    auto* menu = dynamic_cast<MainMenu*>(running());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getBackground(), background) << "the background travels on";
  }
}

TEST_P(BaseMenuSceneTest, ABackPressTakenByAnOverlayLeavesTheSceneInPlace) {
  PlainMenuScene* scene = open(true);
  ASSERT_NE(scene, nullptr);
  seconds(1.5f);
  cocos2d::Node* shown = cocos2d::Node::create();
  NotificationManager::sharedInstance()->displayCloudSync(shown);
  escape();
  seconds(1.0f);
  EXPECT_EQ(running(), scene);
  EXPECT_FALSE(scene->isBackRequested());
  shown->removeFromParent();
  // While the UI is blocked the key does nothing either.
  dunefront::Utility::incrementBlockCount();
  // No overlay is asked for here, so the raised block count is what has to hold the key back. The
  // decrement below pairs with the increment, leaving the count as it was found.
  escape();
  seconds(1.0f);
  EXPECT_EQ(running(), scene);
  dunefront::Utility::decrementBlockCount();
}

TEST_P(BaseMenuSceneTest, ASecondEntryPutsAFreshInsigniaStraightInPlace) {
  PlainMenuScene* scene = open(true);
  ASSERT_NE(scene, nullptr);
  seconds(1.5f);
  RankSprite* first = scene->getRankSprite();
  first->retain();  // so the replaced one can be looked at
  // Left for another scene and come back to, as a scene pushed over it would do.
  scene->onExit();
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
  stage->step();
  ASSERT_NE(scene->getRankSprite(), nullptr);
  // Comparing addresses is meaningful only because the first sprite is still retained; a freed one
  // could have its address reused by its successor.
  EXPECT_NE(scene->getRankSprite(), first);
  EXPECT_EQ(first->getParent(), nullptr);
  first->release();
  // On the first entry the insignia starts at the window's top edge and slides down to 85 points
  // below it. On a second entry it has to stand there after a single frame, and the repeated intro
  // must not move it.
  EXPECT_FLOAT_EQ(scene->getRankSprite()->getPositionY(), window().height - 85);
  seconds(1.5f);
  EXPECT_FLOAT_EQ(scene->getRankSprite()->getPositionY(), window().height - 85);
  EXPECT_EQ(scene->intros, 2);
}

TEST_P(BaseMenuSceneTest, WithoutShopButtonTheShopMovesDoNothing) {
  PlainMenuScene* scene = open(true, false);
  ASSERT_NE(scene, nullptr);
  seconds(1.5f);
  const float parked = scene->getShopButton()->getPositionX();
  // Without a shop the button still exists, but it has no parent and is parked its own width
  // beyond the right edge. Both moves are given 0.6 s to show any effect.
  EXPECT_FLOAT_EQ(parked, window().width + scene->getShopButton()->getContentSize().width);
  scene->showShopButton(0);
  seconds(0.6f);
  EXPECT_FLOAT_EQ(scene->getShopButton()->getPositionX(), parked);
  scene->hideShopButton(0);
  seconds(0.6f);
  EXPECT_FLOAT_EQ(scene->getShopButton()->getPositionX(), parked);
  EXPECT_FALSE(scene->getShopButton()->getIsEnabled());

  PlainMenuScene* withShop = open(true, true);
  ASSERT_NE(withShop, nullptr);
  seconds(1.5f);
  EXPECT_LT(withShop->getShopButton()->getPositionX(), window().width + 5) << "slid in at the right edge";
  EXPECT_GT(withShop->getShopButton()->getPositionX(), window().width - 5);
}

TEST_P(BaseMenuSceneTest, FadeToRecursiveReachesTheSubtreeButNotTheNode) {
  struct Case {
    float duration;
    int afterHalf;
    int atEnd;
  };
  // Zero sets the target at once and a negative duration changes nothing. Over one second the
  // opacity falls from 255 to 40, so halfway it is 255 - 107.5 = 147.5, hence 148 with a tolerance
  // of 3.
  const Case cases[] = {{0, 40, 40}, {1, 148, 40}, {-1, 255, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    cocos2d::Node* root = cocos2d::Node::create();
    cocos2d::Node* child = cocos2d::Node::create();
    cocos2d::Node* grandchild = cocos2d::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    stage->scene()->addChild(root);
    BaseMenuScene::fadeToRecursive(root, 40, c.duration);
    seconds(0.5f);
    EXPECT_NEAR(grandchild->getOpacity(), c.afterHalf, 3);
    seconds(0.6f);
    EXPECT_EQ(child->getOpacity(), c.atEnd);
    EXPECT_EQ(grandchild->getOpacity(), c.atEnd);
    EXPECT_EQ(root->getOpacity(), 255);
    root->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, BaseMenuSceneTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

// The mission sheets stay while anything still draws from them.
TEST(MenuSceneTextures, UnloadingKeepsASheetThatIsStillHeldElsewhere) {
  dftest::UiStage stage;
  BaseMenuScene::loadTextures();
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  cocos2d::Texture2D* held = cache->getTextureForKey("gfx/missionsL.png");
  ASSERT_NE(held, nullptr);
  ASSERT_NE(cache->getTextureForKey("gfx/missionsX.png"), nullptr);
  // The extra reference is what makes unloading pass this sheet over while the other one goes.
  // Once it is released, the next unload drops the sheet, and the pointer must not be followed any
  // more.
  held->retain();
  BaseMenuScene::unloadTextures();
  EXPECT_EQ(cache->getTextureForKey("gfx/missionsL.png"), held);
  EXPECT_EQ(cache->getTextureForKey("gfx/missionsX.png"), nullptr);
  held->release();
  BaseMenuScene::unloadTextures();
  EXPECT_EQ(cache->getTextureForKey("gfx/missionsL.png"), nullptr);
}

}  // namespace
