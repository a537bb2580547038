#pragma once

#include <functional>
#include <random>

#include "2d/Node.h"
#include "ui/popups/nodes/PanelShake.h"

namespace cocos2d {
class Sprite;
}

// Five panels that close over the screen like shutters and open again: a top and a bottom half
// meeting at the split height, two side wings and a header strip along the top edge. End screens
// put their content on the header and the bottom half and shake the panels while closed.
class EndSceneBackgroundLayer : public cocos2d::Node {
 public:
  // Autoreleased, with the panels open (off screen).
  static EndSceneBackgroundLayer* create(float splitHeight);
  ~EndSceneBackgroundLayer() override;

  // Every panel moves to its closed place in 0.4 s; onShut runs when the left wing arrives.
  void startIntroAnimation(std::function<void()> onShut);
  // The panels open in 0.4 s; onOpen runs when the bottom half arrives.
  void startExitAnimation(std::function<void()> onOpen);

  cocos2d::Sprite* getTopBackground() const { return top_; }
  cocos2d::Sprite* getLeftBackground() const { return left_; }
  cocos2d::Sprite* getRightBackground() const { return right_; }
  cocos2d::Sprite* getBottomBackground() const { return bottom_; }
  cocos2d::Sprite* getHeader() const { return header_; }
  const PanelShake& getShake() const { return shake_; }

  void shakeVertical();
  void onShutAnimationFinished() { shakeVertical(); }
  void shakeHorizontal();
  // A shake of 0.15 s; asked again while it runs it adds one step and ends at its own time.
  void startShaking();
  void shake(float dt);
  // Back at the closed places, both directions enabled for the next shake.
  void stopShake();

 protected:
  EndSceneBackgroundLayer() = default;

 private:
  void initBackgroundLayer(float splitHeight);
  std::vector<cocos2d::Node*> panels() const;
  cocos2d::Vec2 closedPosition(const cocos2d::Node* panel) const;

  cocos2d::Sprite* top_ = nullptr;
  cocos2d::Sprite* left_ = nullptr;
  cocos2d::Sprite* right_ = nullptr;
  cocos2d::Sprite* bottom_ = nullptr;
  cocos2d::Sprite* header_ = nullptr;
  float splitHeight_ = 0;
  std::mt19937 random_{0x5eed};
  PanelShake shake_{&random_};
};
