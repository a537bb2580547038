/*
 * Shows and tracks whether a unit is entrenched, following its movement, loading and unloading
 * tasks. handleTask asks trenchRuleHolds about the current tile and passes the outcome to
 * setTrenchified, which records it in entrenched_ and fades two overlay sprites in or out. The
 * sprites belong to the unit's drawable; without them the state is still kept.
 */
#include "gameobjects/components/UnitTrenchify.h"

#include <string>

#include "2d/Sprite.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ColorActions.h"
#include "base/Log.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/UnitOverlay.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {
    OBJECT_TASK_SKIP,    TASK_UNLOADING_FINISHED,      OBJECT_TASK_MOVEMENT_FINISHED, TASK_NEW_TURN,
    TASK_UNIT_ASSEMBLED, OBJECT_TASK_MOVEMENT_STARTED, TASK_LOADING_FINISHED};
constexpr int kFadeActionTag = 0x7e4c;

// Owned by the drawable it is added to; null (with a log line) for a frame the sheets lack.
cocos2d::Sprite* addOverlay(const std::string& frame, cocos2d::Node* drawable, int offsetX, int offsetY, int z) {
  cocos2d::Sprite* sprite = createOverlaySprite(frame, drawable, offsetX, offsetY);
  if (!sprite) {
    cocos2d::log("trenchify: no sprite frame %s", frame.c_str());
    return nullptr;
  }
  drawable->addChild(sprite, z);
  return sprite;
}

}  // namespace

// The drawable owns the sprites, so the pointers are dropped and not released.
UnitTrenchify::~UnitTrenchify() {
  frontOverlay_ = nullptr;
  belowOverlay_ = nullptr;
}

bool UnitTrenchify::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_FORTIFY);
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  if (cocos2d::Node* drawable = primaryDrawableNode(unit_)) {
    // The front overlay is added at z 0 and the other at -1. A child with a negative z is drawn
    // before its parent, so that one lies behind the unit's picture.
    frontOverlay_ = addOverlay("TrenchFront_" + unit_->getTrenchifyImage(), drawable, unit_->getTrenchifyOffsetFrontX(),
                               unit_->getTrenchifyOffsetFrontY(), 0);
    belowOverlay_ =
        addOverlay("TrenchBelow", drawable, unit_->getTrenchifyOffsetBelowX(), unit_->getTrenchifyOffsetBelowY(), -1);
  }
  // Starts hidden at once, so a new unit does not show a trench that fades away.
  setTrenchified(false, true);
  enableComponent();
  return true;
}

void UnitTrenchify::enableComponent() {
  // Enabling twice would register the handlers twice.
  if (IsActivated() || !unit_) return;
  addTaskHandlers(unit_, kHandledTasks, this);
  ObjectComponent::enableComponent();
}

void UnitTrenchify::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) keepOnlyStorageTaskHandlers(unit_, this);
  ObjectComponent::disableComponent();
}

// An airplane is never entrenched, whatever tile it is over. A unit without a tile or a tile
// without data fails as well.
bool UnitTrenchify::trenchRuleHolds() const {
  if (!unit_ || unit_->getAirplaneComp() || !unit_->getCanTrenchify()) return false;
  HexTile* tile = unit_->getCurrentTile();
  return tile && tile->getTileData() && tile->getTileData()->isTrench;
}

void UnitTrenchify::setTrenchified(bool on, bool instant) {
  entrenched_ = on;
  // Read once before the loop, because the loop makes the front sprite visible and the second
  // sprite needs the same answer.
  const bool appearing = on && frontOverlay_ && !frontOverlay_->isVisible();
  for (cocos2d::Sprite* sprite : {frontOverlay_, belowOverlay_}) {
    if (!sprite) continue;
    // One fade at a time, or a fade-in and a fade-out fight over the opacity.
    sprite->stopActionByTag(kFadeActionTag);
    cocos2d::Action* fade = nullptr;
    if (on) {
      if (appearing) {
        sprite->setOpacity(0);
        sprite->setVisible(true);
      }
      fade = cocos2d::FadeIn::create(kFadeSeconds);
    } else {
      // Only an instant exit hides the sprite. After a faded one it stays visible with its opacity
      // run down, and the next entry fades in from there without a reset.
      if (instant) sprite->setVisible(false);
      fade = cocos2d::FadeOut::create(kFadeSeconds);
    }
    fade->setTag(kFadeActionTag);
    sprite->runAction(fade);
  }
}

// With clearElsewhere false, a tile that is no trench leaves the state as it is; with true it ends
// an existing entrenchment. trenchRuleHolds has already made sure that the current tile is not
// null.
void UnitTrenchify::entrenchIfOnTrench(bool clearElsewhere) {
  if (trenchRuleHolds()) {
    unit_->getCurrentTile()->hideTrenchIcon();
    setTrenchified(true, false);
  } else if (clearElsewhere && entrenched_) {
    setTrenchified(false, false);
  }
}

void UnitTrenchify::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
    case TASK_UNLOADING_FINISHED:
      entrenchIfOnTrench(false);
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      entrenchIfOnTrench(true);
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
      // The test spares a unit that is not entrenched a needless fade-out at each move.
      if (entrenched_) setTrenchified(false, false);
      break;
    case TASK_LOADING_FINISHED:
      // A unit that has been loaded loses its trench instantly, since it is no longer standing on
      // the tile.
      setTrenchified(false, true);
      break;
    default:
      break;
  }
}
