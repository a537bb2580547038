// The feature rows a full unit gets after its base components, in their fixed order.
#include <set>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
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
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/components/UnitSupplier.h"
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
#include "gameobjects/components/logic/SelfdestroyComponent.h"
#include "gameobjects/components/logic/UnitDeath.h"
#include "gameobjects/components/logic/selection/HandleNewMapSelection.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/components/sound/DeathSound.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/FactoryAttach.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"

namespace {

constexpr int kBomberAttackMode = 2;
// Inclusive distance: an airfield tile 0, 1 or 2 away from a base counts as its landing tile, one
// at distance 3 does not.
constexpr int kLandingTileReach = 2;

// Returns the common base type so that the four weapon classes can stand in one conditional
// expression in addFeatureAttack. The index goes on to the component as its creation argument.
template <class T>
AttackComponent* newWeapon(Unit* unit, int index) {
  return ObjectComponent::createComponentForObject<T>(unit, 0, nullptr, index);
}

}  // namespace

// Expects position, id and player to be set already. A feature is attached when its data list has
// rows or its flag is set, and an empty list simply skips it. Moving a row changes which component
// of equal priority handles a task first.
void UnitFactory::addFeatureComponents(Unit* unit, int x, int y) {
  // The table lives as long as the run; the rows only read it.
  auto* data = const_cast<dunefront::UnitData*>(unit->getUnitData());
  if (!data->combatData.empty()) addFeatureAttack(unit, &data->combatData.front());
  addFeatureAbilities(unit, data);
  if (!data->supplyData.empty()) {
    bool suppliesEqualHealth = false;
    addFeatureSupply(unit, data, suppliesEqualHealth);
  }
  // The same airplane test decides here between the two transporter classes and further down
  // whether the airplane components are added.
  if (!data->transportData.empty()) addFeatureTransporter(unit, !data->airplaneData.empty());
  // Being transportable follows from the ability to move rather than from a data row of its own.
  if (unit->canMove()) addFeatureTransportable(unit);
  if (!data->mineData.empty()) {
    if (UnitMine* mine = UnitMine::createMineComponent(unit, 0, "mine")) {
      // hideUnderFog later recognises a mine by this pointer, so it is set only when the component
      // really exists.
      unit->setMineComp(mine);
      unit->addObjectComponent(mine);
    }
  }
  if (!data->minelayerData.empty()) {
    unit->setMinelayerComp(attachComponent(unit, MinelayerComponent::createMinelayerComponent(unit, 0, "minelayer")));
  }
  if (!data->detectMineData.empty()) {
    unit->setDetectMineComp(
        attachComponent(unit, DetectMineComponent::createDetectMineComponent(unit, 0, "detectMine")));
  }
  if (!data->disarmMineData.empty()) {
    unit->setDisarmMineComp(
        attachComponent(unit, DisarmMineComponent::createDisarmMineComponent(unit, 0, "disarmMine")));
  }
  // The coordinates are passed along because the tile under the airplane decides whether it starts
  // landed or in the air.
  if (!data->airplaneData.empty()) addFeatureAirplane(unit, x, y);
  if (!data->animationData.empty() && !data->animationData.front().entries.empty()) {
    GenericAnimation* animation =
        attachComponent(unit, GenericAnimation::createComponentForGenericAnimation(unit, 0, "generic_animation"));
    for (const dunefront::AnimationEntry& entry : data->animationData.front().entries) {
      // The component may be null if it could not be created; the entries are then passed over.
      if (animation) animation->addAnimation(entry.name, entry.a, entry.b);
    }
  }
  attachComponent(unit, HUDComponent::createHUDComponentForUnit(unit, 0, "hud"));
  addFeatureAttackable(unit);
  attachNewComponent<DeathSound>(unit, 0, nullptr);
  attachNewComponent<UnitDeath>(unit, 0, "UnitDeath");
  attachComponent(unit, DeathAnimation::createComponentForUnit(unit, 2, "DeathAnimation"));
  if (auto* selection = ObjectComponent::createComponentForObject<UnitSelection>(unit, 0, nullptr, 0)) {
    // The sounds are handed over before the component is attached, so the unit never holds a
    // selection component without them.
    selection->addSounds(data->selectionSounds);
    unit->addObjectComponent(selection);
  }
  attachNewComponent<HandleNewMapSelection>(unit, 2, nullptr);
  if (data->canCapture) addFeatureCapture(unit);
  if (data->isBase) attachNewComponent<FractionFlag>(unit, 0, "fraction_flag");
  if (data->canFortify) addFeatureFortify(unit);
  if (data->canTrenchify) addFeatureTrenchify(unit);
  // One flag is enough to get the component, and discoveredBySight alone is passed on. Sight gives
  // true, with or without the neighbour flag; the neighbour flag on its own gives false.
  if (data->discoveredBySight || data->discoveredByNeighbor) {
    unit->setDiscoveredComp(attachComponent(
        unit, NotDiscoveredComponent::createNotDiscoveredComponent(unit, data->discoveredBySight, 0, "discover")));
  }
  if (!data->chargeData.empty()) {
    unit->setChargeComp(attachComponent(unit, ChargeComponent::createChargeComponent(unit, -1, "charge", 0)));
  }
  // Comes after the earlier rows but still before the assembled task, and
  // createPlayerUnitWithUnitTemplateP loops over the switches collected here to reset their
  // purchased-and-moved state.
  addFeatureSwitches(unit, data);
  if (data->canSelfdestroy) attachNewComponent<SelfdestroyComponent>(unit, 0, "selfdestroy");
  if (!data->smokeMortarData.empty())
    unit->setSmokeMortarComp(attachNewComponent<SmokeMortarComponent>(unit, 1, "smoke"));
  if (!data->spriteTileData.empty()) attachNewComponent<SpriteTileComponent>(unit, 0, "spriteTile");
  if (!data->leaderData.empty())
    unit->setLeaderUnitComp(attachNewComponent<LeaderUnitComponent>(unit, 1, "leaderUnit"));
}

// firstWeapon must not be null; addFeatureComponents passes the front of a list it has found
// non-empty. The handler and the interaction range are attached ahead of the weapons themselves.
void UnitFactory::addFeatureAttack(Unit* unit, dunefront::CombatUnitData* firstWeapon) {
  attachNewComponent<AttackHandlerComponent>(unit, 0, nullptr);
  attachNewComponent<InteractionRange>(unit, 1, nullptr);
  const std::vector<dunefront::CombatUnitData>& weapons = unit->getUnitData()->combatData;
  // The first weapon's mode settles the family for the whole unit, while each row's area flag
  // picks the class within it. If the first row has mode 2 and the area flags are false, true, the
  // result is BomberAttack for index 0 and BomberAoeAttack for index 1, whatever mode the second
  // row has.
  const bool bomber = firstWeapon->attackMode == kBomberAttackMode;
  for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
    const bool area = weapons[static_cast<size_t>(i)].isAoeAttack;
    AttackComponent* weapon = bomber ? (area ? newWeapon<BomberAoeAttack>(unit, i) : newWeapon<BomberAttack>(unit, i))
                                     : (area ? newWeapon<UnitAttackAoe>(unit, i) : newWeapon<UnitAttack>(unit, i));
    // A weapon that cannot be created leaves a gap and does not shift the others: if index 1
    // fails, the next one still gets index 2.
    if (!weapon) continue;
    // Ties the component to its row in combatData, so the index must stay the row number and not a
    // count of attached weapons.
    weapon->setUnitDataIndex(i);
    unit->addObjectComponent(weapon);
  }
  // Again only the first weapon counts: with a range of 0 there the unit gets no fire range
  // component, even if a later weapon has a range.
  if (firstWeapon->firingRange > 0) attachNewComponent<CalculateFireRange>(unit, 0, nullptr);
}

void UnitFactory::addFeatureAbilities(Unit* unit, dunefront::UnitData* data) {
  if (!data->dealerData.empty()) {
    unit->setDealerComp(attachComponent(unit, DealerComponent::createDealerComponent(unit, 0, "dealer")));
  }
  if (!data->builderData.empty()) attachComponent(unit, BuilderComponent::createBuilderComponent(unit, 0, "builder"));
  if (!data->camouflageData.empty()) {
    attachComponent(unit, UnitCamouflage::createCamouflageComponent(unit, data->spriteFrame, 2, "camouflage"));
    // Silent running is nested in camouflage: a unit without a camouflage row never gets it, and a
    // type of 0 means camouflage alone.
    if (data->camouflageData.front().runningSilentType != 0) {
      attachComponent(unit, UnitSilentRun::createSilentRunningComponent(unit, 2, "silentrun"));
    }
  }
  if (!data->suppressionData.empty()) {
    attachComponent(unit, SuppressionComponent::createSuppressionComponent(unit, 0, "suppression"));
  }
}

// Reports through suppliesEqualHealth whether some supply row ties supplies to health. If the
// supply component cannot be created, the method returns early, adds no suppliers and leaves the
// caller's value untouched.
void UnitFactory::addFeatureSupply(Unit* unit, dunefront::UnitData* data, bool& suppliesEqualHealth) {
  SupplyComponent* supply = attachComponent(unit, SupplyComponent::createSupplyComponentForUnit(unit, 0, "supply"));
  if (!supply) return;
  supply->fillSupplyLoad();
  HexMap* map = HexMap::currentMap;
  // Only a base that can supply airplanes looks for landing tiles, and only while a map is loaded.
  // The search visits the whole map, so its cost grows with width times height, once for each such
  // base created.
  if (data->isBase && supply->getCanSupplyAirplanes() && map) {
    for (int x = 0; x < map->getMapWidth(); ++x) {
      for (int y = 0; y < map->getMapHeight(); ++y) {
        HexTile* tile = map->getTile(x, y);
        // Tiles without tile data are skipped before the airfield flag is read.
        if (!tile || !tile->getTileData() || !tile->getTileData()->isAirfield) continue;
        // Measured from the unit's stored position, which is why that must be set before the
        // features. The base's own tile has distance 0 and counts too if it is an airfield.
        if (PathFinder::getDistance(x, y, unit->getMapPositionX(), unit->getMapPositionY()) <= kLandingTileReach) {
          supply->addLandingTile(tile);
        }
      }
    }
  }
  for (int i = 0; i < static_cast<int>(data->supplyData.size()); ++i) {
    // The names are numbered by row, so two supply rows give "supplier0" and "supplier1", and the
    // index also tells the component which row it stands for.
    attachNewComponent<UnitSupplier>(unit, 0, ("supplier" + std::to_string(i)).c_str(), i);
    // One row with the flag is enough for the whole unit; later rows without it do not reset the
    // value.
    if (data->supplyData[static_cast<size_t>(i)].suppliesEqualsHealth) suppliesEqualHealth = true;
  }
  // Set after the loop, because the answer is known only when the last row has been read.
  supply->setSuppliesEqualsHealth(suppliesEqualHealth);
}

// The component for the cargo is attached before the transporter component, and both have priority
// 0, so it comes first in task order.
void UnitFactory::addFeatureTransporter(Unit* unit, bool isAirplane) {
  TransportComponent* transport =
      attachComponent(unit, TransportComponent::createTransportComponentForUnit(unit, 0, "transport"));
  unit->setTransportComp(transport);
  if (isAirplane) {
    attachNewComponent<UnitTransporterAirplane>(unit, 0, "transporter");
  } else {
    attachNewComponent<UnitTransporter>(unit, 0, "transporter");
  }
}

void UnitFactory::addFeatureTransportable(Unit* unit) {
  // Pointer and flag are set together and only on success, so a unit marked as transportable also
  // has the component.
  if (UnitTransportable* transportable = attachNewComponent<UnitTransportable>(unit, 0, "transportable")) {
    unit->setTransportableComp(transportable);
    unit->setIsTransportable(true);
  }
}

// Needs at least one airplane row, since it reads the front of that list; the caller checks this.
// If the airplane component fails, the unit gets neither the animation nor a landed state.
void UnitFactory::addFeatureAirplane(Unit* unit, int x, int y) {
  const dunefront::UnitData* data = unit->getUnitData();
  AirplaneComponent* plane =
      attachComponent(unit, AirplaneComponent::createAirplaneComponentForUnit(unit, 0, "airplane"));
  if (!plane) return;
  unit->setAirplaneComp(plane);
  plane->fillTurnsLeft();
  const dunefront::AirplaneUnitData& record = data->airplaneData.front();
  attachComponent(unit, AirplaneAnimation::createComponentForAirplane(unit, data->spriteFrame, record.animationName1,
                                                                      record.animationName2, record.animationParam1,
                                                                      record.animationParam2, 2, "airplane_animation"));
  // The airplane starts landed only when the tile at its creation coordinates is an airfield.
  // Other terrain, coordinates off the map or no loaded map lead to takeOff.
  HexTile* tile = tileAt(x, y);
  if (tile && tile->getTileData() && tile->getTileData()->isAirfield) {
    plane->land();
  } else {
    plane->takeOff();
  }
  // Looked up by the name given at creation; the cast yields null if no such component was
  // attached. The picture is then set to the state just chosen, so an airplane created on an
  // airfield shows as landed at once.
  if (auto* animation = dynamic_cast<AirplaneAnimation*>(unit->getObjectComponent("airplane_animation"))) {
    animation->setLandedInstantly(plane->isLanded());
  }
}

// Switches come from two sources: the rows of the template, then the links the switch manager
// holds for this unit's id. The set of covered templates keeps a link from repeating a target that
// the template already offers.
void UnitFactory::addFeatureSwitches(Unit* unit, dunefront::UnitData* data) {
  std::set<int> covered;
  for (int i = 0; i < static_cast<int>(data->switchData.size()); ++i) {
    // Recorded before the component is created, so a row whose component fails still blocks a link
    // to the same template.
    covered.insert(data->switchData[static_cast<size_t>(i)].slaveTemplateId);
    if (SwitchComponent* sw = attachComponent(unit, SwitchComponent::createSwitchComponent(unit, 0, "switch", i))) {
      unit->addSwitchComp(sw);
    }
  }
  for (SwitchUnit* link : SwitchManager::sharedInstance()->getUnitsForUnitID(unit->getID())) {
    // A link to the unit's own template is no change and is dropped. For a unit of template 10
    // with rows to 12 and 15, links to 10 and 12 are skipped, while a link to 20 gets a component.
    if (link->templateId == unit->getTemplateID() || covered.count(link->templateId) > 0) continue;
    // Numbering goes on from the switches already held: after two from the template, the first
    // link gets index 2.
    SwitchComponent* sw = SwitchComponent::createSwitchComponent(unit, *link, 0, "switch", unit->getSwitchCompCount());
    if (!sw) continue;
    unit->addSwitchComp(sw);
    unit->addObjectComponent(sw);
  }
}

void UnitFactory::addFeatureAttackable(Unit* unit) { attachNewComponent<UnitAttackable>(unit, 0, nullptr); }

void UnitFactory::addFeatureCapture(Unit* unit) { attachNewComponent<UnitCaptor>(unit, 0, "capture_captor"); }

void UnitFactory::addFeatureFortify(Unit* unit) { attachNewComponent<UnitFortify>(unit, 0, "fortify"); }

void UnitFactory::addFeatureTrenchify(Unit* unit) {
  // The unit keeps a direct pointer besides the named component, as it does for the mine, charge
  // and airplane features.
  unit->setTrenchifyComp(attachNewComponent<UnitTrenchify>(unit, 0, "trenchify"));
}
