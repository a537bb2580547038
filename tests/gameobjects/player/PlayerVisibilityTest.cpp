// The player's lists of visible tiles and enemies: the refresh on the shipped level against a
// count made from the tiles' own records, membership, and what an offered unit must be.
#include <gtest/gtest.h>

#include <set>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PlayerWorld.h"
#include "ShippedTemplates.h"
#include "TaskProbe.h"
#include "TestPlayer.h"
#include "gameobjects/player/TileMarks.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

// The fixture counts visibility a second way, from the tiles' lists of viewers, so the player's
// own lists are never compared with themselves.
class PlayerVisibilityTest : public playertest::PlayerWorld {
 protected:
  // What the side sees, from the tiles' records of who sees them rather than from the player.
  struct Count {
    size_t tiles = 0;
    size_t enemies = 0;
  };
  // Walks the whole map once and counts a tile as soon as one viewer of the side qualifies.
  // Enemies are gathered in a set, because a unit may turn up on several tiles, or in both lists
  // of one tile, and must still count as one.
  Count countFromTiles(Player* side) {
    Count count;
    std::set<Unit*> enemies;
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) {
        HexTile* tile = map()->getTile(x, y);
        bool seen = false;
        // A viewer counts only with a sight range above zero, so a unit left in the tile's record
        // with range 0 does not make the tile visible.
        for (Unit* viewer : tile->getUnitsSeeingTile()) {
          seen = seen || (viewer->getPlayer() == side && viewer->getSightRange() > 0);
        }
        if (!seen) continue;
        ++count.tiles;
        // Units standing on the tile and units merely occupying it are both searched, so an enemy
        // counts when any tile it covers is seen.
        for (const std::vector<Unit*>& units : {tile->getUnits(), tile->getUnitsOccupyingTile()}) {
          for (Unit* u : units) {
            // A unit without a player is neutral and never an enemy; hidden and camouflaged units
            // are left out even on a seen tile.
            if (u->getPlayer() && u->getPlayer() != side && !u->getIsHiddenByMechanic(false, nullptr) &&
                !u->isCamouflaged()) {
              enemies.insert(u);
            }
          }
        }
      }
    }
    count.enemies = enemies.size();
    return count;
  }
};

TEST_F(PlayerVisibilityTest, RefreshOnTheShippedLevelMatchesTheTilesRecords) {
  std::vector<Unit*> units = placeLevelUnits();
  ASSERT_FALSE(units.empty());
  for (Unit* unit : units) {
    giveSight(unit);
  }
  // Bring the two sides within sight of each other, so each has enemies to list.
  for (Unit* unit : player(1)->getActiveUnits()) {
    HexTile* from = unit->getCurrentTile();
    if (!from) continue;
    // Shifts the unit five columns towards x = 0 in the same row, for example from column 12 to
    // column 7.
    HexTile* to = map()->getTile(from->getMapPositionX() - 5, from->getMapPositionY());
    // Tile lists, map position and drawn position are changed together before the unit looks,
    // since sight is taken from where the unit stands.
    from->removeUnit(unit);
    to->addUnit(unit);
    unit->setMapPosition(to->getMapPositionX(), to->getMapPositionY());
    unit->setPosition(to->getPosition());
    lookAgain(unit);
  }
  for (int side = 0; side < 2; ++side) {
    // Each side is refreshed with either player active, four combinations in all, because what a
    // side sees must not depend on whose turn it is.
    for (Player* active : {player(0), player(1)}) {
      setActivePlayer(active);
      player(side)->updateVisibleTilesAndEnemyUnits();
      const Count expected = countFromTiles(player(side));
      // Keeps the comparison below from passing on two empty results.
      EXPECT_GT(expected.tiles, 0u);
      EXPECT_EQ(player(side)->getVisibleTiles().size(), expected.tiles) << "side " << side;
      EXPECT_EQ(player(side)->getVisibleEnemyUnits().size(), expected.enemies) << "side " << side;
      for (HexTile* tile : player(side)->getVisibleTiles()) EXPECT_TRUE(player(side)->canSeeTile(tile));
      for (Unit* enemy : player(side)->getVisibleEnemyUnits()) EXPECT_TRUE(player(side)->canSeeEnemyUnit(enemy));
    }
  }
  setActivePlayer(player(0));
  player(0)->updateVisibleTilesAndEnemyUnits();
  EXPECT_GT(player(0)->getVisibleEnemyUnits().size(), 0u) << "the moved enemies stand in view";
}

TEST_F(PlayerVisibilityTest, TilesAreListedOnceInTheOrderTheyWereSeen) {
  Unit* a = makeSeeingUnit(kInfantry, 0, 3, 5);
  Unit* b = makeSeeingUnit(kInfantry, 0, 4, 5);
  Player* p = player(0);
  // The return value is the number of newly listed tiles, not the number of tiles the unit sees,
  // which is why the same unit yields 0 the second time.
  EXPECT_GT(p->addVisibleTilesOfUnit(a), 0);
  const size_t first = p->getVisibleTiles().size();
  EXPECT_EQ(p->addVisibleTilesOfUnit(a), 0) << "no tile twice";
  const int added = p->addVisibleTilesOfUnit(b);
  EXPECT_GT(added, 0);
  // The units stand side by side at (3, 5) and (4, 5). If the first listed 19 tiles and the second
  // added 5, the list would have to hold 24.
  EXPECT_LT(static_cast<size_t>(added), first) << "the two sights overlap";
  EXPECT_EQ(p->getVisibleTiles().size(), first + static_cast<size_t>(added));
  EXPECT_EQ(p->getVisibleTiles().front(), a->getCurrentTile()) << "a unit sees its own tile first";
  // The tile is already listed here, but coordinates can only be turned into a tile through the
  // player's current map, so the answer stays false until one is set.
  EXPECT_TRUE(p->canSeeTileAt(3, 5) == false) << "no map set yet";
  p->setCurrentMap(map());
  EXPECT_TRUE(p->canSeeTileAt(3, 5));
  // One position is on the map but out of sight, the next is off the map; both must give a plain
  // false.
  EXPECT_FALSE(p->canSeeTileAt(15, 11));
  EXPECT_FALSE(p->canSeeTileAt(-1, 0));
  EXPECT_EQ(p->addVisibleTilesOfUnit(makeUnit(kTank, 0, 9, 9)), 0) << "a unit without a sight set adds nothing";
  EXPECT_EQ(p->addVisibleTilesOfUnit(nullptr), 0);
}

TEST_F(PlayerVisibilityTest, OfferedUnitsMustBeUnhiddenEnemiesListedOnce) {
  // This spotter is the only source of sight for player 0; the other units are placed inside or
  // outside its view.
  makeSeeingUnit(kSpotter, 0, 6, 6);
  Unit* enemy = makeUnit(kTank, 1, 7, 6);
  Unit* camouflaged = makeUnit(kInfantry, 1, 8, 6);
  camouflaged->setIsCamouflaged(true);
  Unit* fogged = makeUnit(kTank, 1, 15, 11);
  // Made at (-1, -1), so it stands on no tile of its own and is reached only through the carrier
  // it is loaded into.
  Unit* carried = makeUnit(kInfantry, 1, -1, -1);
  Unit* carrier = makeUnit(kTransporter, 1, 6, 7);
  load(carrier, carried);
  Unit* neutral = makeUnit(kCapturable, -1, 6, 5);
  Unit* own = makeUnit(kTank, 0, 5, 6);
  Player* p = player(0);
  const struct {
    const char* name;
    Unit* unit;
    bool accepted;
  } cases[] = {
      {"none", nullptr, false},     {"neutral", neutral, false},
      {"own", own, false},          {"camouflaged", camouflaged, false},
      {"under fog", fogged, false}, {"carried", carried, false},
      {"enemy", enemy, true},       {"enemy again", enemy, false},
      {"carrier", carrier, true},
  };
  // Taken before the first offer, as the baseline for the one reference the list may add.
  const unsigned int references = enemy->getReferenceCount();
  // The order of the table matters: the second offer of the enemy must follow the accepted one,
  // and the carrier comes after it, which gives the list order checked below.
  for (const auto& c : cases) EXPECT_EQ(p->addEnemyUnitIfVisible(c.unit), c.accepted) << c.name;
  EXPECT_EQ(enemy->getReferenceCount(), references + 1) << "a listed enemy is held";
  EXPECT_EQ(p->getVisibleEnemyUnits(), (std::vector<Unit*>{enemy, carrier}));
  p->removeFromVisibleEnemyUnits(enemy);
  // The second removal finds nothing and must not release again, or the count would fall to one
  // below the baseline.
  p->removeFromVisibleEnemyUnits(enemy);
  EXPECT_FALSE(p->canSeeEnemyUnit(enemy));
  EXPECT_EQ(enemy->getReferenceCount(), references) << "and let go once";
  EXPECT_EQ(p->getVisibleEnemyUnits(), (std::vector<Unit*>{carrier}));
  // The batch goes through the same conditions: the camouflaged unit is dropped, and the enemy,
  // removed before, now lands behind the carrier instead of at its old place.
  p->addEnemyUnitsIfVisible({camouflaged, enemy});
  EXPECT_EQ(p->getVisibleEnemyUnits(), (std::vector<Unit*>{carrier, enemy}));
}

TEST_F(PlayerVisibilityTest, NewEnemiesInSightAreReportedOnceByTheUnitThatSawThem) {
  Unit* scout = makeSeeingUnit(kSpotter, 0, 6, 6);
  Unit* near = makeUnit(kTank, 1, 8, 6);
  // Stands far from the scout and must be missing from the result, which shows that only the
  // scout's own sight is searched.
  makeUnit(kTank, 1, 15, 1);
  TaskProbe probe(scout, {TASK_ENEMY_MET});
  listen({EVENT_UNIT_SIGHTED});
  // Even without notification the enemy is put on the player's list. It has to be removed before
  // the second call, or it would no longer be new.
  EXPECT_EQ(player(0)->detectNewEnemyUnitsByUnit(scout, false), (std::vector<Unit*>{near}));
  EXPECT_TRUE(probe.seen.empty()) << "without notify nothing is scheduled";
  EXPECT_TRUE(events_.empty());
  player(0)->removeFromVisibleEnemyUnits(near);
  EXPECT_EQ(player(0)->detectNewEnemyUnitsByUnit(scout, true), (std::vector<Unit*>{near}));
  EXPECT_EQ(probe.count(TASK_ENEMY_MET), 1);
  // The event is there without draining a queue, so it was delivered during the call.
  ASSERT_EQ(events_.size(), 1u) << "sent at once";
  EXPECT_EQ(events_[0].active, scout);
  EXPECT_EQ(events_[0].passive, near);
  EXPECT_EQ(events_[0].meta, 0);
  EXPECT_TRUE(player(0)->detectNewEnemyUnitsByUnit(scout, true).empty()) << "already listed";
}

TEST_F(PlayerVisibilityTest, SightingGoesThroughTheFirstOwnUnitSeeingTheEnemysTile) {
  // An enemy spotter made first and within reach of the same tile: it must be passed over, because
  // only the player's own units may report.
  makeSeeingUnit(kSpotter, 1, 9, 6);
  // Both infantry units are next to the enemy's tile; the one made first has to be named in the
  // event, and only that one.
  Unit* first = makeSeeingUnit(kInfantry, 0, 6, 6);
  makeSeeingUnit(kInfantry, 0, 6, 7);
  Unit* enemy = makeUnit(kTank, 1, 7, 6);
  Unit* farAway = makeUnit(kTank, 1, 15, 0);
  TaskProbe probe(first, {TASK_ENEMY_MET});
  listen({EVENT_UNIT_SIGHTED});
  EXPECT_TRUE(player(0)->fireSightedEventByOwnUnitSeeingUnit(enemy));
  EXPECT_EQ(probe.count(TASK_ENEMY_MET), 1);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].active, first);
  EXPECT_FALSE(player(0)->fireSightedEventByOwnUnitSeeingUnit(farAway));
  EXPECT_FALSE(player(0)->fireSightedEventByOwnUnitSeeingUnit(makeUnit(kTank, 1, -1, -1))) << "no tile";
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(PlayerVisibilityTest, MarksForgetOnClearAndTellTilesOfAnotherMapApart) {
  TileMarks marks;
  HexTile* tile = map()->getTile(3, 4);
  // A separate tile object with the same coordinates and map size, so a mark that compared
  // positions alone would take it for the marked one.
  HexTile* twin = HexTile::createTileWithTileDataAndPosition(0, 3, 4, map()->getMapWidth(), map()->getMapHeight());
  EXPECT_TRUE(marks.mark(tile));
  EXPECT_FALSE(marks.mark(tile));
  EXPECT_TRUE(marks.isMarked(tile));
  EXPECT_FALSE(marks.isMarked(twin)) << "same position, another tile";
  // The coordinates swapped, (4, 3) for (3, 4), which would match if column and row were mixed up.
  EXPECT_FALSE(marks.isMarked(map()->getTile(4, 3)));
  EXPECT_FALSE(marks.isMarked(map()->getTile(15, 11))) << "beyond what was ever marked";
  EXPECT_FALSE(marks.mark(nullptr));
  marks.clear();
  EXPECT_FALSE(marks.isMarked(tile));
  // After clearing, the tile counts as new again, so marking it returns true as it did the first
  // time.
  EXPECT_TRUE(marks.mark(tile));
}

}  // namespace
