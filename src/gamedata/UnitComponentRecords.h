#pragma once

#include <string>
#include <vector>

// The typed component records that end a unit template: each says that units of the template
// have one feature and carries its constants. fields() lists a record's body in file order; the
// same list drives the binary reader, the compiler and the text dump. Values marked "kept" are
// stored in file order for the component that interprets them.
namespace dunefront {

enum UnitDataType {
  UNIT_DATA_COMBAT = 0,
  UNIT_DATA_MOVEMENT,
  UNIT_DATA_ANIMATION,
  UNIT_DATA_TRANSPORT,
  UNIT_DATA_DEALER,
  UNIT_DATA_SUPPLY,
  UNIT_DATA_AIRPLANE,
  UNIT_DATA_CAMOUFLAGE,
  UNIT_DATA_BUILDER,
  UNIT_DATA_SONAR,
  UNIT_DATA_MINE,
  UNIT_DATA_MINELAYER,
  UNIT_DATA_DETECT_MINE,
  UNIT_DATA_DISARM_MINE,
  UNIT_DATA_BRIDGE_HANDLER,
  UNIT_DATA_TRANSFORM,
  UNIT_DATA_SMOKE_MORTAR,
  UNIT_DATA_SPRITE_TILE,
  UNIT_DATA_CHARGE,
  UNIT_DATA_SUPPRESSION,
  UNIT_DATA_SWITCH,
  UNIT_DATA_LEADER,
  UNIT_DATA_STARS,
  UNIT_DATA_TYPE_COUNT
};

struct ImpactEntry {
  std::string key;
  std::string skeletonFile;
  std::string sound;
  float postImpactSoundDelay = 0;
  float counterAttackDelay = 0;

  template <class V>
  void fields(V& v) {
    v.str("key", key);
    v.str("skeletonFile", skeletonFile);
    v.str("sound", sound);
    v.f32("postImpactSoundDelay", postImpactSoundDelay);
    v.f32("counterAttackDelay", counterAttackDelay);
  }
};

struct CombatUnitData {
  int kept1 = 0;
  std::string attackSound;
  int attackMode = 0;
  int kept4 = 0;
  int maxAmmunition = 0;
  int maxNumAttacks = 0;
  int ammoPerSupply = 0;
  int damage = 0;
  int damageRandomizationMax = 0;
  int damageRandomizationMin = 0;
  int firingRange = 0;
  int minFiringRange = 0;
  bool hasDirectFiring = false;
  bool hasAutoFire = false;
  std::string attackAnimation;
  std::string aoeImpactAnimation;
  std::string aoeWaterImpactAnimation;
  int attackAnimationOffsetX = 0;
  int attackAnimationOffsetY = 0;
  int attackAnimationRotation = 0;
  bool attackAnimationBelowObject = false;
  float attackDuration = 0;
  bool bunkerClearAtAttack = false;
  bool isAoeAttack = false;
  float aoeDmgMultiplier = 0;
  std::vector<float> strongAgainst;
  std::vector<ImpactEntry> impacts;
  std::string defaultImpactSkeleton;
  std::string aoeImpactSound;
  std::string aoeWaterImpactSound;
  int impactExplosionCount = 0;
  float postDefaultImpactSoundDelay = 0;
  float delayDefaultCounterAttack = 0;
  int kept34 = 0;
  int kept35 = 0;
  int coneDir = 0;

  template <class V>
  void fields(V& v) {
    v.i32("kept1", kept1);
    v.str("attackSound", attackSound);
    v.i32("attackMode", attackMode);
    v.i32("kept4", kept4);
    v.i32("maxAmmunition", maxAmmunition);
    v.i32("maxNumAttacks", maxNumAttacks);
    v.i32("ammoPerSupply", ammoPerSupply);
    v.i32("damage", damage);
    v.i32("damageRandomizationMax", damageRandomizationMax);
    v.i32("damageRandomizationMin", damageRandomizationMin);
    v.i32("firingRange", firingRange);
    v.i32("minFiringRange", minFiringRange);
    v.flagZero("hasDirectFiring", hasDirectFiring);
    v.flagOne("hasAutoFire", hasAutoFire);
    v.str("attackAnimation", attackAnimation);
    v.str("aoeImpactAnimation", aoeImpactAnimation);
    v.str("aoeWaterImpactAnimation", aoeWaterImpactAnimation);
    v.i32("attackAnimationOffsetX", attackAnimationOffsetX);
    v.i32("attackAnimationOffsetY", attackAnimationOffsetY);
    v.i32("attackAnimationRotation", attackAnimationRotation);
    v.flagNonZero("attackAnimationBelowObject", attackAnimationBelowObject);
    v.f32("attackDuration", attackDuration);
    v.flagOne("bunkerClearAtAttack", bunkerClearAtAttack);
    v.flagOne("isAoeAttack", isAoeAttack);
    v.f32("aoeDmgMultiplier", aoeDmgMultiplier);
    v.f32List("strongAgainst", strongAgainst);
    v.records("impacts", impacts);
    v.str("defaultImpactSkeleton", defaultImpactSkeleton);
    v.str("aoeImpactSound", aoeImpactSound);
    v.str("aoeWaterImpactSound", aoeWaterImpactSound);
    v.i32("impactExplosionCount", impactExplosionCount);
    v.f32("postDefaultImpactSoundDelay", postDefaultImpactSoundDelay);
    v.f32("delayDefaultCounterAttack", delayDefaultCounterAttack);
    v.i32("kept34", kept34);
    v.i32("kept35", kept35);
    v.i32("coneDir", coneDir);
  }

  // The damage factor against a target category; a category the weapon lists nothing for is 0.
  float getStrongAgainst(int category) const;
  // The impact entry of a key; for a key listed twice the later entry wins. Null when absent.
  const ImpactEntry* findImpact(const std::string& key) const;
};

struct MovementCostOverride {
  int tileCategory = 0;
  int cost = 0;

  template <class V>
  void fields(V& v) {
    v.tileCategoryRef("tileCategory", tileCategory);
    v.i32("cost", cost);
  }
};

struct MovementUnitData {
  int hapticEffectMove = 0;
  std::string movementSound;
  std::string movementEndSound;
  int maxFuel = 0;
  int fuelPerSupply = 0;
  float speed = 0;
  bool consumesFuel = false;
  std::vector<MovementCostOverride> costOverrides;
  int kept = 0;
  // One cost per tile category: the tile defaults, then the overrides in file order.
  std::vector<int> movementCosts;

  template <class V>
  void fields(V& v) {
    v.i32("hapticEffectMove", hapticEffectMove);
    v.str("movementSound", movementSound);
    v.str("movementEndSound", movementEndSound);
    v.i32("maxFuel", maxFuel);
    v.i32("fuelPerSupply", fuelPerSupply);
    v.f32("speed", speed);
    v.flagOne("consumesFuel", consumesFuel);
    v.records("costOverrides", costOverrides);
    v.i32("kept", kept);
    if constexpr (V::kReading) buildCostTable(v.defaultMoveCosts());
  }

  void buildCostTable(const std::vector<int>& tileDefaults);
  // A category outside the table is impassable (-1).
  int getMovementCost(int tileCategory) const;
};

struct AnimationEntry {
  std::string name;
  int a = 0;
  int b = 0;

  template <class V>
  void fields(V& v) {
    v.str("name", name);
    v.i32("a", a);
    v.i32("b", b);
  }
};

struct AnimationUnitData {
  std::string skeletonFile;
  int flagOffsetX = 0;
  int flagOffsetY = 0;
  std::vector<AnimationEntry> entries;

  template <class V>
  void fields(V& v) {
    v.str("skeletonFile", skeletonFile);
    v.i32("flagOffsetX", flagOffsetX);
    v.i32("flagOffsetY", flagOffsetY);
    v.records("entries", entries);
  }
};

struct TransportUnitData {
  int maxLoad = 0;
  // The transporter is destroyed once it has unloaded.
  bool destroyAfterUnloading = false;
  bool passesActionPoints = false;
  // Read and written for the layout; nothing in the game reads it.
  bool keptFlag = false;
  bool showsCarriedUnit = false;
  std::string transporterSprite;
  std::vector<int> transportableUnits;
  std::vector<int> unloadTileCategories;
  std::vector<int> transporterTileCategories;

  template <class V>
  void fields(V& v) {
    v.i32("maxLoad", maxLoad);
    v.flagOne("destroyAfterUnloading", destroyAfterUnloading);
    v.flagOne("passesActionPoints", passesActionPoints);
    v.flagOne("keptFlag", keptFlag);
    v.flagOne("showsCarriedUnit", showsCarriedUnit);
    v.str("transporterSprite", transporterSprite);
    v.templateRefList("transportableUnits", transportableUnits);
    v.tileCategoryList("unloadTileCategories", unloadTileCategories);
    v.tileCategoryList("transporterTileCategories", transporterTileCategories);
  }
};

// A (offered, template) pair of a sale list: only offered templates are sold.
struct OfferedTemplate {
  bool offered = true;
  int templateId = 0;

  template <class V>
  void fields(V& v) {
    v.flagOne("offered", offered);
    v.templateRef("templateId", templateId, false);
  }

  static void collectOffered(const std::vector<OfferedTemplate>& offers, std::vector<int>& out);
};

// A (listed, template) pair of a dealer's list: the listed templates are the ones it does not sell.
struct DealerListEntry {
  bool listed = true;
  int templateId = 0;

  template <class V>
  void fields(V& v) {
    v.flagOne("listed", listed);
    v.templateRef("templateId", templateId, false);
  }
};

struct DealerUnitData {
  // Bits of the mask canSellUnitType takes, one per sale flag.
  static constexpr int kSellAirplanes = 1;
  static constexpr int kSellGroundUnits = 2;
  static constexpr int kSellShips = 4;

  bool sellsAirplanes = false;
  bool sellsGroundUnits = false;
  bool sellsShips = false;
  std::vector<DealerListEntry> notSoldList;
  int kept = 0;
  // The listed templates of notSoldList, in file order.
  std::vector<int> notSoldUnits;

  template <class V>
  void fields(V& v) {
    v.flagOne("sellsAirplanes", sellsAirplanes);
    v.flagOne("sellsGroundUnits", sellsGroundUnits);
    v.flagOne("sellsShips", sellsShips);
    v.records("notSoldList", notSoldList);
    v.i32("kept", kept);
    if constexpr (V::kReading) collectListed(notSoldList, notSoldUnits);
  }

  // The lowest set bit of mask decides: airplanes, then ground units, then ships; no bit gives false.
  bool canSellUnitType(int mask) const;
  bool isNotSold(int templateId) const;
  static void collectListed(const std::vector<DealerListEntry>& list, std::vector<int>& out);
};

struct SupplyUnitData {
  bool canSupplyAirplanes = false;
  int maxSupplyLoad = 0;
  int packages = 0;
  int supplyRange = 0;
  bool canSupplyAmmo = false;
  bool canSupplyFuel = false;
  bool canSupplyHealth = false;
  bool canSupplyRessources = false;
  // Couples the load to the unit's health: the store is the building's strength.
  bool suppliesEqualsHealth = false;
  // The templates it supplies; empty: every template.
  std::vector<int> suppliableTemplates;

  // A unit snapshot keeps the load in one signed byte.
  static constexpr int kMaxSnapshotLoad = 127;

  template <class V>
  void fields(V& v) {
    v.flagOne("canSupplyAirplanes", canSupplyAirplanes);
    v.i32("maxSupplyLoad", maxSupplyLoad);
    v.check(maxSupplyLoad <= kMaxSnapshotLoad, "maxSupplyLoad", "is above 127, more than a saved unit keeps");
    v.i32("packages", packages);
    v.i32("supplyRange", supplyRange);
    v.flagOne("canSupplyAmmo", canSupplyAmmo);
    v.flagOne("canSupplyFuel", canSupplyFuel);
    v.flagOne("canSupplyHealth", canSupplyHealth);
    v.flagOne("canSupplyRessources", canSupplyRessources);
    v.flagOne("suppliesEqualsHealth", suppliesEqualsHealth);
    v.templateRefList("suppliableTemplates", suppliableTemplates);
  }
};

struct AirplaneUnitData {
  int animationParam1 = 0;
  int animationParam2 = 0;
  float hoverSpeed = 0;
  std::string animationName1;
  std::string animationName2;
  int landedCategory = 0;

  template <class V>
  void fields(V& v) {
    v.i32("animationParam1", animationParam1);
    v.i32("animationParam2", animationParam2);
    v.f32("hoverSpeed", hoverSpeed);
    v.str("animationName1", animationName1);
    v.str("animationName2", animationName2);
    v.unitCategoryRef("landedCategory", landedCategory);
  }
};

struct CamouflageUnitData {
  // Camouflage types; any other value gives neither the button nor the automatic camouflage.
  static constexpr int kCamouflageOnCommand = 0;
  static constexpr int kCamouflageAutomatic = 2;

  int camouflageType = 0;
  int runningSilentType = 0;
  float runningMod = 0.5f;
  bool keptFlag = false;

  template <class V>
  void fields(V& v) {
    v.i32("camouflageType", camouflageType);
    v.i32("runningSilentType", runningSilentType);
    v.f32("runningMod", runningMod);
    v.flagOne("keptFlag", keptFlag);
    // A zero modifier would make a silent unit stand still; the file uses it for "default".
    if constexpr (V::kReading) {
      if (runningMod == 0.0f) runningMod = 0.5f;
    }
  }
};

struct BuildableBuilding {
  // The price, paid from the builder's supply load.
  int cost = 0;
  int templateId = 0;
  // The sprite shown on the tiles the building may stand on.
  std::string siteSprite;
  std::string text2;
  // The building belongs to no player.
  bool neutral = false;
  std::vector<int> tileCategories;

  template <class V>
  void fields(V& v) {
    v.i32("cost", cost);
    v.templateRef("templateId", templateId, false);
    v.str("siteSprite", siteSprite);
    v.str("text2", text2);
    v.flagOne("neutral", neutral);
    v.tileCategoryList("tileCategories", tileCategories);
  }
};

struct BuilderUnitData {
  std::vector<BuildableBuilding> buildings;

  template <class V>
  void fields(V& v) {
    v.records("buildings", buildings);
  }

  const BuildableBuilding* getBuildingData(int templateId) const;
};

struct SonarUnitData {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  std::string text;

  template <class V>
  void fields(V& v) {
    v.i32("value1", value1);
    v.i32("value2", value2);
    v.i32("value3", value3);
    v.str("text", text);
  }
};

struct MineUnitData {
  bool isAttackable = false;
  // Shown on the mine while an engineer may disarm it.
  std::string markerFrame;
  std::string laySound;
  std::vector<int> placeableTileCategories;

  template <class V>
  void fields(V& v) {
    v.flagZero("isAttackable", isAttackable);
    v.str("markerFrame", markerFrame);
    v.str("laySound", laySound);
    v.tileCategoryList("placeableTileCategories", placeableTileCategories);
  }
};

struct MinelayerComponentData {
  int mineTemplateId = 0;
  bool usesAmmo = false;
  // Put on the tiles a mine may be laid on.
  std::string markerFrame;
  std::string frameSet;

  template <class V>
  void fields(V& v) {
    v.templateRef("mineTemplateId", mineTemplateId, false);
    v.flagOne("usesAmmo", usesAmmo);
    v.str("markerFrame", markerFrame);
    v.str("frameSet", frameSet);
  }
};

struct DetectMineComponentData {
  int goldCosts = 0;
  int radius = 0;
  std::string buttonText1;
  std::string buttonText2;
  std::string detectSound;
  // The mine templates the unit detects.
  std::vector<int> detectableMines;

  template <class V>
  void fields(V& v) {
    v.i32("goldCosts", goldCosts);
    v.i32("radius", radius);
    v.str("buttonText1", buttonText1);
    v.str("buttonText2", buttonText2);
    v.str("detectSound", detectSound);
    v.templateRefList("detectableMines", detectableMines);
  }
};

struct DisarmMineComponentData {
  int goldCosts = 0;
  int ressourceRecovery = 0;
  std::string text1;
  std::string text2;
  std::vector<int> values;

  template <class V>
  void fields(V& v) {
    v.i32("goldCosts", goldCosts);
    v.i32("ressourceRecovery", ressourceRecovery);
    v.str("text1", text1);
    v.str("text2", text2);
    v.i32List("values", values);
  }
};

struct BridgeHandlerComponentData {
  bool flag1 = false;
  int value1 = 0;
  bool flag2 = false;
  int value2 = 1;
  bool flag3 = false;
  int value3 = 0;
  bool flag4 = false;

  template <class V>
  void fields(V& v) {
    v.flagOne("flag1", flag1);
    v.i32("value1", value1);
    v.flagOne("flag2", flag2);
    v.i32("value2", value2);
    v.flagOne("flag3", flag3);
    v.i32("value3", value3);
    v.flagOne("flag4", flag4);
  }
};

struct TransformComponentData {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  bool flag1 = false;
  std::string text1;
  std::string text2;
  bool flag2 = false;
  std::string text3;
  std::vector<int> values;

  template <class V>
  void fields(V& v) {
    v.i32("value1", value1);
    v.i32("value2", value2);
    v.i32("value3", value3);
    v.flagOne("flag1", flag1);
    v.str("text1", text1);
    v.str("text2", text2);
    v.flagOne("flag2", flag2);
    v.str("text3", text3);
    v.i32List("values", values);
  }
};

struct SmokeMortarData {
  int cost = 0;
  int radius = 0;
  int turns = 0;
  int minRange = 0;
  int maxRange = 0;
  bool hasDirectFire = false;
  bool useAmmo = false;
  std::string soundName;

  template <class V>
  void fields(V& v) {
    v.i32("cost", cost);
    v.i32("radius", radius);
    v.i32("turns", turns);
    v.i32("minRange", minRange);
    v.i32("maxRange", maxRange);
    v.flagOne("hasDirectFire", hasDirectFire);
    v.flagOne("useAmmo", useAmmo);
    v.str("soundName", soundName);
  }
};

struct SpriteTileEntry {
  int key = 0;
  std::string frame;

  template <class V>
  void fields(V& v) {
    v.i32("key", key);
    v.str("frame", frame);
  }
};

struct SpriteTileData {
  std::vector<SpriteTileEntry> entries;
  bool flag1 = false;
  bool flag2 = false;

  template <class V>
  void fields(V& v) {
    v.records("entries", entries);
    v.flagOne("flag1", flag1);
    v.flagOne("flag2", flag2);
  }

  // The frame of a key; a later entry of the same key wins. Empty when absent.
  std::string getFrame(int key) const;
};

struct ChargeComponentData {
  float costMultiplier = 0;
  int additionalRange = 0;

  template <class V>
  void fields(V& v) {
    v.f32("costMultiplier", costMultiplier);
    v.i32("additionalRange", additionalRange);
  }
};

struct SuppressionUnitData {
  int multipliedDmg = 0;
  int reducedDmg = 0;
  int ammoConsumption = 0;

  template <class V>
  void fields(V& v) {
    v.i32("multipliedDmg", multipliedDmg);
    v.i32("reducedDmg", reducedDmg);
    v.i32("ammoConsumption", ammoConsumption);
  }
};

struct SwitchComponentData {
  int slaveTemplateId = 0;
  std::string switchName;
  std::string buttonIconKey;
  std::string backName;
  std::string backIconKey;
  // How health and ammunition pass to the new unit: 1 as they are, 2 in proportion to the
  // maxima, 0 from what the unit had when it last left the target template.
  int carryMode = 0;

  template <class V>
  void fields(V& v) {
    v.templateRef("slaveTemplateId", slaveTemplateId, false);
    v.str("switchName", switchName);
    v.str("buttonIconKey", buttonIconKey);
    v.str("backName", backName);
    v.str("backIconKey", backIconKey);
    v.i32("carryMode", carryMode);
  }
};

struct LeaderUnitData {
  float dmgMultiplier = 0;
  int radius = 0;

  template <class V>
  void fields(V& v) {
    v.f32("dmgMultiplier", dmgMultiplier);
    v.i32("radius", radius);
  }
};

struct StarsComponentData {
  int hpStars = 0;
  int damageStars = 0;
  int mobilityStars = 0;

  template <class V>
  void fields(V& v) {
    v.i32("hpStars", hpStars);
    v.i32("damageStars", damageStars);
    v.i32("mobilityStars", mobilityStars);
  }
};

}  // namespace dunefront
