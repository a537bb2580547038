#pragma once

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class __Array;
}  // namespace cocos2d
namespace qzutil {
class AudioPlayer;
}  // namespace qzutil

class HexMap;
class HexTile;
class Path;
class Player;
class Unit;

// Walks a unit along the path in its context, one tile per step: charges, fog fades, camera,
// sounds, hidden enemies on the way and the early stops. Stops requested from outside only take
// effect at the next arrival, so a unit never halts between two tiles.
class UnitMovement : public ObjectComponent {
 public:
  enum StopReason { STOP_NONE = 0, STOP_MINE = 1, STOP_ENEMY = 2, STOP_BLOCKED = 3, STOP_FUEL = 4 };

  UnitMovement();
  ~UnitMovement() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;
  virtual bool checkForHiddenEnemyUnit(Path* path, bool whileMoving);
  virtual void displayMovementRange();

  int getLastMovementResult() const { return lastMovementResult_; }
  int getMovementStopReason() const { return stopReason_; }
  bool checkStartMovement();
  void startMovement(bool quiet, bool ignoreEnemies);
  void moveToTile(HexTile* tile, bool firstStep);
  void onEnterTile();
  void onMovementFinished();

  void hideMovementRange();
  cocos2d::__Array* calculateMovementRange(bool withCharge);

  void executeRevealUnit(Unit* hidden);
  void revealUnitTemporarily(cocos2d::Ref* hidden);

  void playMovementSound();
  void stopMovementSound();
  void startMovementEndSound(qzutil::AudioPlayer* player);
  void stopSound();
  void stopSound(qzutil::AudioPlayer* player);

  void reorder(bool moving);
  void startControlledMovement();
  void continueControlledMovement();
  void stopControlledMovement();
  void scheduleMovementAfterRotation(float dt);

  bool getRangeHidden() const { return rangeHidden_; }
  bool getRevealAllowed() const { return revealAllowed_; }
  Unit* getEnemyMet() const { return enemyMet_; }
  qzutil::AudioPlayer* getSoundPlayer() const { return soundPlayer_; }
  bool isMoving() const { return path_ != nullptr; }

  // Tag of the step action on the unit's node.
  static constexpr int kStepActionTag = 3;

 protected:
  // For movements that replace the enemy-met rule or the range display.
  Unit* getMovingUnit() const { return unit_; }
  void stopForEnemy(Unit* met) {
    enemyMet_ = met;
    stopReason_ = STOP_ENEMY;
  }
  void setRangeHidden(bool hidden) { rangeHidden_ = hidden; }

 private:
  void handleShowRanges(int operation, int withChargeFlag);
  void handleEnemyMet(const TaskData& task);
  void skip();
  void sendToUnit(int task, int param1 = 0, int param2 = 0);
  void sendEvent(int event, int arg1, int arg2);
  int stepCost(HexTile* oldTile) const;
  void chargeStep(int cost);
  void checkFuel(HexTile* next);
  void decideStop(HexTile* next);
  void followWithCamera(float stepDuration);
  float stepDuration() const;
  float animationSpeed() const;
  Player* contextPlayer(const char* key) const;
  bool isReplaying() const;
  void logStep(int moveType) const;
  void releasePath();

  Unit* unit_ = nullptr;
  int stopReason_ = STOP_NONE;
  Unit* enemyMet_ = nullptr;
  bool rangeHidden_ = false;
  qzutil::AudioPlayer* soundPlayer_ = nullptr;
  float soundFadeTime_ = 0.0f;
  Path* path_ = nullptr;
  HexTile* stepTile_ = nullptr;
  int lastMovementResult_ = -1;
  bool quiet_ = false;
  bool ignoreEnemies_ = false;
  bool cameraCaughtUp_ = false;
  bool instant_ = false;
  HexMap* map_ = nullptr;
  bool revealAllowed_ = true;
  bool stepwiseActive_ = false;
  bool firstStepPending_ = false;
  bool stepRunning_ = false;
};
