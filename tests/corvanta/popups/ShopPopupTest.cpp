// The battle's shop offer and the controller help: the offer's items and its visit-shop button
// (its text scrolls inside it, its tap pushes the shop over the battle and closes the popup),
// and the controller picture's labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardStage.h"
#include "2d/Label.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "platforms/mobile/gamedata/ShopData.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "scenes/GameScene.h"
#include "scenes/ShopScene.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/ControllerPopupNode.h"
#include "ui/popups/nodes/ShopPopup.h"

namespace {

using dftest::FrameSize;
using rewardtest::RewardStage;

// Builds a stage of the parameter's size for each test and drops it afterwards. The alias below
// gives the controller tests a suite name of their own with the same setup.
class ShopPopupTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage_ = std::make_unique<RewardStage>(GetParam().width, GetParam().height); }
  void TearDown() override { stage_.reset(); }
  std::unique_ptr<RewardStage> stage_;
};
using ControllerPopupTest = ShopPopupTest;

TEST_P(ShopPopupTest, OffersTheTwoItemsOfTheTableAboveTheShopButton) {
  const float width = 230.0f;
  // The height is passed as zero and the node works out its own, which the height check further
  // down relies on.
  ShopPopup* offer = ShopPopup::create("Not enough gold", cocos2d::Size(width, 0.0f));
  ASSERT_NE(offer, nullptr);
  // The order matters to the tests here: the two items come first and the visit-shop button last.
  ASSERT_EQ(offer->getButtons().size(), 3u);
  auto* first = dynamic_cast<ShopItem*>(offer->getButtons()[0]);
  auto* second = dynamic_cast<ShopItem*>(offer->getButtons()[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The offer takes the table entries at index 1 and 3, not the first two, so reordering the table
  // changes what is offered in battle.
  EXPECT_EQ(first->getItem().identifier, ShopData::ITEMS[1].identifier);
  EXPECT_EQ(second->getItem().identifier, ShopData::ITEMS[3].identifier);
  EXPECT_EQ(offer->getButtonRight(), second);
  // The item is shown outside the shop, so it has no shop scene to refer to.
  EXPECT_EQ(first->getShopScene(), nullptr);
  MenuButton* shop = offer->getButtons()[2];
  // Items stand on the button, at the two ends of the width.
  EXPECT_FLOAT_EQ(first->getPositionY(), shop->getContentSize().height);
  EXPECT_FLOAT_EQ(second->getPositionY(), shop->getContentSize().height);
  EXPECT_FLOAT_EQ(first->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(second->getPositionX(), width);
  EXPECT_FLOAT_EQ(offer->getContentSize().width, width);
  // Strictly greater, so the button and the item standing on it fit with room to spare even though
  // a height of zero was asked for.
  EXPECT_GT(offer->getContentSize().height, shop->getContentSize().height + first->getContentSize().height);
  for (MenuButton* button : offer->getButtons()) EXPECT_TRUE(button->getIgnoresBlockedUI());
}

TEST_P(ShopPopupTest, ALongVisitShopTextScrollsInsideTheButton) {
  // Narrow enough that the text is wider than the marquee's box.
  const float width = 40.0f;
  ShopPopup* offer = ShopPopup::create("Gold", cocos2d::Size(width, 0.0f));
  ASSERT_NE(offer, nullptr);
  AutoScrollNode* marquee = offer->getMarquee();
  ASSERT_NE(marquee, nullptr);
  const std::vector<cocos2d::Node*> items = marquee->getItems();
  ASSERT_EQ(items.size(), 1u);
  // Checks the premise of the test: the marquee's box is 0.85 of the width, here 34, and the text
  // has to be wider than that to need scrolling.
  ASSERT_GT(items[0]->getContentSize().width, width * 0.85f);
  const cocos2d::Size edge =
      cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ButtonLongEdgeLeft")->getOriginalSize();
  MenuButton* shop = offer->getButtons().back();
  // The button's middle part takes 0.95 of the width, here 38, and an edge piece is added on both
  // sides. With edges 10 wide that makes 58, however long the text is.
  EXPECT_FLOAT_EQ(shop->getContentSize().width, width * 0.95f + 2.0f * edge.width) << "the text does not widen it";
  // The node has to be in the running scene, or its scrolling would not advance with the frames.
  stage_->ui().scene()->addChild(offer);
  const float start = marquee->getContentNode()->getPositionX();
  stage_->seconds(3.5f);
  // A smaller x means that the text has moved to the left within the elapsed time.
  EXPECT_LT(marquee->getContentNode()->getPositionX(), start);
}

TEST_P(ShopPopupTest, VisitShopPushesTheShopOverTheBattleAndClosesTheOffer) {
  GameScene* battle = GameScene::create();
  // The test's own reference keeps the battle valid until the end and is the one counted in the
  // reference check below.
  battle->retain();
  cocos2d::Director::getInstance()->replaceScene(battle);
  // A replaced scene becomes the running one when the director gets to its next frame, so frames
  // are run before the offer is opened over it.
  stage_->ui().step(2);
  ShopPopup* offer = ShopPopup::create("Not enough gold", cocos2d::Size(230.0f, 0.0f));
  ASSERT_NE(offer, nullptr);
  Popup* popup = Popup::createWithNode(offer);
  ASSERT_NE(popup, nullptr);
  // Closing takes the popup off its parent, and the parent is still asked for after that.
  popup->retain();
  popup->addCancelButton(nullptr, nullptr);
  popup->show(false);
  stage_->seconds(0.6f);
  stage_->tapCentre(offer->getButtons().back());
  // The pushed scene also becomes current in a later frame, so this polls for it, up to a limit,
  // instead of looking right after the tap.
  const bool shopShown = stage_->ui().driver().runUntil(
      [] { return dynamic_cast<ShopScene*>(cocos2d::Director::getInstance()->getRunningScene()) != nullptr; }, 40);
  EXPECT_TRUE(shopShown);
  // The type is asked again and guarded, because a failed EXPECT lets the test run on. A missing
  // shop is then reported without a null access, and the release calls below are still reached.
  if (auto* shop = dynamic_cast<ShopScene*>(cocos2d::Director::getInstance()->getRunningScene())) {
    EXPECT_TRUE(shop->getBackToIngame());
  }
  // One reference belongs to the test, so a count above 1 shows that something else still holds
  // the battle.
  EXPECT_GT(battle->getReferenceCount(), 1u) << "the battle waits under the shop";
  stage_->seconds(0.5f);
  EXPECT_EQ(popup->getParent(), nullptr);
  popup->release();
  battle->release();
}

TEST_P(ControllerPopupTest, LabelsStandAroundThePictureSqueezedTo95) {
  ASSERT_TRUE(stage_->ui().loadSheet("gfx/hud_Game"));
  ControllerPopupNode* node = ControllerPopupNode::create();
  ASSERT_NE(node, nullptr);
  // Labels of the right column are anchored at their right end, so this x is where their text
  // ends, 5.5 short of the node's edge.
  const float right = node->getContentSize().width - 5.5f;
  struct Place {
    float x;
    float y;
    float anchorX;
  };
  // Three labels on the left, then four on the right. The right column rises in steps of 39.5,
  // from 12 over 51.5 and 91 to 130.5. The comparison goes by index, so the order in which the
  // node adds its labels matters too.
  const std::vector<Place> expected = {{7, 12, 0},     {7, 72, 0},     {7, 130.5f, 0},    {right, 12, 1},
                                       {right, 51.5f, 1}, {right, 91, 1}, {right, 130.5f, 1}};
  std::vector<Place> seen;
  for (cocos2d::Node* child : node->getChildren()) {
    auto* label = dynamic_cast<cocos2d::Label*>(child);
    if (label == nullptr) continue;
    seen.push_back({label->getPositionX(), label->getPositionY(), label->getAnchorPoint().x});
    // The content size ignores the label's own scale, so the drawn width is the product of the
    // two. The extra 0.01 allows for rounding.
    EXPECT_LE(label->getContentSize().width * label->getScaleX(), 95.01f) << label->getString();
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(seen[k].x, expected[k].x);
    EXPECT_FLOAT_EQ(seen[k].y, expected[k].y);
    EXPECT_FLOAT_EQ(seen[k].anchorX, expected[k].anchorX);
  }

  struct Case {
    const char* text;
    int alignment;
    float anchorX;
    bool squeezed;
  };
  // Alignments 0, 1 and 2 give the anchors 0, 0.5 and 1. Text that fits keeps a scale of 1 and is
  // not stretched; longer text is squeezed to the limit, so one 190 wide would get a horizontal
  // scale of 0.5.
  const Case cases[] = {
      {"A", 0, 0.0f, false},
      {"A", 1, 0.5f, false},
      {"Press the button of the special ability twice to use it", 2, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cocos2d::Label* label = node->createLabel(c.text, c.alignment, 95.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, c.anchorX);
    if (c.squeezed) {
      EXPECT_NEAR(label->getContentSize().width * label->getScaleX(), 95.0f, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    }
  }
}

TEST_P(ControllerPopupTest, AMissingPartGivesNoNodeAndNamesIt) {
  for (const char* frame : {"Controller2", "ControllerPartLefttop", "ControllerPartRight"}) {
    SCOPED_TRACE(frame);
    // Loaded again in each round to bring back the frame the previous round removed. Otherwise
    // more than one part would be missing from the second round on.
    ASSERT_TRUE(stage_->ui().loadSheet("gfx/hud_Game"));
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName(frame);
    stage_->ui().driver().clearLog();
    EXPECT_EQ(ControllerPopupNode::create(), nullptr);
    EXPECT_TRUE(stage_->ui().driver().logContains(frame));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopPopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());
INSTANTIATE_TEST_SUITE_P(Frames, ControllerPopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
