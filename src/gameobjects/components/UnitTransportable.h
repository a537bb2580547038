#pragma once

#include <vector>

#include "gameobjects/components/UnitTransport.h"
#include "math/Vec2.h"

namespace qzutil {
class AudioPlayer;
}  // namespace qzutil

// The cargo side of transport, on every unit that can move: finds and marks the transporters the
// unit can board this turn, and plays the cargo's half of a cycle (off the map into the carrier,
// back onto the unload tile). A unit that is a transporter itself leaves the search and the taps
// to its transporter side.
class UnitTransportable : public UnitTransport {
 public:
  ~UnitTransportable() override;

  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void clearTargets() override;
  float loadUnit(bool visible, Unit* carrier) override;
  void loadingFinished() override;
  float unloadUnit(bool visible, Unit* carrier, HexTile* tile) override;
  void unloadingFinished() override;

  // The first argument is not read.
  bool calculateTransporterTargets(bool unused, bool probeOnly, bool useStoredRange);
  void scheduleCalculateTransporterTargets(float dt);
  void playSound(const char* name);
  void stopSound(qzutil::AudioPlayer* player);

  Unit* getCurrentTarget() const { return getLastUnitTarget(); }
  bool getIsTransportableByThisUnit(Unit* carrier) const;
  const std::vector<Unit*>& getTransporterTargets() const { return transporterTargets; }

 private:
  template <class Tiles>
  bool searchTiles(const Tiles& tiles, bool probeOnly);
  // The transporter on the tile this unit could board from where it stands, or null.
  Unit* boardableTransporterOn(HexTile* tile) const;
  bool refreshesTargetsNow() const;
  void releaseSound();

  std::vector<Unit*> transporterTargets;
  cocos2d::Vec2 savedPosition;
  qzutil::AudioPlayer* soundPlayer = nullptr;
};
