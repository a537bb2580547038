#pragma once

#include <string>

#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class LabelAtlas;
class Sprite;
}  // namespace cocos2d
namespace qzutil {
class AudioPlayer;
}

// One mission tile of a campaign page: the tile of the campaign's side, the mission number from
// the big digit atlas, a padlock while locked and a medal for a perfect finish. It plays the
// unlock animation when a page reveals a newly unlocked level and pulses to draw the eye. Its
// colour and opacity are its own: a page fading around it must not dim it twice.
class LevelButton : public MenuButton {
 public:
  static constexpr float HEIGHT_BIG = 86.0f;
  static constexpr float HEIGHT_SMALL = 40.0f;

  // The mission number counts from 1 within the campaign; the button index is the scene-wide
  // count of level buttons, whose parity tilts the padlock. Null, with a log line, for an
  // unknown level or campaign or a level without players.
  static LevelButton* createWithSize(int levelId, int missionNumber, int buttonIndex, bool locked, Callback onClick);
  bool initWithSize(int levelId, int missionNumber, int buttonIndex, bool locked, Callback onClick);
  ~LevelButton() override;

  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override { return opacity_; }
  GLubyte getDisplayedOpacity() const override { return opacity_; }
  void updateDisplayedOpacity(GLubyte) override {}
  void setCascadeOpacityEnabled(bool) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setColor(const cocos2d::Color3B&) override {}
  const cocos2d::Color3B& getColor() const override { return cocos2d::Color3B::WHITE; }
  const cocos2d::Color3B& getDisplayedColor() const override { return cocos2d::Color3B::WHITE; }
  void updateDisplayedColor(const cocos2d::Color3B&) override {}
  void setCascadeColorEnabled(bool) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;
  void highlightEnd() override;

  // Enables the button exactly when unlocked; with updateContent the number and padlock follow.
  void setLocked(bool locked, bool updateContent);
  void updateButtonContent();

  // 2 s of a shaking padlock, 1 s of it bursting, the number fading in after 2 s; then unlocked
  // and pulsing.
  void unlockAnimated();
  void onUnlockAnimationFinished();
  // Ends a running unlock animation at once in its final state.
  void cancelUnlockAnimation();
  void playUnlockSound();
  void stopUnlockSound();

  void wobble();
  // Stops the padlock's, the number's and the button's own actions at scale 1.
  void stopAllActions();
  void UpdateButtonSprites(bool selected);

  int getLevelId() const { return levelId_; }
  bool isLocked() const { return locked_; }
  bool isUnlocking() const { return unlocking_; }
  bool isWobbling() const { return wobbling_; }
  void updateState() {}

  cocos2d::Sprite* getMedal() const { return medal_; }
  cocos2d::Sprite* getLock() const { return lock_; }
  cocos2d::LabelAtlas* getNumber() const { return number_; }
  cocos2d::Sprite* getTile() const { return tile_; }
  qzutil::AudioPlayer* getUnlockSound() const { return unlockSound_; }

 protected:
  LevelButton() = default;

 private:
  void restartPulse();

  cocos2d::Sprite* medal_ = nullptr;
  cocos2d::Sprite* lock_ = nullptr;
  cocos2d::LabelAtlas* number_ = nullptr;
  GLubyte opacity_ = 255;
  int levelId_ = -1;
  bool locked_ = false;
  bool wobbling_ = false;
  bool unlocking_ = false;
  qzutil::AudioPlayer* unlockSound_ = nullptr;
  cocos2d::Sprite* tile_ = nullptr;
  std::string sideSuffix_ = " ";
};
