/*
 * Listens for unit creation and destruction and acts only on units that have no player. A created
 * unit gets the current map's context as the parent of its own; a destroyed one is taken out of
 * the scene. Registration happens in init and lasts until the destructor ends it.
 */
#include "gameobjects/player/NeutralHandler.h"

#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/units/Unit.h"

namespace {

// A null unit counts as not neutral, so callers can pass on whatever a message holds.
bool isNeutral(const Unit* unit) { return unit && !unit->getPlayer(); }

}  // namespace

NeutralHandler* NeutralHandler::create() {
  auto* handler = new NeutralHandler();
  handler->init();
  handler->autorelease();
  return handler;
}

NeutralHandler::~NeutralHandler() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

bool NeutralHandler::init() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event :
       {EVENT_UNIT_CREATED, EVENT_UNIT_CREATED_BY_UNIT, EVENT_UNITS_CREATED_IN_TRANSPORTER, EVENT_UNIT_DESTROYED}) {
    dispatcher->registerEventReceiver(this, event, 0);
  }
  return true;
}

void NeutralHandler::hangBelowMap(Unit* unit) {
  // Without a current map the unit's context keeps the parent it has.
  if (!isNeutral(unit) || !unit->getContext() || !HexMap::currentMap) return;
  unit->getContext()->setParentContext(HexMap::currentMap->getContext());
}

void NeutralHandler::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_UNIT_CREATED:
      if (const auto* m = dynamic_cast<const UnitMessage*>(&message)) hangBelowMap(m->getUnit());
      return;
    case EVENT_UNIT_CREATED_BY_UNIT:
      if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message)) hangBelowMap(m->getActiveUnit());
      return;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      if (const auto* m = dynamic_cast<const UnitsMessage*>(&message)) {
        hangBelowMap(m->getActiveUnit());
        // Transporter and cargo are tested one by one, so only those without a player are moved.
        for (Unit* cargo : m->getPassiveUnits()) hangBelowMap(cargo);
      }
      return;
    case EVENT_UNIT_DESTROYED:
      if (const auto* m = dynamic_cast<const UnitMessage*>(&message)) {
        // A unit that is not in the scene has no parent and needs no removal; the true argument
        // also stops its running actions and scheduled callbacks.
        Unit* unit = m->getUnit();
        // A unit of a player is left to the player and its death handling.
        if (isNeutral(unit) && unit->getParent()) unit->removeFromParentAndCleanup(true);
      }
      return;
    default:
      return;
  }
}
