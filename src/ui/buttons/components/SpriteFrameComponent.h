#pragma once

#include <map>
#include <string>

#include "ui/buttons/components/ButtonComponent.h"
#include "ui/buttons/components/SpriteFrameSet.h"

namespace cocos2d {
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

class MenuButton;

// A sprite on the button whose frame follows its states: the hoover frame while pressed (kept a
// quarter of a second after a click), the selected frame while highlighted, the default frame
// otherwise. Several named frame sets let one button change its whole look.
class SpriteFrameComponent : public ButtonComponent {
 public:
  static constexpr const char* DEFAULT_KEY = "default";
  static constexpr float RESET_DELAY = 0.25f;

  // Autoreleased; the creator adds it to the button. Without the default frame in the cache the
  // component has no sprite (logged once) and every reset tries again.
  static SpriteFrameComponent* createFromSpriteFrameName(MenuButton* button, int priority,
                                                         const std::string& defaultName, const std::string& hooverName,
                                                         const std::string& selectedName);
  ~SpriteFrameComponent() override;

  void onFocusGained() override;
  void onHoover() override;
  void onFocusLost(bool clicked) override;
  void onClicked() override;
  void onRemovedFromButton() override;

  // A key already present keeps its set.
  void addSpriteFrameSet(const std::string& defaultName, const std::string& hooverName, const std::string& selectedName,
                         const std::string& key);
  bool hasFrameSet(const std::string& key) const { return frameSets_.count(key) != 0; }
  // An unknown key keeps the current set; the sprite shows the default frame either way.
  void switchToFrameSet(const std::string& key);
  void switchToDefaultFrameSet() { switchToFrameSet(DEFAULT_KEY); }
  const std::string& getCurrentKey() const { return currentKey_; }

  cocos2d::SpriteFrame* getDefaultFrame() const { return currentSet().getDefaultSpriteFrame(); }
  cocos2d::SpriteFrame* getHooverFrame() const { return currentSet().getHooverSpriteFrame(); }
  cocos2d::SpriteFrame* getSelectedFrame() const { return currentSet().getSelectedSpriteFrame(); }
  cocos2d::Sprite* getSprite() const { return sprite_; }

  void resetSprite();
  // Cancels a pending reset.
  void resetFrameAction();
  void onScheduledReset(float dt);

  // Colour, opacity and visibility are the sprite's; without one the setters do nothing and
  // the getters answer white, 255 and false.
  void setVisible(bool visible) override;
  bool getVisible() const;
  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override;
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte parentOpacity) override;
  bool isCascadeOpacityEnabled() const override;
  void setCascadeOpacityEnabled(bool enabled) override;
  const cocos2d::Color3B& getColor() const override;
  const cocos2d::Color3B& getDisplayedColor() const override;
  void setColor(const cocos2d::Color3B& color) override;
  void updateDisplayedColor(const cocos2d::Color3B& parentColor) override;
  bool isCascadeColorEnabled() const override;
  void setCascadeColorEnabled(bool enabled) override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

 protected:
  SpriteFrameComponent(MenuButton* button, int priority);
  bool initWithFrameNames(const std::string& defaultName, const std::string& hooverName,
                          const std::string& selectedName);
  // Null frames leave the sprite as it is; the sprite's flipping is kept.
  void showFrame(cocos2d::SpriteFrame* frame);
  const SpriteFrameSet& currentSet() const;
  MenuButton* getButton() const { return button_; }

 private:
  void createSprite();

  MenuButton* button_;
  cocos2d::Sprite* sprite_ = nullptr;
  std::map<std::string, SpriteFrameSet> frameSets_;
  std::string currentKey_ = DEFAULT_KEY;
  bool missingFrameLogged_ = false;
};
