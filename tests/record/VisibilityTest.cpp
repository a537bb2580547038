/*
 * Checks which recorded actions count as visible to the player watching a replay. A table pairs
 * each record with a scene that lifts fog or hides a unit, and with the expected answer; the loop
 * sets the scene, builds the record, asks the recorder and puts the fog back. The cases share one
 * map and the same three units, so whatever a scene changes has to be undone before the next one.
 * A second test records actions for real and looks for the first visible one in their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "RecorderWorld.h"
#include "TestPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// Player 1 watches the replay of player 0's turn; during a replay the viewer is the active
// player. Every tile starts fogged for both.
class VisibilityTest : public RecorderWorld {
 protected:
  void SetUp() override {
    RecorderWorld::SetUp();
    if (HasFatalFailure()) return;
    own_ = makeUnit(kTank, 0, 3, 3);
    viewers_ = makeUnit(kEnemyTank, 1, 8, 8);
    mine_ = makeUnit(kLandMine, 0, 5, 5);
    ASSERT_TRUE(own_ && viewers_ && mine_);
    setActivePlayer(player(1));
  }

  // Lifts the fog on one tile for one player and notes the pair, so that refogAll can undo exactly
  // what a scene changed.
  void unfog(int x, int y, int playerIndex) {
    HexTile* tile = map()->getTile(x, y);
    tile->setHasFogOfWar(player(playerIndex), false, false);
    unfogged_.emplace_back(tile, playerIndex);
  }
  // Restores fog alone. A hidden state set by a scene stays until the loop resets it.
  void refogAll() {
    for (const auto& [tile, index] : unfogged_) tile->setHasFogOfWar(player(index), true, false);
    unfogged_.clear();
  }

  Unit* own_ = nullptr;
  Unit* viewers_ = nullptr;
  Unit* mine_ = nullptr;

 private:
  std::vector<std::pair<HexTile*, int>> unfogged_;
};

// Filled by position, with trailing fields left at their defaults. {RECORDED_FORTIFY, kOwn, -1,
// kNone, -1, 6, 6} therefore means: own_ acts, no template, no target unit, no target player, tile
// (6, 6), flag true.
struct Fields {
  int code;
  int unit = -2;  // -2: none (-1 in the record); -3: an id no unit has
  int templateId = -1;
  int targetUnit = -2;
  int targetPlayer = -1;
  int x = -1;
  int y = -1;
  // True by default so that a case reaches the later rules. With false, even an action by the
  // viewer's own unit is expected to be invisible, as the first case shows against the otherwise
  // equal "the viewer's own unit acts".
  bool flag = true;
};

TEST_F(VisibilityTest, FollowsEachStepOfTheTest) {
  // Roles, not unit ids: idOf turns them into ids when the case runs. kNone and kGone equal the -2
  // and -3 described in Fields.
  enum Who { kOwn = 0, kViewers = 1, kMine = 2, kNone = -2, kGone = -3 };
  struct Case {
    const char* name;
    Fields r;
    std::function<void()> scene;
    bool visible;
  };
  // kGone becomes 9999, an id that no unit here has, while kNone falls to the default and becomes
  // -1, so "no unit named" and "unit no longer there" stay different inputs.
  auto idOf = [this](int who) {
    switch (who) {
      case kOwn:
        return own_->getID();
      case kViewers:
        return viewers_->getID();
      case kMine:
        return mine_->getID();
      case kGone:
        return 9999;
      default:
        return -1;
    }
  };
  auto nothing = [] {};
  // Neighbouring cases mostly differ in one respect, which shows the rule that decides. Tile (6,
  // 6) in the fog is visible for a fortify by a gone unit but not for a created unit. For a gone
  // mine it is the fog of player 0, the target player in the record, that counts, hence unfog(3,
  // 3, 0) rather than the viewer's 1.
  const Case cases[] = {
      {"a record seen by no one when made", {RECORDED_FORTIFY, kViewers, -1, kNone, -1, -1, -1, false}, nothing, false},
      {"smoke", {RECORDED_SMOKE, kOwn}, nothing, true},
      {"sandstorm", {RECORDED_SANDSTORM}, nothing, true},
      {"area attack with a tile", {RECORDED_AREA_ATTACK, kOwn, kTank, kNone, -1, 6, 6}, nothing, true},
      {"area attack without a tile, nothing seen", {RECORDED_AREA_ATTACK, kOwn, kTank}, nothing, false},
      {"area attack without a tile on the viewer", {RECORDED_AREA_ATTACK, kOwn, kTank, kNone, 1}, nothing, true},
      {"surrender", {RECORDED_SURRENDER}, nothing, true},
      {"mine detected", {RECORDED_MINE_DETECTED, kOwn}, [this] { unfog(3, 3, 1); }, false},
      {"disarm of the viewer's mine", {RECORDED_MINE_DISARMED, kOwn, kLandMine, kMine, 1}, nothing, true},
      {"disarm of someone else's mine", {RECORDED_MINE_DISARMED, kOwn, kLandMine, kMine, 0}, nothing, false},
      {"disarm of no mine", {RECORDED_MINE_DISARMED, kOwn, kTank, kMine, 1}, nothing, false},
      {"the viewer's own unit acts", {RECORDED_FORTIFY, kViewers}, nothing, true},
      {"acting unit in sight", {RECORDED_FORTIFY, kOwn}, [this] { unfog(3, 3, 1); }, true},
      {"acting unit in sight but hidden",
       {RECORDED_FORTIFY, kOwn},
       [this] {
         // The tile is in sight here as in the case before, so the hidden state alone turns the
         // answer to false.
         unfog(3, 3, 1);
         own_->setHiddenState(1);
       },
       false},
      {"camouflaging in sight though hidden",
       {RECORDED_CAMOUFLAGE, kOwn},
       [this] {
         // The same scene as the case above; the camouflage code alone makes the action visible.
         unfog(3, 3, 1);
         own_->setHiddenState(1);
       },
       true},
      {"a move step of a unit on the map", {RECORDED_MOVE_STEP, kOwn, -1, kNone, -1, 3, 3}, nothing, true},
      {"acting unit fogged, its tile in sight",
       {RECORDED_FORTIFY, kOwn, -1, kNone, -1, 6, 6},
       [this] { unfog(6, 6, 1); },
       true},
      {"a mine laid in sight",
       {RECORDED_MINE_LAID, kGone, kLandMine, kNone, 0, 6, 6},
       [this] { unfog(6, 6, 1); },
       false},
      {"a unit created in sight",
       {RECORDED_UNIT_CREATED, kGone, kTank, kNone, 0, 6, 6},
       [this] { unfog(6, 6, 1); },
       true},
      {"a unit created in the fog", {RECORDED_UNIT_CREATED, kGone, kTank, kNone, 0, 6, 6}, nothing, false},
      {"attack on the viewer's unit", {RECORDED_ATTACK, kOwn, kTank, kViewers, 1}, nothing, true},
      {"attack on a unit in sight", {RECORDED_ATTACK, kGone, kTank, kOwn, 0}, [this] { unfog(3, 3, 1); }, true},
      {"attack on a hidden unit in sight",
       {RECORDED_ATTACK, kGone, kTank, kOwn, 0},
       [this] {
         // Here the hidden unit is the target, since the attacker is gone; the case before shows
         // the same attack as visible while the unit is not hidden.
         unfog(3, 3, 1);
         own_->setHiddenState(1);
       },
       false},
      {"a gone mine whose victim its player sees",
       {RECORDED_ATTACK, kGone, kLandMine, kOwn, 0},
       [this] { unfog(3, 3, 0); },
       true},
      {"a gone mine whose victim stands in its player's fog",
       {RECORDED_ATTACK, kGone, kLandMine, kOwn, 0},
       nothing,
       false},
      {"a fogged tile on the map", {RECORDED_FORTIFY, kGone, -1, kNone, -1, 6, 6}, nothing, true},
      {"only a player: the viewer", {RECORDED_FORTIFY, kGone, -1, kNone, 1}, nothing, true},
      {"only a player: another", {RECORDED_FORTIFY, kGone, -1, kNone, 0}, nothing, false},
  };
  for (const Case& c : cases) {
    // Must come before the scene: earlier scenes may have left own_ hidden, and refogAll does not
    // undo that.
    own_->setHiddenState(0);
    c.scene();
    RecordActionData r(c.r.code);
    r.setUnitID(idOf(c.r.unit));
    r.setTemplateID(c.r.templateId);
    r.setTargetUnitID(idOf(c.r.targetUnit));
    r.setTargetPlayerID(c.r.targetPlayer);
    r.setTargetTileXY(c.r.x, c.r.y);
    r.setIsVisible(c.r.flag);
    EXPECT_EQ(recorder()->checkIfActionIsVisible(player(1), r), c.visible) << c.name;
    // Reached even when a case fails, because the check above is an EXPECT, so one wrong answer
    // does not leave its tiles unfogged for the next case.
    refogAll();
  }
}

TEST_F(VisibilityTest, TheFirstVisibleActionIsFoundInOrder) {
  RecordActionData hidden(RECORDED_FORTIFY);
  hidden.setUnitID(own_->getID());
  RecordActionData surrender(RECORDED_SURRENDER);
  surrender.setTargetPlayerID(0);
  recorder()->recordAction(hidden);
  EXPECT_FALSE(recorder()->checkForAtLeastOneVisibleAction(player(1)));
  // With nothing visible the result is the end iterator of the recorder's own list. It is fetched
  // anew after each recordAction, since growing a vector may invalidate earlier iterators.
  EXPECT_EQ(recorder()->getFirstVisibleAction(player(1)), recorder()->getActions().end());
  recorder()->recordAction(surrender);
  // A second visible action separates first from last: the list is hidden, surrender, surrender,
  // so the answer must be index 1 and not 2.
  recorder()->recordAction(surrender);
  EXPECT_TRUE(recorder()->checkForAtLeastOneVisibleAction(player(1)));
  EXPECT_EQ(recorder()->getFirstVisibleAction(player(1)) - recorder()->getActions().begin(), 1);
}

}  // namespace
