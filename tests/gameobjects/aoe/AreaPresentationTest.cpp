/*
 * Runs mortar area attacks on a real map, stepping the clock frame by frame, and checks which
 * impacts show, which sounds play and when the damage lands. A test spawns units from the
 * templates, schedules an attack task on a tile, then steps until the target's health changes.
 * Most of the evidence comes from three places: the weapon's impact nodes, the AoeJournal of
 * events and tasks, and the scripted sound journal. That sound journal is static, so tests that
 * attack more than once clear it in between. Two tests at the end of the helpers' reach need no
 * map and check the impact delays and sound names alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "AoeJournal.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PresentationWorld.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "spine/CCSpineSkeletonNode.h"

namespace attack {
namespace {

using dunefront::Utility;

// The impact argument fills the land animation only; the water animation stays named even when it
// is empty. Both impact sounds end in 9, a digit the expected names never contain, which shows
// that the variant number replaces the record's last character. With a range of 1 to 3, a mortar
// at (4,8) reaches a target at (6,8).
std::string mortar(const std::string& socket, const std::string& impact) {
  return R"({"maxHealth":100,"movement":[{}],"spineSocket":")" + socket +
         R"(","combat":[{"damage":30,"firingRange":3,"minFiringRange":1,"maxNumAttacks":9,"maxAmmunition":-1,
        "isAoeAttack":true,"aoeDmgMultiplier":0.5,"strongAgainst":[1,1,1,1,1,1,1],"attackAnimation":"Fire.json",
        "attackSound":"sfx_shot_tank_1","aoeImpactAnimation":")" +
         impact + R"(","aoeWaterImpactAnimation":"ImpactAlt.json","aoeImpactSound":"sfx_imp_mortar_land_9",
        "aoeWaterImpactSound":"sfx_imp_mortar_water_9"}]})";
}
const char* const kTarget = R"({"maxHealth":100,"movement":[{}]})";

// 0: the mortar with its socket and impacts; 1: a target; 2: the mortar without a socket; 3: the
// mortar whose record names no impact.
enum Template { kMortarT = 0, kTargetT, kBareMortarT, kNoImpactT };

// Leaves each test with a loaded template list, a revealed patch of map and player 0 both active
// and watching. Tests about hidden attacks change that starting point themselves.
class AreaPresentationTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so this one has to
    // stop by itself before it uses a world that was not built.
    if (HasFatalFailure()) return;
    // The position in this list is the template number that spawn receives, so it must keep the
    // order of the enum above.
    loadTemplates(
        {mortar("TestSocket.json", "Impact.json"), kTarget, mortar("", "Impact.json"), mortar("TestSocket.json", "")});
    // The patch covers the usual mortar tile (4,8), the target tile (6,8) and all six neighbours
    // of the target.
    for (int y = 6; y <= 10; ++y) {
      for (int x = 2; x <= 9; ++x) reveal(x, y);
    }
    setActivePlayer(player(0));
    setWatchingPlayer(player(0));
  }

  // Looks at weapon 0 only; the cast gives null when that weapon is not an area attack.
  static UnitAttackAoe* areaOf(Unit* unit) { return dynamic_cast<UnitAttackAoe*>(weaponOf(unit, 0)); }
  // The target unit is null and the tile is passed instead, so whoever is hit is found from the
  // area and not named by the task.
  static void attackTile(Unit* attacker, int x, int y) {
    attacker->scheduleTask(CombatTaskData(TASK_ATTACK, attacker, nullptr, false, x, y));
  }
  // Matches the common prefix of the land and water sounds, which leaves out the firing sound.
  // Cutting five characters removes "play ", so "play sfx_imp_mortar_land_1" becomes
  // "sfx_imp_mortar_land_1".
  static std::vector<std::string> impactSounds() {
    std::vector<std::string> sounds;
    for (const std::string& entry : dftest::ScriptedSoundBackend::journal()) {
      if (entry.rfind("play sfx_imp_mortar", 0) == 0) sounds.push_back(entry.substr(5));
    }
    return sounds;
  }
  // Steps frame by frame until the attack has called back (the target is hit) or time runs out;
  // answers the order in which the impact nodes first showed.
  std::vector<int> stepThroughImpacts(Unit* attacker, Unit* target, float limit) {
    const std::vector<spine::CCSpineSkeletonNode*>& nodes = areaOf(attacker)->getImpacts().getNodes();
    std::vector<int> shown;
    // Any health other than 100 counts as the hit, so the target must be at full health on entry
    // or the loop ends without a step.
    for (float t = 0; t < limit && target->getCurrentHealth() == 100; t += kFrameSeconds) {
      stepSeconds(kFrameSeconds);
      // Scripted sounds never end by themselves, and the pools are small.
      if (auto* sound = dynamic_cast<dftest::ScriptedAudioPlayer*>(areaOf(attacker)->getSoundPlayer())) {
        sound->finish();
      }
      // The scan follows the step, so the frame that brings the damage is still looked at. A node
      // is noted once, at its first showing; two nodes that appear in the same frame are noted in
      // index order.
      for (size_t i = 0; i < nodes.size(); ++i) {
        const int index = static_cast<int>(i);
        if (nodes[i]->isVisible() && std::find(shown.begin(), shown.end(), index) == shown.end()) {
          shown.push_back(index);
        }
      }
    }
    return shown;
  }
};

TEST_F(AreaPresentationTest, FourteenImpactNodesSitOnTheCentreAndItsSixNeighbours) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  ASSERT_NE(m, nullptr);
  const UnitAttackAoeImpacts& impacts = areaOf(m)->getImpacts();
  // Two sets of seven share the same places: nodes 0 to 6 carry tag 0 for land, nodes 7 to 13
  // carry tag 1 for water. Node 8, for example, sits at offset 1 with tag 1.
  ASSERT_EQ(impacts.getNodes().size(), 14u);
  ASSERT_NE(impacts.getContainer(), nullptr);
  EXPECT_EQ(impacts.getContainer()->getChildrenCount(), 14);
  // The positions are compared exactly, so the expected values drop their fractions as well. The
  // half width is cut after the division: a width of 121 gives 121 and 60.
  const float w = static_cast<float>(static_cast<int>(map()->getTileWidth()));
  const float h = static_cast<float>(static_cast<int>(map()->getRowHeight()));
  const float half = static_cast<float>(static_cast<int>(map()->getTileWidth() / 2));
  const std::vector<cocos2d::Vec2> offsets = {{0, 0}, {-w, 0}, {w, 0}, {-half, h}, {half, h}, {-half, -h}, {half, -h}};
  for (size_t i = 0; i < 14; ++i) {
    spine::CCSpineSkeletonNode* node = impacts.getNodes()[i];
    EXPECT_EQ(node->getPosition(), offsets[i % 7]) << i;
    EXPECT_EQ(node->getTag(), i >= 7 ? 1 : 0) << i;
    EXPECT_FALSE(node->isVisible()) << i;
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f) << i;
  }
  // Each neighbour offset lands on a tile next to the centre.
  HexTile* centre = map()->getTile(6, 8);
  // Goes from pixels back to tile coordinates, so a wrong sign or a wrong row height shows up as a
  // distance other than 1.
  for (size_t i = 1; i < 7; ++i) {
    const cocos2d::Vec2 p = centre->getPosition() + offsets[i];
    const cocos2d::Vec2 at = map()->getTileCoordinates(p.x, p.y);
    EXPECT_EQ(PathFinder::getDistance(6, 8, static_cast<int>(at.x), static_cast<int>(at.y)), 1) << i;
  }
}

TEST_F(AreaPresentationTest, TheImpactsLandInTheirDelayOrderAndTheLastOneEndsTheAttack) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(m && t);
  AoeJournal journal({EVENT_AOE_COMBAT_FINISHED});
  journal.watch(m, "M", {});
  journal.watch(t, "T", {});
  attackTile(m, 6, 8);
  // No frame has been stepped yet, so this sees the state straight after the task.
  EXPECT_EQ(t->getCurrentHealth(), 100) << "the damage waits for the impacts";
  EXPECT_EQ(plays("sfx_shot_tank_1"), 1);
  const std::vector<int> shown = stepThroughImpacts(m, t, 10.0f);
  // The order follows from the delays: node 5 waits 0.5 - 5/14, about 0.14 s, and node 6 waits 0.5
  // + 6/14, about 0.93 s. No index above 6 may appear, since the whole area is land.
  EXPECT_EQ(shown, (std::vector<int>{5, 3, 1, 0, 2, 4, 6}));
  EXPECT_LT(t->getCurrentHealth(), 100);
  // One single entry also proves that the seven impacts together end the combat once.
  EXPECT_EQ(journal.entries, std::vector<std::string>{"event 43 M [T] -"});
  EXPECT_EQ(areaOf(m)->getImpacts().getContainer()->getParent(), nullptr) << "the impacts leave the map";
}

// Odd indices subtract and even ones add: index 3 gives 0.5 - 3/14 = 0.2857, index 4 gives 0.5 +
// 4/14 = 0.7857. No two impacts therefore share a delay.
TEST(AreaImpactDelays, AreTheSingleFloatsOfHalfASecondPlusOrMinusIOverFourteen) {
  const float expected[] = {0.5f, 0.42857143f, 0.64285713f, 0.2857143f, 0.78571427f, 0.14285713f, 0.9285714f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(UnitAttackAoeImpacts::delayOf(i), expected[i]) << i;
}

TEST(AreaImpactSounds, CycleThroughTheVariantsWhateverTheRecordsLastCharacter) {
  struct Case {
    int variants;
    std::string record;
    std::vector<std::string> names;
  };
  // The first case drops the 7 and wraps after two names; the second needs six names to show the
  // wrap after five. A record of one character yields empty names.
  const std::vector<Case> cases = {
      {2, "sfx_boom_7", {"sfx_boom_1", "sfx_boom_2", "sfx_boom_1"}},
      {5, "sfx_boom_1", {"sfx_boom_1", "sfx_boom_2", "sfx_boom_3", "sfx_boom_4", "sfx_boom_5", "sfx_boom_1"}},
      {2, "x", {"", "", ""}},
  };
  for (const Case& c : cases) {
    UnitAttackAoeImpacts impacts(c.variants);
    std::vector<std::string> names;
    // Each call advances the counter, so the names depend on the number of calls made on this one
    // object.
    for (size_t i = 0; i < c.names.size(); ++i) names.push_back(impacts.nextSound(c.record));
    EXPECT_EQ(names, c.names) << c.record;
    EXPECT_EQ(impacts.getSoundCounter(), static_cast<int>(c.names.size())) << "a short name still moves on";
  }
}

// Seven impacts over two variants end on the variant they began with, so the second attack has to
// begin with the other one. That holds only if the counter survives between attacks.
TEST_F(AreaPresentationTest, ImpactSoundsAlternateAcrossAttacks) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(m && t);
  const std::string one = "sfx_imp_mortar_land_1";
  const std::string two = "sfx_imp_mortar_land_2";
  attackTile(m, 6, 8);
  stepThroughImpacts(m, t, 10.0f);
  ASSERT_LT(t->getCurrentHealth(), 100);
  EXPECT_EQ(impactSounds(), (std::vector<std::string>{one, two, one, two, one, two, one}));
  dftest::ScriptedSoundBackend::journal().clear();
  // Full health is what lets the stepping helper run again.
  t->setCurrentHealth(100, false);
  attackTile(m, 6, 8);
  stepThroughImpacts(m, t, 10.0f);
  EXPECT_EQ(impactSounds(), (std::vector<std::string>{two, one, two, one, two, one, two}));
}

TEST_F(AreaPresentationTest, AnAnimationOnRequestIsSilentShowsNoImpactAndEndsWithTask154) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  ASSERT_NE(m, nullptr);
  AoeJournal journal({});
  // Watches the mortar for the finishing task; no combat event is listened for, as this animation
  // has no target.
  journal.watch(m, "M", {TASK_ATTACK_ANIMATION_FINISHED});
  m->scheduleTask(TaskData(TASK_PLAY_ATTACK_ANIMATION, 0));
  EXPECT_EQ(playing(m), "Fire");
  bool impactShown = false;
  for (int frame = 0; frame < 80 && journal.entries.empty(); ++frame) {
    stepSeconds(kFrameSeconds);
    // Checked in every frame and remembered, because impacts that came and went before the end
    // would leave no trace in a single check afterwards.
    impactShown = impactShown || areaOf(m)->getImpacts().getContainer()->getParent() != nullptr;
  }
  EXPECT_EQ(journal.entries, std::vector<std::string>{"M task 154"});
  EXPECT_FALSE(impactShown);
  EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty());
  EXPECT_FALSE(areaOf(m)->isAnimationByRequest());
}

// No frame is stepped between the attack and the health check, so damage that waited for any
// animation would fail here.
TEST_F(AreaPresentationTest, TheseAttacksCallBackInsideTheAttackTask) {
  struct Case {
    const char* why;
    int mortar;
    float speed;
  };
  for (const Case& c : {Case{"animations off", kMortarT, 0.0f}, Case{"no socket to play on", kBareMortarT, 1.0f}}) {
    // Set in both cases, so the second does not inherit the zero speed of the first.
    Utility::getApplicationContext()->setFloat("animation.speed", c.speed);
    dftest::ScriptedSoundBackend::journal().clear();
    Unit* m = spawn(c.mortar, 0, 4, 8);
    Unit* t = spawn(kTargetT, 1, 6, 8);
    ASSERT_TRUE(m && t);
    attackTile(m, 6, 8);
    EXPECT_LT(t->getCurrentHealth(), 100) << c.why;
    EXPECT_TRUE(impactSounds().empty()) << c.why;
    // At speed 0 the firing sound must be missing too; for the mortar without a socket only the
    // impact sounds are ruled out.
    if (c.speed == 0.0f) {
      EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty()) << c.why;
    }
    // The next case spawns its units on the same two tiles.
    retire({m, t});
  }
}

TEST_F(AreaPresentationTest, AWeaponWithoutImpactsStillReachesItsDamage) {
  Unit* m = spawn(kNoImpactT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(m && t);
  // An empty land animation means no container at all, although the record still names a water
  // animation. The damage must then arrive without any impact to end the attack.
  EXPECT_EQ(areaOf(m)->getImpacts().getContainer(), nullptr);
  attackTile(m, 6, 8);
  stepThroughImpacts(m, t, 5.0f);
  EXPECT_LT(t->getCurrentHealth(), 100);
}

TEST_F(AreaPresentationTest, WithNothingOfTheAttackSeenTheCombatEndsInsideTheAttackTask) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(m && t);
  // The mortar's opponent now plays and watches, and both units are hidden below, so neither the
  // shot nor the hit has an onlooker.
  setActivePlayer(player(1));
  setWatchingPlayer(player(1));
  m->addHiddenState(1);
  t->addHiddenState(1);
  for (HexTile* tile : map()->getTilesInRadius(map()->getTile(6, 8), 1, true)) {
    // One call may not be enough to bring the fog back on a tile that is seen more than once, so
    // it is repeated, at most eight times, until the tile reports fog.
    for (int sight = 0; sight < 8 && !tile->getHasFogOfWar(player(1), nullptr); ++sight) {
      tile->setHasFogOfWar(player(1), true, false);
    }
    ASSERT_TRUE(tile->getHasFogOfWar(player(1), nullptr));
  }
  AoeJournal journal({EVENT_AOE_COMBAT_FINISHED});
  journal.watch(m, "M", {});
  journal.watch(t, "T", {});
  attackTile(m, 6, 8);
  // The event is already there without a single step, and the empty animation name below shows
  // that nothing began to play.
  EXPECT_EQ(journal.entries, std::vector<std::string>{"event 43 M [T] -"});
  EXPECT_LT(t->getCurrentHealth(), 100);
  EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty());
  EXPECT_EQ(playing(m), "");
}

TEST_F(AreaPresentationTest, AnUnseenMortarShowsOnlyTheImpactsAndItsSkeletonRunsOn) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* t = spawn(kTargetT, 1, 6, 8);
  ASSERT_TRUE(m && t);
  // Only the units are hidden here. The target area stays revealed to player 0, which is why the
  // impacts are still shown.
  m->addHiddenState(1);
  t->addHiddenState(1);
  attackTile(m, 6, 8);
  EXPECT_EQ(plays("sfx_shot_tank_1"), 0) << "no attack sound for a mortar nobody sees firing";
  EXPECT_NE(areaOf(m)->getImpacts().getContainer()->getParent(), nullptr) << "the impacts start at once";
  EXPECT_GT(timeScaleOf(m), 0.0f) << "the skeleton must not stay frozen";
  const std::vector<int> shown = stepThroughImpacts(m, t, 10.0f);
  // All seven impacts must show even though the shot itself did not; their order is left to the
  // other test.
  EXPECT_EQ(shown.size(), 7u);
  EXPECT_LT(t->getCurrentHealth(), 100);
}

// Open water takes the water impact; a unit on the water tile turns it back into a land impact.
TEST_F(AreaPresentationTest, OpenWaterShowsTheWaterImpactUnlessAUnitStandsThere) {
  HexTile* water = nullptr;
  HexTile* shore = nullptr;
  // Starts one tile inside the border, which leaves room for the neighbours of the water tile.
  // Both loops end as soon as a shore is found.
  for (int y = 1; y < map()->getMapHeight() - 1 && !shore; ++y) {
    for (int x = 1; x < map()->getMapWidth() - 1 && !shore; ++x) {
      HexTile* tile = map()->getTile(x, y);
      if (!tile || !tile->getTileData() || !tile->getTileData()->isWater) continue;
      for (int dx = -3; dx <= 3 && !shore; ++dx) {
        HexTile* land = map()->getTile(x + dx, y);
        // Two or three tiles along the same row is within the mortar's range. The shore is set
        // together with its water tile, so testing one covers both.
        if (land && land->getTileData() && !land->getTileData()->isWater && std::abs(dx) >= 2) {
          water = tile;
          shore = land;
        }
      }
    }
  }
  if (!shore) GTEST_SKIP() << "the level has no water within reach of land";
  const int wx = water->getMapPositionX();
  const int wy = water->getMapPositionY();
  // Wide enough for a mortar three tiles away and for the ring around the water tile.
  for (int x = wx - 4; x <= wx + 4; ++x) {
    for (int y = wy - 2; y <= wy + 2; ++y) {
      if (map()->getTile(x, y)) reveal(x, y);
    }
  }
  Unit* m = spawn(kMortarT, 0, shore->getMapPositionX(), shore->getMapPositionY());
  ASSERT_NE(m, nullptr);
  const std::vector<spine::CCSpineSkeletonNode*>& nodes = areaOf(m)->getImpacts().getNodes();
  attackTile(m, wx, wy);
  // Nodes 0 and 7 are the land and water versions of the centre impact, so whichever shows first
  // tells how the tile was judged.
  for (int frame = 0; frame < 200 && !nodes[0]->isVisible() && !nodes[7]->isVisible(); ++frame) {
    stepSeconds(kFrameSeconds);
  }
  EXPECT_TRUE(nodes[7]->isVisible());
  EXPECT_FALSE(nodes[0]->isVisible());
  // Gives the remaining impacts time to land before the sounds are read. The neighbours may be
  // land, so the water sound is searched for in the list and not expected alone.
  stepSeconds(3.0f);
  const std::vector<std::string> sounds = impactSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_imp_mortar_water_1"), sounds.end());

  Unit* ship = spawn(kTargetT, 1, wx, wy);
  ASSERT_NE(ship, nullptr);
  // Nodes still visible from the first attack would end the next wait before its first frame.
  for (spine::CCSpineSkeletonNode* node : nodes) node->setVisible(false);
  attackTile(m, wx, wy);
  for (int frame = 0; frame < 200 && !nodes[0]->isVisible() && !nodes[7]->isVisible(); ++frame) {
    stepSeconds(kFrameSeconds);
  }
  EXPECT_TRUE(nodes[0]->isVisible());
  EXPECT_FALSE(nodes[7]->isVisible());
}

}  // namespace
}  // namespace attack
