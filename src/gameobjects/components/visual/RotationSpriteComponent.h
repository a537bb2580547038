#pragma once

#include <map>
#include <string>

#include "gameobjects/components/visual/SingleSpriteComponent.h"

// The picture of a template that may be turned in the level editor: one frame per facing
// direction, named as the template's frame with its last character replaced by 1 to 6. It shows
// the frame of the unit's face direction whenever that may have changed; a direction without a
// frame keeps the frame shown before.
class RotationSpriteComponent : public SingleSpriteComponent {
 public:
  using ObjectComponent::initForObject;

  ~RotationSpriteComponent() override;

  // Loads the direction frames, then runs the common initialisation; false when the template's
  // frame name is empty, no direction frame exists or the named frame itself is missing.
  virtual bool initForObject(GameObject* owner, int priority, const char* name, const std::string& frameName,
                             float rotation, int offsetX, int offsetY, const std::string& decoyName);

  cocos2d::SpriteFrame* getDefaultSpriteFrame() const override;
  cocos2d::SpriteFrame* getDefaultDecoySpriteFrame() const override;
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  bool initDrawable(GameObject* owner, int priority, const char* name, const std::string& frameName, float rotation,
                    int offsetX, int offsetY, const std::string& decoyName) override;

  int getCurrentDirection() const { return currentDirection_; }

 private:
  void showCurrentDirection();

  int currentDirection_ = -1;
  std::map<int, cocos2d::SpriteFrame*> directionFrames_;
  std::map<int, cocos2d::SpriteFrame*> directionDecoyFrames_;
};
