#pragma once

#include <functional>
#include <memory>

#include "math/Vec2.h"

namespace qzutil {
class AudioPlayer;
}

class Unit;

// A bomber's attack run: out to nine tenths of the way to the target and a little higher, a
// hover while it bombs, and back to where it started, drawn above everything on the map. Both
// bomber weapons fly it; they differ in what the hover shows and when the attack is called back.
class BomberAttackFlight {
 public:
  static constexpr int kActionTag = 3;

  BomberAttackFlight() = default;
  ~BomberAttackFlight();
  BomberAttackFlight(const BomberAttackFlight&) = delete;
  BomberAttackFlight& operator=(const BomberAttackFlight&) = delete;

  // Seconds of one leg from the owner's node to the point at the owner's "animation.speed".
  static float legDuration(const Unit* owner, const cocos2d::Vec2& target);

  // Lifts the owner to the layer and runs the flight. bomb, when given, starts the bombing over
  // the target, and the owner hovers one leg's time; home runs once the owner is back.
  void fly(Unit* owner, const cocos2d::Vec2& target, float legSeconds, int layer, std::function<void()> bomb,
           std::function<void()> home);
  // The owner is a plain flying aircraft again.
  static void land(Unit* owner);
  // Every step of the running flight completes at the next update, and the owner is back home.
  void finishAtOnce(Unit* owner);
  void stopMoveSound();
  // Lets go of what the flight holds; its remaining steps no longer reach this object.
  void forget();

  const cocos2d::Vec2& getStartPosition() const { return start_; }
  qzutil::AudioPlayer* getMoveSoundPlayer() const { return moveSound_; }

 private:
  void playMoveSound(Unit* owner);

  qzutil::AudioPlayer* moveSound_ = nullptr;
  cocos2d::Vec2 start_;
  // From take-off until the owner is back at start_.
  bool flying_ = false;
  std::shared_ptr<BomberAttackFlight*> presence_ = std::make_shared<BomberAttackFlight*>(this);
};
