#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Animation;
class Sprite;
}  // namespace cocos2d

class Unit;

// Endless sprite animations a template puts on the unit's sprite (a turning dish, a fire); the
// first fades away when the unit starts to die.
class GenericAnimation : public ObjectComponent {
 public:
  struct Entry {
    std::string name;
    int a;
    int b;
  };

  // Autoreleased, not added; null without a unit.
  static GenericAnimation* createComponentForGenericAnimation(Unit* unit, int priority, const char* name);
  ~GenericAnimation() override;

  bool initForGenericAnimation(Unit* unit, int priority, const char* name);
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // An animation missing from the animation cache is skipped with a log line.
  void addAnimation(std::string name, int x, int y);
  const std::vector<Entry>& getAnimations() const { return animations_; }
  const std::vector<cocos2d::Sprite*>& getAnimationSprites() const { return sprites_; }

 private:
  Unit* unit_ = nullptr;
  cocos2d::Sprite* parentSprite_ = nullptr;
  std::vector<Entry> animations_;
  std::vector<cocos2d::Sprite*> sprites_;
  std::vector<cocos2d::Animation*> loops_;
};
