#pragma once

#include <functional>

#include "2d/Node.h"

class BlockGameButtonComponent;

// A two-state button of the HUD. Only its state and click so far: no frames are drawn, the node
// stands where the menus place it.
class MenuButtonToggleSprite : public cocos2d::Node {
 public:
  using ClickHandler = std::function<void(MenuButtonToggleSprite*)>;

  // Autoreleased. The frame names are kept for when the button draws itself.
  static MenuButtonToggleSprite* create(const std::string& normal, const std::string& pressed,
                                        const std::string& pressedSelected, const std::string& selected,
                                        ClickHandler onClick);
  ~MenuButtonToggleSprite() override;

  // Flips the state and runs the click handler; a disabled button does nothing, a blocked one
  // runs the block's handler instead.
  void click();
  bool isToggled() const { return toggled_; }
  void setToggled(bool toggled) { toggled_ = toggled; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Owned; null until one is set.
  void setBlockComponent(BlockGameButtonComponent* block);
  BlockGameButtonComponent* getBlockComponent() const { return block_; }

 protected:
  MenuButtonToggleSprite() = default;

 private:
  ClickHandler onClick_;
  BlockGameButtonComponent* block_ = nullptr;
  bool toggled_ = false;
  bool enabled_ = true;
};
