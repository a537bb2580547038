#pragma once

#include <vector>

#include "gameobjects/components/UnitTransport.h"
#include "pathfinder/TileSet.h"

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace dunefront {
struct TransportUnitData;
}  // namespace dunefront

// The carrier side of transport, named "transporter": lists and marks the friendly units it can
// pick up, offers the tiles its cargo can be put on in an unload mode, and plays the carrier's
// half of a cycle: the cargo list, the building's owner while it is garrisoned, the small picture
// of the cargo on its own, the bunker's sound.
class UnitTransporter : public UnitTransport {
 public:
  ~UnitTransporter() override;

  // Only for a unit with a transport component.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void clearTargets() override;
  float loadUnit(bool visible, Unit* carried) override;
  void loadingFinished() override;
  float unloadUnit(bool visible, Unit* carried, HexTile* tile) override;
  void unloadingFinished() override;

  // index -1 is the slot of the active unload mode.
  virtual bool calculateTargetsForUnloading(bool probeOnly, int index);
  virtual bool calculateTransportableTargets(bool occupiableOnly, bool probeOnly, bool useStoredRange);
  // The float is not read.
  virtual void addTransportingSprite(Unit* carried, float unused);
  virtual void reduceTransportingSprite(float unused);
  virtual bool calculateTransportableTargetsForRange(const TileSet& tiles, bool occupiableOnly, bool probeOnly);

  void scheduleCalculateTransportableTargets(float dt);
  void scheduleCalculateTargetsForUnloading(float dt);
  std::vector<int> getUnloadTransporterTiles() const;
  std::vector<int> getUnloadTiles() const;
  bool getInUnloadingMode() const { return inUnloadingMode; }
  int getUnloadIndex() const { return unloadIndex; }
  void unloadOnBunkerClear(Unit* carried);

  const std::vector<Unit*>& getTransportableTargets() const { return transportableTargets; }
  const std::vector<HexTile*>& getOfferedUnloadTiles() const { return unloadTiles; }
  cocos2d::Node* getTransportingSprite() const { return transportingSprite; }

 private:
  template <class Tiles>
  bool searchRange(const Tiles& tiles, bool occupiableOnly, bool probeOnly);
  const dunefront::TransportUnitData* record() const;
  void removeTransportingSprite();
  void fadeTransportingSprite(bool in, float seconds);
  void setTransportableTargetsKey(bool any);
  bool selectionHandledAlready() const;

  std::vector<Unit*> transportableTargets;
  cocos2d::Node* transportingSprite = nullptr;
  std::vector<HexTile*> unloadTiles;
  int unloadIndex = 0;
  bool inUnloadingMode = false;
};
