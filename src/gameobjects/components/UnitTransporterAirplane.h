#pragma once

#include "gameobjects/components/UnitTransporter.h"

namespace spine {
class CCSpineSkeletonNode;
}  // namespace spine

// The transporter side of a transport plane. Landed it picks up and unloads like any
// transporter; in the air it drops its cargo by parachute onto the target tile, where the cargo
// fades in when the parachute signals the landing.
class UnitTransporterAirplane : public UnitTransporter {
 public:
  static constexpr int kParachuteTrack = 666;
  static constexpr float kParachuteTimeScale = 0.5f;

  ~UnitTransporterAirplane() override;
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void startUnloading() override;
  using UnitTransporter::calculateTransportableTargets;
  // The units next to a landed plane; none in the air.
  bool calculateTransportableTargets(bool occupiableOnly, bool probeOnly);

  void createParachuteAnimation();
  void deleteParachuteAnimation();
  void removeParachuteAnimation();
  void playParachuteAnimation();
  void fadeInTransportedUnit();
  void onAnimtionFinished();

  spine::CCSpineSkeletonNode* getParachuteNode() const { return parachuteNode; }
  bool isParachutePlaying() const { return parachutePlaying; }

 private:
  bool isFlying() const;
  void dropCargoAtOnce();

  spine::CCSpineSkeletonNode* parachuteNode = nullptr;
  bool parachutePlaying = false;
  // The cargo shows once per drop, whether the parachute's event or its end comes first.
  bool cargoFadedIn = false;
};
