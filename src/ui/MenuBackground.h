#pragma once

#include "2d/Node.h"

namespace cocos2d {
class LayerColor;
}

// StandIn: the desert behind every menu, handed from scene to scene. Until its skeleton artwork
// ships it is a plain sand plate under the veil that calms it, so a scene that takes it over can
// already dim it and re-parent it as the real one will be.
class MenuBackground : public cocos2d::Node {
 public:
  // The first flag has no effect; without animation the veil is drawn at once. Autoreleased, or
  // null.
  static MenuBackground* create(bool unused, bool animated);

  bool initBackground(bool unused, bool animated);
  // Calms the scene: the veil shows and darkens to half over the given seconds.
  void stopAnimations(float seconds);

  cocos2d::LayerColor* getVeil() const { return veil_; }
  bool isAnimating() const { return animating_; }

 protected:
  MenuBackground() = default;

 private:
  cocos2d::LayerColor* veil_ = nullptr;
  bool animating_ = true;
};
