#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "ui/popups/nodes/MyInterstitialDelegate.h"

namespace cocos2d {
class Sprite;
}
class MenuButton;
class MenuButtonSpriteWithLabel;
class MenuButtonSpriteWithLabelAndIcon;

// The content of the daily-reward popup: a week of day tiles with the due day pulsing, a claim
// button and, when the daily video runs on the ad network, a button that doubles the gold after
// a rewarded video. The payment runs once; the popup then closes by itself, schedules tomorrow's
// reminder and tells the opener.
class DailyRewardNode : public cocos2d::Node, public MyInterstitialDelegate {
 public:
  static constexpr int DAYS = 7;
  static constexpr int TAG_GOLD_ICON = 42;
  static constexpr int TAG_FIRST_DOT = 69;
  static constexpr int ACTION_REQUEST = 49;
  // Watches a started video: without any answer for this long the claim is given back.
  static constexpr int ACTION_SHOW_WATCHDOG = 50;
  static constexpr float REQUEST_DELAY = 3.0f;
  static constexpr float SHOW_ANSWER_TIMEOUT = 60.0f;
  static constexpr float CLOSE_DELAY = 2.8f;
  static const char* const VIDEO_MODULE;

  // Autoreleased; null when the node cannot be built.
  static DailyRewardNode* create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);
  bool initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);

  // The claim button, then the double button when there is one.
  std::vector<MenuButton*> getButtons() const;
  void onClaimRewardClicked(MenuButton* button);
  void onDoubleRewardClicked(MenuButton* button);
  void startProgressAnimation(cocos2d::Node* dot);
  void startGoldAnimation(bool doubled);
  void closePopup();

  virtual void onRewardedInterstitialReceived(const std::string& moduleId, int amount) override;
  virtual void onRewardedInterstitialFinished(const std::string& moduleId, int amount) override;
  virtual void onFailedToReceiveInterstitial(const std::string& moduleId, qzutil::InterstitialError error) override;
  // A started video that ends or answers without a finish must not hold the popup for good.
  void onPresentInterstitial(const std::string& moduleId) override;
  void onInterstitialDismissed(const std::string& moduleId) override;

  int getCurrentDay() const { return currentDay_; }
  bool isClaimed() const { return claimed_; }
  bool isShowingVideo() const { return showingVideo_; }
  const std::vector<cocos2d::Sprite*>& getDayTiles() const { return dayTiles_; }
  MenuButtonSpriteWithLabel* getClaimButton() const { return claimButton_; }
  MenuButtonSpriteWithLabelAndIcon* getDoubleButton() const { return doubleButton_; }

 protected:
  DailyRewardNode() = default;
  ~DailyRewardNode() override;

 private:
  void chooseCurrentDay();
  void buildTiles();
  void buildDoubling(int half);
  void addWaitingDots();
  void scheduleRequest();
  void watchShow();
  // The video that was started will not pay: the claim works again and a new video is sought.
  void giveBackClaim();
  int paymentFor(bool doubled) const;

  MenuButtonSpriteWithLabelAndIcon* doubleButton_ = nullptr;
  MenuButtonSpriteWithLabel* claimButton_ = nullptr;
  std::vector<cocos2d::Sprite*> dayTiles_;
  cocos2d::Ref* target_ = nullptr;
  cocos2d::SEL_CallFunc callback_ = nullptr;
  bool claimed_ = false;
  int currentDay_ = 1;
  bool showingVideo_ = false;
  bool listening_ = false;
};
