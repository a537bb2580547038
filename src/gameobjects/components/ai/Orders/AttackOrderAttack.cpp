/*
 * Takes one unit through its attack, from the tasks that start it to the end of the step.
 * launchAttack queues the preparations and then either an attack or a suppression mark, and sets
 * the matching waiting flag. AttackOrder::handleEvent clears that flag on the report and has
 * afterAttack run later. When another form should fight, startSwitch queues the change instead and
 * afterSwitch completes the step. References taken at the start of either path keep the units
 * alive in between.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/OrderRules.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Rand.h"
#include "record/ActionRecorder.h"

namespace {

using order_rules::aiSkipping;

constexpr uint8_t kHiddenByCamouflage = 1;
constexpr float kCameraSeconds = 0.3f;

// Digging in is considered only when the target could hit back: the last test passes the target as
// the attacker and this unit as its victim. A unit already fortified or hidden by camouflage is
// left as it is.
bool mayFortifyBeforeAttack(Unit* unit, Unit* target, bool camouflageTest) {
  HexTile* tile = unit->getCurrentTile();
  const dunefront::TileCategoryData* data = tile ? tile->getTileData() : nullptr;
  if (!unit->getCanFortify(true) || !data || !data->fortifyAllowed) return false;
  if (unit->getIsFortified() || unit->getIsHiddenBy(kHiddenByCamouflage)) return false;
  if (camouflageTest && unit->isCamouflaged()) return false;
  return dunefront::Utility::canAttack(target, unit, false, false, nullptr, false);
}

}  // namespace

void AttackOrder::launchAttack(Unit* unit, Unit* t, bool camouflageTest) {
  if (mayFortifyBeforeAttack(unit, t, camouflageTest)) {
    unit->scheduleTask(TaskData(TASK_FORTIFY, 0, 0));
    unit->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  }
  const AirplaneComponent* plane = unit->getAirplaneComp();
  if (plane && plane->isLanded()) {
    unit->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF));
    if (aiSkipping(unit)) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  // Both units are retained before the previous pair is released, as the new pair may contain the
  // same units.
  unit->retain();
  t->retain();
  releaseAttackPair();
  attackingUnit_ = unit;
  attackedUnit_ = t;
  if (checkUseSuppression(unit, currentTarget_)) {
    // Set before the task is scheduled, so a report sent from within scheduleTask still finds the
    // order waiting.
    waitingForSuppression_ = true;
    unit->scheduleTask(UnitInteractionTaskData(TASK_MARK_SUPPRESS_TARGET, unit, t));
  } else {
    waitingForAttack_ = true;
    unit->scheduleTask(CombatTaskData(TASK_ATTACK, unit, t, false));
  }
  if (aiSkipping(unit)) {
    unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  } else {
    moveCamera(unit, AttackTarget{0, -1, -1, t});
  }
}

bool AttackOrder::checkUseSuppression(Unit* unit, const AttackTarget& target) {
  Unit* t = target.target;
  if (!unit || !t || !unit->getSuppressComp() || !isFlagEnabled(14)) return false;
  const int expected = dunefront::Utility::calculateDamage(unit, t, dunefront::CalcDmgData(false, false, false));
  // A generator of the AI's own: the game's seeded sequence belongs to what a replay repeats.
  qzutil::Rand rand(AiPlayer::nextDecisionSeed());
  const int roll = rand.inRange(0, 100);
  // An attack expected to take more than the remaining health is preferred to suppression; damage
  // equal to the health still allows it.
  if (expected > t->getCurrentHealth()) return false;
  const float perc = getUseSuppressionPerc();
  // A share of 0.25 gives the threshold 25, so a roll of 25 suppresses and 26 does not. A share of
  // 0 or less gives 100, which each roll meets.
  const float threshold = perc > 0.0f ? perc * 100.0f : 100.0f;
  return threshold >= static_cast<float>(roll);
}

// Without a usable form the unit attacks as it is. Otherwise the order, the unit and its squad
// component each gain a reference, which afterSwitch gives back.
void AttackOrder::startSwitch(Unit* unit) {
  const int index = currentTarget_.switchIndex;
  SwitchComponent* form = index >= 0 ? unit->getSwitchComp(index) : nullptr;
  if (!form || !form->getHasAllowedState(0)) {
    startAttack(unit, stayInPlace_);
    return;
  }
  // Held until the switch reports back: the unit leaves the match when its new form arrives.
  retain();
  unit->retain();
  if (SquadMemberComponent* member = unit->getSquadMemberComp()) member->retain();
  waitingForSwitch_ = true;
  unit->scheduleTask(TaskData(TASK_SWITCH_UNIT, index, 0));
  if (aiSkipping(unit)) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
}

void AttackOrder::afterSwitch(Unit* unit, bool done) {
  if (!done) {
    startAttack(unit, stayInPlace_);
    return;
  }
  // Fetched before the completion runs, so the component retained in startSwitch is the one let go
  // even if the unit loses it meanwhile.
  SquadMemberComponent* member = unit->getSquadMemberComp();
  callCompletion(unit);
  if (member) member->autorelease();
  unit->autorelease();
  // Autorelease instead of release, because this method still runs on the order.
  autorelease();
}

// With done false there is no finished attack to settle and only checkFinished runs. The pair is
// cleared first, so a completion that starts a new attack finds both members free.
void AttackOrder::afterAttack(Unit* unit, bool done) {
  if (done) {
    Unit* attacked = attackedUnit_;
    Unit* attacker = attackingUnit_;
    attackedUnit_ = nullptr;
    attackingUnit_ = nullptr;
    if (attacked) attacked->autorelease();
    if (unit->isDead()) {
      callCompletion(unit);
      if (attacker) attacker->autorelease();
      return;
    }
    if (attacker) attacker->autorelease();
  }
  checkFinished(unit);
}

void AttackOrder::moveCamera(Unit* unit, const AttackTarget& target) {
  HexMap* map = HexMap::currentMap;
  if (!map || !unit || !target.target) return;
  const float scale = ActionRecorder::calculateTargetScale(unit, target.target, map->getScale());
  // The camera aims halfway: positions (100,200) and (300,200) give (200,200), which is then
  // turned into a tile. Without a tile there the camera stays.
  const cocos2d::Vec2 mid = (unit->getPosition() + target.target->getPosition()) * 0.5f;
  const cocos2d::Vec2 coordinates = map->getTileCoordinates(mid.x, mid.y);
  HexTile* tile = map->getTile(static_cast<int>(coordinates.x), static_cast<int>(coordinates.y));
  if (cocos2d::Action* move = tile ? map->moveCameraToTile(tile, kCameraSeconds, scale) : nullptr) map->runAction(move);
}
