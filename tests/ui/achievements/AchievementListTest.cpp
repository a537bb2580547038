/*
 * Checks the achievement list in two ways: first its node tree, with positions, sizes, rings and
 * opacities, then drawn pixels, which need a GL context and are skipped without one. Entries are
 * made and owned by a small builder, and the layer and items get plain pointers to them, so the
 * builder should outlive their use. Fixture frames of known size and colour take the place of the
 * art, which lets the expected numbers be worked out from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/ProgressTimer.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "UiStage.h"
#include "gamedata/BaseAchievementData.h"
#include "gamedata/IncrementalAchievementData.h"
#include "ui/achievements/AchievementItem.h"
#include "ui/achievements/AchievementScrollLayer.h"

namespace {

using dftest::FrameSize;
using dunefront::BaseAchievementData;
using dunefront::IncrementalAchievementData;

// "PopupComment" of 100 x 30 makes entries of 172 x 57.
constexpr float kItemWidth = 172.0f;
// Layout expectations below are computed from these two, so another size for "PopupComment" in
// addFrames means new values here.
constexpr float kItemHeight = 57.0f;

class AchievementList {
 public:
  BaseAchievementData* plain(bool unlocked, const std::string& icon = "IconRed") {
    auto entry = std::make_unique<BaseAchievementData>();
    entry->setSpriteFrameName(icon);
    entry->setNameMacro("T_NAME");
    entry->setDescriptonMacro("T_DESCRIPTION");
    entry->setUnlocked(unlocked);
    entries_.push_back(std::move(entry));
    return entries_.back().get();
  }
  BaseAchievementData* counting(bool unlocked, int current, int target) {
    auto entry = std::make_unique<IncrementalAchievementData>();
    entry->setSpriteFrameName("IconRed");
    entry->setMaxValue(target);
    entry->setCurrentValue(current);
    entry->setUnlocked(unlocked);
    entries_.push_back(std::move(entry));
    return entries_.back().get();
  }
  std::vector<BaseAchievementData*> all() const {
    std::vector<BaseAchievementData*> out;
    for (const auto& entry : entries_) out.push_back(entry.get());
    return out;
  }

 private:
  // Each entry sits behind its own unique_ptr, so pointers handed out earlier stay good when the
  // vector grows and moves its elements.
  std::vector<std::unique_ptr<BaseAchievementData>> entries_;
};

void addFrames(dftest::UiStage& stage) {
  stage.addFixtureFrame("PopupComment", {100, 30});
  // Red for the icon, blue for the empty ring, green for the full one: a single channel then tells
  // the parts apart in a pixel.
  stage.addFixtureFrame("IconRed", {40, 40}, cocos2d::Color4B(220, 0, 0, 255));
  stage.addFixtureFrame("circleEmpty", {40, 40}, cocos2d::Color4B(0, 0, 220, 255));
  stage.addFixtureFrame("circleFull", {40, 40}, cocos2d::Color4B(0, 200, 0, 255));
}

class AchievementListTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    addFrames(*stage);
  }
  std::vector<AchievementItem*> itemsOf(AchievementScrollLayer* layer) const {
    std::vector<AchievementItem*> out;
    // The layer's items are cells, and the achievement item is taken as the first child of each. A
    // child of another type put before it would make the cast yield null.
    for (cocos2d::Node* cell : layer->getItems()) out.push_back(dynamic_cast<AchievementItem*>(cell->getChildren().at(0)));
    return out;
  }
  // Centres in world space can be compared between items of different cells, and they do not
  // depend on a node's anchor.
  static cocos2d::Vec2 centreOf(const cocos2d::Node* node) {
    return node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
  }

  std::unique_ptr<dftest::UiStage> stage;
  AchievementList list;
};

TEST_P(AchievementListTest, EntriesStandInTwoColumnsAndOnlyLongListsWantABar) {
  struct Case {
    int count;
    int rows;
    bool bar;
  };
  // Two entries make a row and an odd one takes a row of its own, so 7 entries give 4 rows. The
  // view holds 3 rows, hence a bar from the fourth on.
  const Case cases[] = {{1, 1, false}, {5, 3, false}, {6, 3, false}, {7, 4, true}, {12, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    AchievementList entries;
    for (int i = 0; i < c.count; ++i) entries.plain(i % 2 == 0);
    AchievementScrollLayer* layer = AchievementScrollLayer::createWithAchievements(entries.all());
    ASSERT_NE(layer, nullptr);
    stage->scene()->addChild(layer);
    EXPECT_EQ(layer->getRows(), c.rows);
    EXPECT_EQ(layer->needsScrollBar(), c.bar);
    // The list length counts rows without the gaps: 4 rows give 228. The view height does include
    // two gaps of 12: 3 * 57 + 24 = 195.
    EXPECT_FLOAT_EQ(layer->getListLength(), c.rows * kItemHeight);
    EXPECT_EQ(layer->getContentSize(), cocos2d::Size(2 * kItemWidth + 13, 3 * kItemHeight + 24));
    const std::vector<AchievementItem*> items = itemsOf(layer);
    ASSERT_EQ(items.size(), static_cast<size_t>(c.count));
    for (size_t k = 0; k < items.size(); ++k) {
      const cocos2d::Vec2 at = centreOf(items[k]);
      const cocos2d::Vec2 first = centreOf(items[0]);
      // Integer division gives the row and k % 2 the column: item 3 stands in row 1, column 1, so
      // 185 to the right of item 0 and 69 below it.
      const float row = static_cast<float>(k / 2);
      EXPECT_NEAR(at.x, first.x + (k % 2 == 0 ? 0.0f : kItemWidth + 13), 0.01f) << k;
      EXPECT_NEAR(at.y, first.y - row * (kItemHeight + 12), 0.01f) << k;
    }
    // The first row at the top of the view.
    const cocos2d::Vec2 top = layer->convertToNodeSpace(centreOf(items[0]));
    EXPECT_NEAR(top.y, layer->getContentSize().height - 0.5f * kItemHeight, 0.01f);
    layer->removeFromParent();
  }
}

TEST_P(AchievementListTest, LockedEntriesGreyAndCountingOnesShowTheirRing) {
  struct Case {
    const char* name;
    BaseAchievementData* entry;
    bool ring;
    float percent;
  };
  // A ring takes both a counter and a locked entry; a counter that is unlocked shows none. The
  // share is current over target, 3 of 10 giving 30.
  const Case cases[] = {
      {"unlocked plain", list.plain(true), false, 0},
      {"locked plain", list.plain(false), false, 0},
      {"unlocked counting", list.counting(true, 10, 10), false, 0},
      {"locked counting", list.counting(false, 3, 10), true, 30},
      // No target: an empty ring, not a division by zero.
      {"locked counting without target", list.counting(false, 3, 0), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AchievementItem* item = AchievementItem::create(c.entry);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), cocos2d::Size(kItemWidth, kItemHeight));
    EXPECT_NE(item->getChildByTag(AchievementItem::kBackingTag), nullptr);
    EXPECT_EQ(item->getEmptyCircle() != nullptr, c.ring);
    ASSERT_EQ(item->getProgress() != nullptr, c.ring);
    if (c.ring) {
      EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), c.percent);
      EXPECT_EQ(item->getProgress()->getPosition(), item->getIcon()->getPosition());
      EXPECT_EQ(item->getProgress()->getLocalZOrder(), 5);
    }
    EXPECT_FLOAT_EQ(item->getIcon()->getPositionX(), 20 + 10);
    EXPECT_FLOAT_EQ(item->getNameLabel()->getPositionX(), 60);
    EXPECT_FLOAT_EQ(item->getNameLabel()->getPositionY(), kItemHeight - 20);
    if (stage->hasGL()) {
      EXPECT_EQ(item->isIconGrey(), !c.entry->isUnlocked());
    }
  }
}

TEST_P(AchievementListTest, OpacityFadesThePartsAndKeepsTheBackingFaint) {
  // A locked counter has the ring parts too, so the fade is checked on them as well as on the icon
  // and labels.
  AchievementItem* item = AchievementItem::create(list.counting(false, 1, 4));
  ASSERT_NE(item, nullptr);
  stage->scene()->addChild(item);
  item->setOpacity(0);
  stage->step(30);
  for (cocos2d::Node* part : item->getChildren()) EXPECT_EQ(part->getOpacity(), 0);
  item->setOpacity(255);
  stage->step(30);
  for (cocos2d::Node* part : item->getChildren()) {
    // At full opacity the backing stops at 100 of 255 while the other children reach 255.
    EXPECT_EQ(part->getOpacity(), part->getTag() == AchievementItem::kBackingTag ? 100 : 255);
  }
}

TEST_P(AchievementListTest, AMissingIconFrameDrawsAnEmptySprite) {
  AchievementItem* item = AchievementItem::create(list.plain(true, "NoSuchIcon"));
  ASSERT_NE(item, nullptr);
  // A missing frame must not make create fail: the item comes back with an icon of no size, and
  // the log names the frame.
  EXPECT_EQ(item->getIcon()->getContentSize(), cocos2d::Size::ZERO);
  EXPECT_TRUE(stage->driver().logContains("AchievementItem: frame 'NoSuchIcon' is missing"));
}

INSTANTIATE_TEST_SUITE_P(Frames, AchievementListTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

// Drawn frames on the offscreen view: the grey icon and the ring's share.
class AchievementPixelTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height, true);
    if (!stage->hasGL()) GTEST_SKIP() << "no offscreen GLES2 context";
    addFrames(*stage);
    stage->scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255)), -1);
  }
  AchievementItem* place(BaseAchievementData* entry, float x) {
    AchievementItem* item = AchievementItem::create(entry);
    item->setPosition(x, 100);
    stage->scene()->addChild(item);
    return item;
  }
  std::vector<int> pixel(const cocos2d::Node* node, const cocos2d::Vec2& at) {
    unsigned char v[4] = {0, 0, 0, 0};
    EXPECT_TRUE(stage->pixelAt(node, at, v));
    return {v[0], v[1], v[2]};
  }

  std::unique_ptr<dftest::UiStage> stage;
  AchievementList list;
};

TEST_P(AchievementPixelTest, ALockedIconIsDrawnGreyAndAnUnlockedOneInColour) {
  // The items are placed 230 apart, more than their width of 172, so they do not overlap.
  AchievementItem* locked = place(list.plain(false), 10);
  AchievementItem* unlocked = place(list.plain(true), 240);
  stage->step(2);
  const std::vector<int> grey = pixel(locked->getIcon(), {20, 5});
  // Red 220 at a weight of about 0.3, the usual share of red in luminance, gives 66. The next two
  // checks ask for nearly equal channels, which is what makes the colour a grey.
  EXPECT_NEAR(grey[0], 66, 8);
  EXPECT_NEAR(grey[1], grey[0], 3);
  EXPECT_NEAR(grey[2], grey[0], 3);
  const std::vector<int> red = pixel(unlocked->getIcon(), {20, 5});
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[1], 20);
}

TEST_P(AchievementPixelTest, ThreeOfTenDrawsThirtyPercentOfTheRing) {
  AchievementItem* item = place(list.counting(false, 3, 10), 10);
  stage->step(2);
  const cocos2d::Sprite* empty = item->getEmptyCircle();
  ASSERT_NE(empty, nullptr);
  // Clockwise from twelve o'clock: 30 % reaches past three o'clock (25 %) but not six (50 %).
  struct Probe {
    float degrees;
    bool full;
  };
  // 30 percent of the circle is 108 degrees, so the probes at 100 and 130 stand on either side of
  // where the full ring ends.
  const Probe probes[] = {{20, true}, {80, true}, {100, true}, {130, false}, {200, false}, {300, false}};
  for (const Probe& p : probes) {
    const float rad = p.degrees * 3.14159265f / 180.0f;
    // Sine for x and cosine for y turn the angle clockwise from the top: 90 degrees gives (34,
    // 20), 14 points right of the centre of the 40-point frame.
    const cocos2d::Vec2 at(20 + 14 * std::sin(rad), 20 + 14 * std::cos(rad));
    const std::vector<int> rgb = pixel(empty, at);
    // Green is 200 in the full ring's frame and 0 in the empty one's, so 150 separates the two.
    EXPECT_EQ(rgb[1] > 150, p.full) << p.degrees << " degrees: " << rgb[0] << "," << rgb[1] << "," << rgb[2];
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, AchievementPixelTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
