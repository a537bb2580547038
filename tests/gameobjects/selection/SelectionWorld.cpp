/*
 * Prepares a world in which taps select factory-built units, and logs what the selection
 * announces. The fixture is itself the event receiver: it registers in SetUp, stores each event in
 * order and unregisters in TearDown. ownUnit() places a unit, tapTile() sends a tap through the
 * map, and selection() reads the result from the application context.
 */
#include "SelectionWorld.h"

#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

void SelectionWorld::SetUp() {
  FactoryWorld::SetUp();
  if (HasFatalFailure()) return;
  // Block count and play count are static and would carry over from the test before.
  dunefront::Utility::resetBlockCount();
  UnitSelection::setPlayCount(0);
  // The match keeps the selection in the application context, where every unit's lookup ends.
  dunefront::Utility::getApplicationContext()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  for (GameEvent event : {EVENT_SELECTION_CHANGED, EVENT_UNIT_SELECTED, EVENT_UNIT_UNSELECTING, EVENT_UNIT_DESELECTED,
                          EVENT_TILE_SELECTED, EVENT_TILE_DESELECTED, EVENT_TILE_TAPPED}) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
}

void SelectionWorld::TearDown() {
  // Must happen before the fixture is destroyed, because the shared dispatcher holds a pointer to
  // it.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  if (Context* root = dunefront::Utility::getApplicationContext()) {
    root->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  }
  FactoryWorld::TearDown();
}

void SelectionWorld::handleEvent(const Message& message) {
  events.emplace_back(message.getEventID(), message.getArg1());
}

Unit* SelectionWorld::ownUnit(int templateId, int x, int y, int playerIndex) {
  // The tile is cleared of fog so that a tap can reach the unit on it.
  clearFog(x, y);
  Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(nextId++, templateId, playerIndex, x, y,
                                                                               0, nullptr);
  // Delivers the events queued by the creation before the caller uses the unit.
  drainEvents();
  return unit;
}

void SelectionWorld::tapTile(int x, int y) {
  // Goes from tile coordinates to map pixels and on to world space, so the point stays right when
  // the map is scrolled or scaled.
  const cocos2d::Vec2 point =
      map()->convertToWorldSpace(map()->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
  map()->scheduleTask(TaskData(TASK_TAP, TaskData::floatToParam(point.x), TaskData::floatToParam(point.y)));
}

Unit* SelectionWorld::selection() const {
  Context* root = dunefront::Utility::getApplicationContext();
  // The cast gives null both for an empty selection and for a selected object that is not a unit.
  return root ? dynamic_cast<Unit*>(root->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
}

std::vector<int> SelectionWorld::eventIds() const {
  std::vector<int> ids;
  for (const auto& event : events) ids.push_back(event.first);
  return ids;
}
