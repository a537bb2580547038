#pragma once

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

class Unit;

// Looks after the units of no player (buildings, bunkers and other objects of the level): their
// contexts hang below the map's, and a destroyed one leaves the scene. One per match.
class NeutralHandler : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // Autoreleased.
  static NeutralHandler* create();
  ~NeutralHandler() override;

  bool init();
  void handleEvent(const Message& message) override;

 private:
  NeutralHandler() = default;
  static void hangBelowMap(Unit* unit);
};
