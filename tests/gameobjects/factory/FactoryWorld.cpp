/*
 * Prepares a level in which the real factory can build units, and turns the components of a unit
 * into rows that tests can compare and print. Set-up extends the base world with sprite sheets and
 * an empty switch registry, and tear-down empties that registry again before the base world goes.
 * rowsOf finds class names by run-time type in a static table, so a component class missing there
 * appears as "?". loadUnitTable replaces the unit data shared by all units, so it has to run
 * before the units that are meant to use it are created.
 */
#include "FactoryWorld.h"

#include <cstdlib>
#include <ostream>
#include <typeindex>
#include <utility>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LevelTestSupport.h"
#include "SourceCompiler.h"
#include "TestPlayer.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileContents.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/GenericAnimation.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/InteractionRange.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/components/SpriteTileComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitFortify.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/UnitMovementAirplane.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/UnitSupplyable.h"
#include "gameobjects/components/UnitTransportable.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/UnitTransporterAirplane.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/BomberAoeAttack.h"
#include "gameobjects/components/attack/BomberAttack.h"
#include "gameobjects/components/attack/UnitAttack.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"
#include "gameobjects/components/attack/UnitAttackable.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/components/logic/CalculateMovementPlus.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/components/logic/ReorderComponent.h"
#include "gameobjects/components/logic/SelfdestroyComponent.h"
#include "gameobjects/components/logic/UnitDeath.h"
#include "gameobjects/components/logic/selection/HandleNewMapSelection.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/components/sound/DeathSound.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/components/visual/RotationSpriteComponent.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"

namespace battlefield {

namespace {

// Pairs the run-time type with the class name exactly as spelled in the argument, which is the
// spelling the expected rows must use. typeid needs the complete class, so a new entry also needs
// the header of its component.
#define DF_KIND(T) \
  { std::type_index(typeid(T)), #T }

// Built on the first call and then shared, so callers may keep iterators into it. A component
// class added to the factory needs an entry here before a test can name it.
const std::map<std::type_index, std::string>& kindNames() {
  static const std::map<std::type_index, std::string> names = {
      DF_KIND(SingleSpriteComponent),
      DF_KIND(RotationSpriteComponent),
      DF_KIND(SpineSocketComponent),
      DF_KIND(CalculateSightRange),
      DF_KIND(UnitSupplyable),
      DF_KIND(UnitMovement),
      DF_KIND(UnitMovementAirplane),
      DF_KIND(CalculateMovementPlus),
      DF_KIND(AttackHandlerComponent),
      DF_KIND(InteractionRange),
      DF_KIND(UnitAttack),
      DF_KIND(UnitAttackAoe),
      DF_KIND(BomberAttack),
      DF_KIND(BomberAoeAttack),
      DF_KIND(CalculateFireRange),
      DF_KIND(DealerComponent),
      DF_KIND(BuilderComponent),
      DF_KIND(UnitCamouflage),
      DF_KIND(UnitSilentRun),
      DF_KIND(SuppressionComponent),
      DF_KIND(SupplyComponent),
      DF_KIND(UnitSupplier),
      DF_KIND(TransportComponent),
      DF_KIND(UnitTransporter),
      DF_KIND(UnitTransporterAirplane),
      DF_KIND(UnitTransportable),
      DF_KIND(UnitMine),
      DF_KIND(MinelayerComponent),
      DF_KIND(DetectMineComponent),
      DF_KIND(DisarmMineComponent),
      DF_KIND(AirplaneComponent),
      DF_KIND(AirplaneAnimation),
      DF_KIND(GenericAnimation),
      DF_KIND(HUDComponent),
      DF_KIND(UnitAttackable),
      DF_KIND(DeathSound),
      DF_KIND(UnitDeath),
      DF_KIND(DeathAnimation),
      DF_KIND(UnitSelection),
      DF_KIND(HandleNewMapSelection),
      DF_KIND(UnitCaptor),
      DF_KIND(FractionFlag),
      DF_KIND(UnitFortify),
      DF_KIND(UnitTrenchify),
      DF_KIND(NotDiscoveredComponent),
      DF_KIND(ChargeComponent),
      DF_KIND(SwitchComponent),
      DF_KIND(SelfdestroyComponent),
      DF_KIND(SmokeMortarComponent),
      DF_KIND(SpriteTileComponent),
      DF_KIND(LeaderUnitComponent),
      DF_KIND(ReorderComponent),
  };
  return names;
}

#undef DF_KIND

}  // namespace

// GoogleTest finds this operator through the namespace of Row and uses it to print rows when a
// comparison fails, for example {UnitAttackAoe, 0, "", 1}. The name is quoted so that an empty one
// stays visible.
std::ostream& operator<<(std::ostream& out, const FactoryWorld::Row& row) {
  return out << "{" << row.kind << ", " << row.priority << ", \"" << row.name << "\", " << row.unitDataIndex << "}";
}

void FactoryWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal assertion in the base set-up only returns from that function, so it has to be checked
  // here before work goes on in a half-built world.
  if (HasFatalFailure()) return;
  for (const char* sheet : {"gfx/L_Units", "gfx/X_Units", "gfx/barriers", "gfx/Destroyed"}) {
    // A sheet that fails to load ends the set-up. GoogleTest then skips the test body but still
    // calls TearDown.
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  }
  // The registry is a singleton that outlives a test. A link left behind for some unit id would
  // give a later unit with that id an additional switch component.
  SwitchManager::sharedInstance()->clear();
}

// Runs in the reverse order of SetUp: the links go while the base world still stands.
void FactoryWorld::TearDown() {
  SwitchManager::sharedInstance()->clear();
  UnitWorld::TearDown();
}

// Keeps the order of getObjectComponents and does no sorting of its own. A test with expected rows
// in another order has to sort those.
std::vector<FactoryWorld::Row> FactoryWorld::rowsOf(const Unit* unit) {
  std::vector<Row> rows;
  for (ObjectComponent* component : unit->getObjectComponents()) {
    // typeid on the dereferenced pointer yields the actual class of the object. The match is
    // exact, so a subclass without an entry becomes "?" and is not reported under its base class.
    const auto kind = kindNames().find(std::type_index(typeid(*component)));
    // The braces fill Row by position. Priority and record index are both integers, so exchanging
    // them would compile and only show up as wrong rows.
    rows.push_back({kind == kindNames().end() ? "?" : kind->second, component->getPriority(),
                    component->getComponentIdentifier(), component->getUnitDataIndex()});
  }
  return rows;
}

// Draws the id from Unit::getNextUnitID, so callers need not pick a free one. The factory's result
// is passed on unchecked; callers have to test it for null.
Unit* FactoryWorld::spawn(int templateId, int playerIndex, int x, int y) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         x, y, 0, nullptr);
}

// Returns void because the fatal GoogleTest assertions require it. The new table is compiled
// completely before the current one is touched.
void FactoryWorld::loadUnitTable(const std::string& source) {
  // Without the variable the path is relative to the working directory:
  // ./content/data/level_tiles.json.
  const char* root = std::getenv("DF_SOURCE_DIR");
  levelc::SourceLimits limits;
  dunefront::LevelFileContents tiles;
  std::vector<std::string> errors;
  // The tile table is read first, with the same limits object that compile receives next. Swapping
  // the two steps would compile the units without the shipped terrains.
  ASSERT_TRUE(levelc::SourceCompiler::readFile(std::string(root ? root : ".") + "/content/data/level_tiles.json",
                                               limits, tiles, errors));
  const std::string bytes = compile(source, limits);
  // An empty result counts as a failed compile and stops here, so a faulty source leaves the
  // current unit table in place.
  ASSERT_FALSE(bytes.empty());
  // The old data is dropped only now, directly before the load that replaces it.
  dunefront::UnitData::releaseData();
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level_units", bytes));
}

// Changes the view of player 0 only. The tile is used without a check, so the coordinates must lie
// on the map.
void FactoryWorld::clearFog(int x, int y) { map()->getTile(x, y)->setHasFogOfWar(player(0), false, false); }

}  // namespace battlefield
