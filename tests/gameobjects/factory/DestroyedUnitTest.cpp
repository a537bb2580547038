// A unit the factory destroys leaves every list that only points at it, so a unit spawned beside
// it in the same frame, before the queued events are delivered, and every frame after, finds only
// the living. Run under AddressSanitizer, a list left naming the freed unit is a use after free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryWorld.h"
#include "TestPlayer.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace {

constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kTruck = 18;

class DestroyedUnitTest : public battlefield::FactoryWorld {
 protected:
  Unit* spawn(int id, int templateId, int playerIndex, HexTile* tile) {
    clearFog(tile->getMapPositionX(), tile->getMapPositionY());
    return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
        id, templateId, playerIndex, tile->getMapPositionX(), tile->getMapPositionY(), 0, nullptr);
  }
  // Spawns player 0's units on the neighbours of the tile, one per frame, and checks that none of
  // them takes the destroyed unit for an enemy it sees.
  void spawnAroundAndStep(HexTile* tile, int firstId, Unit* destroyed, const std::string& label) {
    for (int direction = 0; direction < 3; ++direction) {
      HexTile* next = tile->getNeighbour(direction);
      ASSERT_NE(next, nullptr) << label;
      Unit* spawned = spawn(firstId + direction, kInfantry, 0, next);
      ASSERT_NE(spawned, nullptr) << label;
      if (direction == 0) {
        EXPECT_FALSE(player(0)->canSeeEnemyUnit(destroyed)) << label;
      }
      stepSeconds(kFrameSeconds);
    }
    drainEvents();
    stepSeconds(kFrameSeconds);
  }
};

TEST_F(DestroyedUnitTest, NoTileOrPlayerNamesAUnitDestroyedWhereItStood) {
  // The destroy reaches the unit on its tile, as a script or a recorder restore may call it,
  // with player 0's sentry watching it as a seen enemy.
  const int x = 6;
  const int y = 8;
  HexTile* tile = map()->getTile(x, y);
  ASSERT_NE(tile, nullptr);
  Unit* sentry = spawn(2, kInfantry, 0, tile->getNeighbour(4));
  ASSERT_NE(sentry, nullptr);
  Unit* tank = spawn(1, kTank, 1, tile);
  ASSERT_NE(tank, nullptr);
  drainEvents();
  ASSERT_TRUE(tile->hasUnit(tank));
  ASSERT_TRUE(player(0)->canSeeEnemyUnit(tank)) << "the fixture must show the tank to player 0";

  UnitFactory::sharedInstance()->destroyUnit(tank);
  EXPECT_EQ(Unit::getUnitByID(1), nullptr);
  EXPECT_TRUE(tank->isDestroied());
  EXPECT_FALSE(tile->hasUnit(tank));
  EXPECT_EQ(tank->getCurrentTile(), nullptr);
  EXPECT_FALSE(player(0)->canSeeEnemyUnit(tank));
  spawnAroundAndStep(tile, 10, tank, "on its tile");
  EXPECT_TRUE(tile->getUnits().empty());
}

TEST_F(DestroyedUnitTest, NoTransporterCarriesACargoThatWent) {
  const struct {
    const char* name;
    bool removed;
    int x, y;
  } cases[] = {{"destroyed", false, 4, 9}, {"removed", true, 10, 9}};
  int id = 20;
  for (const auto& c : cases) {
    HexTile* tile = map()->getTile(c.x, c.y);
    ASSERT_NE(tile, nullptr) << c.name;
    Unit* truck = UnitFactory::sharedInstance()->createPlayerUnitsWithinTransporter({id + 1, kInfantry}, id, kTruck, 1,
                                                                                    c.x, c.y, 0);
    ASSERT_NE(truck, nullptr) << c.name;
    ASSERT_EQ(truck->getTransportComp()->getLoadedUnits().size(), 1u) << c.name;
    Unit* cargo = truck->getTransportComp()->getLoadedUnits().front();
    drainEvents();

    if (c.removed) {
      UnitFactory::sharedInstance()->removeUnit(cargo, false);
    } else {
      UnitFactory::sharedInstance()->destroyUnit(cargo);
    }
    EXPECT_TRUE(cargo->isDestroied()) << c.name;
    EXPECT_TRUE(truck->getTransportComp()->getLoadedUnits().empty()) << c.name;
    EXPECT_EQ(Unit::getUnitByID(id), truck) << c.name;
    spawnAroundAndStep(tile, id + 10, cargo, c.name);
    // The transporter lives on and carries nothing.
    EXPECT_TRUE(truck->getTransportComp()->getLoadedUnits().empty()) << c.name;
    EXPECT_TRUE(truck->getTransportComp()->hasSpace()) << c.name;
    EXPECT_TRUE(tile->hasUnit(truck)) << c.name;
    id += 20;
  }
}

}  // namespace
