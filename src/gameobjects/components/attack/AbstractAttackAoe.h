#pragma once

#include <vector>

#include "gameobjects/components/attack/AttackComponent.h"

// The area weapon: a centre tile chosen by the player (or the tile of a chosen unit) and its six
// neighbours. Two taps choose the area, the first previewing every unit in it; one combat runs
// the presentation, then the damage to every unit of the area in turn, the deaths and gold, and
// the end of combat. Units hit by it never strike back, but it may itself be the counter-attack
// against a single-target strike. The presentation is the subclass's.
class AbstractAttackAoe : public AttackComponent {
 public:
  using AoeCallback = void (AbstractAttackAoe::*)();

  AbstractAttackAoe() { setType(COMPONENT_TYPE_ATTACK); }
  ~AbstractAttackAoe() override;

  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  HexTile* getAoeTargetTile() const override;
  void clearAoeTargetUnits() override { areaTargets_.clear(); }
  std::vector<Unit*> getAoeTargetUnits() const override { return areaTargets_; }
  void calculateTargets(bool includeCapturable) override;
  void handleNewObjectSelection(Unit* unit) override;
  void handleNewMapSelection(int x, int y) override;
  void clearAttackTargets(bool keepOwnPreview) override;
  void clearLastTarget(bool clearArea) override;
  // Held with one reference; null only clears. The last tile set stays known as the centre of the
  // running attack.
  void setAoeTargetTile(HexTile* tile) override;
  void calculateAoeTargets() override;

  // Calls back once the presentation has ended, at once when nothing is shown; a second call
  // finds the impacts done and does nothing.
  virtual void startAttackAnimation(Unit* attacker, bool withFireEffects, bool withImpact, AoeCallback callback,
                                    bool withSound) = 0;
  virtual void skipAnimation() = 0;

  void setAoeTmpTargetTile(HexTile* tile);
  void releaseAttackMember();
  // Within the weapon's band of range, the owner's own tile only when the minimum range is below 1.
  bool canAttackTile(HexTile* tile) const;

  void startAttack(Unit* attacker, Unit* defender, HexTile* tile, bool isCounterAttack);
  void onAttackFinished();

  Unit* getAttacker() const { return attacker_; }
  Unit* getDefender() const { return defender_; }
  HexTile* getLastAreaTile() const { return lastAreaTile_; }
  bool isSkipping() const { return skipping_; }

 protected:
  void callBack(AoeCallback callback) {
    if (callback) (this->*callback)();
  }

 private:
  void handleAttackTask(const TaskData& task);
  void recomputeAfterAction();
  void showArea(HexTile* centre, bool on) const;
  void previewArea(HexTile* centre);
  void startAoeImpact(Unit* attacker, Unit* unit);
  static void logKill(Unit* attacker, Unit* unit);
  static void trackAchievements(Unit* attacker, Unit* unit);
  void scheduleEndOfCombat();
  void setAttacker(Unit* attacker);
  bool showsImpact(Unit* attacker) const;

  Unit* attacker_ = nullptr;
  Unit* defender_ = nullptr;
  HexTile* areaTile_ = nullptr;
  HexTile* tmpTile_ = nullptr;
  HexTile* lastAreaTile_ = nullptr;
  bool skipping_ = false;
  std::vector<Unit*> areaTargets_;
  bool isCounterAttack_ = false;
  // Nothing is owed before the first attack.
  bool impactDone_ = true;
};
