/*
 * Checks a single map tile: the lists of units it keeps, the answers on occupation, cost and
 * access drawn from those lists and from the terrain table, the smoke that blocks sight, and the
 * shadow shown for a unit. The main fixture builds a 5 by 4 map of mixed terrain. Its unit helper
 * gives a unit coordinates but does not list it on the tile, so a test calls addUnit or
 * addUnitOccupyingTile before it asks. Two more fixtures need the terrain table in another state:
 * one patches it between loading and building, the other leaves it empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "TileScenario.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace tilescenario;

// Terrain of the 5 x 4 map: row 0 holds a cliff (closed to human players), water and an
// airfield; the rest is sand.
const std::vector<std::vector<int>> kRows = {
    {0, 9, 5, 7, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
};
constexpr int kCliff = 9;

class HexTileTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // A failed build ends SetUp here and gtest then skips the test body, so the tests use map()
    // without checking it.
    ASSERT_NE(buildTinyMap(5, 4, kRows), nullptr);
    players_ = makePlayers();
    setPlayers(players_.list, nullptr, nullptr);
  }

  Unit* unit(int templateId, Player* owner, int x = 2, int y = 2) { return makeUnit(map(), templateId, owner, x, y); }
  HexTile* tile(int x = 2, int y = 2) { return map()->getTile(x, y); }
  // Lifts the fog for one player. Tiles start out fogged, which the rows under fog in the access
  // table rely on.
  void see(HexTile* t, Player* p) { t->setHasFogOfWar(p, false, false); }

  Players players_{};
};

// An index of -1, the first one past the table and one further out all end at category 0 instead
// of reading outside the vector. The factory is given no map, yet the tile reports the one the
// fixture built.
TEST_F(HexTileTest, TerrainIndexOutsideTheTableFallsBackToCategoryZero) {
  const int categories = static_cast<int>(dunefront::sTileCategoryData.size());
  for (int index : {-1, categories, categories + 7}) {
    HexTile* t = HexTile::createTileWithTileDataAndPosition(index, 1, 2, 64, 74);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTileIndex(), 0) << index;
    EXPECT_EQ(t->getTileData(), dunefront::TileCategoryData::get(0));
    EXPECT_EQ(t->getContentSize(), cocos2d::Size(64, 74));
    EXPECT_EQ(t->getMapPositionX(), 1);
    EXPECT_EQ(t->getMapPositionY(), 2);
    EXPECT_EQ(t->getMap(), map());
  }
  EXPECT_EQ(tile(1, 0)->getTileIndex(), kCliff);
  EXPECT_EQ(tile(1, 0)->getObjectSprite(), nullptr);
}

// addUnit picks the place by the kind of unit: the units list, the list of object units for the
// wreck, or the single slot for a mine. Adding a unit again changes nothing.
TEST_F(HexTileTest, UnitsGoToTheirOwnListOnce) {
  HexTile* t = tile();
  Unit* tank = unit(kTank, players_.human);
  Unit* wreck = unit(kWreck, nullptr);
  Unit* mine = unit(kMine, players_.computer);
  // Has to come before addUnit, because the tile decides where a unit belongs at the moment it is
  // added.
  makeMine(mine);
  Unit* secondMine = unit(kMine, players_.human);
  makeMine(secondMine);

  t->addUnit(tank);
  t->addUnit(tank);
  t->addUnit(wreck);
  t->addUnit(wreck);
  t->addUnit(mine);
  EXPECT_EQ(t->getUnits(), std::vector<Unit*>{tank});
  EXPECT_EQ(t->getObjectUnits(), std::vector<Unit*>{wreck});
  EXPECT_EQ(t->getMine(), mine);

  {
    // A second mine would leave the first on no tile: it is refused, and said so.
    dftest::LogCapture log;
    t->addUnit(secondMine);
    EXPECT_EQ(t->getMine(), mine);
    EXPECT_TRUE(log.contains("mine " + std::to_string(secondMine->getID()) + " refused"));
  }
  // Removal goes by identity: the slot is emptied only for the mine it holds.
  t->removeUnit(secondMine);
  EXPECT_EQ(t->getMine(), mine) << "the refused mine takes nothing away when it goes";
  t->removeUnit(mine);
  EXPECT_EQ(t->getMine(), nullptr);

  Unit* stranger = unit(kTank, players_.human);
  // The tile lists this unit nowhere, so these calls must change nothing. The access table depends
  // on that when it clears a tile with two removals in a row.
  t->removeUnit(stranger);
  t->removeObjectUnit(stranger);
  t->removeUnitOccupyingTile(stranger);
  EXPECT_EQ(t->getUnits(), std::vector<Unit*>{tank});
  t->removeUnit(wreck);
  EXPECT_TRUE(t->getObjectUnits().empty());
  t->removeUnit(tank);
  EXPECT_TRUE(t->getUnits().empty());

  // The occupying list is independent of the units list: the unit enters it without being on the
  // other, and only once.
  t->addUnitOccupyingTile(stranger);
  t->addUnitOccupyingTile(stranger);
  EXPECT_EQ(t->getUnitsOccupyingTile().size(), 1u);
  EXPECT_TRUE(t->isOccupiedByUnit(stranger));
}

// A dead unit stays listed until it is removed, so hasUnit finds it while the queries for a first
// unit pass over it. getFirstAnyUnit asks for living units, then object units of any health, then
// occupants. The steps below fill these places from last to first, so each new unit becomes the
// answer.
TEST_F(HexTileTest, FirstUnitQueriesSkipTheDead) {
  HexTile* t = tile();
  Unit* dead = unit(kTank, players_.human);
  dead->setCurrentHealth(0, true);
  t->addUnit(dead);
  EXPECT_FALSE(t->hasUnits());
  EXPECT_EQ(t->getFirstUnit(), nullptr);
  EXPECT_TRUE(t->hasUnit(dead));
  EXPECT_EQ(t->getFirstAnyUnit(), nullptr);

  Unit* occupant = unit(kInfantry, players_.human);
  t->addUnitOccupyingTile(occupant);
  EXPECT_EQ(t->getFirstAnyUnit(), occupant);

  Unit* ruin = unit(kWreck, nullptr);
  ruin->setCurrentHealth(0, true);
  t->addObjectUnit(ruin);
  EXPECT_EQ(t->getFirstObjectUnit(), ruin) << "a building with health 0 still stands";
  EXPECT_EQ(t->getFirstAnyUnit(), ruin);

  Unit* living = unit(kTank, players_.computer);
  t->addUnit(living);
  EXPECT_TRUE(t->hasUnits());
  EXPECT_EQ(t->getFirstUnit(), living);
  EXPECT_EQ(t->getFirstAnyUnit(), living);

  Unit* plane = unit(kFighter, players_.computer);
  makeAirplane(plane, false);
  t->addUnit(plane);
  // Plane and tank are on the same units list; the layer is what tells them apart.
  EXPECT_EQ(t->getFirstUnitOnLayer(HexMap::LAYER_FLYING_AIRCRAFT), plane);
  EXPECT_EQ(t->getFirstUnitOnLayer(HexMap::LAYER_GROUND_UNITS), living);
  EXPECT_EQ(t->getFirstUnitOnLayer(HexMap::LAYER_LANDED_AIRCRAFT), nullptr);

  // At health 0 the occupant drops out of the plain query but not out of those by layer, which go
  // by presence alone.
  occupant->setCurrentHealth(0, true);
  EXPECT_EQ(t->getFirstOccupyingUnit(), nullptr);
  EXPECT_EQ(t->getFirstUnitOccupingLayer(HexMap::LAYER_GROUND_UNITS), occupant) << "any health";
  EXPECT_TRUE(t->isOccupiedByAnyUnitOnLayer(HexMap::LAYER_GROUND_UNITS));
  EXPECT_FALSE(t->isOccupiedByAnyUnitOnLayer(HexMap::LAYER_FLYING_AIRCRAFT));
}

// With the second argument true, only units on the mover's layer count, except that a ground unit
// also meets landed aircraft; with false the layer does not matter. The third argument decides
// whether hidden units count. A null mover has no layer to compare, and the landed plane counts
// for it.
TEST_F(HexTileTest, OccupationCountsLandedAircraftForGroundUnits) {
  HexTile* t = tile();
  Unit* mover = unit(kInfantry, players_.human);
  EXPECT_FALSE(t->isOccupiedByAnyOtherUnit(nullptr, true, false));
  Unit* landed = unit(kFighter, players_.computer);
  makeAirplane(landed, true);
  t->addUnitOccupyingTile(landed);
  EXPECT_TRUE(t->isOccupiedByAnyOtherUnit(nullptr, true, false));
  EXPECT_TRUE(t->isOccupiedByAnyOtherUnit(mover, true, false)) << "layer 7 meets layer 10";

  Unit* flyer = unit(kFighter, players_.human);
  makeAirplane(flyer, false);
  EXPECT_FALSE(t->isOccupiedByAnyOtherUnit(flyer, true, false));
  EXPECT_TRUE(t->isOccupiedByAnyOtherUnit(flyer, false, false));

  landed->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
  EXPECT_FALSE(t->isOccupiedByAnyOtherUnit(mover, true, false));
  EXPECT_TRUE(t->isOccupiedByAnyOtherUnit(mover, true, true));
  EXPECT_FALSE(t->isOccupiedByAnyOtherUnit(landed, false, true)) << "the unit itself does not count";
}

// A cost of -1 means no way in. For a unit or a template the record of its type decides, so water
// is -1 for infantry and 1 for the tank. For a null unit the terrain's own cost applies, -1 on
// water and 1 on sand. A type without a movement record gets -1 even on sand.
TEST_F(HexTileTest, CostsComeFromTheUnitTypeOrTheTerrain) {
  Unit* infantry = unit(kInfantry, players_.human);
  Unit* tank = unit(kTank, players_.human);
  EXPECT_EQ(tile(2, 0)->getCost(infantry), -1) << "water";
  EXPECT_EQ(tile(2, 0)->getCost(tank), 1);
  EXPECT_EQ(tile(2, 0)->getCost(static_cast<Unit*>(nullptr)), -1);
  EXPECT_EQ(tile()->getCost(static_cast<Unit*>(nullptr)), 1);
  EXPECT_EQ(tile(2, 0)->getCost(kInfantry), -1);
  EXPECT_EQ(tile(2, 0)->getMovementCost(kTank), 1);
  EXPECT_EQ(tile()->getCost(kHeadquarters), -1) << "no movement record";
  EXPECT_EQ(map()->getTileCost(2, 0, tank), 1);
}

// setSmokeTurnCount reports whether smoke began or ended, not whether the number changed: 0 to 3
// gives true, 3 to 2 false, 2 to 0 true, and 0 to -1 false.
TEST_F(HexTileTest, SmokeStartsAndEndsOnce) {
  HexTile* t = tile();
  ASSERT_FALSE(t->getIsBlockingSight());
  EXPECT_TRUE(t->setSmokeTurnCount(3));
  EXPECT_TRUE(t->hasSmoke());
  EXPECT_TRUE(t->getIsBlockingSight());
  // While smoke lies here, an exception the terrain may grant from sight blocking is off. When the
  // smoke ends, the value from the category table applies again.
  EXPECT_FALSE(t->getIgnoreSightBlocking());
  EXPECT_TRUE(t->getFogTile()->getSmokeTile());

  EXPECT_FALSE(t->setSmokeTurnCount(2));
  EXPECT_EQ(t->getSmokeTurnCount(), 2);
  EXPECT_TRUE(t->hasSmoke());

  EXPECT_TRUE(t->setSmokeTurnCount(0));
  EXPECT_FALSE(t->hasSmoke());
  EXPECT_FALSE(t->getIsBlockingSight());
  EXPECT_EQ(t->getIgnoreSightBlocking(), t->getTileData()->ignoreSightBlocking);
  EXPECT_FALSE(t->getFogTile()->getSmokeTile());
  EXPECT_FALSE(t->setSmokeTurnCount(-1));

  // Rocks block sight by their terrain, smoke or not.
  HexTile* rocks = HexTile::createTileWithTileDataAndPosition(3, 0, 0, 64, 74);
  EXPECT_TRUE(rocks->getIsBlockingSight());
  // Clearing the flag has no effect, because the terrain's own value still counts.
  rocks->setIsBlockingSight(false);
  EXPECT_TRUE(rocks->getIsBlockingSight());
}

// What stands on the tile being tested, for the accessibility table.
enum class Piece {
  kNothing,
  kSelf,
  // Own and enemy are seen from the mover's player, so for a computer mover the enemy is the human
  // player.
  kOwnTank,
  kOwnPlaneFlying,
  kOwnPlaneLanded,
  kOwnHeadquarters,
  kEnemyTank,
  kEnemyTankCamouflaged,
  kEnemyPlaneFlying,
  kEnemySignal,
  kOwnMine,
  kEnemyMine,
  // Both occupants go on the occupying list alone, not on the units list.
  kOccupantVisible,
  kOccupantHidden,
};

// Each value fixes an owner and a unit type. Infantry has no way into water; the plane is put in
// the air and so meets other layers than the ground units do.
enum class Mover { kHumanInfantry, kComputerInfantry, kHumanTank, kComputerTank, kHumanPlane };

// The rows pair up to show which flag lifts which obstacle. ignoreTerrain opens water, but a cliff
// stays closed to a human player. ignoreUnits passes an enemy tank, but not an own headquarters or
// a visible occupant. Fog hides an enemy tank, so it no longer blocks. A camouflaged enemy lets
// the mover pass, yet blocks when its tile is the target, unless ignoreUnseen is set. The plane
// passes over tanks and over an own mine.
TEST_F(HexTileTest, AccessibilityTable) {
  struct Case {
    const char* label;
    Mover mover;
    Piece piece;
    int x, y;     // the tile
    bool fogged;  // for the mover's player
    // isTarget makes the tile the destination, where the rules are stricter: an own mine may be
    // crossed but not chosen as the end of a move. avoidOwnMine forbids crossing it as well.
    bool ignoreUnseen, ignoreUnits, isTarget, ignoreTerrain, avoidOwnMine;
    bool expected;
  };
  // clang-format off
  const Case cases[] = {
      {"empty sand",                         Mover::kHumanInfantry, Piece::kNothing, 2, 2, false, false, false, false, false, false, true},
      {"water without a way",                Mover::kHumanInfantry, Piece::kNothing, 2, 0, false, false, false, false, false, false, false},
      {"water, terrain ignored",             Mover::kHumanInfantry, Piece::kNothing, 2, 0, false, false, false, false, true,  false, true},
      {"cliff for a human tank",             Mover::kHumanTank,     Piece::kNothing, 1, 0, false, false, false, false, false, false, false},
      {"cliff for a computer tank",          Mover::kComputerTank,  Piece::kNothing, 1, 0, false, false, false, false, false, false, true},
      {"cliff, human, terrain ignored",      Mover::kHumanInfantry, Piece::kNothing, 1, 0, false, false, false, false, true,  false, false},
      {"cliff, computer, terrain ignored",   Mover::kComputerInfantry, Piece::kNothing, 1, 0, false, false, false, false, true, false, true},
      {"computer target holding own unit",   Mover::kComputerTank,  Piece::kOwnTank, 2, 2, false, false, false, true,  false, false, false},
      {"own tank blocks infantry",           Mover::kHumanInfantry, Piece::kOwnTank, 2, 2, false, false, false, false, false, false, false},
      {"own flying plane",                   Mover::kHumanInfantry, Piece::kOwnPlaneFlying, 2, 2, false, false, false, false, false, false, true},
      {"own landed plane blocks infantry",   Mover::kHumanInfantry, Piece::kOwnPlaneLanded, 2, 2, false, false, false, false, false, false, false},
      {"own landed plane under a plane",     Mover::kHumanPlane,    Piece::kOwnPlaneLanded, 2, 2, false, false, false, false, false, false, true},
      {"plane over own tank",                Mover::kHumanPlane,    Piece::kOwnTank, 2, 2, false, false, false, false, false, false, true},
      {"own headquarters, units ignored",    Mover::kHumanInfantry, Piece::kOwnHeadquarters, 2, 2, false, false, true, false, false, false, false},
      {"enemy tank in sight",                Mover::kHumanTank,     Piece::kEnemyTank, 2, 2, false, false, false, false, false, false, false},
      {"enemy tank under fog",               Mover::kHumanTank,     Piece::kEnemyTank, 2, 2, true,  false, false, false, false, false, true},
      {"enemy tank, fog, ignoreUnseen",      Mover::kHumanTank,     Piece::kEnemyTank, 2, 2, true,  true,  false, false, false, false, true},
      {"enemy tank, units ignored",          Mover::kHumanTank,     Piece::kEnemyTank, 2, 2, false, false, true,  false, false, false, true},
      {"plane over enemy tank",              Mover::kHumanPlane,    Piece::kEnemyTank, 2, 2, false, false, false, false, false, false, true},
      {"enemy flying plane",                 Mover::kHumanTank,     Piece::kEnemyPlaneFlying, 2, 2, false, false, false, false, false, false, true},
      {"enemy in sight as target",           Mover::kHumanTank,     Piece::kEnemyTank, 2, 2, false, false, false, true,  false, false, false},
      {"camouflaged enemy, ignoreUnseen",    Mover::kHumanTank,     Piece::kEnemyTankCamouflaged, 2, 2, false, true,  false, false, false, false, true},
      {"camouflaged enemy, target, unseen",  Mover::kHumanTank,     Piece::kEnemyTankCamouflaged, 2, 2, false, true,  false, true,  false, false, true},
      {"camouflaged enemy, passing",         Mover::kHumanTank,     Piece::kEnemyTankCamouflaged, 2, 2, false, false, false, false, false, false, true},
      {"camouflaged enemy as target",        Mover::kHumanTank,     Piece::kEnemyTankCamouflaged, 2, 2, false, false, false, true,  false, false, false},
      {"enemy signal unit as target",        Mover::kHumanTank,     Piece::kEnemySignal, 2, 2, false, false, false, true,  false, false, false},
      {"enemy signal unit under fog, unseen", Mover::kHumanTank,    Piece::kEnemySignal, 2, 2, true,  true,  false, true,  false, false, true},
      {"the unit itself as target",          Mover::kHumanTank,     Piece::kSelf, 2, 2, false, false, false, true,  false, false, true},
      {"own mine, passing",                  Mover::kHumanTank,     Piece::kOwnMine, 2, 2, false, false, false, false, false, false, true},
      {"own mine as target",                 Mover::kHumanTank,     Piece::kOwnMine, 2, 2, false, false, false, true,  false, false, false},
      {"own mine avoided",                   Mover::kHumanTank,     Piece::kOwnMine, 2, 2, false, false, false, false, false, true,  false},
      {"own mine under a plane",             Mover::kHumanPlane,    Piece::kOwnMine, 2, 2, false, false, false, true,  false, true,  true},
      {"enemy mine as target",               Mover::kHumanTank,     Piece::kEnemyMine, 2, 2, false, false, false, true,  false, true,  true},
      {"visible occupant",                   Mover::kHumanTank,     Piece::kOccupantVisible, 2, 2, false, false, true, false, false, false, false},
      {"hidden occupant",                    Mover::kHumanTank,     Piece::kOccupantHidden, 2, 2, false, false, false, false, false, false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const bool computer = c.mover == Mover::kComputerInfantry || c.mover == Mover::kComputerTank;
    Player* owner = computer ? static_cast<Player*>(players_.computer) : players_.human;
    // The human player's enemy is the third player, not the computer.
    Player* enemy = computer ? static_cast<Player*>(players_.human) : players_.other;
    const int moverTemplate = (c.mover == Mover::kHumanInfantry || c.mover == Mover::kComputerInfantry) ? kInfantry
                              : c.mover == Mover::kHumanPlane                                           ? kFighter
                                                                                                        : kTank;
    // The mover waits on (0, 3) unless it stands on the tile itself.
    Unit* mover = c.piece == Piece::kSelf ? unit(moverTemplate, owner, c.x, c.y) : unit(moverTemplate, owner, 0, 3);
    if (c.mover == Mover::kHumanPlane) makeAirplane(mover, false);

    HexTile* t = tile(c.x, c.y);
    Unit* piece = nullptr;
    switch (c.piece) {
      case Piece::kNothing:
        break;
      case Piece::kSelf:
        piece = mover;
        break;
      case Piece::kOwnTank:
        piece = unit(kTank, owner, c.x, c.y);
        break;
      case Piece::kOwnPlaneFlying:
      case Piece::kOwnPlaneLanded:
        piece = unit(kFighter, owner, c.x, c.y);
        // The landed state decides the layer: in the air the plane leaves infantry free to enter,
        // landed it blocks infantry but not another plane in flight.
        makeAirplane(piece, c.piece == Piece::kOwnPlaneLanded);
        break;
      case Piece::kOwnHeadquarters:
        piece = unit(kHeadquarters, owner, c.x, c.y);
        break;
      case Piece::kEnemyTank:
        piece = unit(kTank, enemy, c.x, c.y);
        break;
      case Piece::kEnemyTankCamouflaged:
        piece = unit(kTank, enemy, c.x, c.y);
        piece->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
        break;
      case Piece::kEnemyPlaneFlying:
        piece = unit(kFighter, enemy, c.x, c.y);
        makeAirplane(piece, false);
        break;
      case Piece::kEnemySignal:
        piece = unit(kTank, enemy, c.x, c.y);
        piece->setIsSignalUnit(true);
        break;
      case Piece::kOwnMine:
      case Piece::kEnemyMine:
        piece = unit(kMine, c.piece == Piece::kOwnMine ? owner : enemy, c.x, c.y);
        makeMine(piece);
        break;
      case Piece::kOccupantVisible:
      case Piece::kOccupantHidden:
        piece = unit(kInfantry, enemy, c.x, c.y);
        if (c.piece == Piece::kOccupantHidden) piece->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
        t->addUnitOccupyingTile(piece);
        break;
    }
    // Occupants were put on their list in the switch. On the units list as well, the rules for
    // units could settle the answer and the rows would no longer test the rule for occupants.
    if (piece != nullptr && c.piece != Piece::kOccupantVisible && c.piece != Piece::kOccupantHidden) t->addUnit(piece);
    if (!c.fogged) see(t, owner);

    // The target is this tile or null, so the rows cover ending a move here and passing through,
    // but not a destination elsewhere.
    EXPECT_EQ(t->isAccessibleByUnit(mover, c.ignoreUnseen, c.ignoreUnits, c.isTarget ? t : nullptr, c.ignoreTerrain,
                                    c.avoidOwnMine),
              c.expected);

    // Rows share tiles, mostly (2, 2), so each one restores the fog and takes its piece away. A
    // tank left behind would block the next mover, and a mine left in the slot would make the tile
    // refuse the next mine.
    if (!c.fogged) t->setHasFogOfWar(owner, true, false);
    if (piece != nullptr) {
      // A piece is on one kind of list only, so one of the two removals finds nothing and changes
      // nothing.
      t->removeUnit(piece);
      t->removeUnitOccupyingTile(piece);
    }
  }
}

// Three things must hold: the terrain is an airfield, the tile is a landing tile of a base, and
// that base belongs to the plane's owner. The plane need not stand on the airfield; here it is on
// (3, 1).
TEST_F(HexTileTest, FriendlyAirfieldsAreTheLandingTilesOfOwnBases) {
  HexTile* airfield = tile(3, 0);
  ASSERT_TRUE(airfield->getTileData()->isAirfield);
  Unit* plane = unit(kFighter, players_.human, 3, 1);
  Unit* base = unit(kHeadquarters, players_.human, 4, 0);
  // isFriendlyAirfield is handed only the plane, so the base is entered in the static unit list
  // under an ID of its own.
  base->setID(Unit::getNextUnitID());
  Unit::addUnitToUnitList(base, base->getID());
  SupplyComponent* supply = SupplyComponent::createSupplyComponentForUnit(base, 0, "supply");
  ASSERT_NE(supply, nullptr);
  EXPECT_FALSE(airfield->isFriendlyAirfield(plane)) << "no landing tiles yet";
  supply->addLandingTile(airfield);
  supply->addLandingTile(tile(4, 1));
  EXPECT_TRUE(airfield->isFriendlyAirfield(plane));
  EXPECT_FALSE(tile(4, 1)->isFriendlyAirfield(plane)) << "sand is no airfield";
  EXPECT_FALSE(airfield->isFriendlyAirfield(unit(kFighter, players_.other, 3, 1))) << "another player's base";
  EXPECT_FALSE(airfield->isFriendlyAirfield(nullptr));
  // The list is static and outlives this test, so the base must not stay in it for later ones.
  Unit::resetUnitList();
}

// One living unit of the player on one neighbouring tile is enough; no closed ring is needed.
TEST_F(HexTileTest, SurroundedMeansALivingUnitOfThePlayerNextToTheTile) {
  HexTile* centre = tile(2, 2);
  Unit* own = unit(kTank, players_.human);
  centre->addUnit(own);
  EXPECT_FALSE(centre->getIsSurrounded(players_.human)) << "the tile's own unit does not count";
  Unit* enemy = unit(kTank, players_.computer, 2, 3);
  tile(2, 3)->addUnit(enemy);
  EXPECT_TRUE(centre->getIsSurrounded(players_.computer));
  EXPECT_FALSE(centre->getIsSurrounded(players_.other));
  // The unit stays listed on (2, 3) and only its health changes, so the next check shows that the
  // dead are skipped.
  enemy->setCurrentHealth(0, true);
  EXPECT_FALSE(centre->getIsSurrounded(players_.computer));
  Unit* far = unit(kTank, players_.other, 4, 2);
  tile(4, 2)->addUnit(far);
  EXPECT_FALSE(centre->getIsSurrounded(players_.other)) << "two tiles away";
}

// Builds its own map, because the terrain has to be changed before the tiles and their shadows are
// made.
class HexTileShadowTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    loadTinyLevel(3, 3);
    // Sand casts a shadow here; the shipped terrain casts none.
    dunefront::sTileCategoryData[0].spriteFrame = "TileSelection";
    ASSERT_NE(buildLoadedMap(), nullptr);
    // cocos2d keeps actions paused on a node that has not entered a scene, so without this step
    // the fades would not move.
    enterMap();
  }
};

TEST_F(HexTileShadowTest, AVisibleUnitCastsTheShadowOnce) {
  HexTile* t = map()->getTile(1, 1);
  cocos2d::Sprite* shadow = t->getObjectShadow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_FALSE(shadow->isVisible());
  EXPECT_EQ(shadow->getOpacity(), 0);
  // This pair of factors is screen blending, source x (1 - destination) + destination. It never
  // darkens what lies beneath: 0.5 over 0.5 gives 0.75.
  EXPECT_EQ(shadow->getBlendFunc().src, static_cast<GLenum>(GL_ONE_MINUS_DST_COLOR));
  EXPECT_EQ(shadow->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));

  Unit* tank = makeUnit(map(), kTank, nullptr, 1, 1);
  t->addUnit(tank);
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->getParent(), map()->getHexTileMarkerBatchNode());
  // 0.3 seconds cover the whole fade, so the final opacity can be compared exactly.
  stepActions(0.3f);
  EXPECT_EQ(shadow->getOpacity(), HexTile::kObjectShadowOpacity);

  // A second add of the same unit starts no new fade.
  shadow->setOpacity(0);
  t->addUnit(tank);
  stepActions(0.3f);
  EXPECT_EQ(shadow->getOpacity(), 0);

  // A hidden unit casts none; the last unit leaving fades it out.
  Unit* hidden = makeUnit(map(), kTank, nullptr, 1, 1);
  hidden->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
  t->addUnit(hidden);
  stepActions(0.3f);
  EXPECT_EQ(shadow->getOpacity(), 0);
  t->removeUnit(tank);
  // Being listed is what counts here, so the hidden unit keeps the sprite visible after the tank
  // has left.
  EXPECT_TRUE(shadow->isVisible()) << "one unit is still listed";
  // Gives the fade something to remove; from 0 the next check would pass even if no fade ran.
  shadow->setOpacity(102);
  t->removeUnit(hidden);
  stepActions(0.3f);
  EXPECT_EQ(shadow->getOpacity(), 0);
  EXPECT_FALSE(shadow->isVisible());
}

}  // namespace

namespace {

// Loads no level, so the table of terrain categories is still empty.
class HexTileWithoutTablesTest : public battlefield::MapFixture {};

// A bad index falls back to category 0, but an empty table lacks even that entry. The factory then
// logs the reason and returns null instead of a tile without terrain data.
TEST_F(HexTileWithoutTablesTest, NoTileIsMadeBeforeTheTerrainTableIsLoaded) {
  dftest::LogCapture log;
  EXPECT_EQ(HexTile::createTileWithTileDataAndPosition(0, 0, 0, 64, 74), nullptr);
  EXPECT_TRUE(log.contains("no terrain categories"));
}

}  // namespace
