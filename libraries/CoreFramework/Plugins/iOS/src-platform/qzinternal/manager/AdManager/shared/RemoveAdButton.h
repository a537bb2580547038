#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Sprite;
}

namespace qzbridge {

// The remove-ads button of the banner frame's border strip, with its spinning wait state. A
// press is reported by the frame, which owns the touches.
class RemoveAdButton : public cocos2d::Node {
 public:
  static RemoveAdButton* createWithIdentifier(const std::string& moduleId);

  void startSpinnerAnimation();
  // reenable false hides the button as well.
  void stopSpinnerAnimation(bool reenable);

  bool isAnimating() const { return mIsAnimating; }
  bool isTouchEnabled() const { return mTouchEnabled; }
  void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
  // Which image shows; null when it could not be loaded.
  cocos2d::Sprite* getButtonImage() const { return mButtonImage; }
  cocos2d::Sprite* getSpinnerImage() const { return mSpinnerImage; }

  static constexpr int kRotationTag = 0x5107;

 private:
  explicit RemoveAdButton(const std::string& moduleId) : mModuleIdentifier(moduleId) {}
  bool initImages();

  std::string mModuleIdentifier;
  cocos2d::Sprite* mButtonImage = nullptr;
  cocos2d::Sprite* mSpinnerImage = nullptr;
  bool mIsAnimating = false;
  bool mTouchEnabled = false;
};

}  // namespace qzbridge
