#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/attack/UnitAttackAoeImpacts.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"

class Unit;

namespace dunefront {
struct AirstrikeAbilityData;
}

namespace spine {
class CCSpineSkeletonNode;
}

// Three aircraft cross a tile and bomb it and its neighbours: the bombs fall at the lead
// aircraft's event, and the damage follows when the impacts have shown. The strike's damage has
// its own formula, with no random draw.
//
// A script or a replay runs it with setTargetTile (the centre), setParam3 (the striking player's
// index, whose units are spared) and abilityStart.
class AirstrikeAbility : public AbstractGlobalAbility {
 public:
  static constexpr int kSoundVariants = 5;
  static constexpr int kImpactLayer = 10;
  static constexpr int kStrikeActionTag = 101;
  static constexpr float kImpactDuration = 1.4f;

  // Autoreleased, or null.
  static AirstrikeAbility* create(int abilityId, GlobalAbilityManager* manager);
  ~AirstrikeAbility() override;

  bool handleTargetSelection(HexTile* tile) override;
  void abilityStart() override;
  void setParam3(int value) override { strikerIndex_ = value; }
  bool initAbility(int abilityId, GlobalAbilityManager* manager) override;
  void abilityExecute() override;
  void abilityFinish() override;
  void handleTask(const TaskData& task) override;
  void clearTarget() override;

  // What the strike takes off the unit; the strike never draws a random spread.
  int calculateDamage(Unit* unit, bool withRandom) const;
  void markTargetTiles(HexTile* tile);
  void unmarkTargetTiles(HexTile* tile);
  void runImpactAnimation();
  void runImpactCalculation();
  void runImpactCalculationForUnit(Unit* unit);
  void playAoeImpactSound();
  void playAoeWaterImpactSound();
  static float calculateImpactDuration() { return kImpactDuration; }

  // 0 never started, 1 flying, 2 bombs falling, -1 finished.
  int getStrikeState() const { return strikeState_; }
  int getStrikerIndex() const { return strikerIndex_; }
  const std::vector<Unit*>& getHitUnits() const { return hitUnits_; }
  const UnitAttackAoeImpacts& getImpacts() const { return impacts_; }
  spine::CCSpineSkeletonNode* getLeadAircraft() const { return aircraft_[0]; }

 protected:
  AirstrikeAbility() = default;

 private:
  const dunefront::AirstrikeAbilityData* strikeData() const;
  bool isAreaStrike() const;
  // The units of the area in the order the strike meets them: per tile, those on it, the object
  // units, then the units occupying it.
  std::vector<Unit*> unitsInArea(HexTile* centre) const;
  void holdHit(Unit* unit);
  void releaseHits();
  void launchAircraft(spine::CCSpineSkeletonNode* node, const cocos2d::Vec2& at, bool lead);
  void removeAircraft();
  void playSound(const std::string& name);
  void awardKill(Unit* unit);

  std::vector<Unit*> hitUnits_;
  UnitAttackAoeImpacts impacts_{kSoundVariants};
  // Lead, left and right.
  spine::CCSpineSkeletonNode* aircraft_[3] = {nullptr, nullptr, nullptr};
  AbilitySound sound_;
  int strikeState_ = 0;
  int strikerIndex_ = -1;
};
