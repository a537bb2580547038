#pragma once

#include <memory>
#include <vector>

#include "2d/Node.h"

namespace cocos2d {
class Sprite;
}

class InteractionButton;
class ShopUnitButton;

// The shelf of a reinforcement shop: its unit buttons in one row (up to 7) or two, framed by a
// speech bubble of two mirrored halves. The seller places it, fills and clears it, and reads its
// buttons to switch the others off when one is chosen.
class ShopUnitScrollLayer : public cocos2d::Node {
 public:
  static constexpr int kOneRowLimit = 7;
  static constexpr int kBalancedRowsLimit = 12;
  static constexpr int kGoldSpriteTag = 20;
  static constexpr int kGoldLabelTag = 23;

  // Autoreleased, with its per-frame update scheduled; the window's width wide.
  static ShopUnitScrollLayer* create(float height);

  void clearButtons();
  std::vector<ShopUnitButton*> getShopUnitButtons() const { return shopButtons_; }
  // Takes the shop buttons of the wrappers (others are skipped) and lays them out.
  void updateUnitButtons(const std::vector<std::shared_ptr<InteractionButton>>& buttons, int unused);

  // Every descendant fades; the layer node itself keeps its opacity. A negative duration does
  // nothing, 0 sets the opacity at once.
  void show(float duration) { fadeTo(255, duration); }
  void hide(float duration) { fadeTo(0, duration); }
  void fadeTo(GLubyte opacity, float duration);

  void disableShopUnitButton(int templateId);
  // Pulses the last button of that unit, moved up beside the layer.
  void highlightShopUnitButton(int templateId);
  // The gray cover of a gold cost sign on the button follows the active player's purse.
  void updateButtonGold(ShopUnitButton* button);

  int getButtonCount() const { return buttonCount_; }
  const cocos2d::Size& getLayerSize() const { return layerSize_; }
  float getLayerHeight() const { return layerHeight_; }
  cocos2d::Sprite* getBubbleLeft() const { return bubbleLeft_; }
  cocos2d::Sprite* getBubbleRight() const { return bubbleRight_; }
  // How many buttons the first of two rows takes: half (rounded up) for 8 to 12, else 7.
  static int firstRowCount(int buttons);

 protected:
  ShopUnitScrollLayer() = default;
  bool initWithHeight(float height);

 private:
  void layOutBubble(bool twoRows, float buttonHeight);

  int buttonCount_ = 0;
  cocos2d::Size layerSize_;
  float layerHeight_ = 0.0f;
  std::vector<ShopUnitButton*> shopButtons_;
  cocos2d::Sprite* bubbleLeft_ = nullptr;
  cocos2d::Sprite* bubbleRight_ = nullptr;
};
