#pragma once

#include <algorithm>
#include <vector>

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

namespace qzutil {
class AudioPlayer;
}  // namespace qzutil

class HexMap;
class Path;
class Unit;

// Takes over enemy and neutral buildings and other capturable units: marks what the unit can
// reach this turn, takes the two taps that choose a target, walks there and runs the capture that
// changes the target's owner. Computer players, scripts and replays start the same capture with
// TASK_CAPTURE_START.
class UnitCaptor : public ObjectComponent {
 public:
  // The interaction mode of attacks, in which no capture targets are shown.
  static constexpr int kAttackMode = 16;
  static constexpr int kFortifyMode = 11;
  static constexpr int kCamouflageMode = 12;
  // Tag of the capture's delayed end on the captor's node.
  static constexpr int kCaptureActionTag = 3;
  static constexpr const char* kSoundName = "sfx_capture_base";

  UnitCaptor();
  ~UnitCaptor() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  bool isCaptureTarget(Unit* unit) const {
    return std::find(captureTargets_.begin(), captureTargets_.end(), unit) != captureTargets_.end();
  }
  bool calculateCaptureTargets(bool checkOnly, bool useShownRange);
  void clearCaptureTargets();
  void handleNewObjectSelection(Unit* unit, int x, int y);
  bool checkForAttackableUnits();
  void scheduleCalculateCaptureTargets(float dt);

  // The capture cycle (UnitCaptorCycle.cpp).
  void captureStart();
  void handleMovementFinished(bool completed);
  void startCaptureCallback(float dt);
  void capture();
  void scheduleEndOfCaptureCycle();
  void captureFinished();
  void captureCanceled();
  void landAirplanes();
  void playSound(const char* name);
  void stopSound(qzutil::AudioPlayer* player);

  const std::vector<Unit*>& getCaptureTargets() const { return captureTargets_; }
  Unit* getSelectedTarget() const { return selectedTarget_; }
  Unit* getActiveUnit() const { return activeUnit_; }
  Unit* getPassiveUnit() const { return passiveUnit_; }
  bool getIsMovingToCapture() const { return isMovingToCapture_; }
  bool getCaptureStarted() const { return captureStarted_; }
  qzutil::AudioPlayer* getSoundPlayer() const { return sound_.held(); }

 private:
  void markCandidate(Unit* candidate);
  void dropSelectedTarget();
  bool keepsShowingTargets() const;
  float speedOf(Unit* unit) const;

  Unit* parent_ = nullptr;
  Unit* activeUnit_ = nullptr;
  Unit* passiveUnit_ = nullptr;
  Unit* selectedTarget_ = nullptr;
  Path* selectedPath_ = nullptr;
  std::vector<Unit*> captureTargets_;
  bool isMovingToCapture_ = false;
  bool captureStarted_ = false;
  AbilitySound sound_;
  HexMap* map_ = nullptr;
};
