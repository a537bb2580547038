// The whole shop frame, drawn offscreen at both phone sizes: the draw calls it takes at rest and
// while a fling pages the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "ShopStage.h"
#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"
#include "renderer/Renderer.h"
#include "ui/MenuBackground.h"

namespace {

using dftest::FrameSize;
using shoptest::ShopStage;

constexpr float kFling = 30.0f;

class ShopFrameDrawTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  ShopFrameDrawTest() : stage(GetParam().width, GetParam().height, ShopStage::Store::Recorded, true) {
    if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
  }
  static uint64_t lastFrameDraws() { return cocos2d::Director::getInstance()->getRenderer()->getDrawCalls(); }

  ShopStage stage;
};

TEST_P(ShopFrameDrawTest, TheShopDrawsInFourteenCallsAtRestAndWhilePaging) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  auto* shop = dynamic_cast<ShopSceneMobile*>(ShopScene::create(dunefront::GAME_MODE_PASS_AND_PLAY, false));
  ASSERT_NE(shop, nullptr);
  shop->setBackground(MenuBackground::create(false, false));
  cocos2d::Director::getInstance()->replaceScene(shop);
  stage.seconds(1.5f);
  auto* pager = dynamic_cast<ShopScrollLayerMobile*>(shop->getPager());
  ASSERT_NE(pager, nullptr);
  // The backdrop, the strip's three, the header's and the buttons'. The six offers on screen
  // once took three draws each.
  constexpr uint64_t kFrameDraws = 14;
  EXPECT_LE(lastFrameDraws(), kFrameDraws) << "at rest";
  const int column = pager->getCurrentColumn();
  pager->setVelocity(cocos2d::Vec2(-kFling, 0.0f));
  uint64_t most = 0;
  for (int frame = 0; frame < 40; ++frame) {
    stage.step();
    most = std::max(most, lastFrameDraws());
  }
  EXPECT_LE(most, kFrameDraws) << "while paging";
  EXPECT_GT(pager->getCurrentColumn(), column) << "the fling paged";
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopFrameDrawTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
