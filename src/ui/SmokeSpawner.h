#pragma once

#include <cstdint>
#include <vector>

#include "2d/Node.h"

class CCPhysicSprite;

// Drifting puffs of smoke from one point, one every interval. The puffs are a fixed pool used in
// turn: the oldest is caught up and thrown again from the emission point, so each lives for
// pool size x interval seconds and nothing is made while it runs.
class SmokeSpawner : public cocos2d::Node {
 public:
  static constexpr const char* kPuffFrame = "artworkSmoke1";

  // Autoreleased; null when the node cannot be made.
  static SmokeSpawner* create(int count, float interval);
  ~SmokeSpawner() override;

  bool initSmokeSpawner(int count, float interval);
  void update(float dt) override;
  void fadeOut(float) {}

  const std::vector<CCPhysicSprite*>& getPool() const { return pool_; }
  uint32_t getNextIndex() const { return nextIndex_; }
  float getCountdown() const { return countdown_; }

 protected:
  SmokeSpawner() = default;

 private:
  void resetPuff(CCPhysicSprite* puff);

  float interval_ = 0.0f;
  // Zero at the start, so the first puff leaves on the first frame.
  float countdown_ = 0.0f;
  uint32_t nextIndex_ = 0;
  std::vector<CCPhysicSprite*> pool_;
};
