#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SkeletonFixture.h"
#include "TinyLevelWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "util/ResourceManager.h"

namespace switchtest {
namespace {

constexpr int kMortar = 25;

dunefront::SmokeMortarData& smokeData() { return dunefront::sUnitData[kMortar].smokeMortarData.front(); }

bool offered(Unit* mortar, HexTile* tile) {
  const std::vector<HexTile*>& tiles = mortar->getSmokeMortarComp()->getAvailableTiles();
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

class SmokeDirectFireTest : public TinyLevelWorld {};

TEST_F(SmokeDirectFireTest, ACliffCutsDirectFireWhileTheLobGoesOver) {
  // A mortar on the middle row with a cliff two tiles right of it; along the row the hex distance
  // is the column difference.
  const Spot gun{3, 4};
  useLevel(9, 9, {{Spot{5, 4}, kCliff}});
  if (HasFatalFailure()) return;
  smokeData().maxRange = 3;
  Unit* mortar = spawn(kMortar, 0, gun);
  ASSERT_NE(mortar->getSmokeMortarComp(), nullptr);
  struct Case {
    bool direct;
    int minRange;
    Spot tile;
    bool smokable;
  };
  const Case cases[] = {
      {false, 1, {6, 4}, true},                           // lobbed over the cliff
      {true, 1, {6, 4}, false},                           // behind the cliff
      {true, 1, {5, 4}, true},                            // the cliff itself is hit
      {true, 1, {0, 4}, true},                            // the open side
      {false, 1, {0, 4}, true}, {true, 1, {5, 6}, true},  // off the cliff's line
      {true, 1, {4, 4}, false},                           // within the minimum range
      {true, 1, {3, 4}, false},                           // its own tile
      {true, 0, {3, 4}, true},                            // no minimum: its own tile too
      {true, 2, {6, 4}, true},  // a cliff within the minimum range is no step of the fire lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direct ? "direct" : "indirect") + " min " + std::to_string(c.minRange) + " at " +
                 std::to_string(c.tile.x) + "," + std::to_string(c.tile.y));
    smokeData().hasDirectFire = c.direct;
    smokeData().minRange = c.minRange;
    HexTile* tile = map()->getTile(c.tile.x, c.tile.y);
    EXPECT_EQ(mortar->getSmokeMortarComp()->canSmokeTile(tile), c.smokable);
    mortar->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SmokeMortarComponent::kSmokeMode));
    EXPECT_EQ(offered(mortar, tile), c.smokable) << "the order offers what the script may smoke";
    mortar->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, SmokeMortarComponent::kSmokeMode));
  }
}

// Sockets of the test's own, registered under their file names for the factory's socket lookup.
class SmokeImpactDurationTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    if (HasFatalFailure()) return;
    addSocket("SmokeEarlyEnd", "  event 0.4 Smoke\n  event 0.9 SmokeFinished\n");
    addSocket("SmokeNoEnd", "  event 0.4 Smoke\n");
  }
  void addSocket(const std::string& name, const std::string& events) {
    const std::string recipe =
        "bone root\nevent Smoke\nevent SmokeFinished\n\nanimation SmokeScreen\n  translate root 0:0,0 1.0:0,0\n" +
        events;
    ASSERT_TRUE(skeletons.write(name, recipe, "r 4x4\n")) << skeletons.error();
    spine::CCSpineSkeletonData* data = skeletons.load(name);
    ASSERT_NE(data, nullptr);
    velmora::ResourceManager::sharedInstance()->addSpineSkeleton(name + ".json", data);
  }
  SmokeMortarComponent* mortarWithSocket(const std::string& socket) {
    dunefront::sUnitData[kMortar].spineSocket = socket;
    Unit* unit = spawn(kMortar, 0, Spot{2 + placed_++, 8});
    return unit ? unit->getSmokeMortarComp() : nullptr;
  }

  spinetest::SkeletonFixture skeletons;
  int placed_ = 0;
};

TEST_F(SmokeImpactDurationTest, TheSocketsEndOfSmokeOverTheImpactsHalfSpeed) {
  struct Case {
    const char* socket;
    float seconds;
  };
  const Case cases[] = {
      {"SocketGun.json", 5.0f},  // the shipped gun socket ends the order at 2.5 s
      {"SmokeEarlyEnd.json", 1.8f},
      {"SmokeNoEnd.json", 1.4f},     // no end event
      {"SocketVehicle.json", 1.4f},  // no smoke animation
      {"", 1.4f},                    // no socket
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.socket);
    SmokeMortarComponent* smoke = mortarWithSocket(c.socket);
    ASSERT_NE(smoke, nullptr);
    EXPECT_FLOAT_EQ(smoke->calculateImpactDuration(true), c.seconds);
    EXPECT_EQ(smoke->calculateImpactDuration(false), 0.0f);
  }
}

TEST_F(SmokeImpactDurationTest, NothingPlaysInAnInstantTurnOrOnceTheComponentIsGone) {
  SmokeMortarComponent* smoke = mortarWithSocket("SocketGun.json");
  ASSERT_NE(smoke, nullptr);
  context()->setFloat("animation.speed", 0.0f);
  EXPECT_EQ(smoke->calculateImpactDuration(true), 0.0f);
  context()->setFloat("animation.speed", 1.0f);
  ASSERT_GT(smoke->calculateImpactDuration(true), 0.0f);
  smoke->removeThisComponent();
  EXPECT_EQ(smoke->calculateImpactDuration(true), 0.0f) << "no impact container";
}

}  // namespace
}  // namespace switchtest
