/*
 * Puts a unit behind sandbags and takes them away again, driven by tasks the unit sends back to
 * this component. An order passes through an apply task, a tagged action on the unit's node and a
 * cycle-end task. The unit's fortified flag changes in the apply step, while the two overlay
 * sprites follow at the cycle end. The running flags tell a skip or a removal which cycle is still
 * open.
 */
#include "gameobjects/components/UnitFortify.h"

#include "2d/Sprite.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/ActionInterval.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AbilityPurchase.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/UnitOverlay.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_FORTIFY_APPLY,
                                            TASK_UNFORTIFY_APPLY,
                                            TASK_FORTIFY,
                                            TASK_UNFORTIFY,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            TASK_FORTIFY_CYCLE_END,
                                            TASK_UNFORTIFY_CYCLE_END,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            TASK_FORTIFY_AFTER_SWITCH,
                                            TASK_DEATH_STARTED,
                                            TASK_FADED_IN,
                                            TASK_FADED_OUT};
constexpr float kDeathFadeSeconds = 0.6f;

// The sprite is retained because it belongs to no parent until enableFortify adds it;
// releaseSprite gives the reference back.
cocos2d::Sprite* makeOverlay(const char* frame, cocos2d::Node* drawable, int offsetX, int offsetY) {
  cocos2d::Sprite* sprite = createOverlaySprite(frame, drawable, offsetX, offsetY);
  if (!sprite) {
    cocos2d::log("fortify: no sprite frame %s; the unit shows no sandbags", frame);
    return nullptr;
  }
  sprite->retain();
  return sprite;
}

// Takes the pointer by reference and nulls it, so that a second removal finds nothing to release.
void releaseSprite(cocos2d::Sprite*& sprite) {
  if (!sprite) return;
  sprite->release();
  sprite = nullptr;
}

}  // namespace

UnitFortify::~UnitFortify() { UnitFortify::removeThisComponent(); }

bool UnitFortify::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_FORTIFY);
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  // Without a drawable both overlays stay null. The ability still works then, flag and events
  // included, but shows nothing.
  if (cocos2d::Node* drawable = primaryDrawableNode(unit_)) {
    frontOverlay_ = makeOverlay("FortifyFront", drawable, unit_->getFortifyOffsetX(), unit_->getFortifyOffsetY());
    belowOverlay_ = makeOverlay("FortifyBelow", drawable, unit_->getFortifyOffsetX(), unit_->getFortifyOffsetY());
  }
  // Added here and not in enableComponent, because disableComponent leaves these handlers in
  // place: a disabled component still saves and loads.
  addTaskHandlers(unit_, kUnitStorageTasks, this);
  enableComponent();
  return true;
}

void UnitFortify::enableComponent() {
  if (IsActivated() || !unit_) return;
  addTaskHandlers(unit_, kHandledTasks, this);
  ObjectComponent::enableComponent();
}

void UnitFortify::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) keepOnlyStorageTaskHandlers(unit_, this);
  ObjectComponent::disableComponent();
}

void UnitFortify::removeThisComponent() {
  // The cycles' ends call back into this component; they must not outlive it.
  if (unit_ && (fortifyCycleRunning_ || unfortifyCycleRunning_)) unit_->stopActionByTag(kCycleActionTag);
  fortifyCycleRunning_ = false;
  unfortifyCycleRunning_ = false;
  // Takes the overlays off the drawable before this component's own references to them go.
  disableFortify();
  releaseSprite(frontOverlay_);
  releaseSprite(belowOverlay_);
  sound_.forget();
}

// A parent on the front overlay serves as the mark that the sandbags are shown, so repeated calls
// add nothing twice. With z order -1 the lower sprite is drawn behind the unit.
void UnitFortify::enableFortify() {
  if (!frontOverlay_ || frontOverlay_->getParent()) return;
  cocos2d::Node* drawable = primaryDrawableNode(unit_);
  if (!drawable) return;
  drawable->addChild(frontOverlay_);
  if (belowOverlay_) drawable->addChild(belowOverlay_, -1);
}

void UnitFortify::disableFortify() {
  if (!frontOverlay_ || !frontOverlay_->getParent()) return;
  frontOverlay_->removeFromParentAndCleanup(false);
  if (belowOverlay_ && belowOverlay_->getParent()) belowOverlay_->removeFromParentAndCleanup(false);
}

// Changes only the overlays; the unit's own fortified flag is left as it is.
void UnitFortify::setFortified(bool on) {
  if (on) {
    enableFortify();
  } else {
    disableFortify();
  }
}

// A null snapshot leaves the overlays alone. Loading goes straight to them, with no event, sound
// or cycle.
void UnitFortify::onLoad(SerializableUnit* snapshot) {
  if (snapshot) setFortified(snapshot->fortified != 0);
}

// Even with a delay of 0 the end does not run inside the current task but from the action
// manager's next update, and until then the tag can stop it.
void UnitFortify::runCycle(void (UnitFortify::*end)()) {
  cocos2d::Action* cycle = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(0.0f), cocos2d::CallFunc::create([this, end] { (this->*end)(); }), nullptr);
  cycle->setTag(kCycleActionTag);
  unit_->runAction(cycle);
}

// Ends the cycle both when the action runs out and when it is skipped. TASK_FORTIFY_AFTER_SWITCH
// does not come through here, so it counts nothing towards achievements.
void UnitFortify::scheduleEndOfFortifyCycle() {
  unit_->scheduleTask(TaskData(TASK_FORTIFY_CYCLE_END));
  dunefront::Achievements::onUsedFortify(unit_);
}

void UnitFortify::scheduleEndOfUnfortifyCycle() {
  unit_->scheduleTask(TaskData(TASK_UNFORTIFY_CYCLE_END, silentUnfortify_ ? 1 : 0));
}

void UnitFortify::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  if (handleUnitStorageTask(task, this, &UnitFortify::onSave, &UnitFortify::onLoad)) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (p1 != kFortifyMode) break;
      // Only the order given through the interaction mode is paid for; TASK_FORTIFY enters below
      // and costs nothing here.
      AbilityPurchase::pay(unit_, "Fortify");
      [[fallthrough]];
    case TASK_FORTIFY:
      sendUnitMessage(EVENT_FORTIFY_STARTED, unit_);
      unit_->scheduleTask(TaskData(TASK_FORTIFY_APPLY));
      break;
    case TASK_FORTIFY_APPLY:
      fortifyCycleRunning_ = true;
      // The unit counts as fortified from this moment, before the sandbags appear at the cycle
      // end.
      unit_->setIsFortified(true);
      if (unit_->getContext()->getFloat("animation.speed") > 0.0f && !unit_->getIsHidden()) {
        sound_.play("sfx_fortify", 1.0f);
      }
      runCycle(&UnitFortify::scheduleEndOfFortifyCycle);
      break;
    case TASK_FORTIFY_CYCLE_END:
      enableFortify();
      sendUnitMessage(EVENT_FORTIFY_FINISHED, unit_);
      leaveInteractionMode(unit_, kFortifyMode);
      // From here on a skip finds no open cycle and does not end this one again.
      fortifyCycleRunning_ = false;
      break;
    // Goes directly to the end state: no payment, start event, sound or delay, though the cycle
    // end still sends EVENT_FORTIFY_FINISHED.
    case TASK_FORTIFY_AFTER_SWITCH:
      unit_->setIsFortified(true);
      unit_->scheduleTask(TaskData(TASK_FORTIFY_CYCLE_END));
      break;
    // A nonzero parameter makes the whole process silent. With 1, no start event is sent, the
    // apply step stores true in silentUnfortify_, and the cycle end gets 1 again and sends no
    // finish event.
    case TASK_UNFORTIFY:
      if (p1 == 0) sendUnitMessage(EVENT_UNFORTIFY_STARTED, unit_);
      unit_->scheduleTask(TaskData(TASK_UNFORTIFY_APPLY, p1));
      break;
    case TASK_UNFORTIFY_APPLY:
      unfortifyCycleRunning_ = true;
      unit_->setIsFortified(false);
      // Kept in a member because the action's callback has no access to the task's parameter.
      silentUnfortify_ = p1 != 0;
      runCycle(&UnitFortify::scheduleEndOfUnfortifyCycle);
      break;
    case TASK_UNFORTIFY_CYCLE_END:
      disableFortify();
      if (p1 == 0) sendUnitMessage(EVENT_UNFORTIFY_FINISHED, unit_);
      leaveInteractionMode(unit_, kFortifyMode);
      unfortifyCycleRunning_ = false;
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
      // Moving drops the sandbags without the order's start event.
      if (unit_->getIsFortified()) unit_->scheduleTask(TaskData(TASK_UNFORTIFY_APPLY, 0));
      break;
    // Each open cycle has its action stopped before its end is triggered by hand; otherwise the
    // end would come a second time from the action.
    case OBJECT_TASK_SKIP:
      sound_.stopHeld();
      if (fortifyCycleRunning_) {
        unit_->stopActionByTag(kCycleActionTag);
        scheduleEndOfFortifyCycle();
      }
      if (unfortifyCycleRunning_) {
        unit_->stopActionByTag(kCycleActionTag);
        unit_->scheduleTask(TaskData(TASK_UNFORTIFY_CYCLE_END, silentUnfortify_ ? 1 : 0));
      }
      break;
    case TASK_DEATH_STARTED:
      // Overlays that are not on the drawable are left out, as nothing of them can be seen.
      for (cocos2d::Sprite* sprite : {frontOverlay_, belowOverlay_}) {
        if (sprite && sprite->getParent()) sprite->runAction(cocos2d::FadeOut::create(kDeathFadeSeconds));
      }
      break;
    case TASK_FADED_IN:
      // The front overlay's visibility stands for both sprites. Opacity is restored along with it,
      // since fading out set it to 0.
      if (frontOverlay_ && !frontOverlay_->isVisible()) {
        for (cocos2d::Sprite* sprite : {frontOverlay_, belowOverlay_}) {
          if (!sprite) continue;
          sprite->setVisible(true);
          sprite->setOpacity(255);
        }
      }
      break;
    case TASK_FADED_OUT:
      // Applies to overlays without a parent too: a unit that fortifies after fading out gets
      // sandbags that stay invisible until TASK_FADED_IN.
      if (frontOverlay_ && frontOverlay_->isVisible()) {
        for (cocos2d::Sprite* sprite : {frontOverlay_, belowOverlay_}) {
          if (!sprite) continue;
          sprite->setOpacity(0);
          sprite->setVisible(false);
        }
      }
      break;
    default:
      break;
  }
}
