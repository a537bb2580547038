#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"

namespace {

// The first argument of a turn start that resumes a loaded game.
constexpr int kResumedTurn = 1;
// Subtrees that must keep animating while the game is paused (the pause menu itself).
constexpr int kTagKeepsRunningWhenPaused = 5522;

}  // namespace

void HexMap::registerMapEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event :
       {EVENT_UNIT_CREATED, EVENT_UNITS_CREATED_IN_TRANSPORTER, EVENT_TURN_ENDED, EVENT_TURN_STARTED}) {
    dispatcher->registerEventReceiver(this, event, 0);
  }
  scheduleUpdate();
}

void HexMap::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED:
      if (message.getArg1() != kResumedTurn) countDownSmoke();
      break;
    case EVENT_TURN_ENDED: {
      resetMarkers(false, false);
      GameObject* selection = getContext() != nullptr
                                  ? dynamic_cast<GameObject*>(getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION))
                                  : nullptr;
      if (selection != nullptr) selection->scheduleTask(TaskData(TASK_TAP, -2, -1));
      break;
    }
    case EVENT_UNIT_CREATED:
      if (const auto* created = dynamic_cast<const UnitMessage*>(&message)) {
        placeCreatedUnit(created->getUnit(), message.getArg1(), message.getArg2(), true);
      }
      break;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      if (const auto* created = dynamic_cast<const UnitsMessage*>(&message)) {
        placeCreatedUnit(created->getActiveUnit(), message.getArg1(), message.getArg2(), false);
      }
      break;
    default:
      break;
  }
}

void HexMap::placeCreatedUnit(Unit* unit, int x, int y, bool withDecoy) {
  if (unit == nullptr) return;
  if (HexTile* tile = getTile(x, y)) {
    addOnTile(x, y, unit, unit->getLayer());
    tile->addUnit(unit);
    if (withDecoy) addDecoySpriteFromUnit(unit);
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
}

void HexMap::countDownSmoke() {
  bool changed = false;
  for (int x = 0; x < mapWidth_; ++x) {
    for (int y = 0; y < mapHeight_; ++y) {
      HexTile* tile = getTile(x, y);
      if (tile == nullptr || !tile->hasSmoke()) continue;
      if (tile->setSmokeTurnCount(tile->getSmokeTurnCount() - 1)) changed = true;
    }
  }
  if (!changed) return;
  // A copy: a unit's sight update may add or remove units.
  const Unit::UnitList units = Unit::getUnitList();
  for (const auto& entry : units) {
    if (entry.second != nullptr) entry.second->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 1, 0));
  }
}

void HexMap::update(float dt) {
  GameObject::update(dt);
  cocos2d::Vec2 position = getPosition();
  alignTargetPositionToMapBorder(position, getScale());
  setPosition(position);
}

void HexMap::pauseAnimationsRecursively(cocos2d::Node* node) {
  if (node == nullptr) return;
  node->pause();
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->getTag() == kTagKeepsRunningWhenPaused) continue;
    pauseAnimationsRecursively(*it);
  }
}

void HexMap::resumeAnimationsRecursively(cocos2d::Node* node) {
  if (node == nullptr) return;
  node->resume();
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) resumeAnimationsRecursively(*it);
}
