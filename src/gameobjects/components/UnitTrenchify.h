#pragma once

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Sprite;
}  // namespace cocos2d

class Unit;

// Shows a unit dug in while it stands on a trench tile: the trench sprites fade in and the tile
// hides its own trench icon. Purely a look with a flag; the tile's data gives the defence.
class UnitTrenchify : public ObjectComponent {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  ~UnitTrenchify() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void handleTask(const TaskData& task) override;

  bool getIsTrenchified() const { return entrenched_; }
  // Instant matters only when clearing: the sprites vanish at once instead of fading.
  void setTrenchified(bool on, bool instant);
  // A unit that can dig in, stands on a trench tile and does not fly.
  bool trenchRuleHolds() const;

  cocos2d::Sprite* getFrontOverlay() const { return frontOverlay_; }
  cocos2d::Sprite* getBelowOverlay() const { return belowOverlay_; }

 private:
  void entrenchIfOnTrench(bool clearElsewhere);

  Unit* unit_ = nullptr;
  cocos2d::Sprite* frontOverlay_ = nullptr;
  cocos2d::Sprite* belowOverlay_ = nullptr;
  bool entrenched_ = false;
};
