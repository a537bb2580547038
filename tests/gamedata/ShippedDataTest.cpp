// Invariants of the shipped level data that the rules of play rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <string>

#include "GamedataTestSupport.h"
#include "gamedata/AbilityData.h"
#include "gamedata/AnimationRecord.h"
#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileReader.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;

namespace {

// Checks the shipped tables against each other and against the lists of existing frames, sounds,
// keys and animations. The fixture refills the global tables for each test and looks up one
// mission, while most tests walk the whole unit, ability or level table. Template ids act as fixed
// positions in sUnitData, so moving a row breaks the tests that name ids directly. Counters in
// several tests make sure that a loop which found nothing to check does not pass as a success.
class ShippedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are emptied before loading so that rows left by an earlier test cannot be
    // counted, and they have to be filled before the level is looked up.
    gdtest::resetTables();
    gdtest::loadShipped();
    // The training campaign's first mission; the tutorial stands before it in the table.
    level_ = LevelData::getLevelDataById(90001);
    ASSERT_NE(level_, nullptr);
  }
  void TearDown() override { gdtest::resetTables(); }

  // Gives the position of a category name in sUnitCategories, the number stored in
  // UnitData::category, or -1 if the name is not listed.
  static int category(const char* name) {
    for (size_t i = 0; i < sUnitCategories.size(); ++i) {
      if (sUnitCategories[i] == name) return static_cast<int>(i);
    }
    return -1;
  }

  // Hex neighbours with odd rows shifted right.
  static std::vector<std::pair<int, int>> neighbours(int x, int y) {
    // The two neighbours in the row above and the two in the row below start at x + shift. Tile
    // (3,1) lies in an odd row and touches (3,0) and (4,0); tile (3,2) lies in an even row and
    // touches (2,1) and (3,1). The results may lie off the map, so the caller has to test them.
    const int shift = (y % 2 == 1) ? 0 : -1;
    return {
        {x - 1, y}, {x + 1, y}, {x + shift, y - 1}, {x + shift + 1, y - 1}, {x + shift, y + 1}, {x + shift + 1, y + 1}};
  }

  // Borrowed pointer that the fixture does not free. SetUp looks it up anew for each test, after
  // the tables have been refilled.
  const LevelData* level_ = nullptr;
};

TEST_F(ShippedDataTest, TemplatesPlayTheRolesTheRulesExpect) {
  // The size is asserted because the lines below index by plain id, up to 68, and operator[] does
  // not check the range.
  ASSERT_EQ(sUnitData.size(), 71u);
  const struct {
    int id;
    const char* frame;
    const char* category;
  } roles[] = {
      {4, "L_InfantryMG", "UNIT_CAT_INFANTRY"},   {8, "L_Engineer", "UNIT_CAT_INFANTRY"},
      {16, "L_TankDestroyer_1", "UNIT_CAT_TANK"}, {17, "L_LeaderTank_1", "UNIT_CAT_TANK"},
      {20, "L_TruckSupply_1", "UNIT_CAT_TRUCK"},  {21, "L_MobileAA_1", "UNIT_CAT_ANTIAIR"},
      {27, "L_FighterLight1_1", "UNIT_CAT_AIR"},  {31, "L_BomberDive_1", "UNIT_CAT_AIR"},
      {32, "L_HQ", "UNIT_CAT_IMMOVABLE"},         {33, "L_Airfield", "UNIT_CAT_IMMOVABLE"},
      {34, "X_InfantryMG", "UNIT_CAT_INFANTRY"},  {46, "X_TankDestroyer_1", "UNIT_CAT_TANK"},
      {47, "X_LeaderCar_1", "UNIT_CAT_TANK"},     {51, "X_MobileAA_1", "UNIT_CAT_ANTIAIR"},
      {62, "X_HQ", "UNIT_CAT_IMMOVABLE"},         {64, "N_Crates", "UNIT_CAT_IMMOVABLE"},
      {65, "N_LandMine", "UNIT_CAT_MINE"},        {68, "N_MGNest_1", "UNIT_CAT_BUNKER"},
  };
  for (const auto& r : roles) {
    const UnitData& u = sUnitData[static_cast<size_t>(r.id)];
    EXPECT_EQ(u.spriteFrame, r.frame) << r.id;
    EXPECT_EQ(u.category, category(r.category)) << r.id;
    EXPECT_EQ(u.nameKey, "T_UNIT_" + std::to_string(r.id));
  }
  // A filled component list is what marks a template as builder, leader, transporter, supplier or
  // mine, so the checks ask only that the list is not empty.
  EXPECT_FALSE(sUnitData[8].builderData.empty());
  EXPECT_FALSE(sUnitData[17].leaderData.empty());
  EXPECT_FALSE(sUnitData[18].transportData.empty());
  EXPECT_FALSE(sUnitData[20].supplyData.empty());
  // Mode 2 is the bomber's, the same value as kBomberAttackMode in the sound test further down.
  EXPECT_EQ(sUnitData[31].combatData.at(0).attackMode, 2);
  EXPECT_FALSE(sUnitData[65].mineData.empty());
}

TEST_F(ShippedDataTest, EachPlayableFactionHasAHeadquarters) {
  for (const char* suffix : {"L", "X"}) {
    int bases = 0;
    for (const UnitData& u : sUnitData) {
      // The side is read from the start of the frame name, L_ or X_. The count must be exactly
      // one, so a second headquarters fails as well as none.
      if (gdtest::isHeadquarters(u) && u.spriteFrame.rfind(std::string(suffix) + "_", 0) == 0) ++bases;
    }
    EXPECT_EQ(bases, 1) << suffix;
  }
  EXPECT_EQ(factionMap.size(), 3u);
  EXPECT_EQ(FactionData::get(2)->suffix, "N");
}

// A bunker taken by the other side is emptied only by a weapon that clears bunkers; each side
// must be able to buy one that can also hurt the bunker it fires at.
TEST_F(ShippedDataTest, EachPlayableFactionHasAWeaponThatClearsBunkers) {
  const int bunker = category("UNIT_CAT_BUNKER");
  // Stops early on an unknown category. With -1 cast to size_t, the bounds test below would reject
  // each weapon, and the failure would point at the weapons instead of the name.
  ASSERT_GE(bunker, 0);
  for (const char* suffix : {"L", "X"}) {
    int clearers = 0;
    for (const UnitData& u : sUnitData) {
      // A unit with no positive price cannot be bought and does not count as an answer to a lost
      // bunker.
      if (u.spriteFrame.rfind(std::string(suffix) + "_", 0) != 0 || u.price <= 0) continue;
      for (const CombatUnitData& weapon : u.combatData) {
        // The size test comes before the index, so a weapon whose strongAgainst list ends before
        // the bunker's position counts as harmless to bunkers. Clearing alone is not enough: a
        // factor of 0 is turned down too.
        if (weapon.bunkerClearAtAttack && static_cast<size_t>(bunker) < weapon.strongAgainst.size() &&
            weapon.strongAgainst[bunker] > 0.0f) {
          ++clearers;
        }
      }
    }
    EXPECT_GE(clearers, 1) << suffix;
  }
}

TEST_F(ShippedDataTest, PricesArePositiveAndRiseAlongEachTankLadder) {
  // Starts at 1, so template 0 may have no price.
  for (size_t id = 1; id < sUnitData.size(); ++id) EXPECT_GT(sUnitData[id].price, 0) << id;
  // A ladder is six ids in a row, 10 to 15 and 40 to 45. Each step is compared with the one before
  // it, and equal prices fail.
  for (int first : {10, 40}) {
    for (int id = first + 1; id < first + 6; ++id) {
      EXPECT_GT(sUnitData[static_cast<size_t>(id)].price, sUnitData[static_cast<size_t>(id - 1)].price) << id;
    }
  }
}

TEST_F(ShippedDataTest, TankDestroyersHitTanksHarderThanMachineGunners) {
  const int tank = category("UNIT_CAT_TANK");
  for (const auto& pair : {std::make_pair(16, 4), std::make_pair(46, 34)}) {
    const CombatUnitData& destroyer = sUnitData[static_cast<size_t>(pair.first)].combatData.at(0);
    const CombatUnitData& infantry = sUnitData[static_cast<size_t>(pair.second)].combatData.at(0);
    // Damage is weighed by the factor against tanks, because the raw figure can mislead: 30 with a
    // factor of 0.5 gives 15, less than 10 with a factor of 2, which gives 20.
    EXPECT_GT(destroyer.damage * destroyer.getStrongAgainst(tank), infantry.damage * infantry.getStrongAgainst(tank));
  }
}

TEST_F(ShippedDataTest, EveryPlacedUnitStandsOnATileItMayEnter) {
  EXPECT_GE(level_->unitData.size(), 12u);
  for (const std::unique_ptr<LevelData>& level : LevelData::levelData) {
    ASSERT_TRUE(level->checkAgainstTemplates()) << level->id;
    for (const LevelDataUnit& placed : level->unitData) {
      const UnitData& u = sUnitData.at(static_cast<size_t>(placed.templateId));
      const int tile = level->getTileIndex(placed.x, placed.y);
      const TileCategoryData* t = TileCategoryData::get(tile);
      ASSERT_NE(t, nullptr);
      // A unit with movement data is judged by its own cost for this tile, one without by the
      // tile's general cost. A negative cost means impassable, and then only
      // placeableWhenImpassable lets the unit stand there.
      const int cost = u.movementData.empty() ? t->moveCost : u.movementData[0].getMovementCost(tile);
      EXPECT_TRUE(cost >= 0 || t->placeableWhenImpassable)
          << "level " << level->id << ": " << u.identifier << " at " << placed.x << "," << placed.y;
      EXPECT_LT(placed.playerIndex, static_cast<int>(level->playerData.size()));
    }
  }
}

TEST_F(ShippedDataTest, BothHeadquartersAreJoinedByPassableTiles) {
  for (const std::unique_ptr<LevelData>& level : LevelData::levelData) {
    std::vector<std::pair<int, int>> hqs;
    for (const LevelDataUnit& placed : level->unitData) {
      if (gdtest::isHeadquarters(sUnitData.at(static_cast<size_t>(placed.templateId))))
        hqs.emplace_back(placed.x, placed.y);
    }
    // Both entries are used below, so any count other than two ends the test.
    ASSERT_EQ(hqs.size(), 2u) << "level " << level->id;
    // Breadth-first flood from the first headquarters. seen holds the tiles reached so far, and
    // open those whose neighbours have still to be looked at. The start tile goes in without a
    // cost test.
    std::set<std::pair<int, int>> seen{hqs[0]};
    std::queue<std::pair<int, int>> open;
    open.push(hqs[0]);
    while (!open.empty()) {
      const auto at = open.front();
      open.pop();
      for (const auto& next : neighbours(at.first, at.second)) {
        const TileCategoryData* t = level->getTileType(next.first, next.second);
        // The null test must come first, since t is read next. The insert comes last and does two
        // jobs: it marks the tile and reports whether it was new. Without it, two adjacent tiles
        // would queue each other forever.
        if (!t || t->moveCost < 0 || !seen.insert(next).second) continue;
        open.push(next);
      }
    }
    // The second headquarters enters seen only through the cost test above, so its own tile has to
    // be passable as well.
    EXPECT_TRUE(seen.count(hqs[1])) << "level " << level->id;
  }
}

TEST_F(ShippedDataTest, EveryFrameSoundAndKeyTheDataNamesExists) {
  std::set<std::string> frames;
  // The sheets are merged into one set. A frame therefore passes if some sheet in the list holds
  // it, whichever one that is.
  for (const char* sheet : {"L_Units.txt", "X_Units.txt", "barriers.txt", "Destroyed.txt", "tileset.txt",
                            "mapobjects.txt", "hud_Game.txt", "factions.txt", "LoadingScreen.txt", "explosions.txt"}) {
    const std::set<std::string> names = gdtest::readNames(std::string("sheets/") + sheet);
    frames.insert(names.begin(), names.end());
  }
  const std::set<std::string> sounds = gdtest::readNames("sounds.txt");
  const std::set<std::string> keys = gdtest::readNames("keys.txt");
  auto expectIn = [](const std::set<std::string>& list, const std::string& name, const std::string& where) {
    // An empty name means that the record uses no such asset and is accepted.
    if (!name.empty()) {
      EXPECT_TRUE(list.count(name)) << where << ": " << name;
    }
  };
  for (const UnitData& u : sUnitData) {
    expectIn(frames, u.spriteFrame, "sprite");
    expectIn(frames, u.decoySpriteFrame, "decoy");
    expectIn(keys, u.nameKey, "name key");
    // The list holds addresses because a braced list of strings would copy each one.
    for (const std::string* s : {&u.defaultSelectionSound, &u.deathSound, &u.buildSound}) expectIn(sounds, *s, "sound");
    for (const CombatUnitData& w : u.combatData) expectIn(sounds, w.attackSound, "attack sound");
    for (const MovementUnitData& m : u.movementData) expectIn(sounds, m.movementSound, "move sound");
    for (const SpriteTileData& s : u.spriteTileData) {
      for (const SpriteTileEntry& e : s.entries) expectIn(frames, e.frame, "sprite tile");
    }
  }
  for (const TileCategoryData& t : sTileCategoryData) expectIn(frames, t.spriteFrame, "tile");
  for (const auto& f : factionMap) expectIn(keys, f.second->nameKey, "faction");
  for (const CampaignData& c : sCampaignData) {
    expectIn(keys, c.nameKey, "campaign");
    expectIn(keys, c.descriptionKey, "campaign");
  }
  for (const auto& level : LevelData::levelData) {
    expectIn(keys, level->nameMacro, "level");
    expectIn(keys, level->flavorTextMacro, "level");
    for (const auto& layer : level->layerData) {
      // A null result from getTileData means that the layer holds sprites, so getSpriteData is
      // read only in the else branch.
      if (const auto* columns = layer->getTileData()) {
        for (const auto& column : *columns) {
          for (const std::string& frame : column) {
            // A cell holding the text 0 names no frame and is not looked up.
            if (frame != "0") expectIn(frames, frame, "tile layer");
          }
        }
      } else {
        for (const SpriteObject& o : *layer->getSpriteData()) expectIn(frames, o.frame, "sprite layer");
      }
    }
  }
  for (const AbilityData& a : sAbilityData) {
    expectIn(frames, a.buttonFrame, "ability");
    expectIn(keys, a.tooltipKey, "ability");
  }
  const std::set<std::string> animations = gdtest::readNames("animations.txt");
  LevelFileContents contents;
  std::string error;
  // The animation records are parsed here from the file's contents, not taken from a loaded table.
  // A read error ends the test with the reader's own message.
  ASSERT_TRUE(LevelFileReader::read(gdtest::shippedFiles().at("level_animations"), contents, error)) << error;
  for (const AnimationRecord& a : contents.animations) expectIn(animations, a.name, "animation");
}

// Area impacts play their record's sound with its last character replaced by a variant number:
// 1 and 2 for a ground weapon, 1 to 5 for a bomber's weapon and the airstrike. Every variant a
// record can reach is shipped, so no impact lands silent.
TEST_F(ShippedDataTest, EveryAreaImpactSoundVariantExists) {
  // These counts are written out here, so they have to be changed together with the code that
  // picks the variants.
  constexpr int kGroundVariants = 2, kAirVariants = 5, kBomberAttackMode = 2;
  const std::set<std::string> sounds = gdtest::readNames("sounds.txt");
  auto expectVariants = [&sounds](const std::string& name, int variants, const std::string& where) {
    if (name.empty()) return;
    // One character must remain after the last is cut off. A fatal assert in a lambda leaves only
    // the lambda, so the caller goes on with the next record.
    ASSERT_GE(name.size(), 2u) << where;
    for (int n = 1; n <= variants; ++n) {
      const std::string variant = name.substr(0, name.size() - 1) + std::to_string(n);
      EXPECT_TRUE(sounds.count(variant)) << where << ": " << name << " plays " << variant;
    }
  };
  int records = 0;
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    const UnitData& u = sUnitData[id];
    if (u.combatData.empty()) continue;
    // The first weapon's mode decides the variant count for the whole unit, including its other
    // weapons.
    const bool bomber = u.combatData.front().attackMode == kBomberAttackMode;
    for (const CombatUnitData& w : u.combatData) {
      if (!w.isAoeAttack) continue;
      ++records;
      const std::string where = "template " + std::to_string(id);
      expectVariants(w.aoeImpactSound, bomber ? kAirVariants : kGroundVariants, where);
      expectVariants(w.aoeWaterImpactSound, bomber ? kAirVariants : kGroundVariants, where + " on water");
    }
  }
  for (const AbilityData& a : sAbilityData) {
    const AirstrikeAbilityData* strike = a.getAirstrikeData();
    if (strike == nullptr) continue;
    ++records;
    expectVariants(strike->aoeImpactSound, kAirVariants, "airstrike " + std::to_string(a.id));
    expectVariants(strike->aoeWaterImpactSound, kAirVariants, "airstrike " + std::to_string(a.id) + " on water");
  }
  EXPECT_GT(records, 0) << "no area weapon in the shipped data";
}

// The lay-mine order is offered only while the layer holds the mine's price, so a layer whose
// full load or magazine is below it could never lay one; and a disarmed mine must not give back
// more than laying it cost, or laying and clearing would make supplies from nothing.
TEST_F(ShippedDataTest, EveryMinelayerCanPayForItsMineWhenFull) {
  int layers = 0;
  for (const UnitData& unit : sUnitData) {
    for (const MinelayerComponentData& layer : unit.minelayerData) {
      SCOPED_TRACE(unit.identifier);
      ++layers;
      // The id is checked on both sides before it is used as an index for the mine's price.
      ASSERT_GE(layer.mineTemplateId, 0);
      ASSERT_LT(static_cast<size_t>(layer.mineTemplateId), sUnitData.size());
      const int price = sUnitData[layer.mineTemplateId].price;
      // The best single store counts, not the sum: magazines of 2 and 5 give 5, which cannot pay a
      // price of 6. A layer with no matching weapon or supply stays at 0 and fails against a
      // positive price.
      int store = 0;
      if (layer.usesAmmo) {
        for (const CombatUnitData& combat : unit.combatData) store = std::max(store, combat.maxAmmunition);
      } else {
        for (const SupplyUnitData& supply : unit.supplyData) store = std::max(store, supply.maxSupplyLoad);
      }
      EXPECT_GE(store, price) << "mine template " << layer.mineTemplateId;
      // This applies to units that both lay and disarm. Getting back exactly the price is allowed.
      for (const DisarmMineComponentData& disarm : unit.disarmMineData) EXPECT_LE(disarm.ressourceRecovery, price);
    }
  }
  EXPECT_GT(layers, 0);
}

TEST_F(ShippedDataTest, AbilitiesOfTheFourTypesExist) {
  for (int type = 0; type < 4; ++type) {
    const auto it =
        std::find_if(sAbilityData.begin(), sAbilityData.end(), [type](const AbilityData& a) { return a.type == type; });
    ASSERT_NE(it, sAbilityData.end()) << type;
    // Compares addresses, so the lookup has to return this very table entry. A second ability with
    // the same id that was found first would fail here.
    EXPECT_EQ(AbilityData::getAbilityDataById(it->id), &*it);
  }
  EXPECT_EQ(AbilityData::getAbilityDataById(9), nullptr);
}

TEST_F(ShippedDataTest, EverySmokeMortarCanAffordItsSmokeWhenFullyArmed) {
  int mortars = 0;
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    for (const SmokeMortarData& smoke : sUnitData[id].smokeMortarData) {
      ++mortars;
      // A mortar that does not pay with ammunition still counts towards the two expected below,
      // but its cost is not compared.
      if (!smoke.useAmmo) continue;
      ASSERT_FALSE(sUnitData[id].combatData.empty()) << id;
      // The first weapon's magazine is the measure, and a cost equal to a full magazine is still
      // affordable.
      EXPECT_LE(smoke.cost, sUnitData[id].combatData.front().maxAmmunition) << "template " << id;
    }
  }
  EXPECT_GE(mortars, 2);
}

}  // namespace
