#pragma once

#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"

namespace cocos2d {
class Sprite;
}

class SpriteFrameComponent;

// A button drawn from sprite frames: the normal frame, and the selected one while it holds the
// focus. A pressed frame is accepted from the callers but never drawn: a click shows no look of
// its own. Its owner forwards clicks and focus changes to it.
class MenuButtonSprite : public cocos2d::Node {
 public:
  using ClickHandler = std::function<void(MenuButtonSprite*)>;

  // Autoreleased. A frame missing from the cache leaves the button without that look (logged).
  static MenuButtonSprite* create(const std::string& normalFrame, const std::string& pressedFrame,
                                  const std::string& selectedFrame, ClickHandler onClick);
  ~MenuButtonSprite() override;

  // Runs the click handler; the button's own enabled state only governs its own touches.
  void onClicked();
  void onFocusGained();
  // With reset, the normal frame comes back at once.
  void onFocusLost(bool reset);

  void setIsEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The button keeps the component and draws it above its frames.
  void addButtonComponent(SpriteFrameComponent* component);
  cocos2d::Sprite* getSprite() const { return sprite_; }

 protected:
  MenuButtonSprite() = default;

 private:
  bool initWithFrames(const std::string& normalFrame, const std::string& selectedFrame, ClickHandler onClick);
  void showFrame(const std::string& frame);

  std::string normalFrame_;
  std::string selectedFrame_;
  ClickHandler onClick_;
  cocos2d::Sprite* sprite_ = nullptr;
  std::vector<SpriteFrameComponent*> components_;
  bool enabled_ = true;
};
