/*
 * Drives the markers of a tile through numbered kinds: select fades sprites in and sets flags,
 * deselect takes them back. A table states what each kind shows, and further tests cover the
 * parent node of a marker, pulsing, restoring and the special cases. The result of select also
 * depends on state outside the tile, namely the player whose turn it is, the unit selected in the
 * context and the sprite names stored there. Flags change at once but sprites fade, so the clock
 * has to be stepped before the outcome of a fade is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using battlefield::TestPlayer;

// The tile used by tests that need only one. Selected units stand at (1, 1), away from it.
constexpr int kX = 5;
constexpr int kY = 5;

// Bits of this test only. They pack the separate getters of a tile into one number, so a single
// comparison also catches a flag that should not be set.
enum TileFlag {
  kPathArea = 1,
  kInteraction = 2,
  kAttackable = 4,
  kSuppliable = 8,
  kCapturable = 16,
  kRestockable = 32,
  kLoadable = 64,
  kUnloadable = 128,
};

int flagsOf(const HexTile* tile) {
  return (tile->getIsWithinCurrentPathArea() ? kPathArea : 0) |
         (tile->getIsWithinCurrentInteractionRange() ? kInteraction : 0) | (tile->getIsAttackable() ? kAttackable : 0) |
         (tile->getIsSuppliable() ? kSuppliable : 0) | (tile->getIsCapturable() ? kCapturable : 0) |
         (tile->getIsRestockable() ? kRestockable : 0) | (tile->getIsTransportLoadable() ? kLoadable : 0) |
         (tile->getIsTransportUnloadable() ? kUnloadable : 0);
}

// The opacity is the value right after the fade-in, on a scale of 0 to 255, before a glow has
// begun to pulse.
struct Shown {
  int slot;
  int opacity;
};

// Slots may be listed in any order, as the test sorts them before comparing. An empty list means
// that the kind sets at most a flag.
struct KindCase {
  int kind;
  std::vector<Shown> shown;
  int flags;
  // Marker kinds whose deselect takes nothing away.
  bool deselectKeeps;
};

// Covers kinds 0 to 37 without gaps. Several kinds share a slot, for example 0 and 2 the path
// marker, so deselecting one kind can remove what another has shown.
const std::vector<KindCase>& kindCases() {
  static const std::vector<KindCase> cases = {
      {0, {{kMarkerPath, 102}}, 0, true},
      {1, {{kMarkerArea, 255}}, kPathArea, false},
      {2, {{kMarkerPath, 102}}, 0, false},
      {3, {{kMarkerGoalGlow, 204}, {kMarkerGoal, 255}}, 0, false},
      {4, {{kMarkerTargetGlow, 127}, {kMarkerTarget, 255}}, 0, false},
      {5, {{kMarkerUnitSelector, 255}}, 0, false},
      {6, {{kMarkerPosition, 51}}, 0, false},
      {7, {{kMarkerPosition, 51}}, 0, false},
      {8, {}, kInteraction, false},
      {9, {}, kAttackable, false},
      {10, {{kMarkerTargetGlow, 127}, {kMarkerTarget, 255}}, 0, false},
      {11, {{kMarkerTargetGlow, 127}, {kMarkerTarget, 255}}, 0, false},
      {12, {{kMarkerRadarArea, 255}, {kMarkerRedPosition, 127}}, 0, false},
      {13, {}, kSuppliable, false},
      {14, {{kMarkerSupplyGlow, 127}, {kMarkerSupply, 255}}, 0, false},
      {15, {{kMarkerSupplyGlow, 127}, {kMarkerSupply, 255}}, 0, false},
      {16, {}, kCapturable, false},
      {17, {{kMarkerTargetGlow, 127}, {kMarkerTarget, 255}}, 0, false},
      {18, {}, kRestockable, true},
      {19, {{kMarkerSupplyGlow, 127}, {kMarkerSupply, 255}}, 0, true},
      {20, {{kMarkerBuildIcon, 255}}, kUnloadable, false},
      {21, {}, kLoadable, false},
      {22, {{kMarkerSupplyGlow, 127}, {kMarkerSupply, 255}}, 0, false},
      {23, {{kMarkerUnload, 255}}, kUnloadable, false},
      {24, {{kMarkerUnload, 255}}, kUnloadable, false},
      {25, {{kMarkerSupplyGlow, 127}, {kMarkerSupply, 255}}, 0, false},
      {26, {{kMarkerArea, 255}, {kMarkerOrangeArea, 255}}, kPathArea, false},
      {27, {{kMarkerArea, 255}, {kMarkerRedArea, 255}}, kPathArea, false},
      {28, {{kMarkerLandingGlow, 127}, {kMarkerLandingIcon, 255}}, kPathArea, false},
      {29, {{kMarkerCyanArea, 204}}, 0, false},
      {30, {{kMarkerRadarDetected, 255}}, 0, false},
      {31, {{kMarkerRadarDetected, 255}}, 0, false},
      {32, {}, 0, false},
      {33, {{kMarkerRadarArea, 255}}, 0, false},
      {34, {{kMarkerPositionArea, 127}}, 0, false},
      {35, {}, 0, false},
      {36, {{kMarkerSpawnGlow, 127}}, 0, false},
      {37, {{kMarkerTransform, 255}}, 0, false},
  };
  return cases;
}

// Slots come out in ascending order, so literal lists compared with this result must follow the
// order of the slot constants. Some markers are created on demand, hence the null check.
std::vector<int> visibleSlots(const HexTile* tile) {
  std::vector<int> slots;
  for (int slot = 0; slot < kMarkerSlotCount; ++slot) {
    if (tile->getMarker(slot) != nullptr && tile->getMarker(slot)->isVisible()) slots.push_back(slot);
  }
  return slots;
}

class TileMarkerTest : public battlefield::UnitWorld {
 protected:
  void SetUp() override {
    UnitWorld::SetUp();
    // A fatal failure in the base SetUp only leaves that function. Without this check the next
    // line could use a map that was not built.
    if (HasFatalFailure()) return;
    tile_ = map()->getTile(kX, kY);
    ASSERT_NE(tile_, nullptr);
    // Some kinds take their sprite name from the context. With an empty "build.sprite", for
    // instance, kind 20 sets its flag but shows nothing.
    context()->setString("build.sprite", "iconPlaceBunkerActive");
    context()->setString("unload.sprite", "iconLandActive");
    context()->setString("transform.sprite", "iconCharge");
  }
  void TearDown() override {
    // Cleared before the base class takes the world down, so the context does not keep pointing at
    // a unit from this test.
    context()->set("active.selection", nullptr);
    UnitWorld::TearDown();
  }

  // A unit of player 0 away from the marked tile, selected.
  Unit* selectUnit(int templateId) {
    Unit* unit = makeUnit(templateId, 0, 1, 1);
    // From here on select checks whether this unit's owner has discovered the tile. Tests that
    // mark tiles afterwards must call setDiscoveredBy first.
    context()->set("active.selection", unit);
    return unit;
  }

  // Looks up the first unit template with a charge record, so no id has to be fixed here. It gives
  // -1 when there is none, which callers must check before they build a unit.
  static int chargeTemplate() {
    for (int id = 0; id < 512; ++id) {
      const dunefront::UnitData* data = dunefront::UnitData::get(id);
      if (data != nullptr && !data->chargeData.empty()) return id;
    }
    return -1;
  }

  bool onMapAtMarkerLayer(const cocos2d::Node* node) const {
    return node->getParent() == map() &&
           node->getLocalZOrder() == map()->calculateZOrderForTile(kX, kY, HexMap::LAYER_MAP_MARKERS);
  }

  HexTile* tile_ = nullptr;
};

TEST_F(TileMarkerTest, EveryKindShowsItsSpritesSetsItsFlagsAndDeselectTakesThemAway) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // Each kind gets a tile of its own, so nothing is carried over: kind 5 uses (5, 6), kind 17
    // uses (1, 7) and kind 37 uses (5, 8).
    HexTile* tile = map()->getTile(c.kind % 16, c.kind / 16 + 6);
    ASSERT_NE(tile, nullptr);
    tile->select(c.kind, false);
    // Long enough for the fade-in to finish, and short enough that a pulsing glow still has its
    // starting opacity.
    stepSeconds(0.35f);
    std::vector<int> expected;
    for (const Shown& shown : c.shown) {
      expected.push_back(shown.slot);
      EXPECT_EQ(tile->getMarker(shown.slot)->getOpacity(), shown.opacity) << "slot " << shown.slot;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(visibleSlots(tile), expected);
    EXPECT_EQ(flagsOf(tile), c.flags);

    tile->deselect(c.kind);
    stepSeconds(0.35f);
    // For these kinds deselect must leave both the sprites and the flags exactly as they were.
    if (c.deselectKeeps) {
      EXPECT_EQ(visibleSlots(tile), expected);
      EXPECT_EQ(flagsOf(tile), c.flags);
    } else {
      EXPECT_TRUE(visibleSlots(tile).empty());
      EXPECT_EQ(flagsOf(tile), 0);
    }
  }
}

TEST_F(TileMarkerTest, KindsOutsideTheTableDoNothing) {
  // -1 and 38 lie just outside the valid range on either side.
  for (int kind : {-1, 38, 1000}) {
    tile_->select(kind, true);
    tile_->deselect(kind);
  }
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(tile_).empty());
  EXPECT_EQ(flagsOf(tile_), 0);
}

// The second argument of select moves a marker from the shared batch node to the map itself, with
// the z-order of the marker layer. Kinds 15, 24 and 30 go to the map even without it.
TEST_F(TileMarkerTest, FlaggedKindsAndTheMapOnlyKindsLandOnTheMapAtTheMarkerLayer) {
  struct Case {
    int kind;
    bool flag;
    int slot;
    bool onMap;
  };
  const Case cases[] = {
      {2, true, kMarkerPath, true},         {2, false, kMarkerPath, false},
      {5, true, kMarkerUnitSelector, true}, {5, false, kMarkerUnitSelector, false},
      {33, true, kMarkerRadarArea, true},   {33, false, kMarkerRadarArea, false},
      {15, false, kMarkerSupply, true},     {24, false, kMarkerUnload, true},
      {23, false, kMarkerUnload, false},    {30, false, kMarkerRadarDetected, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.flag ? " on the map" : ""));
    tile_->select(c.kind, c.flag);
    cocos2d::Sprite* marker = tile_->getMarker(c.slot);
    ASSERT_NE(marker, nullptr);
    if (c.onMap) {
      EXPECT_TRUE(onMapAtMarkerLayer(marker));
    } else {
      EXPECT_EQ(marker->getParent(), map()->getHexTileMarkerBatchNode());
    }
    tile_->deselect(c.kind);
    tile_->fadeNodeOut(marker, true);
  }
  tile_->select(5, false);
  EXPECT_EQ(tile_->getMarker(kMarkerUnitSelector)->getLocalZOrder(), 1);
}

// After the fade-in a glow swings between two opacities, one second each way. Kinds 3 and 14 go
// from about 191 to 255, the others from about 25 to 76; the tolerance of 8 absorbs the small
// offset in time.
TEST_F(TileMarkerTest, GlowsPulseBetweenTheirTwoValues) {
  struct Case {
    int kind;
    int slot;
    int first;
    int second;
  };
  const Case cases[] = {{3, kMarkerGoalGlow, 191, 255},   {14, kMarkerSupplyGlow, 191, 255},
                        {6, kMarkerPosition, 25, 76},     {4, kMarkerTargetGlow, 25, 76},
                        {28, kMarkerLandingGlow, 25, 76}, {36, kMarkerSpawnGlow, 25, 76}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // Kinds 4 and 36 both land on (4, 8), but they are read from different slots.
    HexTile* tile = map()->getTile(c.kind % 16, 8);
    tile->select(c.kind, false);
    stepSeconds(0.35f);
    stepSeconds(1.0f);
    EXPECT_NEAR(tile->getMarker(c.slot)->getOpacity(), c.first, 8);
    stepSeconds(1.0f);
    EXPECT_NEAR(tile->getMarker(c.slot)->getOpacity(), c.second, 8);
  }
  // Markers without a glow hold their opacity.
  tile_->select(1, false);
  stepSeconds(1.5f);
  EXPECT_EQ(tile_->getMarker(kMarkerArea)->getOpacity(), 255);
}

// While the player is a computer the flags are still set, because they say what the tile is, and
// only the sprites and the cost marker stay hidden.
TEST_F(TileMarkerTest, NoMarkerAppearsDuringAComputerPlayersTurn) {
  player(0)->setIsAI(true);
  tile_->select(1, false);
  tile_->select(10, false);
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(tile_).empty());
  EXPECT_TRUE(tile_->getIsWithinCurrentPathArea());
  EXPECT_EQ(map()->getPathCostMarker(0)->isVisible(), false);
}

// Select is ignored as a whole here, flag included, unlike during a computer's turn. The check
// needs a selected unit; without one an undiscovered tile can be marked, as other tests do.
TEST_F(TileMarkerTest, ATileTheSelectedUnitsOwnerNeverDiscoveredIgnoresSelect) {
  Unit* unit = selectUnit(0);
  ASSERT_NE(unit, nullptr);
  ASSERT_EQ(tile_->getFogOfWarStateFor(player(0)), FOG_OF_WAR_STATE_UNDISCOVERED);
  tile_->select(1, false);
  tile_->select(9, false);
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(tile_).empty());
  EXPECT_EQ(flagsOf(tile_), 0);

  tile_->setDiscoveredBy(player(0), true);
  tile_->select(9, false);
  EXPECT_TRUE(tile_->getIsAttackable());
}

// Both kinds show the same path marker, but only deselecting kind 2 takes it away. A path shown
// through kind 0 therefore has to be cleared through kind 2.
TEST_F(TileMarkerTest, DeselectOfKindZeroKeepsThePathAndKindTwoRemovesIt) {
  tile_->select(0, false);
  stepSeconds(0.35f);
  tile_->deselect(0);
  stepSeconds(0.35f);
  EXPECT_TRUE(tile_->getMarker(kMarkerPath)->isVisible());
  tile_->deselect(2);
  stepSeconds(0.35f);
  EXPECT_FALSE(tile_->getMarker(kMarkerPath)->isVisible());
}

TEST_F(TileMarkerTest, TheGoalGivesTheAreaBackUnlessTheLandingIconShows) {
  tile_->select(1, false);
  tile_->select(3, false);
  stepSeconds(0.35f);
  // The goal hides the area marker under it without ending the area, so deselecting the goal can
  // bring it back.
  EXPECT_FALSE(tile_->getMarker(kMarkerArea)->isVisible());
  tile_->deselect(3);
  stepSeconds(0.35f);
  EXPECT_TRUE(tile_->getMarker(kMarkerArea)->isVisible());
  EXPECT_EQ(tile_->getMarker(kMarkerArea)->getOpacity(), 255);

  tile_->select(28, false);
  tile_->select(3, false);
  stepSeconds(0.35f);
  tile_->deselect(3);
  stepSeconds(0.35f);
  // The landing icon already stands for the area on this tile, so the plain area marker must not
  // come back beside it.
  EXPECT_FALSE(tile_->getMarker(kMarkerArea)->isVisible());
  EXPECT_TRUE(tile_->getMarker(kMarkerLandingIcon)->isVisible());
}

// Removal has two stages: the marker first fades and turns invisible, and only some time later
// leaves its parent. Selecting it between the two must cancel the pending removal, or the marker
// would vanish while in use.
TEST_F(TileMarkerTest, ATagOneMarkerDetachesAfterItsFadeAndComesBackWhereItIsWhenReselected) {
  cocos2d::Sprite* target = tile_->getMarker(kMarkerTarget);
  tile_->select(10, false);
  stepSeconds(0.35f);
  tile_->deselect(10);
  stepSeconds(0.4f);
  EXPECT_FALSE(target->isVisible());
  ASSERT_NE(target->getParent(), nullptr);
  tile_->select(10, false);
  EXPECT_EQ(target->getParent(), map()->getHexTileMarkerBatchNode());
  // Long enough for the earlier removal to have struck if it were still pending.
  stepSeconds(1.0f);
  EXPECT_TRUE(target->isVisible());
  EXPECT_EQ(target->getOpacity(), 255);
  EXPECT_NE(target->getParent(), nullptr);

  tile_->deselect(10);
  // Past both stages, the fade and the delay after it, so the sprite has no parent now.
  stepSeconds(0.9f);
  EXPECT_EQ(target->getParent(), nullptr);
  // A tag-0 marker stays attached.
  tile_->select(0, false);
  stepSeconds(0.35f);
  tile_->deselect(2);
  stepSeconds(0.9f);
  EXPECT_NE(tile_->getMarker(kMarkerPath)->getParent(), nullptr);
}

// With three false arguments deselect still clears the path marker. The first argument adds the
// movement area; the target and the radar detection go once the second and third are true.
TEST_F(TileMarkerTest, GroupedDeselectClearsWhatItsArgumentsName) {
  tile_->select(1, false);
  tile_->select(0, false);
  tile_->select(10, false);
  tile_->select(30, false);
  tile_->select(21, false);
  tile_->select(9, false);
  stepSeconds(0.35f);
  tile_->deselect(false, false, false);
  stepSeconds(0.35f);
  EXPECT_EQ(visibleSlots(tile_),
            (std::vector<int>{kMarkerArea, kMarkerTarget, kMarkerTargetGlow, kMarkerRadarDetected}));
  tile_->deselect(false, true, true);
  stepSeconds(0.35f);
  EXPECT_EQ(visibleSlots(tile_), (std::vector<int>{kMarkerArea}));
  tile_->deselect(true, true, false);
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(tile_).empty());
  // The transport flags survive even the full reset.
  EXPECT_EQ(flagsOf(tile_), kLoadable);

  tile_->select(9, false);
  // The reset over the whole map clears the attackable flag but, like the grouped deselect, keeps
  // the loadable one.
  map()->resetMarkers(true, true);
  EXPECT_EQ(flagsOf(tile_), kLoadable);
}

TEST_F(TileMarkerTest, MarkTilesSelectsEachPairAndResetMarkersOfAKindClearsIt) {
  // Flat x, y pairs. The 8 passed below counts integers, not pairs, and 9 is the kind. The pair
  // (99, 99) lies off the map and must be skipped.
  const int pairs[] = {1, 1, 2, 2, 3, 3, 99, 99};
  map()->markTiles(pairs, 8, 9);
  EXPECT_TRUE(map()->getTile(1, 1)->getIsAttackable());
  EXPECT_TRUE(map()->getTile(3, 3)->getIsAttackable());
  map()->resetMarkers(9);
  EXPECT_FALSE(map()->getTile(2, 2)->getIsAttackable());
}

// A move clears its movement area over the whole map, kind by kind; each clear must still reach
// the tiles that hold any of it, a computer's area too, which marks the tile but shows nothing.
TEST_F(TileMarkerTest, MapWideAreaClearsReachEveryTileThatHoldsTheArea) {
  struct Case {
    const char* label;
    bool computer;
    int selectKind;
    int clearKind;
  };
  const Case cases[] = {
      {"shown area", false, 1, 1},           {"orange area", false, 26, 26}, {"red area", false, 27, 27},
      {"landing area", false, 28, 28},       {"computer's area", true, 1, 1}, {"computer's red area", true, 27, 27},
      {"area cleared as orange", false, 1, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // As a computer the player gets the flag without any sprite, so the clear cannot find the tile
    // by looking for visible markers.
    player(0)->setIsAI(c.computer);
    tile_->select(c.selectKind, false);
    stepSeconds(0.35f);
    ASSERT_TRUE(tile_->getIsWithinCurrentPathArea());
    EXPECT_EQ(visibleSlots(tile_).empty(), c.computer);
    // Set back to human before the clear, so the area is cleared under a different player state
    // from the one it was marked in.
    player(0)->setIsAI(false);
    map()->resetMarkers(c.clearKind);
    stepSeconds(0.9f);
    EXPECT_FALSE(tile_->getIsWithinCurrentPathArea());
    EXPECT_TRUE(visibleSlots(tile_).empty());
  }
}

// The marker at the goal shows either the path cost or, for a charge onto an overcharge tile, the
// charge icon. Only one of the two hangs on it at a time.
TEST_F(TileMarkerTest, TheGoalsCostMarkerBobsWithTheCostOrShowsTheChargeIcon) {
  tile_->setPathCost(5);
  tile_->select(3, false);
  cocos2d::Sprite* marker = map()->getPathCostMarker(0);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->isVisible());
  EXPECT_TRUE(onMapAtMarkerLayer(marker));
  ASSERT_EQ(map()->getCostLabel()->getParent(), marker);
  EXPECT_EQ(map()->getCostLabel()->getString(), "5");
  const float centreY = tile_->getPositionY();
  // The marker rises by a fifth of its height in about one second and sinks back in the next. The
  // extra 0.05 seconds stays within the tolerance of half a point.
  stepSeconds(1.05f);
  EXPECT_NEAR(marker->getPositionY(), centreY + marker->getContentSize().height * 0.2f, 0.5f);
  stepSeconds(1.0f);
  EXPECT_NEAR(marker->getPositionY(), centreY, 0.5f);

  const int chargeId = chargeTemplate();
  ASSERT_GE(chargeId, 0) << "the shipped data has a unit with a charge record";
  Unit* unit = selectUnit(chargeId);
  ChargeComponent* charge = ChargeComponent::createChargeComponent(unit, -1, "charge", 0);
  unit->addObjectComponent(charge);
  unit->setChargeComp(charge);
  // With a unit selected, an undiscovered tile would ignore the second select(3).
  tile_->setDiscoveredBy(player(0), true);
  charge->setOverchargeTiles({tile_});
  // The goal is taken off and selected again, because the choice between cost and charge icon is
  // made on select.
  tile_->deselect(3);
  tile_->setPathCost(0);
  tile_->select(3, false);
  EXPECT_EQ(map()->getChargeIcon()->getParent(), marker);
  EXPECT_EQ(map()->getCostLabel()->getParent(), nullptr);
  EXPECT_EQ(map()->getCostLabel()->getString(), "");
  // The charge goal takes the place of the normal goal marker and does not appear on top of it.
  stepSeconds(0.35f);
  EXPECT_TRUE(tile_->getMarker(kMarkerChargeGoal)->isVisible());
  EXPECT_FALSE(tile_->getMarker(kMarkerGoal)->isVisible());

  map()->hidePathCostMarker();
  stepSeconds(0.35f);
  EXPECT_FALSE(marker->isVisible());
}

TEST_F(TileMarkerTest, APlayerBeyondTheMarkersGetsNoCostMarker) {
  TestPlayer* stranger = TestPlayer::create(0, 40);
  map()->showPathCostMarkerAt(kX, kY, stranger, 3);
  // getPathCostMarker gives null past the last marker, which ends the loop; it also gives null for
  // negative indices.
  for (int i = 0; map()->getPathCostMarker(i) != nullptr; ++i) EXPECT_FALSE(map()->getPathCostMarker(i)->isVisible());
  EXPECT_EQ(map()->getPathCostMarker(-1), nullptr);
}

TEST_F(TileMarkerTest, TheHighlightMarkerIsBuiltOnceAndItsCornersCloseIn) {
  tile_->showHighlightMarker(1.0f, false, false);
  cocos2d::Node* root = tile_->getHighlightMarker();
  ASSERT_NE(root, nullptr);
  // Hiding removes the marker from the map, and that may be the last reference. The test reads
  // root afterwards, so it holds one of its own until the release below.
  root->retain();
  // Different arguments on a second call change nothing about the existing marker: it is the same
  // node, still under the map where the first call placed it.
  tile_->showHighlightMarker(2.0f, true, true);
  EXPECT_EQ(tile_->getHighlightMarker(), root);
  EXPECT_EQ(root->getParent(), map());
  EXPECT_EQ(root->getLocalZOrder(), map()->calculateZOrderForTile(kX, kY, 8));
  EXPECT_FLOAT_EQ(root->getScaleY(), 0.68f);
  ASSERT_EQ(root->getChildrenCount(), 2);

  stepSeconds(0.35f);
  // Two frames of four corners each. Every corner ends at its own width and height from the
  // frame's origin, so the target follows from the sprite's size.
  for (cocos2d::Node* frame : root->getChildren()) {
    ASSERT_EQ(frame->getChildrenCount(), 4);
    for (cocos2d::Node* corner : frame->getChildren()) {
      const cocos2d::Size size = corner->getContentSize();
      EXPECT_NEAR(corner->getPositionX(), size.width, 0.01f);
      EXPECT_NEAR(corner->getPositionY(), size.height, 0.01f);
    }
  }
  // The frames keep turning after the corners have closed in; the wide tolerance is for the angle,
  // which depends on the exact time.
  stepSeconds(3.0f);
  EXPECT_NEAR(root->getChildren().at(0)->getRotation(), 180.0f, 15.0f);

  tile_->hideHighlightMarker();
  stepSeconds(0.3f);
  EXPECT_EQ(tile_->getHighlightMarker(), nullptr);
  EXPECT_EQ(root->getParent(), nullptr);
  root->release();

  // Without a marker, hiding does nothing.
  map()->getTile(1, 1)->hideHighlightMarker();
  EXPECT_EQ(map()->getTile(1, 1)->getHighlightMarker(), nullptr);
}

// A marker that is fading out is not reused. When the old one finishes and is removed, it must not
// clear the pointer to the new one, which is why time is stepped past the old fade before the
// second check.
TEST_F(TileMarkerTest, ShowingTheHighlightWhileItFadesOutBuildsANewOne) {
  tile_->showHighlightMarker(1.0f, true, true);
  EXPECT_EQ(tile_->getHighlightMarker()->getParent(), map()->getObjectUnitLayer());
  tile_->hideHighlightMarker();
  stepSeconds(0.1f);
  tile_->showHighlightMarker(1.0f, false, false);
  cocos2d::Node* fresh = tile_->getHighlightMarker();
  ASSERT_NE(fresh, nullptr);
  stepSeconds(0.5f);
  EXPECT_EQ(tile_->getHighlightMarker(), fresh);
  EXPECT_EQ(fresh->getParent(), map());
}

TEST_F(TileMarkerTest, TheSonarTileFadesToItsShareAndOut) {
  tile_->fadeSonarTileToBy(0.5f, 0.5f, cocos2d::Color3B(0, 255, 0), false, true);
  cocos2d::Sprite* sonar = tile_->getMarker(kMarkerSonarTile);
  EXPECT_EQ(sonar->getParent(), map());
  stepSeconds(0.55f);
  // Half of 255 is 127.5, cut to 127.
  EXPECT_EQ(sonar->getOpacity(), 127);
  EXPECT_EQ(sonar->getColor().g, 255);
  tile_->fadeOutSonarTile();
  stepSeconds(0.4f);
  EXPECT_FALSE(sonar->isVisible());
  EXPECT_EQ(sonar->getParent(), nullptr);

  // A duration of 0 sets the opacity at once, so no time is stepped before the check.
  tile_->fadeSonarTileToBy(1.0f, 0.0f, cocos2d::Color3B(255, 0, 0), true, false);
  EXPECT_EQ(sonar->getOpacity(), 255);
  EXPECT_EQ(sonar->getParent(), map()->getHexTileMarkerBatchNode());
}

TEST_F(TileMarkerTest, TheLayMineMarkerAppearsOnlyOnceSet) {
  tile_->select(32, false);
  // The slot stays null until setLayMineMarker has supplied a sprite, and selecting kind 32 before
  // that does nothing.
  EXPECT_EQ(tile_->getMarker(kMarkerLayMine), nullptr);
  tile_->setLayMineMarker("TileSelectionPosition");
  tile_->select(32, false);
  stepSeconds(0.35f);
  ASSERT_NE(tile_->getMarker(kMarkerLayMine), nullptr);
  EXPECT_EQ(tile_->getMarker(kMarkerLayMine)->getOpacity(), 204);
  tile_->setLayMineMarker("TileSelectionArea");
  // A new sprite starts hidden, even though the one it replaces was showing, and needs another
  // select.
  EXPECT_FALSE(tile_->getMarker(kMarkerLayMine)->isVisible());
}

TEST_F(TileMarkerTest, OverchargeTilesOfTheSelectedUnitShowTheChargeMarkers) {
  const int chargeId = chargeTemplate();
  ASSERT_GE(chargeId, 0);
  Unit* unit = selectUnit(chargeId);
  ChargeComponent* charge = ChargeComponent::createChargeComponent(unit, -1, "charge", 0);
  unit->addObjectComponent(charge);
  unit->setChargeComp(charge);
  // An ordinary tile next to the overcharge tile, marked in the same way, shows that the charge
  // markers depend on the tile and not just on the selected unit.
  HexTile* plain = map()->getTile(kX + 1, kY);
  for (HexTile* tile : {tile_, plain}) tile->setDiscoveredBy(player(0), true);
  charge->setOverchargeTiles({tile_});

  for (HexTile* tile : {tile_, plain}) {
    tile->select(1, false);
    tile->select(2, false);
  }
  stepSeconds(0.35f);
  EXPECT_EQ(visibleSlots(tile_), (std::vector<int>{kMarkerChargeArea, kMarkerChargePath}));
  EXPECT_EQ(tile_->getMarker(kMarkerChargeArea)->getOpacity(), 255);
  EXPECT_EQ(tile_->getMarker(kMarkerChargePath)->getOpacity(), 102);
  EXPECT_EQ(visibleSlots(plain), (std::vector<int>{kMarkerArea, kMarkerPath}));

  // The goal of a charge path gives the charge area back.
  tile_->select(3, false);
  stepSeconds(0.35f);
  EXPECT_FALSE(tile_->getMarker(kMarkerChargeArea)->isVisible());
  tile_->deselect(3);
  stepSeconds(0.35f);
  EXPECT_TRUE(tile_->getMarker(kMarkerChargeArea)->isVisible());
  // The marker given back must be the charge version, not the plain area.
  EXPECT_FALSE(tile_->getMarker(kMarkerArea)->isVisible());

  // The ordinary kinds also clear the charge versions, so a caller need not know which one was
  // shown.
  tile_->deselect(1);
  tile_->deselect(2);
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(tile_).empty());
}

TEST_F(TileMarkerTest, ARadarDetectionFadesWhenTheTileComesIntoSight) {
  Unit* unit = makeUnit(0, 1, kX, kY);
  ASSERT_NE(unit, nullptr);
  // The tile must start out of sight of player 0, otherwise lifting the fog below would not be a
  // change.
  ASSERT_EQ(tile_->getSightCount(player(0)), 0);
  tile_->select(30, false);
  stepSeconds(0.35f);
  ASSERT_TRUE(tile_->getMarker(kMarkerRadarDetected)->isVisible());
  // Lifting the fog removes the detection marker without any call to deselect.
  tile_->setHasFogOfWar(player(0), false, true);
  stepSeconds(0.35f);
  EXPECT_FALSE(tile_->getMarker(kMarkerRadarDetected)->isVisible());
}

TEST_F(TileMarkerTest, ReplacingAShownSpawnOrUnloadSpriteKeepsTheTileATarget) {
  for (int kind : {20, 23, 24}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    tile_->select(kind, false);
    cocos2d::Sprite* first = tile_->getMarker(kind == 20 ? kMarkerBuildIcon : kMarkerUnload);
    // Selecting the kind again builds a second sprite in the same slot. Taking the first one away
    // must not clear the flag that both rely on.
    tile_->select(kind, false);
    cocos2d::Sprite* second = tile_->getMarker(kind == 20 ? kMarkerBuildIcon : kMarkerUnload);
    EXPECT_NE(first, second);
    EXPECT_TRUE(tile_->getIsTransportUnloadable());
    tile_->deselect(kind);
    EXPECT_FALSE(tile_->getIsTransportUnloadable());
    EXPECT_EQ(tile_->getMarker(kind == 20 ? kMarkerBuildIcon : kMarkerUnload), nullptr);
  }
  // Without "build.sprite" a build spot shows nothing.
  context()->setString("build.sprite", "");
  tile_->select(20, false);
  EXPECT_EQ(tile_->getMarker(kMarkerBuildIcon), nullptr);
  // The flag does not depend on the sprite: the tile remains a valid spot although nothing is
  // drawn on it.
  EXPECT_TRUE(tile_->getIsTransportUnloadable());
}

// Opacity is a single byte. A share of 3 would come to 765 and a share of -1 to -255, so the share
// has to be limited before the conversion.
TEST_F(TileMarkerTest, ASonarShareOutsideZeroToOneIsHeldToTheOpacityRange) {
  tile_->fadeSonarTileToBy(3.0f, 0.0f, cocos2d::Color3B(255, 0, 0), true, false);
  EXPECT_EQ(tile_->getMarker(kMarkerSonarTile)->getOpacity(), 255);
  tile_->fadeSonarTileToBy(-1.0f, 0.0f, cocos2d::Color3B(255, 0, 0), true, false);
  EXPECT_EQ(tile_->getMarker(kMarkerSonarTile)->getOpacity(), 0);
}

TEST_F(TileMarkerTest, AMovementRangeOverATrenchShowsTheTrenchIconToDiggersOnly) {
  int digger = -1;
  // Stops at the first template that can dig trenches.
  for (size_t id = 0; id < dunefront::sUnitData.size() && digger < 0; ++id) {
    if (dunefront::sUnitData[id].canTrenchify) digger = static_cast<int>(id);
  }
  ASSERT_GE(digger, 0);
  HexTile* trench = map()->getTile(12, 5);
  ASSERT_TRUE(trench->getTileData()->isTrench) << "level 90001 has a trench at (12, 5)";
  HexTile* open = map()->getTile(11, 5);
  // Both tiles need discovering because a unit is about to be selected. The open tile serves as
  // the comparison without a trench.
  for (HexTile* tile : {trench, open}) tile->setDiscoveredBy(player(0), true);

  Unit* unit = selectUnit(digger);
  // The case is about a ground unit, so the template found must not belong to the air category.
  ASSERT_NE(unit->getCategoryString(), "UNIT_CAT_AIR");
  trench->select(1, false);
  open->select(1, false);
  stepSeconds(0.35f);
  EXPECT_EQ(visibleSlots(trench), (std::vector<int>{kMarkerArea, kMarkerTrenchIcon}));
  EXPECT_EQ(trench->getMarker(kMarkerTrenchIcon)->getOpacity(), 127);
  EXPECT_EQ(visibleSlots(open), (std::vector<int>{kMarkerArea}));
  trench->deselect(1);
  stepSeconds(0.35f);
  EXPECT_TRUE(visibleSlots(trench).empty());

  // A unit of its own, visible, in the trench hides the icon.
  ASSERT_TRUE(makeUnit(digger, 0, 12, 5) != nullptr && trench->hasUnits());
  // The unit in the trench counts only while player 0 can see it, so the fog is lifted first.
  trench->setHasFogOfWar(player(0), false, false);
  trench->select(1, false);
  stepSeconds(0.35f);
  EXPECT_EQ(visibleSlots(trench), (std::vector<int>{kMarkerArea}));
}

}  // namespace
