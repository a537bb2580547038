#pragma once

#include <string>

#include "ui/buttons/MenuButtonSprite.h"

namespace cocos2d {
class Sprite;
}

// A large tile of the faction selection: a sprite button with a picture centred on it, a small
// click sound and a target's selector as its click. It tests touches against its own unscaled
// rectangle in its parent's space, so a tile shrunk for a narrow window still takes a generous tap.
class FactionButton : public MenuButtonSprite {
 public:
  using Selector = void (cocos2d::Ref::*)();

  // Autoreleased. The overlay may be null; the target is not retained.
  static FactionButton* create(const std::string& normal, const std::string& pressed, const std::string& selected,
                               float touchInset, cocos2d::Sprite* overlay, cocos2d::Ref* target, Selector selector);
  bool initButton(const std::string& normal, const std::string& pressed, const std::string& selected,
                  float touchInset, cocos2d::Sprite* overlay, cocos2d::Ref* target, Selector selector);
  ~FactionButton() override;

  // Mirrors the tile, not the picture on it.
  void flipButton(bool flip);

  void setOpacity(GLubyte opacity) override;
  void setColor(const cocos2d::Color3B& color) override;
  void onClicked() override;
  bool isTouchForMe(cocos2d::Touch* touch) override;

  cocos2d::Sprite* getOverlay() const { return overlay_; }
  cocos2d::Sprite* getTileSprite() const;

 protected:
  FactionButton() = default;

 private:
  cocos2d::Ref* target_ = nullptr;
  Selector selector_ = nullptr;
  float touchInset_ = 0.0f;
  cocos2d::Sprite* overlay_ = nullptr;
};
