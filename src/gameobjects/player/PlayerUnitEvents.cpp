/*
 * Keeps a player's unit list, visible tiles, known enemies and loss counters in step with what
 * happens to units on the map. handleUnitEvent() compares each unit's owner with this player: own
 * units change the lists and sight, while foreign units are added to or dropped from the visible
 * enemies. A newly seen enemy is usually announced through one of the player's own units. Several
 * cases do less or nothing during a replay, so that replayed events are not counted or announced
 * again.
 */
#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

// Gives null when the message is of another type, which the cases below treat as nothing to do.
const UnitMessage* unitMessage(const Message& message) { return dynamic_cast<const UnitMessage*>(&message); }
const UnitInteractionMessage* interaction(const Message& message) {
  return dynamic_cast<const UnitInteractionMessage*>(&message);
}
// A capture, loading or unloading that went through (meta 1), with the unit it concerns.
const UnitInteractionMessage* succeeded(const Message& message) {
  const UnitInteractionMessage* m = interaction(message);
  return m && m->getMeta() == 1 && m->getPassiveUnit() ? m : nullptr;
}

}  // namespace

// The search for enemies is skipped when the unit adds no newly visible tile.
void Player::attachAndLook(Unit* unit) {
  attach(unit);
  if (addVisibleTilesOfUnit(unit) > 0) detectNewEnemyUnitsByUnit(unit, true);
}

// Unlike attachAndLook(), this searches even if the unit brings no new tile, and adds no tiles
// itself; callers that need them rebuild the sight afterwards.
void Player::attachAndDetect(Unit* unit) {
  attach(unit);
  detectNewEnemyUnitsByUnit(unit, true);
}

// The unit changes hands but stays on the map, so it is kept in the scene and only its sight is
// lost.
void Player::letGo(Unit* unit) {
  removeUnit(unit, false);
  updateVisibleTilesAndEnemyUnits();
}

// True means the event is of a kind dealt with here, even if its payload was unusable or concerned
// nobody; false is left for other kinds.
bool Player::handleUnitEvent(const Message& message) {
  const GameEvent event = message.getEventID();
  switch (event) {
    case EVENT_UNIT_CREATED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (!unit) return true;
      if (unit->getPlayer() == this) {
        attachAndLook(unit);
      } else if (addEnemyUnitIfVisible(unit) && !replaying() && getContext()->getInt("game.state") == 1) {
        fireSightedEventByOwnUnitSeeingUnit(unit);
      }
      return true;
    }
    case EVENT_UNITS_CREATED_IN_TRANSPORTER: {
      const auto* m = dynamic_cast<const UnitsMessage*>(&message);
      Unit* transporter = m ? m->getActiveUnit() : nullptr;
      if (!m) return true;
      if (transporter && transporter->getPlayer() == this) {
        attachAndLook(transporter);
      } else if (transporter && addEnemyUnitIfVisible(transporter) && !replaying() &&
                 getContext()->getInt("game.state") == 1) {
        // Another side's transporter arriving with its cargo is seen like a single new unit.
        fireSightedEventByOwnUnitSeeingUnit(transporter);
      }
      // Cargo joins the unit list without a look around; only the transporter contributes sight
      // here.
      for (Unit* cargo : m->getPassiveUnits()) {
        if (cargo && cargo->getPlayer() == this) attach(cargo);
      }
      return true;
    }
    case EVENT_UNIT_CREATED_BY_UNIT: {
      const UnitInteractionMessage* m = interaction(message);
      if (!m) return true;
      Unit* created = m->getActiveUnit();
      Unit* transporter = m->getPassiveUnit();
      if (created && created->getPlayer() == this) attach(created);
      if (m->getMeta() == 1 && transporter && transporter->getPlayer() == this) {
        // An occupiable transporter comes under the control of whoever is inside, so it joins this
        // player's list; it is taken off again on unloading.
        if (transporter->getIsOccupiable()) attachAndDetect(transporter);
        updateVisibleTilesAndEnemyUnits();
      }
      return true;
    }
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (!unit) return true;
      const bool destroyed = event == EVENT_UNIT_DESTROYED;
      if (unit->getPlayer() == this) {
        // Own units leave both the list and the scene, and the rebuild that follows drops the
        // tiles only they could see.
        removeUnit(unit, true);
        updateVisibleTilesAndEnemyUnits();
        // Losses are not counted while the local player only watches.
        if (destroyed && !replaying() && !dunefront::Utility::profilePlayerWatching()) ++diedUnitsCount_;
      } else if (!replaying()) {
        removeFromVisibleEnemyUnits(unit);
        // A neutral building is nobody's loss.
        if (destroyed && unit->getPlayer()) ++kills_;
      }
      return true;
    }
    case EVENT_COMBAT_FINISHED: {
      const UnitInteractionMessage* m = interaction(message);
      Unit* attacker = m ? m->getActiveUnit() : nullptr;
      Unit* target = m ? m->getPassiveUnit() : nullptr;
      if (!attacker || !target || attacker->getPlayer() == this || target->getPlayer() != this) return true;
      // The attacker must be alive and not yet known. The last test also adds it, so a repeated
      // attack by a known enemy raises no second sighting.
      if (attacker->getCurrentHealth() < 1 || canSeeEnemyUnit(attacker) || !addEnemyUnitIfVisible(attacker)) {
        return true;
      }
      // A dead target cannot report its attacker, so another own unit that sees the attacker's
      // tile does it instead.
      if (target->getCurrentHealth() < 1) {
        fireSightedEventByOwnUnitSeeingUnit(attacker);
      } else {
        // Queued rather than sent at once, so the sighting is not handled in the middle of this
        // combat event.
        sendSighting(target, attacker, 1, true);
      }
      return true;
    }
    case EVENT_AOE_COMBAT_FINISHED: {
      const auto* m = dynamic_cast<const AoeCombatMessage*>(&message);
      if (!m) return true;
      const std::vector<Unit*> impacted = m->getPassiveUnits();
      Unit* attacker = m->getActiveUnit();
      // The first impacted unit decides whether the strike concerns this player.
      if (impacted.empty() || !attacker || attacker->getPlayer() == this || !impacted.front() ||
          impacted.front()->getPlayer() != this) {
        return true;
      }
      if (attacker->getCurrentHealth() < 1 || canSeeEnemyUnit(attacker) || !addEnemyUnitIfVisible(attacker)) {
        return true;
      }
      // The attacker was added once above, but each impacted unit leads to its own report: with
      // two survivors and one dead, two are queued and one goes through a unit that sees the
      // attacker.
      for (Unit* unit : impacted) {
        if (!unit) continue;
        if (unit->getCurrentHealth() < 1) {
          fireSightedEventByOwnUnitSeeingUnit(attacker);
        } else {
          sendSighting(unit, attacker, 0, true);
        }
      }
      return true;
    }
    case EVENT_UNIT_DEATH_FINISHED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (replaying() || !unit) return true;
      if (unit->getPlayer() == this) {
        // A finished death starts the next marked unit's destruction, or ends the cutscene if none
        // is left.
        letUnitsDestroyThemselves();
        updateVisibleTilesAndEnemyUnits();
      } else {
        removeFromVisibleEnemyUnits(unit);
      }
      return true;
    }
    case EVENT_SMOKE_FINISHED:
      updateVisibleTilesAndEnemyUnits();
      return true;
    case EVENT_UNIT_ENTERED_TILE:
    case EVENT_UNIT_POSITION_CHANGED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (replaying() || !unit) return true;
      if (unit->getPlayer() == this) {
        // Detection must come before the rebuild. The rebuild adds enemies silently, so in the
        // other order they would already be known and no sighting would be sent.
        detectNewEnemyUnitsByUnit(unit, true);
        updateVisibleTilesAndEnemyUnits();
      } else if (canSeeTile(unit->getCurrentTile())) {
        // An enemy moving from one visible tile to another is already listed, so it is announced
        // only on first coming into view.
        if (addEnemyUnitIfVisible(unit)) fireSightedEventByOwnUnitSeeingUnit(unit);
      } else {
        removeFromVisibleEnemyUnits(unit);
      }
      return true;
    }
    case EVENT_CAPTURE_FINISHED: {
      const UnitInteractionMessage* m = succeeded(message);
      if (!m || !m->getActiveUnit()) return true;
      Unit* building = m->getPassiveUnit();
      if (m->getActiveUnit()->getPlayer() == this) {
        attachAndLook(building);
      } else if (building->getPreviousPlayer() == this) {
        // By now the building belongs to the capturer, so the loser is recognised as its previous
        // owner.
        letGo(building);
      }
      return true;
    }
    case EVENT_LOADING_FINISHED: {
      const UnitInteractionMessage* m = succeeded(message);
      if (!m) return true;
      Unit* transporter = m->getActiveUnit();
      Unit* loaded = m->getPassiveUnit();
      if (loaded->getPlayer() != this) {
        // An enemy that has boarded something is no longer visible on the map.
        removeFromVisibleEnemyUnits(loaded);
        return true;
      }
      if (transporter && transporter->getIsOccupiable()) attachAndDetect(transporter);
      updateVisibleTilesAndEnemyUnits();
      return true;
    }
    case EVENT_UNLOADING_FINISHED: {
      const UnitInteractionMessage* m = succeeded(message);
      if (!m) return true;
      Unit* transporter = m->getActiveUnit();
      Unit* unloaded = m->getPassiveUnit();
      if (unloaded->getPlayer() == this) {
        if (transporter && transporter->getIsOccupiable()) {
          // The transporter's context hung below this player's since attach(); it goes back to the
          // map's before the player lets the unit go.
          if (transporter->getContext() && currentMap_) {
            transporter->getContext()->setParentContext(currentMap_->getContext());
          }
          removeUnit(transporter, false);
          // As with movement, detection runs before the silent rebuild so that new enemies are
          // still announced.
          detectNewEnemyUnitsByUnit(unloaded, true);
          updateVisibleTilesAndEnemyUnits();
        } else if (addVisibleTilesOfUnit(unloaded) > 0) {
          detectNewEnemyUnitsByUnit(unloaded, true);
        }
      } else if (canSeeTile(unloaded->getCurrentTile())) {
        // Listed without a sighting, unlike an enemy that walks into view.
        addEnemyUnitIfVisible(unloaded);
      }
      return true;
    }
    case EVENT_CAMOUFLAGE_CYCLE_FINISHED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (unit && unit->getPlayer() != this) removeFromVisibleEnemyUnits(unit);
      return true;
    }
    case EVENT_UNCAMOUFLAGE_CYCLE_FINISHED: {
      const UnitMessage* m = unitMessage(message);
      Unit* unit = m ? m->getUnit() : nullptr;
      // The tile may have been visible all along; what is new is that the unit no longer fails the
      // camouflage test.
      if (unit && unit->getPlayer() != this && canSeeTile(unit->getCurrentTile()) && addEnemyUnitIfVisible(unit)) {
        fireSightedEventByOwnUnitSeeingUnit(unit);
      }
      return true;
    }
    case EVENT_BUNKER_CLEARED: {
      const UnitInteractionMessage* m = interaction(message);
      Unit* bunker = m ? m->getPassiveUnit() : nullptr;
      // The cleared bunker has already lost its owner, so the previous one identifies who must
      // give it up.
      if (bunker && bunker->getPreviousPlayer() == this) letGo(bunker);
      return true;
    }
    default:
      return false;
  }
}
