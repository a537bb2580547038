// The shipped data played by the rules that consume it: weapon reach, dealers, placement frames,
// base flags, abilities and the sides of every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "GamedataTestSupport.h"
#include "gamedata/AbilityData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/abilities/AirstrikeAbility.h"
#include "sound/SoundStages.h"

using namespace dunefront;

namespace {

// Loads the shipped tables and replays small copies of the rules of play on them, such as weapon
// reach and a dealer's sale check, to show that the data gives those rules something to work with.
// The helpers at the top hold the rules, and the fixture refills the global tables for each test.
// The tests then walk units, factions, abilities and levels, following template ids from one
// record to another and comparing the names they find with the lists of shipped frames and sounds.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A weapon reaches distance d when min < d <= max.
bool reaches(const CombatUnitData& w, int d) { return w.minFiringRange < d && d <= w.firingRange; }

// The dealer's sale check: the not-sold list first, then the sale flag of the unit type.
bool dealerSells(const DealerUnitData& dealer, int templateId) {
  if (dealer.isNotSold(templateId)) return false;
  switch (Utility::getUnitType(templateId)) {
    // Types 0 to 2 share the ground flag. A type outside 0 to 4 ends in the default branch and is
    // not sold, whatever flags the dealer has.
    case 0:
    case 1:
    case 2:
      return dealer.canSellUnitType(DealerUnitData::kSellGroundUnits);
    case 3:
      return dealer.canSellUnitType(DealerUnitData::kSellAirplanes);
    case 4:
      return dealer.canSellUnitType(DealerUnitData::kSellShips);
    default:
      return false;
  }
}

// Turns a category name into its position in sUnitCategories, the number UnitData::category is
// compared with. An unknown name gives -1, which matches no unit that has a valid category.
int categoryOf(const char* name) {
  for (size_t i = 0; i < sUnitCategories.size(); ++i) {
    if (sUnitCategories[i] == name) return static_cast<int>(i);
  }
  return -1;
}

class PlayableDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gdtest::resetTables();
    gdtest::loadShipped();
    // A failed assert here skips the test body. Without it, the loops over empty tables would pass
    // without having checked a single record.
    ASSERT_FALSE(sUnitData.empty());
    ASSERT_FALSE(LevelData::levelData.empty());
  }
  void TearDown() override { gdtest::resetTables(); }
};

TEST_F(PlayableDataTest, EveryWeaponReachesTheDistancesOfItsRole) {
  // Each role is tested at one distance it has to cover. Artillery gets 2 because its minimum
  // range may exclude adjacent tiles: with min 1 and max 3, distance 2 passes as 1 < 2 <= 3, while
  // distance 1 fails on 1 < 1.
  const struct {
    const char* category;
    int distance;
  } roles[] = {
      {"UNIT_CAT_INFANTRY", 1}, {"UNIT_CAT_TANK", 1},   {"UNIT_CAT_ANTIAIR", 1},
      {"UNIT_CAT_AIR", 1},      {"UNIT_CAT_BUNKER", 1}, {"UNIT_CAT_ARTILLERY", 2},
  };
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    const UnitData& u = sUnitData[id];
    // A mine strikes the unit that steps onto its own tile, not by range.
    if (!u.mineData.empty()) continue;
    for (const CombatUnitData& w : u.combatData) {
      // A negative minimum is raised to 0 first, so min -1 with max 0 is still reported: 0 > 0 is
      // false.
      EXPECT_GT(w.firingRange, std::max(w.minFiringRange, 0)) << "template " << id << " reaches no distance";
      // The range term divides by (max - min - 1).
      if (w.firingRange - w.minFiringRange == 1) {
        // With max 3 and min 2 the divisor is 3 - 2 - 1 = 0, so a unit with such a weapon has to
        // carry rangeDmgType 1.
        EXPECT_EQ(u.rangeDmgType, 1) << "template " << id;
      }
    }
    for (const auto& role : roles) {
      // Unarmed units are passed over. For the others one reaching weapon is enough, so a second
      // weapon may cover a different band.
      if (u.category != categoryOf(role.category) || u.combatData.empty()) continue;
      const bool any = std::any_of(u.combatData.begin(), u.combatData.end(),
                                   [&role](const CombatUnitData& w) { return reaches(w, role.distance); });
      EXPECT_TRUE(any) << "template " << id << " (" << role.category << ") does not reach " << role.distance;
    }
  }
  // Artillery and AT guns also fire past the adjacent ring.
  for (int id : {22, 25, 26, 52, 55, 56}) {
    // Only the first weapon counts here. at() throws on a template or weapon that is not there,
    // which fails the test instead of reading past the end.
    EXPECT_GE(sUnitData.at(static_cast<size_t>(id)).combatData.at(0).firingRange, 2) << id;
  }
}

TEST_F(PlayableDataTest, EachHeadquartersSellsItsOwnArmyAndNoneOfTheEnemys) {
  for (const auto& faction : factionMap) {
    // The neutral faction is left out as a seller, but its reinforcements still take part below as
    // those of an enemy.
    if (faction.second->suffix == "N") continue;
    const UnitData* hq = nullptr;
    for (const UnitData& u : sUnitData) {
      // The identifier is the faction's suffix plus _HQ, as in L_HQ. The pointer stays valid
      // because sUnitData is not changed during the test.
      if (gdtest::isHeadquarters(u) && u.identifier == faction.second->suffix + "_HQ") hq = &u;
    }
    ASSERT_NE(hq, nullptr) << faction.second->suffix;
    const DealerUnitData& dealer = hq->dealerData.front();
    int own = 0;
    // One sellable reinforcement is enough, since the list may also hold templates this dealer
    // does not offer.
    for (int t : faction.second->reinforcements) own += dealerSells(dealer, t) ? 1 : 0;
    EXPECT_GT(own, 0) << faction.second->suffix;
    for (const auto& enemy : factionMap) {
      if (enemy.first == faction.first) continue;
      for (int t : enemy.second->reinforcements) {
        EXPECT_FALSE(dealerSells(dealer, t)) << faction.second->suffix << " sells enemy template " << t;
      }
    }
  }
}

TEST_F(PlayableDataTest, EveryPlaceableTemplateHasItsUnloadFramePair) {
  // Gathers the templates that can be put on the map in three ways: sold by a dealer, unloaded
  // from a transporter or raised by a builder. The set lets a template found in several ways be
  // checked once.
  std::set<int> placeable;
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    const UnitData& u = sUnitData[id];
    for (const DealerUnitData& d : u.dealerData) {
      for (size_t t = 0; t < sUnitData.size(); ++t) {
        if (dealerSells(d, static_cast<int>(t))) placeable.insert(static_cast<int>(t));
      }
    }
    for (const TransportUnitData& t : u.transportData)
      placeable.insert(t.transportableUnits.begin(), t.transportableUnits.end());
    for (const BuilderUnitData& b : u.builderData) {
      for (const BuildableBuilding& building : b.buildings) placeable.insert(building.templateId);
    }
  }
  const std::set<std::string> names = gdtest::readNames("sheets/hud_Game.txt");
  for (int id : placeable) {
    const std::string& frame = sUnitData.at(static_cast<size_t>(id)).unloadSprite;
    // The suffix must be proven before substr, because size() - 6 would wrap around on a shorter
    // name. TankActive loses the six letters of Active and becomes TankInactive. The comparison is
    // case sensitive, so a name that already ends in Inactive does not pass as Active.
    ASSERT_TRUE(endsWith(frame, "Active")) << "template " << id << ": \"" << frame << "\"";
    EXPECT_TRUE(names.count(frame)) << frame;
    EXPECT_TRUE(names.count(frame.substr(0, frame.size() - 6) + "Inactive")) << frame;
  }
  // A transporter that shows its cargo needs the cargo's part of the frame name.
  for (const UnitData& u : sUnitData) {
    for (const TransportUnitData& t : u.transportData) {
      // A transporter that hides its cargo asks nothing of the cargo's name part, so
      // transportingSprite may stay empty for units carried only by such transporters.
      if (!t.showsCarriedUnit) continue;
      for (int cargo : t.transportableUnits) {
        EXPECT_GE(sUnitData.at(static_cast<size_t>(cargo)).transportingSprite.size(), 2u) << cargo;
      }
    }
  }
}

TEST_F(PlayableDataTest, BasesFlagsSuppliesAndPackagesAreSet) {
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    const UnitData& u = sUnitData[id];
    if (u.isBase) {
      EXPECT_FALSE(u.animationData.empty()) << "base " << id << " has no flag offset";
      EXPECT_FALSE(u.supplyData.empty()) << "base " << id << " supplies nothing";
    }
    // Templates without health are exempt, so a healthPerPackage of 0 is accepted for them alone.
    if (u.maxHealth > 0) {
      EXPECT_GT(u.healthPerPackage, 0) << id;
    }
    for (const SupplyUnitData& s : u.supplyData) {
      if (s.canSupplyRessources) {
        EXPECT_GT(u.resourcesPerPackage, 0) << id;
      }
      for (int t : s.suppliableTemplates) {
        // The range tests stand before the lookup in the && chain, so a bad id fails the check
        // without indexing outside the table. Template 0 is refused too.
        EXPECT_TRUE(t > 0 && t < static_cast<int>(sUnitData.size()) && sUnitData[static_cast<size_t>(t)].maxHealth > 0)
            << "template " << id << " supplies " << t;
      }
    }
    for (const BuilderUnitData& b : u.builderData) {
      EXPECT_FALSE(u.supplyData.empty()) << "builder " << id << " has no supply to pay from";
      for (const BuildableBuilding& building : b.buildings) EXPECT_FALSE(building.tileCategories.empty()) << id;
    }
    for (const CamouflageUnitData& c : u.camouflageData) {
      EXPECT_TRUE(c.camouflageType == CamouflageUnitData::kCamouflageOnCommand ||
                  c.camouflageType == CamouflageUnitData::kCamouflageAutomatic)
          << id;
    }
  }
}

TEST_F(PlayableDataTest, EveryFightingUnitDiesWithASoundOfItsKind) {
  const int infantry = categoryOf("UNIT_CAT_INFANTRY");
  // Categories from 0 up to the bunker's position count as fighting, which ties this test to the
  // order of sUnitCategories. A category added before the bunker is drawn into the check.
  const int lastFighting = categoryOf("UNIT_CAT_BUNKER");
  int soldiers = 0;
  for (size_t id = 0; id < sUnitData.size(); ++id) {
    const UnitData& u = sUnitData[id];
    // The test units of the rules carry no sounds; barriers, crates and mines are not killed like soldiers.
    if (u.identifier.rfind("GOD_", 0) == 0 || u.category < 0 || u.category > lastFighting) continue;
    EXPECT_FALSE(u.deathSound.empty()) << u.identifier;
    // Comparing the two conditions works in both directions: infantry must have this sound, and
    // the other fighting units must not.
    EXPECT_EQ(u.deathSound == "sfx_death_infantry", u.category == infantry) << u.identifier << ": " << u.deathSound;
    soldiers += u.category == infantry ? 1 : 0;
  }
  // The fixed count also shows that the loop did its work: if the infantry category were not
  // found, soldiers would stay 0. It has to change when an infantry template is added or removed.
  EXPECT_EQ(soldiers, 10);
}

TEST_F(PlayableDataTest, AbilitiesAreReachableByTheirHotkeys) {
  const struct {
    int id;
    int type;
  } hotkeys[] = {{82221529, ABILITY_UNIT_DROP}, {400017114, ABILITY_AIRSTRIKE}, {1390634067, ABILITY_RADAR}};
  for (const auto& h : hotkeys) {
    const AbilityData* a = AbilityData::getAbilityDataById(h.id);
    ASSERT_NE(a, nullptr) << h.id;
    EXPECT_EQ(a->type, h.type);
  }
  const std::set<std::string> names = gdtest::readNames("sheets/hud_Game.txt");
  const int infantry = categoryOf("UNIT_CAT_INFANTRY");
  for (const AbilityData& a : sAbilityData) {
    // Ability records name the Inactive frame, the reverse of unloadSprite, so eight letters are
    // cut here instead of six: DropInactive becomes DropActive.
    ASSERT_TRUE(endsWith(a.buttonFrame, "Inactive")) << a.buttonFrame;
    EXPECT_TRUE(names.count(a.buttonFrame)) << a.buttonFrame;
    EXPECT_TRUE(names.count(a.buttonFrame.substr(0, a.buttonFrame.size() - 8) + "Active")) << a.buttonFrame;
    if (const SpawnUnitAbilityData* spawn = a.getSpawnUnitData()) {
      for (int t : {spawn->templateForL, spawn->templateForOthers}) {
        EXPECT_EQ(sUnitData.at(static_cast<size_t>(t)).category, infantry) << t;
      }
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(sUnitData.at(static_cast<size_t>(spawn->templateForL)).identifier.rfind("L_", 0), 0u);
    }
  }
}

TEST_F(PlayableDataTest, EverySideOfEveryLevelHasAHeadquartersAndALeader) {
  for (const std::unique_ptr<LevelData>& level : LevelData::levelData) {
    ASSERT_TRUE(level->checkAgainstTemplates()) << level->id;
    for (size_t p = 0; p < level->playerData.size(); ++p) {
      const LevelDataPlayer& player = level->playerData[p];
      const FactionData* faction = FactionData::get(player.factionId);
      ASSERT_NE(faction, nullptr) << level->id;
      // Neutral and inactive sides may go without a headquarters and a leader.
      if (faction->suffix == "N" || !player.active) continue;
      int hqs = 0, leaders = 0;
      for (const LevelDataUnit& u : level->unitData) {
        // playerIndex is a position in playerData. p is cast to int so that the -1 of an unowned
        // unit stays negative and matches no player.
        if (u.playerIndex != static_cast<int>(p)) continue;
        const UnitData& t = sUnitData.at(static_cast<size_t>(u.templateId));
        hqs += gdtest::isHeadquarters(t) ? 1 : 0;
        leaders += t.leaderData.empty() ? 0 : 1;
      }
      EXPECT_GE(hqs, 1) << "level " << level->id << " player " << p;
      EXPECT_GE(leaders, 1) << "level " << level->id << " player " << p;
    }
    for (const LevelDataUnit& u : level->unitData) {
      // -1 stands for no owner; other values have to be positions in playerData.
      EXPECT_GE(u.playerIndex, -1) << level->id;
      EXPECT_LT(u.playerIndex, static_cast<int>(level->playerData.size())) << level->id;
      // A neutral side's entry makes no player, so its units belong to nobody.
      if (u.playerIndex >= 0) {
        const FactionData* f = FactionData::get(level->playerData[static_cast<size_t>(u.playerIndex)].factionId);
        EXPECT_NE(f->suffix, "N") << "level " << level->id << " unit at " << u.x << "," << u.y;
      }
    }
  }
}

// An area impact plays its record's sound with the last character replaced by the variant's
// number, so every variant of every such record must be shipped and loaded for a match.
TEST_F(PlayableDataTest, EveryVariantOfEveryAreaImpactSoundIsShippedAndLoadedForAMatch) {
  const std::set<std::string> shipped = gdtest::readNames("sounds.txt");
  std::set<std::string> sounds;
  // A name is kept only if it is both in a pool of the game stage and in the shipped list, so a
  // variant absent from either one fails below.
  for (const velmora::SoundPoolSpec& pool : velmora::SoundStages::game()) {
    for (const std::string& name : pool.names) {
      if (shipped.count(name) != 0) sounds.insert(name);
    }
  }
  const auto expectVariants = [&sounds](const std::string& record, int variants, const std::string& owner) {
    if (record.empty()) return;
    for (int v = 1; v <= variants; ++v) {
      // A record named boom_1 with 2 variants asks for boom_1 and boom_2. Exactly one character is
      // replaced, so the scheme holds for up to nine variants.
      const std::string name = record.substr(0, record.size() - 1) + std::to_string(v);
      EXPECT_TRUE(sounds.count(name)) << owner << ": " << name;
    }
  };
  // The weapons' area impacts cycle through two variants, the airstrike's through its own count.
  for (const UnitData& u : sUnitData) {
    for (const CombatUnitData& weapon : u.combatData) {
      expectVariants(weapon.aoeImpactSound, 2, u.identifier);
      expectVariants(weapon.aoeWaterImpactSound, 2, u.identifier);
    }
  }
  for (const AbilityData& a : sAbilityData) {
    if (const AirstrikeAbilityData* strike = a.getAirstrikeData()) {
      // This count comes from AirstrikeAbility and follows a change there, while the 2 for weapons
      // is written in this test and has to be kept in step by hand.
      expectVariants(strike->aoeImpactSound, AirstrikeAbility::kSoundVariants, "airstrike");
      expectVariants(strike->aoeWaterImpactSound, AirstrikeAbility::kSoundVariants, "airstrike");
    }
  }
}

}  // namespace
