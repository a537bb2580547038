#pragma once

#include "2d/Node.h"
#include "gameevents/IGameEventReceiver.h"

namespace cocos2d {
class ProgressTimer;
}
class MenuButton;

// A small panel offering a rewarded video for a limited time: it pops up after a delay, a bar
// empties while the offer lasts, and it leaves when taken or when the time is up. The countdown
// stands still while the game is paused or a popup covers the screen; during replays and cut
// scenes the panel hides and everything it does waits.
class RewardedInterstitialNode : public cocos2d::Node, public IGameEventReceiver {
 public:
  static constexpr float ENTRANCE_DELAY = 5.0f;
  static constexpr float ENTRANCE_SECONDS = 0.5f;
  static constexpr float EXIT_SECONDS = 0.5f;

  // Autoreleased. The gold itself is paid by the video's finish, not by the panel.
  static RewardedInterstitialNode* createWithReward(int amount, float seconds);
  bool initWithReward(int amount, float seconds);

  void onWatchVideoClicked(MenuButton* button);
  void enterAnimation();
  void exitAnimation();
  void dispose();

  void handleEvent(const Message& message) override;
  void update(float dt) override;

  float getRemainingTime() const { return remainingTime_; }
  bool isPaused() const { return paused_; }
  MenuButton* getWatchButton() const { return watchButton_; }
  cocos2d::ProgressTimer* getProgressBar() const { return progressBar_; }
  int getMiddlePlateCount() const { return middlePlates_; }

 protected:
  RewardedInterstitialNode() = default;
  ~RewardedInterstitialNode() override;

 private:
  float totalTime_ = 0.0f;
  float remainingTime_ = 0.0f;
  bool paused_ = false;
  MenuButton* watchButton_ = nullptr;
  cocos2d::ProgressTimer* progressBar_ = nullptr;
  int middlePlates_ = 0;
};
