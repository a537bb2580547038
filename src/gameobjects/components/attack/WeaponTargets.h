#pragma once

#include <vector>

namespace cocos2d {
class __Array;
}

class AttackComponent;
class GameObject;
class Unit;

// How the single-target and the area weapon find, mark and unmark the units they may fire at.
namespace weapon_targets {

enum class WeaponKind {
  kSingleTarget,
  // Takes only attackable units, and none in attack mode, where taps choose tiles.
  kArea,
};

// Asks the owner for the weapon's fire range; null when the owner's context holds none.
cocos2d::__Array* requestFireRange(Unit* owner, int unitDataIndex);
// The targets with every unit in the range the weapon may fire at added and marked. A unit the
// owner could take instead is left out unless includeCapturable, and noted on the owner.
std::vector<Unit*> addTargetsInRange(const cocos2d::__Array& range, Unit* owner, AttackComponent* weapon,
                                     bool includeCapturable, WeaponKind kind, std::vector<Unit*> targets);

void unmarkTarget(Unit* unit);
// The marked target is told it is no longer, and so is everyone listening.
void announceUnmarked(Unit* marked);
// The units were held by the weapon's list, each with one reference that goes now.
void unmarkAndRelease(const std::vector<Unit*>& targets);
// The tapped-once target goes back to a plain target, and both previews end.
void unmarkLastTarget(Unit* owner, Unit* marked);
// Removal runs this from the unit's destructor too, when the owner is no Unit any more.
void clearSuppressionTargets(GameObject* owner);

}  // namespace weapon_targets
