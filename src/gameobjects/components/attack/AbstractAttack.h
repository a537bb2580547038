#pragma once

#include "gameobjects/components/attack/AttackComponent.h"

// The single-target weapon: its targets in the unit's fire range, the two-tap choice of a target
// and one combat at a time, from its start through the impact, the defender's hit reception and
// the counter-attack to the end of combat. The presentation is the subclass's.
class AbstractAttack : public AttackComponent {
 public:
  using AttackCallback = void (AbstractAttack::*)();

  ~AbstractAttack() override;

  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  void calculateTargets(bool includeCapturable) override;
  void handleNewObjectSelection(Unit* unit) override;
  void clearAttackTargets(bool keepOwnPreview) override;
  void clearLastTarget(bool) override;

  // Calls back once the animation has ended, at once when nothing is shown. A second call finds
  // the impact done and does nothing.
  virtual void startAttackAnimation(Unit* attacker, Unit* defender, bool withFireEffects, AttackCallback callback,
                                    bool withSound) = 0;
  // Ends a running attack animation at once and calls its callback.
  virtual void skipAnimation() = 0;

  void startAttack(Unit* attacker, Unit* defender, bool isCounterAttack, bool isSuppressAttack);
  void onAttackFinished();
  void startImpact(Unit* attacker, Unit* defender, bool isCounterAttack);
  void onImpactAnimationFinished();

  Unit* getAttacker() const { return attacker_; }
  Unit* getDefender() const { return defender_; }

  // The consequences every kind of strike shares. Clearing a bunker answers the occupants' gold
  // that is still to be paid when the bunker itself dies; cleared tells whether anyone was inside.
  static int clearBunker(Unit* attacker, Unit* bunker, bool& cleared);
  // A unit brought to health 0: it stays at 0, can no longer be attacked, counts as a kill and
  // pays its gold together with what is still owed for its occupants. The single-target strike
  // shows the gold only while its attacker stands in its own player's sight.
  static void settleDeath(Unit* attacker, Unit* defender, int goldSum, bool goldNeedsAttackerInSight);

 protected:
  void callBack(AttackCallback callback) {
    if (callback) (this->*callback)();
  }

 private:
  void setPair(Unit* attacker, Unit* defender);
  void refreshPreview();
  void recomputeAfterAction();
  void handTargetsToSuppression(Unit* owner);
  void scheduleEndOfCombat();
  bool counterAttackFollows(Unit* attacker, Unit* defender, bool bunkerCleared) const;

  Unit* attacker_ = nullptr;
  Unit* defender_ = nullptr;
  bool counterAttackPending_ = false;
  bool impactDone_ = false;
  bool isCounterAttack_ = false;
  bool skipping_ = false;
  bool isSuppressAttack_ = false;
};
