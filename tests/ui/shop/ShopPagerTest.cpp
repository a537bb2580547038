// The shop's paged strip: its columns and plate, which items take taps, and how swipes, flings
// and taps beside the plate move it, driven by touches at frame pixels.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "ShopStage.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"
#include "ui/popups/Popup.h"

namespace {

using shoptest::ShopStage;
using Strings = std::vector<std::string>;

// The pager is created with this height, and drag puts the finger at half of it, y 129.
constexpr float kHeight = 258.0f;

// The stage is made by open rather than with the object, because the tests need different window
// sizes. Call open before pager or drag, as both go through the stage pointer.
class ShopPagerTest : public ::testing::Test {
 protected:
  void open(float width, float height = 320.0f) {
    stage = std::make_unique<ShopStage>(width, height);
  }
  // Returns a pager that is on the scene, shown and two frames old, or null if create fails or
  // gives some other kind of layer.
  ShopScrollLayerMobile* pager() {
    auto* layer = dynamic_cast<ShopScrollLayerMobile*>(ShopScrollLayer::createWithHeight(kHeight, nullptr));
    if (layer == nullptr) return nullptr;
    stage->ui().scene()->addChild(layer);
    layer->show(0.0f);
    stage->step(2);
    // Called for its side effect: played empties the whole sound journal, so a later check hears
    // only what the test itself set off.
    stage->played("");
    return layer;
  }
  // Where column k stands from the first one's place on entry: 0 when aligned.
  static float offset(ShopScrollLayer* layer, int column) {
    return layer->getColumnWorldPosition(column).x - layer->getReferencePosition().x;
  }
  // The strip's own x, which falls as the strip moves left. Tests compare it before and after a
  // gesture to show that nothing moved.
  static float contentX(ShopScrollLayer* layer) { return layer->getContentNode()->getPositionX(); }
  // A finger in the pager's own space: down, the moves (one a frame), then up.
  void drag(ShopScrollLayer* layer, const std::vector<float>& xs, int holdFrames = 0) {
    const float y = 0.5f * kHeight;
    stage->ui().touchBegan(layer, {xs.front(), y});
    for (size_t i = 1; i < xs.size(); ++i) stage->ui().touchMoved(layer, {xs[i], y});
    // Frames spent with the finger down and still. With none the finger lifts at speed and the
    // pager flings; with 20 the speed has died away and the strip stays where it is.
    stage->step(holdFrames);
    stage->ui().touchEnded(layer, {xs.back(), y});
  }
  // Reads the first offer of each column and lets it speak for the column, which therefore needs
  // at least one child. A first child that isn't a ShopItem counts as disabled.
  static std::vector<bool> enabledByColumn(ShopScrollLayer* layer) {
    std::vector<bool> states;
    for (int i = 0; i < layer->getColumnCount(); ++i) {
      auto* item = dynamic_cast<ShopItem*>(layer->getColumn(i)->getChildren().at(0));
      states.push_back(item != nullptr && item->getIsEnabled());
    }
    return states;
  }

  std::unique_ptr<ShopStage> stage;
};

TEST_F(ShopPagerTest, TwoOffersToAColumnAndThePaidLikeLeftOut) {
  struct Case {
    const char* what;
    bool likePaid;
    int items;
    std::vector<size_t> perColumn;
  };
  // The unpaid case has to come first, as both share one profile and paying the like is not undone
  // between them. Without the like, five offers fill two columns and leave one over: 2, 2, 1.
  const Case cases[] = {{"six offers", false, 6, {2, 2, 2}}, {"five offers", true, 5, {2, 2, 1}}};
  open(480.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.likePaid) stage->profile().setReceivedFacebookLikeReward();
    ShopScrollLayerMobile* layer = pager();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getItemCount(), c.items);
    // Stops the test on a wrong count, since the loop below uses the column number as an index
    // into perColumn.
    ASSERT_EQ(layer->getColumnCount(), static_cast<int>(c.perColumn.size()));
    for (int k = 0; k < layer->getColumnCount(); ++k) {
      EXPECT_EQ(layer->getColumn(k)->getChildrenCount(), c.perColumn[static_cast<size_t>(k)]) << k;
    }
    // A lone offer stands on top, where the first of a pair stands.
    const cocos2d::Node* last = layer->getColumn(layer->getColumnCount() - 1)->getChildren().at(0);
    EXPECT_FLOAT_EQ(last->getAnchorPoint().y, 1.0f);
    auto* first = dynamic_cast<ShopItem*>(layer->getColumn(0)->getChildren().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getItemIdentifier(), layer->getShownItems().front().identifier);
    // The like leads the list while it is unpaid; once it is paid, another offer comes first.
    EXPECT_EQ(first->getItem().isFacebookLikeItem(), !c.likePaid);
    layer->removeFromParent();
  }
}

// The window is wide enough for all three columns, so there is nowhere to page to. A long drag and
// a tap in either side zone must leave the strip in place and make no swipe sound.
TEST_F(ShopPagerTest, WithEveryColumnOnScreenNothingPages) {
  open(1280.0f, 640.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getVisibleColumns(), layer->getColumnCount());
  EXPECT_FALSE(layer->getShowArrows());
  EXPECT_EQ(enabledByColumn(layer), (std::vector<bool>{true, true, true}));
  const float before = contentX(layer);
  drag(layer, {500.0f, 470.0f, 400.0f, 300.0f});
  stage->seconds(0.6f);
  EXPECT_FLOAT_EQ(contentX(layer), before);
  for (const cocos2d::Rect& zone : {layer->getLeftZone(), layer->getRightZone()}) {
    stage->ui().tap(layer, {zone.getMidX(), zone.getMidY()});
    stage->seconds(0.6f);
    EXPECT_FLOAT_EQ(contentX(layer), before);
  }
  EXPECT_EQ(stage->played("sfx_menu_swipe"), Strings{});
}

// At 480 points two of the three columns fit, so the third starts disabled. Paging one column to
// the right swaps the states: the first goes off and the third comes on.
TEST_F(ShopPagerTest, OnlyTheOffersOfTheColumnsOnScreenTakeTaps) {
  open(480.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getVisibleColumns(), 2);
  EXPECT_TRUE(layer->getShowArrows());
  EXPECT_EQ(enabledByColumn(layer), (std::vector<bool>{true, true, false}));
  const cocos2d::Rect right = layer->getRightZone();
  stage->ui().tap(layer, {right.getMidX(), right.getMidY()});
  // Longer than the 0.25 seconds that a side tap takes for one column, so the strip has come to
  // rest before the states are read.
  stage->seconds(0.5f);
  EXPECT_EQ(layer->getCurrentColumn(), 1);
  EXPECT_EQ(enabledByColumn(layer), (std::vector<bool>{false, true, true}));
}

// The finger travels 100 points left and then rests for 20 frames. The columns stand 164 points
// apart, so passing 82 makes column 1 the nearer one, yet the strip must not snap to it.
TEST_F(ShopPagerTest, ASlowReleaseStaysWhereTheFingerLeftIt) {
  open(480.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  // A long drag leftwards that comes to rest before the finger lifts.
  drag(layer, {400.0f, 384.0f, 370.0f, 356.0f, 342.0f, 328.0f, 314.0f, 300.0f}, 20);
  const float released = contentX(layer);
  stage->seconds(1.0f);
  EXPECT_FLOAT_EQ(contentX(layer), released);
  EXPECT_LT(released, -82.0f) << "more than half a column";
  EXPECT_EQ(layer->getCurrentColumn(), 1);
  EXPECT_EQ(stage->played("sfx_menu_swipe"), Strings{});
}

// One way of paging right together with what it should lead to. It stands outside the test because
// the parameterised class below takes it as a template argument.
struct PagingCase {
  const char* what;
  // 0: the shipped plate, two columns on screen; wider: one column on screen.
  float plateWidth;
  bool fling;  // else a tap in the right zone
  // The column to land on, which is also the number of columns minus those on screen. The test
  // asserts this first, so a changed layout fails there and not as a puzzling offset.
  int column;
  float seconds;
  const char* sound;
};

// GoogleTest finds this overload by argument lookup and prints the case's text in failure messages
// instead of the struct's raw bytes.
void PrintTo(const PagingCase& c, std::ostream* out) { *out << c.what; }

class ShopPagingTest : public ShopPagerTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ShopPagingTest, PagesRightByTheWayAndDistance) {
  const PagingCase& c = GetParam();
  open(480.0f);
  // The frame has to be replaced before the pager is created, because the column layout follows
  // the plate's width. At 300 points only one column fits into 480, which leaves two to page
  // through.
  if (c.plateWidth > 0.0f) stage->ui().addFixtureFrame("ShopItemPlate", cocos2d::Size(c.plateWidth, 120.0f));
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getColumnCount() - layer->getVisibleColumns(), c.column) << "the last column to page to";
  if (c.fling) {
    drag(layer, {300.0f, 270.0f, 230.0f});
  } else {
    const cocos2d::Rect right = layer->getRightZone();
    // An empty zone would still have a middle point, and the tap would then test something else.
    ASSERT_GT(right.size.width, 0.0f);
    stage->ui().tap(layer, {right.getMidX(), right.getMidY()});
  }
  // Not there just before the paging's time, there just after.
  stage->seconds(c.seconds - 0.05f);
  // For a paging of 0.3 seconds this looks at about 0.25 and the next check at about 0.35, so a
  // move that is too quick fails here and one that is too slow fails there.
  EXPECT_GT(std::fabs(offset(layer, c.column)), 0.5f);
  stage->seconds(0.1f);
  EXPECT_NEAR(offset(layer, c.column), 0.0f, 0.01f);
  EXPECT_EQ(layer->getCurrentColumn(), c.column);
  EXPECT_EQ(stage->played("sfx_menu_swipe"), Strings{c.sound});
}

// The time grows with the distance: 0.15 seconds a column for a fling, 0.25 for a side tap. Only
// the two-column tap reaches 0.5 seconds, and it gets the second swipe sound.
INSTANTIATE_TEST_SUITE_P(
    Pager, ShopPagingTest,
    ::testing::Values(PagingCase{"a fling pages two columns", 300.0f, true, 2, 0.3f, "sfx_menu_swipe_1"},
                      PagingCase{"a fling near the end pages one", 0.0f, true, 1, 0.15f, "sfx_menu_swipe_1"},
                      PagingCase{"a side tap pages two columns", 300.0f, false, 2, 0.5f, "sfx_menu_swipe_2"},
                      PagingCase{"a side tap near the end pages one", 0.0f, false, 1, 0.25f, "sfx_menu_swipe_1"}),
    [](const ::testing::TestParamInfo<PagingCase>& info) {
      // Test names may hold only letters, digits and underscores, so "a fling pages two columns"
      // becomes a_fling_pages_two_columns. The texts must stay distinct, or two names would clash.
      std::string name = info.param.what;
      for (char& ch : name) {
        // Without the cast a negative char would be undefined behaviour in isalnum.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The strip is first paged to column 1, so that there is a column on the left to return to. Ending
// on column 0 shows that the release was judged by the drag and not by the zone under the finger.
TEST_F(ShopPagerTest, ADragThatEndsInASideZoneFlingsInsteadOfTapping) {
  open(480.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  const cocos2d::Rect right = layer->getRightZone();
  stage->ui().tap(layer, {right.getMidX(), right.getMidY()});
  stage->seconds(0.5f);
  ASSERT_EQ(layer->getCurrentColumn(), 1);
  stage->played("");
  // Rightwards into the right zone: a tap there would page right, the fling pages back left.
  drag(layer, {200.0f, 260.0f, 340.0f, right.getMidX()});
  stage->seconds(0.5f);
  EXPECT_EQ(layer->getCurrentColumn(), 0);
}

TEST_F(ShopPagerTest, MovesTakeTheirTimeAndSoundByDuration) {
  struct Case {
    const char* what;
    // The duration handed to moveToColumn; a negative one leaves the pager to work out the time
    // from the distance.
    float given;
    float seconds;
    Strings sounds;
  };
  // Column 0 stands 14 points off the place, so it is the current one; column 1 is 150 away.
  const Case cases[] = {
      {"a snap back takes its time from the distance, silently", -1.0f, 0.5f, {}},
      {"a quick page", 0.3f, 0.3f, {"sfx_menu_swipe_1"}},
      {"a slow page", 0.5f, 0.5f, {"sfx_menu_swipe_2"}},
      {"a very slow page", 0.6f, 0.6f, {}},
  };
  open(480.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from x -14, so the move to column 1 at -164 always covers 150 points. The
    // frame after it lets the pager take note of the new place.
    layer->getContentNode()->setPositionX(-164.0f + 150.0f);
    stage->step();
    ASSERT_EQ(layer->getCurrentColumn(), 0);
    const int target = 1;
    stage->played("");
    layer->moveToColumn(target, c.given);
    stage->seconds(c.seconds - 0.05f);
    EXPECT_GT(std::fabs(offset(layer, target)), 0.5f);
    stage->seconds(0.1f);
    EXPECT_NEAR(offset(layer, target), 0.0f, 0.01f);
    // The snap back lasts 0.5 seconds, just like the slow page, yet stays silent. The sound
    // therefore depends on a duration having been given, not on the length alone.
    EXPECT_EQ(stage->played("sfx_menu_swipe"), c.sounds);
  }
}

// The same kinds of gesture that move the strip in the other tests are made here with a popup on
// top, so a strip that stays still shows that the touches never reached it.
TEST_F(ShopPagerTest, APopupOverTheShopTakesTheTouches) {
  open(480.0f);
  ShopScrollLayerMobile* layer = pager();
  ASSERT_NE(layer, nullptr);
  Popup* popup = Popup::createWithNode(cocos2d::Node::create());
  ASSERT_NE(popup, nullptr);
  popup->show(false);
  stage->seconds(0.5f);
  const float before = contentX(layer);
  drag(layer, {400.0f, 360.0f, 300.0f, 240.0f});
  stage->seconds(0.6f);
  EXPECT_FLOAT_EQ(contentX(layer), before);
  const cocos2d::Rect right = layer->getRightZone();
  stage->ui().tap(layer, {right.getMidX(), right.getMidY()});
  stage->seconds(0.6f);
  EXPECT_FLOAT_EQ(contentX(layer), before);
}

// Both cases could leave the plate with no whole piece to lay out. The pager must fall back to one
// piece in either.
TEST_F(ShopPagerTest, APlateWithoutUsablePiecesStillHasOne) {
  open(480.0f);
  struct Case {
    const char* what;
    bool missing;
  };
  const Case cases[] = {{"the piece frame is missing", true}, {"the piece is wider than the strip", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame cache is shared, so the piece is taken out before each pager is built; the second
    // case then puts in one that is 5000 points wide.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("ShopPlate1");
    if (!c.missing) stage->ui().addFixtureFrame("ShopPlate1", cocos2d::Size(5000.0f, 48.0f));
    dftest::LogCapture logs;
    ShopScrollLayerMobile* layer = pager();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPlatePieceCount(), 1);
    for (const cocos2d::Node* piece : layer->getContentNode()->getChildren()) {
      // A division by a zero width or a zero count would surface here as infinity or NaN.
      EXPECT_TRUE(std::isfinite(piece->getPositionX()));
      EXPECT_TRUE(std::isfinite(piece->getScaleX()));
    }
    layer->removeFromParent();
  }
}

}  // namespace
