#pragma once

#include <functional>

#include "2d/Node.h"

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d
class NumberLabel;
class TouchNode;

// The gold display at the top of the match: the gold panel (gold and the gold earned in this
// match), optionally the free-gold item that plays a rewarded video, and optionally the prize
// pot of an online match. Numbers count towards new values one step per frame; every part is a
// tap area.
class RessourceBar : public cocos2d::Node {
 public:
  using TapCallback = std::function<void(TouchNode*)>;

  static constexpr float kMinPanelWidth = 80.0f;
  // Gap either side of the bar's centre when the two panels stand side by side.
  static constexpr float kPanelGap = 7.0f;

  static RessourceBar* create(bool freeGoldIncluded, bool prizePoolIncluded, TapCallback onGold, TapCallback onFreeGold,
                              TapCallback onPrizePool);
  ~RessourceBar() override;

  void setGold(int value, bool counting);
  void setLocalGold(int value, bool counting);
  void setPrizePool(int value, bool animated);
  void setAdColonyEnabled(bool enabled);
  bool getAdColonyEnabled() const { return freeGoldEnabled_; }
  bool getAdColonyIncluded() const { return freeGoldPanel_ != nullptr; }
  bool getPrizePoolIncluded() const { return prizePot_ != nullptr; }
  void fadeOutPrizePool(float duration);
  void fadeInPrizePool(float duration);
  void updateRessourceBar();
  // Stored only: the gold count always steps by 3 up and 15 down.
  void setCountSpeeds(int up, int down);
  void setLocalCountSpeeds(int up, int down);

  int getShownGold() const { return shownGold_; }
  int getShownLocalGold() const { return shownLocalGold_; }
  TouchNode* getGoldPanel() const { return goldPanel_; }
  TouchNode* getFreeGoldPanel() const { return freeGoldPanel_; }
  NumberLabel* getGoldLabel() const { return goldLabel_; }
  NumberLabel* getLocalGoldLabel() const { return localGoldLabel_; }
  NumberLabel* getPrizeLabel() const { return prizeLabel_; }
  cocos2d::Sprite* getPrizePot() const { return prizePot_; }
  cocos2d::Sprite* getFreeGoldIcon() const { return freeGoldIcon_; }

 protected:
  RessourceBar() = default;
  bool initRessourceBar(bool freeGoldIncluded, bool prizePoolIncluded, TapCallback onGold, TapCallback onFreeGold,
                        TapCallback onPrizePool);

 private:
  void goldStep();
  void localGoldStep();
  void showLabels();
  void buildFreeGoldPanel(TapCallback onFreeGold);
  void buildPrizePot(TapCallback onPrizePool);
  void styleFreeGold();

  int shownGold_ = 0;
  int targetGold_ = 0;
  int shownLocalGold_ = 0;
  int targetLocalGold_ = 0;
  int goldUp_ = 3;
  int goldDown_ = 15;
  int localUp_ = 3;
  int localDown_ = 12;
  float barHeight_ = 0.0f;
  TouchNode* goldPanel_ = nullptr;
  cocos2d::Sprite* goldLeft_ = nullptr;
  cocos2d::Sprite* goldRight_ = nullptr;
  cocos2d::Sprite* goldMiddle_ = nullptr;
  float goldPanelWidth_ = 0.0f;
  NumberLabel* goldLabel_ = nullptr;
  NumberLabel* localGoldLabel_ = nullptr;
  cocos2d::Sprite* goldIcon_ = nullptr;
  TouchNode* freeGoldPanel_ = nullptr;
  cocos2d::Sprite* freeGoldLeft_ = nullptr;
  cocos2d::Sprite* freeGoldRight_ = nullptr;
  cocos2d::Sprite* freeGoldMiddle_ = nullptr;
  float freeGoldPanelWidth_ = 0.0f;
  cocos2d::Label* freeGoldLabel_ = nullptr;
  cocos2d::Sprite* freeGoldIcon_ = nullptr;
  bool freeGoldEnabled_ = true;
  NumberLabel* prizeLabel_ = nullptr;
  cocos2d::Sprite* prizePot_ = nullptr;
};
