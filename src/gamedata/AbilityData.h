/*
 * Describes one ability and the extra data that depends on its type. Each record lists its members
 * once in a fields() template, and the visitor passed in decides what happens to them, so the
 * order of the calls is the order in the file. AbilityData visits the common members first, then
 * the one sub-record its type selects, and the getters give out a sub-record only when the type
 * matches.
 */
#pragma once

#include <string>
#include <vector>

#include "gamedata/UnitComponentRecords.h"

namespace dunefront {

enum AbilityType { ABILITY_UNIT_DROP = 0, ABILITY_AIRSTRIKE = 1, ABILITY_RADAR = 2, ABILITY_UNIT_SPAWN = 3 };

struct DropUnitAbilityData {
  std::string text1, text2, text3;
  int extraCost = 0;
  std::vector<OfferedTemplate> offers;
  // The offered templates of offers, in file order.
  std::vector<int> dropUnits;

  template <class V>
  void fields(V& v) {
    v.str("text1", text1);
    v.str("text2", text2);
    v.str("text3", text3);
    v.i32("extraCost", extraCost);
    v.records("offers", offers);
    // dropUnits is derived from offers and is not a field of its own, so it is filled only by a
    // reading visitor and only after offers has been visited. Code that changes offers later has
    // to rebuild it.
    if constexpr (V::kReading) OfferedTemplate::collectOffered(offers, dropUnits);
  }
};

struct AirstrikeAbilityData {
  std::string text1;
  int damage = 0;
  std::string text2, text3;
  bool keptFlag = false;
  bool areaDamage = false;
  float areaDamageFactor = 0;
  std::string text4;
  std::string aoeImpactSound, aoeWaterImpactSound;
  int kept1 = 0, kept2 = 0;
  std::vector<float> strongAgainst;

  template <class V>
  void fields(V& v) {
    v.str("text1", text1);
    v.i32("damage", damage);
    v.str("text2", text2);
    v.str("text3", text3);
    v.flagOne("keptFlag", keptFlag);
    v.flagOne("areaDamage", areaDamage);
    v.f32("areaDamageFactor", areaDamageFactor);
    v.str("text4", text4);
    v.str("aoeImpactSound", aoeImpactSound);
    v.str("aoeWaterImpactSound", aoeWaterImpactSound);
    v.i32("kept1", kept1);
    v.i32("kept2", kept2);
    v.f32List("strongAgainst", strongAgainst);
  }

  // A category the strike lists nothing for is 0.
  float getStrongAgainst(int category) const;
};

struct SpawnUnitAbilityData {
  // The file holds the other factions' template before the one of faction "L".
  int templateForL = 0;
  int templateForOthers = 0;
  bool flag = false;

  template <class V>
  void fields(V& v) {
    v.templateRef("templateForOthers", templateForOthers, false);
    v.templateRef("templateForL", templateForL, false);
    v.flagOne("flag", flag);
  }
};

struct AbilityData {
  int id = 0;
  int maxUses = -1;
  int cost = 0;
  int maxCost = -1;
  int type = 0;
  float costGrowRate = 0;
  bool enabled = false;
  bool maxCooldown = false;
  std::string buttonFrame, tooltipKey, spareText;
  DropUnitAbilityData dropUnitData;
  AirstrikeAbilityData airstrikeData;
  SpawnUnitAbilityData spawnUnitData;
  // fields() does not visit this member, so reading a record leaves it as it was.
  int radarData = 0;
  std::vector<int> targetTileList;

  template <class V>
  void fields(V& v) {
    v.decimalText("id", id);
    v.str("buttonFrame", buttonFrame);
    v.flagOne("enabled", enabled);
    v.f32("costGrowRate", costGrowRate);
    v.flagNonZero("maxCooldown", maxCooldown);
    v.i32("cost", cost);
    v.i32("maxCost", maxCost);
    v.str("spareText", spareText);
    v.str("tooltipKey", tooltipKey);
    v.i32("maxUses", maxUses);
    v.i32("type", type);
    // type has to be visited before this switch, because on reading its value decides which bytes
    // come next. A radar ability or an unknown type has no sub-record, and targetTileList follows
    // directly. The sub-records that are not selected keep their defaults.
    switch (type) {
      case ABILITY_UNIT_DROP:
        v.record("drop", dropUnitData);
        break;
      case ABILITY_AIRSTRIKE:
        v.record("airstrike", airstrikeData);
        break;
      case ABILITY_UNIT_SPAWN:
        v.record("spawn", spawnUnitData);
        break;
      default:
        break;
    }
    v.i32List("targetTileList", targetTileList);
  }

  // The type's sub-record, or null for an ability of another type.
  const DropUnitAbilityData* getDropUnitData() const { return type == ABILITY_UNIT_DROP ? &dropUnitData : nullptr; }
  const AirstrikeAbilityData* getAirstrikeData() const { return type == ABILITY_AIRSTRIKE ? &airstrikeData : nullptr; }
  const SpawnUnitAbilityData* getSpawnUnitData() const { return type == ABILITY_UNIT_SPAWN ? &spawnUnitData : nullptr; }
  const int* getRadarData() const { return type == ABILITY_RADAR ? &radarData : nullptr; }

  static const AbilityData* getAbilityDataById(int id);
  static void releaseAbilityData();
};

extern std::vector<AbilityData> sAbilityData;

}  // namespace dunefront
