#pragma once

#include <string>

namespace cocos2d {
class Ref;
}

class Message;
class Player;
class Unit;

// The steps the single-target and the area weapon take alike in running a combat.
namespace combat_steps {

// The tag of a weapon's delayed steps on its unit, which a skip stops.
constexpr int kAttackActionTag = 3;

bool replaying();
void send(const Message& message);
Player* contextPlayer(const std::string& key);
// How fast a unit fades in or out of sight for a combat, at the current animation speed.
float fadeOf(const Unit* unit);
// The attacker's tile is known to the active player (to everyone without one).
bool attackerTileSeen(const Unit* attacker);
// A landed plane must be in the air to fire.
void takeOffToAttack(Unit* active);
// One attack's ammunition (announced when too little is left for the next) and one of the turn's
// attacks are used up.
void spendAttack(Unit* attacker);
// The combatants shown only for the combat go back out of the watching player's sight.
void fadeOutAfterCombat(Unit* initiator, Unit* target);

// Keeps an object alive for the rest of a step in which callbacks may release it.
class Hold {
 public:
  explicit Hold(cocos2d::Ref* ref);
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  cocos2d::Ref* ref_;
};

}  // namespace combat_steps
