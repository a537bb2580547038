// What the shipped campaigns are built to give: each carousel its campaign, the levels of the
// training campaign the full armies of the reference match, a job for every support role, hidden
// units behind cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "GamedataTestSupport.h"
#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/OnlineMapConfig.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;

namespace {

// Loads the shipped game data and holds it against expectations written out in the tests. The
// fixture empties the global tables and fills them before a test, then empties them again, so a
// test only reads them. The free helpers go from a placed unit to its template, pick units by
// owner and judge tiles; the tests combine them with the campaign, level, faction and unit tables.
// Many values are exact copies of the data, so a deliberate change to a shipped level or campaign
// has to be made here too. A placed unit whose template id lies outside the unit table throws from
// at() instead of reading past its end.
const UnitData& templateOf(const LevelDataUnit& placed) { return sUnitData.at(static_cast<size_t>(placed.templateId)); }

// The pointers lead into level.unitData, so they hold only while that level stays loaded and
// unchanged. Player -1 picks the units that belong to neither side, such as neutral mines and
// supply crates.
std::vector<const LevelDataUnit*> unitsOf(const LevelData& level, int player) {
  std::vector<const LevelDataUnit*> out;
  for (const LevelDataUnit& u : level.unitData) {
    if (u.playerIndex == player) out.push_back(&u);
  }
  return out;
}

// The predicate is a plain function pointer, so a lambda passed here must capture nothing.
// Positions with a null tile type are left out of the count.
int countTiles(const LevelData& level, bool (*wanted)(const TileCategoryData&)) {
  int n = 0;
  for (int y = 0; y < level.mapHeight; ++y) {
    for (int x = 0; x < level.mapWidth; ++x) {
      const TileCategoryData* t = level.getTileType(x, y);
      if (t && wanted(*t)) ++n;
    }
  }
  return n;
}

// A bridge or a ford: a tile units may cross with water on the row above it and on the row below.
bool isCrossing(const LevelData& level, int x, int y) {
  const TileCategoryData* here = level.getTileType(x, y);
  // A negative move cost means units cannot enter, so such a tile is no crossing, and neither is
  // open water itself.
  if (!here || here->moveCost < 0 || here->isWater) return false;
  // Odd rows sit half a tile to the right, so the two neighbours on an adjacent row are x and x +
  // 1 from an odd row, but x - 1 and x from an even one. From (5, 3) the tiles above are (5, 2)
  // and (6, 2); from (5, 4) they are (4, 3) and (5, 3).
  const int shift = (y % 2 == 1) ? 0 : -1;
  // A null tile counts as dry, so a position without a tile never makes its neighbour a crossing.
  auto water = [&level](int cx, int cy) {
    const TileCategoryData* t = level.getTileType(cx, cy);
    return t && t->isWater;
  };
  // One wet neighbour of the two is enough on a side, but both sides need one; otherwise an
  // ordinary shore tile would count.
  const bool above = water(x + shift, y - 1) || water(x + shift + 1, y - 1);
  const bool below = water(x + shift, y + 1) || water(x + shift + 1, y + 1);
  return above && below;
}

class ShippedLevelsTest : public ::testing::Test {
 protected:
  // Tables are global and loads can add to what is there, so they are emptied first to keep
  // another test's data out.
  void SetUp() override {
    gdtest::resetTables();
    gdtest::loadShipped();
  }
  void TearDown() override { gdtest::resetTables(); }

  static const LevelData& level(int id) {
    const LevelData* l = LevelData::getLevelDataById(id);
    // ADD_FAILURE is used because the fatal ASSERT macros work only in functions returning void.
    // The test is marked as failed and carries on with an empty level, so callers get a valid
    // reference even for an unknown id.
    if (!l) ADD_FAILURE() << "no level " << id;
    static const LevelData empty;
    return l ? *l : empty;
  }

  // The at() throws when the level has no such player, which is why the mission tests assert two
  // players before calling this. An unknown faction gives an empty suffix, which then fails the
  // comparison with "L" or "X".
  static std::string suffixOf(const LevelData& level, int player) {
    const FactionData* f = FactionData::get(level.playerData.at(static_cast<size_t>(player)).factionId);
    return f ? f->suffix : std::string();
  }
};

// The maps for two can also be played online: the match service knows each under a variant of
// its own, so the online selection can start a match on any of them.
TEST_F(ShippedLevelsTest, EveryMapForTwoIsAnOnlineMapOfItsOwnVariant) {
  OnlineMapConfig::init();
  std::set<int> variants;
  int maps = 0;
  for (const CampaignData& campaign : sCampaignData) {
    if (!campaign.isMultiplayer) continue;
    for (int id : campaign.levelIds) {
      ++maps;
      const int variant = OnlineMapConfig::getMapVariantId(id);
      // A level without a variant gives -1, so zero is the lowest valid answer.
      EXPECT_GE(variant, 0) << id;
      // insert() reports false in second when the value was already in the set, which is how two
      // levels sharing a variant are caught.
      EXPECT_TRUE(variants.insert(variant).second) << id << " shares variant " << variant;
    }
  }
  // Without this the test would pass without checking anything if no campaign were marked
  // multiplayer.
  EXPECT_GT(maps, 0);
}

TEST_F(ShippedLevelsTest, EachCampaignListsItsLevelsInOrderAndOpensAsItsKindDoes) {
  const struct {
    int campaign;
    std::vector<int> levels;
    // Levels the player may start from the beginning.
    std::vector<int> open;
  } cases[] = {
      {910, {91001, 91002}, {91001}},
      {455140792, {90001, 90002, 90003, 90004}, {90001}},
      // The later Lion campaigns open only as the one before is finished.
      {1044464752, {94001, 94002, 94003}, {}},
      {1895287800, {95001, 95002, 95003}, {}},
      {1897321355, {96001, 96002, 96003}, {}},
      {1721963770, {92001, 263028047, 92003}, {92001}},
      // The later Scorpion campaigns open only as the one before is finished.
      {1989968792, {97001, 97002, 97003}, {}},
      {1495373628, {98001, 98002, 98003}, {}},
      {1814081407, {99001, 99002, 99003}, {}},
      {1957116481, {99101, 99102, 99103}, {}},
      {930, {342926, 1635607645, 1845988629, 1639230270}, {342926, 1635607645, 1845988629, 1639230270}},
  };
  // Fatal, because the loop below indexes both tables with the same i and would run past the end
  // of the shorter one.
  ASSERT_EQ(sCampaignData.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.campaign);
    // Position matters as well as content: the search for the next campaign follows the table
    // order.
    EXPECT_EQ(sCampaignData[i].id, c.campaign) << "table order";
    EXPECT_EQ(sCampaignData[i].levelIds, c.levels);
    std::vector<int> open;
    for (int id : sCampaignData[i].levelIds) {
      // The link is held on both sides: the campaign lists the level, and the level must name that
      // same campaign.
      EXPECT_EQ(level(id).getCampaignId(), c.campaign) << id;
      if (level(id).isEnabledByDefault()) open.push_back(id);
    }
    // Comparing whole vectors catches a level wrongly open as well as one wrongly locked. For
    // 455140792 only 90001 may be collected; for 930 all four maps must be.
    EXPECT_EQ(open, c.open);
  }
}

// Which pages each carousel shows: single player by the side of the first level's first player,
// or the tutorial campaigns; the multiplayer modes their own campaigns.
std::vector<int> carouselPages(int faction, bool multiplayer) {
  std::vector<int> pages;
  for (const CampaignData& c : sCampaignData) {
    if (!c.getIsActive() || c.isMultiplayer != multiplayer) continue;
    if (!multiplayer) {
      // An empty list has no first level to judge the side by, and front() on it would be
      // undefined, so it is reported and passed over.
      if (c.levelIds.empty()) {
        ADD_FAILURE() << "campaign " << c.id << " cannot be classified";
        continue;
      }
      const LevelData* first = LevelData::getLevelDataById(c.levelIds.front());
      if (first == nullptr) continue;
      // The conditional binds last, so this reads as two separate rules. For -1, whatever is not a
      // tutorial is skipped. For a side, tutorials are skipped first and then campaigns of the
      // other side; the tutorial is itself played by side 0, so without the isTutorial() part 910
      // would turn up on the page list of faction L.
      if (faction == -1 ? !first->isTutorial() : first->isTutorial() || c.getPlayerFractionIdentifier() != faction) {
        continue;
      }
    }
    pages.push_back(c.id);
  }
  return pages;
}

TEST_F(ShippedLevelsTest, EveryCarouselHasItsCampaign) {
  const struct {
    const char* carousel;
    int faction;
    bool multiplayer;
    std::vector<int> pages;
  } cases[] = {
      {"faction L", 0, false, {455140792, 1044464752, 1895287800, 1897321355}},
      {"faction X", 1, false, {1721963770, 1989968792, 1495373628, 1814081407, 1957116481}},
      {"tutorial", -1, false, {910}},
      {"pass-and-play and online", -1, true, {930}},
  };
  // The faction of the multiplayer row is not looked at, since carouselPages applies the side rule
  // only to single player. The page order is compared too.
  for (const auto& c : cases) EXPECT_EQ(carouselPages(c.faction, c.multiplayer), c.pages) << c.carousel;
}

TEST_F(ShippedLevelsTest, TheTutorialTeachesTheBasicsFirstAndNoOtherLevelIsOne) {
  EXPECT_TRUE(level(91001).hasTutorialFlag(TUTORIAL_FLAG_BASICS));
  EXPECT_FALSE(level(91001).hasTutorialFlag(TUTORIAL_FLAG_ADVANCED));
  EXPECT_TRUE(level(91002).hasTutorialFlag(TUTORIAL_FLAG_ADVANCED));
  for (const std::unique_ptr<LevelData>& l : LevelData::levelData) {
    // Comparing the two booleans checks both directions: levels of 910 must be tutorials, and
    // levels of any other campaign must not be.
    EXPECT_EQ(l->isTutorial(), l->getCampaignId() == 910) << l->id;
    // A tutorial lesson and a campaign mission are scripted; a multiplayer map never is.
    EXPECT_EQ(l->getScriptFilename().empty(), l->getCampaignId() == 930) << l->id;
  }
  // The tutorial is played by side 0, the same number the faction L carousel asks for, so only its
  // tutorial flags tell it apart from the Lion campaigns.
  EXPECT_EQ(CampaignData::getCampaignDataById(910)->getPlayerFractionIdentifier(), 0);
}

TEST_F(ShippedLevelsTest, EachSidesCampaignsLeadOnInTableOrderAndNoOtherCampaignDoes) {
  // The next campaign must follow the current one in the table, be played by the same side, be
  // active and single player, and not be the table's last: the tutorial comes first, so it leads
  // nowhere; each side's campaigns chain in table order, and the last Scorpion campaign's only
  // follower is the multiplayer one, last.
  const struct {
    int campaign;
    int next;
  } cases[] = {
      {910, -1},
      {455140792, 1044464752},
      {1044464752, 1895287800},
      {1895287800, 1897321355},
      {1897321355, -1},
      {1721963770, 1989968792},
      {1989968792, 1495373628},
      {1495373628, 1814081407},
      {1814081407, 1957116481},
      {1957116481, -1},
      {930, -1},
  };
  // The answer -1 stands for no follower. After 1897321355 the table holds only Scorpion campaigns
  // and the multiplayer one, so the Lion chain ends there.
  for (const auto& c : cases) EXPECT_EQ(CampaignData::getNextCampaignId(c.campaign), c.next) << c.campaign;
}

TEST_F(ShippedLevelsTest, TheLaterLionCampaignsArePlayedAsLAgainstXAndStartLocked) {
  for (int campaign : {1044464752, 1895287800, 1897321355}) {
    const CampaignData* c = CampaignData::getCampaignDataById(campaign);
    // Fatal, because the pointer is used on the lines that follow.
    ASSERT_NE(c, nullptr) << campaign;
    SCOPED_TRACE(campaign);
    EXPECT_FALSE(c->unlockedByDefault);
    EXPECT_TRUE(c->getIsActive());
    EXPECT_FALSE(c->isMultiplayer);
    EXPECT_FALSE(c->image.empty());
    for (int id : c->levelIds) {
      const LevelData& mission = level(id);
      SCOPED_TRACE(id);
      // Fatal, because suffixOf() throws for a player the level does not have.
      ASSERT_GE(mission.playerData.size(), 2u);
      // Player 0 must be the Lion side here; in the Scorpion missions the two suffixes are the
      // other way round.
      EXPECT_EQ(suffixOf(mission, 0), "L");
      EXPECT_EQ(suffixOf(mission, 1), "X");
      // A locked campaign is not enough: its missions must not be enabled by default either, or
      // one could be started before the campaign is reached.
      EXPECT_FALSE(mission.isEnabledByDefault());
      EXPECT_FALSE(mission.getScriptFilename().empty());
      EXPECT_GE(mission.mapWidth, 24);
      EXPECT_GE(mission.mapHeight, 16);
      EXPECT_GE(mission.unitData.size(), 30u);
      EXPECT_LE(mission.unitData.size(), 150u);
    }
  }
}

// The Scorpion campaigns in their table order.
constexpr int kScorpionCampaigns[] = {1721963770, 1989968792, 1495373628, 1814081407, 1957116481};

// Every Scorpion mission is X against L computers on a map from 24 x 16 up to what the fog layer
// draws, with 30 to 150 units; only the first campaign is open on a fresh profile.
TEST_F(ShippedLevelsTest, TheScorpionCampaignsArePlayedAsXAgainstLOnFullSizeMaps) {
  // Counts the missions of at least 36 x 24 over all five campaigns, so it is declared outside the
  // loops and checked once at the end.
  int large = 0;
  for (int campaign : kScorpionCampaigns) {
    const CampaignData* c = CampaignData::getCampaignDataById(campaign);
    ASSERT_NE(c, nullptr) << campaign;
    SCOPED_TRACE(campaign);
    EXPECT_EQ(c->unlockedByDefault, campaign == 1721963770);
    EXPECT_TRUE(c->getIsActive());
    EXPECT_FALSE(c->isMultiplayer);
    // The picture name is built from the campaign id, for example "CampaignPicture1721963770". A
    // new id therefore needs a picture name to match, and the briefing images follow the same
    // scheme with the level id.
    EXPECT_EQ(c->image, "CampaignPicture" + std::to_string(campaign));
    ASSERT_EQ(c->levelIds.size(), 3u);
    for (int id : c->levelIds) {
      const LevelData& mission = level(id);
      SCOPED_TRACE(id);
      ASSERT_GE(mission.playerData.size(), 2u);
      EXPECT_EQ(suffixOf(mission, 0), "X");
      EXPECT_EQ(suffixOf(mission, 1), "L");
      EXPECT_FALSE(mission.getScriptFilename().empty());
      EXPECT_EQ(mission.flavorTextImage, "BriefingImage" + std::to_string(id));
      EXPECT_GE(mission.mapWidth, 24);
      EXPECT_GE(mission.mapHeight, 16);
      // The lower bounds above are fixed numbers, but the upper limit is asked of HexMap, so the
      // test follows that limit if it changes.
      EXPECT_TRUE(HexMap::isSupportedMapSize(mission.mapWidth, mission.mapHeight));
      EXPECT_GE(mission.unitData.size(), 30u);
      EXPECT_LE(mission.unitData.size(), 150u);
      if (mission.mapWidth >= 36 && mission.mapHeight >= 24) ++large;
    }
  }
  // With five campaigns of three missions this asks for at least two large maps among fifteen. A
  // map has to reach both measures: 40 x 20 would not count.
  EXPECT_GE(large, 2);
}

// Over the Scorpion campaigns the player meets every unit type of the faction: placed on a map,
// or on a mission's list of what its bases sell.
TEST_F(ShippedLevelsTest, TheScorpionCampaignsFieldEveryTypeOfTheFaction) {
  // Holds template ids, which are positions in sUnitData, so the loop below can look up its own
  // index. Duplicates fall away in the set.
  std::set<int> fielded;
  for (int campaign : kScorpionCampaigns) {
    for (int id : CampaignData::getCampaignDataById(campaign)->levelIds) {
      const LevelData& mission = level(id);
      // Units of either side and neutral ones go in as well; that does no harm, since only types
      // with the X_ prefix are looked up afterwards.
      for (const LevelDataUnit& u : mission.unitData) fielded.insert(u.templateId);
      fielded.insert(mission.reinforcementData.begin(), mission.reinforcementData.end());
    }
  }
  int types = 0;
  for (size_t t = 0; t < sUnitData.size(); ++t) {
    // rfind with start position 0 can match only at the very beginning, so this is a test for the
    // prefix. It gives 0 on a match and npos otherwise.
    if (sUnitData[t].identifier.rfind("X_", 0) != 0) continue;
    ++types;
    EXPECT_TRUE(fielded.count(static_cast<int>(t))) << sUnitData[t].identifier;
  }
  // Guards against a changed prefix: with no type matching, the loop would have checked nothing.
  EXPECT_GT(types, 0);
}

TEST_F(ShippedLevelsTest, TheMultiplayerMapsAreTheTrainingMapsWithTheirMoneyRanges) {
  const std::vector<int>& training = CampaignData::getCampaignDataById(455140792)->levelIds;
  const std::vector<int>& maps = CampaignData::getCampaignDataById(930)->levelIds;
  // Fatal, because the maps are paired by position: 342926 with 90001, 1635607645 with 90002 and
  // so on. Reordering either list breaks the pairing.
  ASSERT_EQ(maps.size(), training.size());
  for (size_t i = 0; i < maps.size(); ++i) {
    const LevelData& map = level(maps[i]);
    const LevelData& source = level(training[i]);
    SCOPED_TRACE(map.id);
    EXPECT_EQ(map.mapWidth, source.mapWidth);
    EXPECT_EQ(map.mapHeight, source.mapHeight);
    // Only the number of units is compared, not their types or places, while the terrain below is
    // compared tile by tile.
    EXPECT_EQ(map.unitData.size(), source.unitData.size());
    EXPECT_TRUE(map.triggerData.empty());
    EXPECT_EQ(map.multiplayerMoneyMin, source.multiplayerMoneyMin);
    EXPECT_EQ(map.multiplayerMoneyMax, source.multiplayerMoneyMax);
    EXPECT_EQ(map.multiplayerMoneyDefault, source.multiplayerMoneyDefault);
    for (int y = 0; y < map.mapHeight; ++y) {
      // Fatal on purpose of output: the first differing tile ends the test instead of printing a
      // line for hundreds of them.
      for (int x = 0; x < map.mapWidth; ++x) ASSERT_EQ(map.getTileIndex(x, y), source.getTileIndex(x, y)) << x << "," << y;
    }
  }
}

TEST_F(ShippedLevelsTest, EveryCargoFitsItsCarrier) {
  int loaded = 0;
  for (const std::unique_ptr<LevelData>& l : LevelData::levelData) {
    for (const LevelDataUnit& u : l->unitData) {
      // Zero or less means no cargo, so template 0 cannot be expressed as cargo.
      if (u.carriedTemplateId <= 0) continue;
      ++loaded;
      const UnitData& carrier = templateOf(u);
      // Fatal, because front() on an empty list would be undefined.
      ASSERT_FALSE(carrier.transportData.empty()) << "level " << l->id << ": " << carrier.identifier << " carries";
      // Only the carrier's first transport component decides what it may carry.
      const std::vector<int>& takes = carrier.transportData.front().transportableUnits;
      EXPECT_NE(std::find(takes.begin(), takes.end(), u.carriedTemplateId), takes.end())
          << "level " << l->id << ": " << carrier.identifier << " cannot carry template " << u.carriedTemplateId;
    }
  }
  // Makes sure that at least one loaded carrier was really checked.
  EXPECT_GT(loaded, 0);
}

TEST_F(ShippedLevelsTest, OpenDesertFieldsEveryUnitTypeOfBothArmies) {
  const LevelData& desert = level(90002);
  EXPECT_EQ(desert.mapWidth, 40);
  EXPECT_EQ(desert.mapHeight, 30);
  for (int player : {0, 1}) {
    // Turns the player's faction into the start of its template identifiers: suffix "L" gives
    // "L_".
    const std::string prefix = suffixOf(desert, player) + "_";
    std::set<int> placed;
    const std::vector<const LevelDataUnit*> units = unitsOf(desert, player);
    for (const LevelDataUnit* u : units) {
      // First direction: nothing a player owns may come from the other army. The loop over
      // sUnitData below checks the other direction, that no type of the own army is missing.
      EXPECT_EQ(templateOf(*u).identifier.rfind(prefix, 0), 0u) << templateOf(*u).identifier;
      placed.insert(u->templateId);
    }
    for (size_t id = 0; id < sUnitData.size(); ++id) {
      if (sUnitData[id].identifier.rfind(prefix, 0) == 0) {
        EXPECT_TRUE(placed.count(static_cast<int>(id))) << prefix << ": " << sUnitData[id].identifier << " missing";
      }
    }
    EXPECT_GE(units.size(), 70u) << prefix;
    EXPECT_LE(units.size(), 80u) << prefix;
  }
  EXPECT_GE(countTiles(desert, [](const TileCategoryData& t) { return t.isAirfield; }), 2 * 10);
  EXPECT_GT(countTiles(desert, [](const TileCategoryData& t) { return t.isTrench; }), 0);
  // Asks for more water tiles than the map has rows, so at least 31 on this map of 30 rows.
  EXPECT_GT(countTiles(desert, [](const TileCategoryData& t) { return t.isWater; }), desert.mapHeight);
  int crossings = 0;
  for (int y = 0; y < desert.mapHeight; ++y) {
    // Counts crossing tiles rather than whole bridges.
    for (int x = 0; x < desert.mapWidth; ++x) crossings += isCrossing(desert, x, y) ? 1 : 0;
  }
  EXPECT_GE(crossings, 2);
  int mines = 0, crates = 0;
  // Mines and crates are looked for among the units without an owner, so those placed for a player
  // do not count.
  for (const LevelDataUnit* u : unitsOf(desert, -1)) {
    mines += templateOf(*u).mineData.empty() ? 0 : 1;
    crates += templateOf(*u).hasInstantSupply ? 1 : 0;
  }
  EXPECT_GT(mines, 0);
  EXPECT_GT(crates, 0);
}

TEST_F(ShippedLevelsTest, SupplyLinesGivesEverySupportRoleSomethingToDo) {
  const LevelData& valley = level(90003);
  // Collected before the players are looked at, because the detectors of both sides are measured
  // against these template ids.
  std::set<int> neutralMines;
  for (const LevelDataUnit* u : unitsOf(valley, -1)) {
    if (!templateOf(*u).mineData.empty()) neutralMines.insert(u->templateId);
  }
  // Without neutral mines every detector below would fail with a message that hides the real
  // cause, so the test stops here.
  ASSERT_FALSE(neutralMines.empty()) << "nothing for the engineers to find";
  for (int player : {0, 1}) {
    int loadedTransports = 0, supplyTrucks = 0, airplanes = 0, airfields = 0, minelayers = 0, builders = 0;
    for (const LevelDataUnit* u : unitsOf(valley, player)) {
      const UnitData& t = templateOf(*u);
      // A transport counts only if it can move and has cargo on board at the start; a building
      // with room for units is left out by the movement condition.
      loadedTransports += (!t.transportData.empty() && !t.movementData.empty() && u->carriedTemplateId > 0) ? 1 : 0;
      // Units that can also build are kept out, so a builder carrying supplies does not pass for a
      // supply truck.
      supplyTrucks += (!t.supplyData.empty() && !t.movementData.empty() && t.builderData.empty()) ? 1 : 0;
      airplanes += t.airplaneData.empty() ? 0 : 1;
      // Being a base is not enough: its first dealer component must sell airplanes.
      airfields += (t.isBase && !t.dealerData.empty() && t.dealerData.front().sellsAirplanes) ? 1 : 0;
      minelayers += t.minelayerData.empty() ? 0 : 1;
      for (const DetectMineComponentData& d : t.detectMineData) {
        const bool findsOne = std::any_of(d.detectableMines.begin(), d.detectableMines.end(),
                                          [&neutralMines](int m) { return neutralMines.count(m) > 0; });
        // Checked for each detector on its own, so one that finds a mine cannot cover for another
        // that finds none.
        EXPECT_TRUE(findsOne) << t.identifier << " detects none of the level's mines";
      }
      for (const BuilderUnitData& b : t.builderData) {
        // Something to build on: a tile of the level that one of its buildings may stand on.
        bool site = false;
        for (const BuildableBuilding& building : b.buildings) {
          for (int y = 0; y < valley.mapHeight && !site; ++y) {
            for (int x = 0; x < valley.mapWidth && !site; ++x) {
              const int tile = valley.getTileIndex(x, y);
              // Plain assignment is enough: once a site is found, the !site conditions end both
              // tile loops and keep them from starting for the next building, so a true result is
              // never overwritten.
              site = std::find(building.tileCategories.begin(), building.tileCategories.end(), tile) !=
                     building.tileCategories.end();
            }
          }
        }
        // A builder with no matching tile anywhere on the map adds nothing, so the count stands
        // for builders that have work.
        builders += site ? 1 : 0;
      }
    }
    EXPECT_GE(loadedTransports, 2) << "player " << player;
    EXPECT_GE(supplyTrucks, 1) << "player " << player;
    EXPECT_GE(airplanes, 1) << "player " << player;
    EXPECT_GE(airfields, 1) << "player " << player << ": the airplanes have nowhere to land";
    EXPECT_GE(minelayers, 1) << "player " << player;
    EXPECT_GE(builders, 1) << "player " << player;
  }
}

TEST_F(ShippedLevelsTest, DustAndShadowsHidesCamouflagedUnitsBehindCover) {
  const LevelData& dust = level(90004);
  // The limit is on the area, 192 tiles, not on width or height separately.
  EXPECT_LE(dust.mapWidth * dust.mapHeight, 16 * 12);
  EXPECT_GE(countTiles(dust, [](const TileCategoryData& t) { return t.blocksSight; }), 20);
  for (int player : {0, 1}) {
    int hidden = 0, automatic = 0;
    for (const LevelDataUnit* u : unitsOf(dust, player)) {
      const UnitData& t = templateOf(*u);
      // Only units with a camouflage component are of interest; for the rest the tile does not
      // matter.
      if (t.camouflageData.empty()) continue;
      const TileCategoryData* tile = dust.getTileType(u->x, u->y);
      ASSERT_NE(tile, nullptr);
      // Placement decides: a camouflaged unit counts as hidden only if its starting tile allows
      // camouflage.
      hidden += tile->camouflageAllowed ? 1 : 0;
      // Judged by the first camouflage component, and independent of the tile, so one unit can
      // raise both counts.
      automatic += t.camouflageData.front().camouflageType == CamouflageUnitData::kCamouflageAutomatic ? 1 : 0;
    }
    EXPECT_GE(hidden, 4) << "player " << player;
    EXPECT_GE(automatic, 1) << "player " << player;
  }
}

}  // namespace
