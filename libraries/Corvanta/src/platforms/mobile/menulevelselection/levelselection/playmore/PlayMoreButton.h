#pragma once

#include <string>

#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class Sprite;
}
namespace corvanta {
struct PlayMoreEntryData;
}

// One advertised game of the play-more page: its logo under its name plate. A tap opens the
// game's store page; the logo pulses when the page asks it to. Like the level buttons, its colour
// and opacity are its own and reach the plate and logo directly, so a fading page does not dim
// it twice.
class PlayMoreButton : public MenuButton {
 public:
  static constexpr int PULSE_TAG = 10;

  // Autoreleased. A missing logo or plate frame leaves an empty sprite in its place (logged).
  static PlayMoreButton* createWith(const corvanta::PlayMoreEntryData& entry);
  bool initWith(const corvanta::PlayMoreEntryData& entry);
  ~PlayMoreButton() override;

  // The logo grows for a second, shrinks for a second, then rests for the pause; for ever.
  void playButtonAnimation(float pause);
  void stopButtonAnimation();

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
  void highlightStart() override {}
  void highlightEnd() override {}

  cocos2d::Sprite* getPlate() const { return plate_; }
  cocos2d::Sprite* getLogo() const { return logo_; }
  const std::string& getStoreUrl() const { return storeUrl_; }

 protected:
  PlayMoreButton() = default;

 private:
  cocos2d::Sprite* plate_ = nullptr;
  cocos2d::Sprite* logo_ = nullptr;
  std::string storeUrl_;
  GLubyte opacity_ = 255;
};
