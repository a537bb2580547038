/*
 * Sets up a match world whose units can see and whose events are logged. The recorder turns each
 * message it receives into a SeenEvent, which tests read from events_ or filter through seen().
 * Nothing is recorded until listen() registers the recorder for an event. Sight is refreshed by
 * scheduling the entered-tile task, so the helpers place a unit first and let it look last.
 */
#include "PlayerWorld.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace playertest {

void PlayerWorld::SetUp() {
  UnitWorld::SetUp();
  if (HasFatalFailure()) return;
  // Fills units, meta value or player according to the message's type; for other messages those
  // fields stay null or 0, and only the id and arguments are kept.
  recorder_.reaction = [this](const Message& message) {
    SeenEvent e{message.getEventID(), message.getArg1(), message.getArg2(), nullptr, nullptr, 0, nullptr};
    if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message)) {
      e.active = m->getActiveUnit();
      e.passive = m->getPassiveUnit();
      e.meta = m->getMeta();
    } else if (const auto* m = dynamic_cast<const UnitMessage*>(&message)) {
      e.active = m->getUnit();
    } else if (const auto* m = dynamic_cast<const PlayerMessage*>(&message)) {
      e.player = m->getPlayer();
    }
    events_.push_back(e);
  };
  setMode(0);
}

void PlayerWorld::TearDown() {
  // The dispatcher is shared and outlives the fixture, so it must drop the recorder before that
  // member is destroyed.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&recorder_);
  ActionRecorder::purgeInstance();
  Context* root = dunefront::Utility::getApplicationContext();
  root->set("game.mode", nullptr);
  root->set("animation.speed", nullptr);
  root->set("game.state", nullptr);
  // The base goes last, after the keys set on the application context have been cleared.
  UnitWorld::TearDown();
}

Unit* PlayerWorld::makeSeeingUnit(int templateId, int playerIndex, int x, int y) {
  Unit* unit = makeUnit(templateId, playerIndex, x, y);
  if (!unit) return nullptr;
  giveSight(unit);
  return unit;
}

void PlayerWorld::giveSight(Unit* unit) {
  unit->addObjectComponent(ObjectComponent::createComponentForObject<CalculateSightRange>(unit, 0, "sight", 0));
  lookAgain(unit);
}

Unit* PlayerWorld::makeNewUnit(int templateId, int playerIndex, int x, int y) {
  // Off the tiles: the map places a created unit itself when the creation event reaches it.
  Unit* unit = makeUnit(templateId, -1, -1, -1);
  if (!unit) return nullptr;
  // Below the map until its player takes it, so its lookups reach the match's keys.
  unit->getContext()->setParentContext(map()->getContext());
  if (playerIndex >= 0) unit->setPlayer(player(playerIndex));
  // Only the unit's own record of its place is set; no tile's addUnit is called, unlike in
  // moveTo().
  unit->setMapPosition(x, y);
  if (HexTile* tile = map()->getTile(x, y)) unit->setPosition(tile->getPosition());
  giveSight(unit);
  return unit;
}

void PlayerWorld::moveTo(Unit* unit, int x, int y) {
  // The old tile is looked up from the unit, so this has to happen before the map position
  // changes. An off-map target leaves the unit on no tile.
  if (HexTile* from = unit->getCurrentTile()) from->removeUnit(unit);
  unit->setMapPosition(x, y);
  if (HexTile* to = map()->getTile(x, y)) {
    unit->setPosition(to->getPosition());
    to->addUnit(unit);
  }
  lookAgain(unit);
}

void PlayerWorld::lookAgain(Unit* unit) { unit->scheduleTask(TaskData(TASK_ENTERED_TILE, 0, 0)); }

void PlayerWorld::listen(const std::vector<GameEvent>& events) {
  for (GameEvent event : events) GameEventDispatcher::sharedInstance()->registerEventReceiver(&recorder_, event, 1000);
}

std::vector<SeenEvent> PlayerWorld::seen(GameEvent event) const {
  std::vector<SeenEvent> found;
  for (const SeenEvent& e : events_) {
    if (e.event == event) found.push_back(e);
  }
  return found;
}

void PlayerWorld::setMode(int mode) { dunefront::Utility::getApplicationContext()->setInt("game.mode", mode); }

}  // namespace playertest
