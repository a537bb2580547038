/*
 * Builds a button background from a stretched body and two edge sprites, and swaps their frames as
 * the button is held, highlighted or clicked. Initialisation loads the frames, sizes the button
 * from them and adds the sprites as children. Each event then runs the inherited handling first
 * and changes the look through frames_ afterwards.
 */
#include "ui/buttons/MenuButtonSpriteWithFrames.h"

#include <utility>

#include "2d/Sprite.h"

bool MenuButtonSpriteWithFrames::initWithFrames(const std::string& edge, const std::string& body,
                                                const std::string& edgeSelect, const std::string& bodySelect,
                                                const std::string& edgePressed, const std::string& bodyPressed,
                                                float width, Callback onClick) {
  init();
  setOnClickedCallback(std::move(onClick));
  frames_.load({edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed}, "MenuButtonSpriteWithFrames");
  const float E = frames_.edgeSelectWidth();
  const float e = frames_.edgeWidth();
  // With a select edge 20 wide, a normal edge 16 wide and a width of 100, the button is 140 wide
  // and its body is stretched to 98.
  const float W = 2.0f * E + width;
  const float H = frames_.bodyHeight();
  setContentSize(cocos2d::Size(W, H));

  cocos2d::Sprite* bodySprite = frames_.body();
  bodySprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  bodySprite->setPosition(cocos2d::Vec2(W / 2.0f, H / 2.0f));
  frames_.stretchBodyTo(width - (E - e) / 2.0f);
  cocos2d::Sprite* right = frames_.rightEdge();
  // Flipping mirrors the picture inside its own box, so this edge is anchored by its right side.
  right->setFlippedX(true);
  right->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  right->setPosition(cocos2d::Vec2(W, H / 2.0f));
  cocos2d::Sprite* left = frames_.leftEdge();
  left->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  left->setPosition(cocos2d::Vec2(0.0f, H / 2.0f));
  addChild(bodySprite);
  addChild(right);
  addChild(left);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

void MenuButtonSpriteWithFrames::onClicked() {
  MenuButton::onClicked();
  frames_.showNormal();
}

void MenuButtonSpriteWithFrames::onFocusGained() {
  MenuButton::onFocusGained();
  frames_.showPressed(false);
}

void MenuButtonSpriteWithFrames::onFocusLost(bool clicked) {
  MenuButton::onFocusLost(clicked);
  // After a click, onClicked puts the normal frames back instead.
  if (!clicked) frames_.showNormal();
}

void MenuButtonSpriteWithFrames::highlightStart() {
  MenuButton::highlightStart();
  frames_.showSelect();
}
