/*
 * Describes one unit template and the shared tables indexed by template id or unit category.
 * UnitData::fields() walks a template's record in a fixed order and hands each value to a visitor,
 * which decides what happens to it; V::kReading marks the visitors that fill the template in.
 * Basic values come first and the typed component records last, while the flags named by
 * properties are derived along the way. Other code finds a template through UnitData::get(), whose
 * pointer leads into sUnitData and holds only until that table is resized or released.
 */
#pragma once

#include <string>
#include <vector>

#include "gamedata/UnitComponentRecords.h"

namespace dunefront {

// A point where hits on a unit are drawn; the file holds integers.
struct ImpactSpot {
  float x = 0;
  float y = 0;

  template <class V>
  void fields(V& v) {
    v.intAsFloat("x", x);
    v.intAsFloat("y", y);
  }
};

// One kind of unit, building or map object. A template owns its component records by value, so
// copies are independent and nothing is freed twice.
struct UnitData {
  // A template without a feature has an empty list for it. The order of these declarations does
  // not set the component order: suppressionData stands first here, yet its type is 19 and
  // forEachComponentList() visits it twentieth.
  std::vector<SuppressionUnitData> suppressionData;
  std::vector<CombatUnitData> combatData;
  std::vector<SupplyUnitData> supplyData;
  std::vector<TransportUnitData> transportData;
  std::vector<DealerUnitData> dealerData;
  std::vector<MovementUnitData> movementData;
  std::vector<AnimationUnitData> animationData;
  std::vector<AirplaneUnitData> airplaneData;
  // Plain strings and not component records, so fields() lists them itself and
  // componentRecordCount() leaves them out.
  std::vector<std::string> selectionSounds;
  std::vector<CamouflageUnitData> camouflageData;
  std::vector<BuilderUnitData> builderData;
  std::vector<SonarUnitData> sonarData;
  std::vector<MineUnitData> mineData;
  std::vector<MinelayerComponentData> minelayerData;
  std::vector<DetectMineComponentData> detectMineData;
  std::vector<DisarmMineComponentData> disarmMineData;
  std::vector<BridgeHandlerComponentData> bridgeHandlerData;
  std::vector<TransformComponentData> transformData;
  std::vector<ChargeComponentData> chargeData;
  std::vector<StarsComponentData> starsData;
  std::vector<SmokeMortarData> smokeMortarData;
  std::vector<SpriteTileData> spriteTileData;
  std::vector<SwitchComponentData> switchData;
  std::vector<LeaderUnitData> leaderData;

  std::string name, nameKey, identifier, spriteFrame, spineSocket, unloadSprite, transportingSprite;
  std::string defaultSelectionSound, decoySpriteFrame, deathSound, buildSound, rotationAnimation;

  int spareInt = 0;
  int hapticEffectImpact = 0;
  int hapticEffectShoot = 0;
  int hapticEffectDeath = 0;
  int maxActionPoints = 0;
  int maxHealth = 0;
  float healthDamageRatio = 0;
  int category = 0;
  bool noFade = false;
  int sightRange = 0;

  // The property names of the file; the flags below are derived from them.
  std::vector<std::string> properties;
  // None of these flags has an entry of its own in fields(). Reading sets them from properties, so
  // code that changes that list must call applyProperties() for a new name to take effect.
  bool canFortify = false, canOccupy = false, canCapture = false, isOccupiable = false, isCapturable = false;
  bool isATInfantry = false, ignoresSightBlocking = false, notAttackable = false, notSelectable = false;
  bool canBeRotatedEditor = false, canSelfdestroy = false, isBase = false, isMGNest = false;
  bool canTrenchify = false;

  int trenchifyOffsetFrontX = 0, trenchifyOffsetFrontY = 0, trenchifyOffsetBelowX = 0, trenchifyOffsetBelowY = 0;
  std::string trenchifyImage;

  // The two discovery flags also come from property names, whereas the three flags after them have
  // their own values in the record.
  bool discoveredBySight = false, discoveredByNeighbor = false, spareFlag = false;
  bool isSignalUnit = false, hasInstantSupply = false;

  int fortifyOffsetX = 0, fortifyOffsetY = 0;
  std::vector<ImpactSpot> impactSpots;
  int goldDrop = 0, price = 0, healthPerPackage = 0, resourcesPerPackage = 0;
  int decoyOffsetX = 0, decoyOffsetY = 0;
  bool leavesDecoy = false;
  int rangeDmgType = 0;

  template <class V>
  void fields(V& v) {
    // The sequence of calls is the record layout, independent of the order in which the members
    // are declared. Moving, adding or dropping a call shifts the values after it, so existing data
    // would no longer match.
    v.str("name", name);
    v.str("nameKey", nameKey);
    v.str("identifier", identifier);
    v.str("spriteFrame", spriteFrame);
    v.flagOne("noFade", noFade);
    v.str("spineSocket", spineSocket);
    v.i32("price", price);
    v.i32("healthPerPackage", healthPerPackage);
    v.i32("resourcesPerPackage", resourcesPerPackage);
    v.i32("maxActionPoints", maxActionPoints);
    v.i32("maxHealth", maxHealth);
    v.f32("healthDamageRatio", healthDamageRatio);
    v.i32("sightRange", sightRange);
    v.i32("goldDrop", goldDrop);
    v.flagOne("isSignalUnit", isSignalUnit);
    // Converted differently from isSignalUnit just above, so the two calls cannot be interchanged
    // although both fill a bool.
    v.flagNotOne("hasInstantSupply", hasInstantSupply);
    // The count comes long before the component records, which end the template. It concerns all
    // the lists together, hence the whole template is passed and not one member.
    v.componentCount(*this);
    v.strList("properties", properties);
    // Must follow the strList call, because it works from the names just read. For a visitor that
    // does not read, the call is compiled out and the flags stay as they are.
    if constexpr (V::kReading) applyProperties();
    v.str("defaultSelectionSound", defaultSelectionSound);
    v.strList("selectionSounds", selectionSounds);
    v.flagOne("spareFlag", spareFlag);
    v.str("unloadSprite", unloadSprite);
    v.i32("spareInt", spareInt);
    v.unitCategoryRef("category", category);
    v.i32("hapticEffectImpact", hapticEffectImpact);
    v.i32("hapticEffectDeath", hapticEffectDeath);
    v.str("deathSound", deathSound);
    v.i32("fortifyOffsetX", fortifyOffsetX);
    v.i32("fortifyOffsetY", fortifyOffsetY);
    v.i32("trenchifyOffsetFrontX", trenchifyOffsetFrontX);
    v.i32("trenchifyOffsetFrontY", trenchifyOffsetFrontY);
    v.i32("trenchifyOffsetBelowX", trenchifyOffsetBelowX);
    v.i32("trenchifyOffsetBelowY", trenchifyOffsetBelowY);
    v.str("trenchifyImage", trenchifyImage);
    v.str("decoySpriteFrame", decoySpriteFrame);
    v.i32("decoyOffsetX", decoyOffsetX);
    v.i32("decoyOffsetY", decoyOffsetY);
    v.flagNonZero("leavesDecoy", leavesDecoy);
    // Keeps the place of a value that no member receives; without it rangeDmgType and the fields
    // after it would be taken from the wrong position.
    v.unusedI32();
    v.i32("rangeDmgType", rangeDmgType);
    v.str("rotationAnimation", rotationAnimation);
    v.str("transportingSprite", transportingSprite);
    v.str("buildSound", buildSound);
    v.records("impactSpots", impactSpots);
    v.components(*this);
  }

  // Calls f(type, key, list) for each component kind, in type order.
  template <class F>
  void forEachComponentList(F&& f) {
    // The position of each call matches the enum value, from combat at 0 to stars at 22. A new
    // component kind needs a line here as well as its enum entry, or componentRecordCount() will
    // miss it. The lists are passed as modifiable references of different types, so f has to
    // accept each of them.
    f(UNIT_DATA_COMBAT, "combat", combatData);
    f(UNIT_DATA_MOVEMENT, "movement", movementData);
    f(UNIT_DATA_ANIMATION, "animation", animationData);
    f(UNIT_DATA_TRANSPORT, "transport", transportData);
    f(UNIT_DATA_DEALER, "dealer", dealerData);
    f(UNIT_DATA_SUPPLY, "supply", supplyData);
    f(UNIT_DATA_AIRPLANE, "airplane", airplaneData);
    f(UNIT_DATA_CAMOUFLAGE, "camouflage", camouflageData);
    f(UNIT_DATA_BUILDER, "builder", builderData);
    f(UNIT_DATA_SONAR, "sonar", sonarData);
    f(UNIT_DATA_MINE, "mine", mineData);
    f(UNIT_DATA_MINELAYER, "minelayer", minelayerData);
    f(UNIT_DATA_DETECT_MINE, "detectMine", detectMineData);
    f(UNIT_DATA_DISARM_MINE, "disarmMine", disarmMineData);
    f(UNIT_DATA_BRIDGE_HANDLER, "bridgeHandler", bridgeHandlerData);
    f(UNIT_DATA_TRANSFORM, "transform", transformData);
    f(UNIT_DATA_SMOKE_MORTAR, "smokeMortar", smokeMortarData);
    f(UNIT_DATA_SPRITE_TILE, "spriteTile", spriteTileData);
    f(UNIT_DATA_CHARGE, "charge", chargeData);
    f(UNIT_DATA_SUPPRESSION, "suppression", suppressionData);
    f(UNIT_DATA_SWITCH, "switch", switchData);
    f(UNIT_DATA_LEADER, "leader", leaderData);
    f(UNIT_DATA_STARS, "stars", starsData);
  }

  // Adds up records, not kinds: two combat records and one movement record give 3. It is not const
  // because forEachComponentList() hands out modifiable lists.
  int componentRecordCount();
  void applyProperties();

  // Null for an id outside the table.
  static const UnitData* get(int templateId);
  // Pointers obtained from get() dangle after this call, and get() returns null for every id until
  // the table is filled again. The category names, the blocking matrix and the damage values below
  // are left untouched.
  static void releaseData();
};

// Index = template id.
extern std::vector<UnitData> sUnitData;
// Index = unit category number.
extern std::vector<std::string> sUnitCategories;
// Row = category of the standing unit, column = category of the entering one.
extern std::vector<std::vector<bool>> sUnitBlockMovementData;
extern int sUnitMinRandomDmg;
extern int sUnitMaxRandomDmg;
extern std::string sUnitDestroiedSpriteSheet;
extern int sUnitMaxRangeDmg;

// True when a unit of category standing closes its tile to one of category entering; false for
// categories the matrix does not cover.
bool unitBlocksMovement(int standing, int entering);

}  // namespace dunefront
