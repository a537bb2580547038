#pragma once

#include <memory>

#include "gameobjects/components/attack/BomberAttackFlight.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"

struct spEvent;
struct spTrackEntry;

// A bomber's area weapon (templates of attack mode 2 whose record is an area weapon). It flies
// the bomber's run; when the bombing animation has ended, the shell lands on the area as for
// the ground area weapon, always above the objects and with five sound variants. The area
// combat is called back at the earlier of the last impact's end and twice the post-animation
// delay after it began, and at the latest once the bomber is home.
class BomberAoeAttack : public UnitAttackAoe {
 public:
  BomberAoeAttack() : UnitAttackAoe(5) {}
  ~BomberAoeAttack() override;

  // Bombers play no attack animation on request.
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  void startAttackAnimation(Unit* attacker, bool withFireEffects, bool withImpact, AoeCallback callback,
                            bool withSound) override;
  void skipAnimation() override;
  void onAttackAnimationFinished() override;

  float calculateAttackDuration(Unit* attacker, HexTile* target, bool animated) const;
  const BomberAttackFlight& getFlight() const { return flight_; }

 protected:
  int impactLayer() const override;

 private:
  void startBombing();
  void onBombingComplete(spTrackEntry* entry);

  BomberAttackFlight flight_;
  bool withImpact_ = false;
  bool bombing_ = false;
  std::shared_ptr<BomberAoeAttack*> presence_ = std::make_shared<BomberAoeAttack*>(this);
};
