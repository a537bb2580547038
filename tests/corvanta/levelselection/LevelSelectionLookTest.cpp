// What the level selections look like, drawn offscreen: the header plate drawn over the top
// edge and the corners darkened by their gradients, in every state a player meets. With
// DF_CAPTURE_DIR set each state is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "CarouselFixture.h"
#include "LevelStage.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

using namespace carouselfixture;
using levelstage::LevelStage;

// One state to draw. The name goes into the failure trace and the PNG's file name, and make is a
// function, not a ready scene, so each scene is built only when its turn in the loop comes.
struct LookCase {
  const char* name;
  std::function<AbstractLevelSelectionScene*()> make;
  // Taps the first level and Play this many times (0: no popup).
  int plays;
};

class LevelSelectionLookTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  // The third argument asks the stage for offscreen GL, which the pixel reads and the captures
  // depend on.
  LevelSelectionLookTest() : stage(GetParam().width, GetParam().height, true) {
    EXPECT_TRUE(loadCampaigns());
    dunefront::PlayerProfile::sharedInstance()->disableTutorialHint();
  }
  // A replaced scene goes away only as frames run, so the steps come while the stage still lives.
  // The popups, the ignore flag and the block count are shared by the whole process and would
  // otherwise reach the next test.
  ~LevelSelectionLookTest() override {
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage.ui().step(3);
    NotificationManager::sharedInstance()->removeAllChildren();
    PauseOverlay::setIgnoreFlag(false);
    dunefront::Utility::resetBlockCount();
  }
  // Without DF_CAPTURE_DIR this returns at once. At 480 by 320 the online carousel is saved as
  // 95-carousel-online-480x320.png.
  void capture(const std::string& name) {
    const char* dir = std::getenv("DF_CAPTURE_DIR");
    if (dir == nullptr) return;
    const std::string size =
        std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
    EXPECT_TRUE(stage.ui().saveLastFrame(std::string(dir) + "/95-" + name + "-" + size + ".png"));
  }

  LevelStage stage;
  GameFactions factions;
};

TEST_P(LevelSelectionLookTest, TheHeaderAndTheDarkCornersFrameEveryState) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  const LookCase cases[] = {
      {"faction-selection", [] { return LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_NONE, true); }, 0},
      {"carousel-single-player", [] { return LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_FIRST, true); }, 0},
      {"carousel-pass-and-play", [] { return LevelSelectionSceneLocalMP::create(true); }, 0},
      {"carousel-online", [] { return LevelSelectionSceneOnlineMP::create(true); }, 0},
      {"popup-settings-page", [] { return LevelSelectionSceneLocalMP::create(true); }, 1},
      {"online-login", [] { return LevelSelectionSceneOnlineMP::create(true); }, 2},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    AbstractLevelSelectionScene* scene = c.make();
    ASSERT_NE(scene, nullptr);
    cocos2d::Director::getInstance()->replaceScene(scene);
    // Lets the entrance finish, so taps land on nodes at rest and the picture shows their final
    // places.
    stage.seconds(1.6f);
    if (c.plays > 0) {
      auto* page = dynamic_cast<CampaignBox*>(scene->getLevelSelectorNode()->getCurrentCampaignBox());
      ASSERT_NE(page, nullptr);
      stage.tapCentre(page->getLevelButtons().front());
      stage.seconds(0.8f);
      // Each Play moves the same popup one step on: one tap ends at the settings page, a second
      // one in the online scene brings up the login.
      for (int i = 0; i < c.plays; ++i) {
        stage.tapCentre(page->getLevelPopup()->getPlayButton());
        stage.seconds(0.8f);
      }
      EXPECT_TRUE(page->isPopupOpen());
      // Only the case with two plays raises the ignore flag, so one tap must leave it down.
      EXPECT_EQ(c.plays == 2, PauseOverlay::getIgnoreFlag());
    }
    stage.ui().step();
    capture(c.name);
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    unsigned char middle[4] = {};
    unsigned char corner[4] = {};
    unsigned char header[4] = {};
    // The origin is at the bottom left: on a 480 by 320 frame the points are (240, 160), (1, 1)
    // and (144, 316), the last four units below the top edge.
    ASSERT_TRUE(stage.ui().pixelAt(scene, {win.width / 2, win.height / 2}, middle));
    ASSERT_TRUE(stage.ui().pixelAt(scene, {1, 1}, corner));
    ASSERT_TRUE(stage.ui().pixelAt(scene, {win.width * 0.3f, win.height - 4}, header));
    // The three channels may add up to 765 at most. Below 600 means an average under 200 per
    // channel, so a corner left white fails.
    EXPECT_LT(corner[0] + corner[1] + corner[2], 3 * 200) << "the corner gradient darkens the background";
    EXPECT_NE(header[0] + header[1] + header[2], middle[0] + middle[1] + middle[2]);
    // The flag is static and outlives the scene, so it is lowered before the next case. An
    // assertion that ends the test earlier leaves this to the destructor.
    PauseOverlay::setIgnoreFlag(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelSelectionLookTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640},
                                           dftest::FrameSize{1280, 640}),
                         dftest::FrameSizeName());

}  // namespace
