#pragma once

// One player's state of one global ability. The abilities decide what the values mean and when
// they change; the player only keeps and saves them.
class AbilityDataStore {
 public:
  AbilityDataStore() = default;
  AbilityDataStore(int cooldown, int useCount, int cost, bool blocked, bool enabled)
      : currentCooldown_(cooldown), useCnt_(useCount), cost_(cost), blocked_(blocked), enabled_(enabled) {}

  int getCurrentCooldown() const { return currentCooldown_; }
  void setCurrentCooldown(int turns) { currentCooldown_ = turns; }
  int getuseCnt() const { return useCnt_; }
  void setUseCnt(int count) { useCnt_ = count; }
  int getCost() const { return cost_; }
  void setCost(int cost) { cost_ = cost; }
  bool getBlocked() const { return blocked_; }
  void setBlocked(int blocked) { blocked_ = blocked != 0; }
  bool getEnabled() const { return enabled_; }
  void setEnabled(int enabled) { enabled_ = enabled != 0; }

 private:
  int currentCooldown_ = 0;
  int useCnt_ = 0;
  int cost_ = 0;
  bool blocked_ = false;
  bool enabled_ = true;
};
