// A person opens the abilities drawer in a match on the shipped level with a tap on its tab,
// picks an ability from it, and closes it again with a second tap.
//
// Headless in the suite. With DF_DRAWER_CAPTURE naming a folder the same input plays in a window
// (480x320, or 960x640 with DF_DRAWER_CAPTURE_HD=1) and the drawer is saved there closed, open
// and highlighted:
//   DF_DRAWER_CAPTURE=/tmp/drawer SDL_VIDEODRIVER=x11 xvfb-run match_e2e_tests --gtest_filter='AbilitiesDrawer*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "MatchRun.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "headless/HeadlessDriver.h"
#include "platform/sdl/GLViewSDL.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"

namespace {

// Each test gets its own match, started in SetUp. The capture mode only adds a window and saved
// pictures; the input and the steps stay the same.
class AbilitiesDrawerStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::MatchOptions options;
    options.levelId = 90001;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    if (const char* folder = std::getenv("DF_DRAWER_CAPTURE")) {
      captureFolder_ = folder;
      const char* hd = std::getenv("DF_DRAWER_CAPTURE_HD");
      options.hd = hd != nullptr && std::string(hd) == "1";
      // Created before the run, because the options hand it over as the view the match starts
      // with.
      window_ = cocos2d::GLViewSDL::create("drawer step", options.hd ? 960 : 480, options.hd ? 640 : 320,
                                           cocos2d::GLViewSDL::Mode::WINDOW);
      ASSERT_NE(window_, nullptr);
      window_->setKeepLastFrame(true);
      options.view = window_;
    }
    run_ = std::make_unique<e2e::MatchRun>(options);
    // A fatal failure here makes gtest skip the test body, so the test never uses a driver without
    // a started match.
    ASSERT_TRUE(run_->start());
    // The input waits until the interface accepts it.
    driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
    seconds(1.0f);
  }
  void TearDown() override { run_.reset(); }

  void capture(const std::string& state) {
    if (window_ == nullptr) return;
    // The size is part of the name, so captures of both sizes can share a folder: a 480x320 frame
    // gives "96-drawer-open-480x320.png".
    const std::string size = std::to_string(static_cast<int>(window_->getFrameSize().width)) + "x" +
                             std::to_string(static_cast<int>(window_->getFrameSize().height));
    EXPECT_TRUE(window_->saveLastFrame(captureFolder_ + "/96-drawer-" + state + "-" + size + ".png"));
  }
  cocos2d::HeadlessDriver* driver() const { return run_->driver(); }
  // Adding a half rounds to the nearest step, so a quotient of 23.99 gives 24 steps and not 23.
  void seconds(float s) { driver()->step(static_cast<int>(s / cocos2d::HeadlessDriver::DEFAULT_DT + 0.5f)); }
  void tap(const cocos2d::Node* node, const cocos2d::Vec2& inNode) {
    const cocos2d::Vec2 world = node->convertToWorldSpace(inNode);
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    // World y grows upwards and view y downwards, hence the flip: at a height of 320, world y 100
    // becomes 220. The driver then turns the view point into the frame point that its tap takes.
    const cocos2d::Vec2 at = driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver()->tap(at.x, at.y);
    driver()->step();
  }

  std::unique_ptr<e2e::MatchRun> run_;
  // Null in a headless run, which is how the capture helper knows to do nothing.
  cocos2d::GLViewSDL* window_ = nullptr;
  std::string captureFolder_;
};

TEST_F(AbilitiesDrawerStepTest, ATapOpensTheDrawerAndAnAbilityIsPickedFromIt) {
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  GlobalAbilitiesMenu* drawer = hud->getGlobalAbilityMenu();
  ASSERT_NE(drawer, nullptr);
  GlobalAbilityManager* manager = drawer->getGlobalAbilityManager();
  Player* human = dunefront::Utility::getProfilePlayer();
  ASSERT_NE(human, nullptr);
  human->addLocalGold(5000);
  capture("closed");

  const float closedX = drawer->getPositionX();
  // Measured in the drawer's own space. The tap converts it with the drawer's current position, so
  // the same rectangle still hits the tab after the drawer has slid out.
  const cocos2d::Rect tab = drawer->getTabRect();
  tap(drawer, {tab.getMidX(), tab.getMidY()});
  seconds(0.4f);
  ASSERT_TRUE(drawer->isActive());
  EXPECT_GT(drawer->getPositionX(), closedX);
  capture("open");

  // The top slot's button, tapped where it is drawn.
  auto* top = dynamic_cast<MenuButtonToggleSprite*>(drawer->getPanel()->getChildByTag(100));
  // Null both when no child has the tag and when that child is another kind of button.
  ASSERT_NE(top, nullptr);
  tap(top, {top->getContentSize().width / 2, top->getContentSize().height / 2});
  seconds(0.3f);
  ASSERT_NE(manager->getActiveAbility(), nullptr);
  // Compares the pointers: the active ability must belong to the very button that was tapped.
  EXPECT_EQ(manager->getActiveAbility()->getToggleButton(), top);
  EXPECT_TRUE(top->isActive());

  drawer->setHighlighted(true);
  seconds(0.5f);
  capture("highlighted");
  drawer->setHighlighted(false);

  // The ability is still picked at this point, so the checks below show that closing alone
  // releases it, in the manager as well as on the button.
  tap(drawer, {tab.getMidX(), tab.getMidY()});
  seconds(0.4f);
  EXPECT_FALSE(drawer->isActive());
  EXPECT_FLOAT_EQ(drawer->getPositionX(), closedX);
  EXPECT_EQ(manager->getActiveAbility(), nullptr);
  EXPECT_FALSE(top->isActive()) << "closing the drawer lets go of the picked ability";
}

}  // namespace
