#pragma once

#include <algorithm>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"

class SerializableUnit;
class Unit;

// Keeps a unit hidden from every player until that player discovers it, by sight or by standing
// beside it, and remembers for good who has. Plain fog never reveals such a unit.
class NotDiscoveredComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  static constexpr int kRadarAbilityType = 2;
  static constexpr int kRadarRadius = 4;

  // Autoreleased and enabled, not linked; null without a unit.
  static NotDiscoveredComponent* createNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight,
                                                              const int& priority, const char* name);
  bool initNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight, const int& priority, const char* name);

  ~NotDiscoveredComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  bool discoveredBy(const int& playerIndex) const {
    return std::find(discoveredBy_.begin(), discoveredBy_.end(), playerIndex) != discoveredBy_.end();
  }
  // Appends the index unless it is there already.
  void setDiscoveredBy(const int& playerIndex);
  // Replaces the whole list, as a loaded snapshot does.
  void setDiscoveredBy(const std::vector<int>& players) { discoveredBy_ = players; }
  const std::vector<int>& getDiscoveredBy() const { return discoveredBy_; }
  bool getDiscoveredBySight() const { return discoveredBySight_; }

  void onSave(SerializableUnit* snapshot) const;
  void onLoad(SerializableUnit* snapshot);
  void checkVisiblePlayer();
  void checkUnitsArround();
  void checkUnitSight(Unit* other);

 private:
  NotDiscoveredComponent() = default;

  bool isNear(int x, int y) const;
  bool isNear(const Unit* other) const;
  // Bit 64 for the watching player follows the list; nothing without a watching player.
  void refresh();
  void discoverByAttack(const TaskData& task);

  std::vector<int> discoveredBy_;
  Unit* unit_ = nullptr;
  bool discoveredBySight_ = false;
};
