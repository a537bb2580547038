#pragma once

#include <random>
#include <string>

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Action;
class Animation;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d
namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

class AirplaneShadowModifier;
class Unit;

// An aircraft's look: the sprite floats above its landed place and bobs while it flies, the
// propeller turns, the shadow is strong on the ground and faint in the air, and the plane climbs,
// sinks and falls. The landed or flying state itself belongs to the airplane component.
class AirplaneAnimation : public ObjectComponent {
 public:
  static constexpr float kFlightHeight = 16.0f;
  static constexpr int kLandedShadow = 255;
  static constexpr int kFlyingShadow = 100;
  // Fade action tags, so a fade in stops a running fade out and the other way round.
  static constexpr int kFadeOutTag = 1;
  static constexpr int kFadeInTag = 2;
  static constexpr int kSpineFadeOutTag = 10;
  static constexpr int kSpineFadeInTag = 11;
  static constexpr int kPropellerFadeInTag = 12;
  static constexpr int kPropellerFadeOutTag = 13;

  // Autoreleased and not added; null without a unit. The two integers are the record's and unused.
  static AirplaneAnimation* createComponentForAirplane(Unit* unit, std::string spriteFrame, std::string propellerFrame,
                                                       std::string propellerAnimation, int firstValue, int secondValue,
                                                       int priority, const char* name);

  ~AirplaneAnimation() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // Shows the landed or the flying look at once.
  void setLandedInstantly(bool landed);
  void startHovering();
  void startPropellerAnimation();
  void stopPropellerAnimation();
  void playSpinePropellerAnimation();
  void removeSpineAnimation();
  void finishCrashAnimation();

  cocos2d::Sprite* getShadowSprite() const { return shadowSprite_; }
  cocos2d::Sprite* getPropellerSprite() const { return propellerSprite_; }
  AirplaneShadowModifier* getShadowFadeModifier() const { return fadeModifier_; }
  AirplaneShadowModifier* getShadowHeightModifier() const { return heightModifier_; }
  spine::CCSpineSkeletonNode* getSpinePropellerNode() const { return spinePropellerNode_; }
  bool isCrashing() const { return crashing_; }
  float getHoverDuration() const { return hoverDuration_; }

 private:
  bool initForAirplane(Unit* unit, const std::string& spriteFrame, const std::string& propellerFrame,
                       const std::string& propellerAnimation, int priority, const char* name);
  void createPropeller(const std::string& propellerFrame, const std::string& propellerAnimation);
  void createShadow(const std::string& spriteFrame);
  void createActions();
  void placeShadow();

  cocos2d::Node* drawable() const;
  spine::CCSpineSkeletonNode* skeleton() const;
  float speed() const;
  bool hasSpinePropeller() const { return spine_ && spinePropellerData_; }

  void land();
  void takeOff();
  void crash();
  void fadeIn(float duration);
  void fadeOut(float duration);
  void fadeParts(int opacity, float duration);
  void stopFlightActions();
  void finishSelfDestroy();

  Unit* unit_ = nullptr;
  cocos2d::Sprite* propellerSprite_ = nullptr;
  cocos2d::SpriteFrame* propellerFrame_ = nullptr;
  cocos2d::Sprite* shadowSprite_ = nullptr;
  AirplaneShadowModifier* fadeModifier_ = nullptr;
  AirplaneShadowModifier* heightModifier_ = nullptr;
  cocos2d::Animation* propellerAnimation_ = nullptr;
  spine::CCSpineSkeletonNode* spinePropellerNode_ = nullptr;
  spine::CCSpineSkeletonData* spinePropellerData_ = nullptr;
  std::string spineAnimationName_;
  bool spine_ = false;
  bool crashing_ = false;
  bool selfDestroying_ = false;
  cocos2d::Action* hoverDrawable_ = nullptr;
  cocos2d::Action* hoverSkeleton_ = nullptr;
  cocos2d::Action* takeOffDrawable_ = nullptr;
  cocos2d::Action* takeOffSkeleton_ = nullptr;
  cocos2d::Action* landingDrawable_ = nullptr;
  cocos2d::Action* landingSkeleton_ = nullptr;
  float hoverDuration_ = 0.0f;
};
