/*
 * Passes each event to the base class, then adds two reactions: it sets the animation speed when
 * this player's turn starts, and it keeps a map from squad id to the ids of the squad's units.
 * Creation events fill that map; destruction and removal events empty it. The event that takes out
 * a squad's last id also sends the squad-destroyed message.
 */
#include "gameobjects/player/HumanPlayer.h"

#include <algorithm>

#include "core/Context.h"
#include "core/Float.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/units/Unit.h"

namespace {

// The lobby match plays at a fixed pace for every device.
constexpr float kLobbyAnimationSpeed = 0.75f;

}  // namespace

void HumanPlayer::handleEvent(const Message& message) {
  Player::handleEvent(message);
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED: {
      const auto* m = dynamic_cast<const PlayerMessage*>(&message);
      Context* root = dunefront::Utility::getApplicationContext();
      // Each player receives every turn start, so only the one named in the message may set the
      // shared speed.
      if (!m || m->getPlayer() != this || !root) return;
      // Outside the lobby mode the profile setting is inverted: a setting of 0.25 stores 0.75, so
      // a higher setting gives a smaller value.
      const float speed = root->getInt("game.mode") == dunefront::GAME_MODE_LOBBY_MULTIPLAYER
                              ? kLobbyAnimationSpeed
                              : 1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed();
      root->set("animation.speed", Float::createWithValue(speed));
      return;
    }
    case EVENT_UNIT_CREATED:
      if (const auto* m = dynamic_cast<const UnitMessage*>(&message)) registerUnit(m->getUnit());
      return;
    case EVENT_UNIT_CREATED_BY_UNIT:
      if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message)) registerUnit(m->getActiveUnit());
      return;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      if (const auto* m = dynamic_cast<const UnitsMessage*>(&message)) {
        registerUnit(m->getActiveUnit());
        for (Unit* cargo : m->getPassiveUnits()) registerUnit(cargo);
      }
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED: {
      // Senders set the first argument to 1 to keep a destruction from triggering anything.
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      if (m && m->getArg1() != 1) unregisterUnit(m->getUnit());
      return;
    }
    default:
      return;
  }
}

void HumanPlayer::registerUnit(Unit* unit) {
  if (!unit) return;
  std::vector<int>& ids = squads_[unit->getSquadId()];
  // Keeping each id once lets the single erase in unregisterUnit remove the unit completely.
  if (std::find(ids.begin(), ids.end(), unit->getID()) == ids.end()) ids.push_back(unit->getID());
}

void HumanPlayer::unregisterUnit(Unit* unit) {
  if (!unit) return;
  const auto squad = squads_.find(unit->getSquadId());
  if (squad == squads_.end()) return;
  std::vector<int>& ids = squad->second;
  const auto it = std::find(ids.begin(), ids.end(), unit->getID());
  // When both a destruction and a removal arrive for one unit, the second ends here and cannot
  // announce the squad again.
  if (it == ids.end()) return;
  ids.erase(it);
  // The empty list stays, so the squad is announced once unless new units join it.
  if (ids.empty()) {
    // With ids 11 and 12 in squad 4, losing 11 sends nothing; losing 12 sends 4 as the first
    // argument.
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_PLAYER_SQUAD_DESTROYED, squad->first, 0));
  }
}
