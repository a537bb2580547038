#pragma once

#include <memory>

#include "gameobjects/components/attack/BomberAttackFlight.h"
#include "gameobjects/components/attack/UnitAttack.h"

struct spEvent;
struct spTrackEntry;

// A bomber's weapon against one target (templates of attack mode 2). The attack is a flight: out
// over the target, the bombing animation on the bomber's own skeleton while it hovers, and back;
// the combat is called back once the bomber is home, so the damage and the hit come after the
// return.
class BomberAttack : public UnitAttack {
 public:
  ~BomberAttack() override;

  // Bombers play no attack animation on request.
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  void startAttackAnimation(Unit* attacker, Unit* defender, bool withFireEffects, AttackCallback callback,
                            bool withSound) override;
  void skipAnimation() override;

  // The duration of both legs; 0 when nothing is animated.
  float calculateAttackDuration(Unit* attacker, Unit* target, bool animated) const;
  const BomberAttackFlight& getFlight() const { return flight_; }

 private:
  void startBombing();
  void onBombingComplete(spTrackEntry* entry);
  void animationFinished();
  void onHome();

  BomberAttackFlight flight_;
  AttackCallback finishCallback_ = nullptr;
  bool bombing_ = false;
  std::shared_ptr<BomberAttack*> presence_ = std::make_shared<BomberAttack*>(this);
};
