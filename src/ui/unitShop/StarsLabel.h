#pragma once

#include "2d/Node.h"

namespace cocos2d {
class EventListenerCustom;
class Sprite;
}  // namespace cocos2d

class Subtitle;

// The line of star ratings under a dealer's tooltip while its buy button is held: damage, armour
// and mobility, five slots each (gold stars up to the rating, dark ones after), on a bubble of two
// mirrored halves. It lifts the tooltip above itself and hides the tooltip's own bubble.
class StarsLabel : public cocos2d::Node {
 public:
  static constexpr int kSlots = 5;
  static constexpr float kFadeSeconds = 0.5f;

  // Autoreleased, or null.
  static StarsLabel* create();
  ~StarsLabel() override;
  bool init() override;

  // Rebuilds the line from nothing, so a second call leaves nothing of the first.
  void showStars(int armour, int damage, int mobility);
  // Fades out; the sprites stay until the next showStars.
  void hideStars();
  // Keeps the line centred when the window changes width.
  void resizeScreen();

  cocos2d::Sprite* getBubbleLeft() const { return bubbleLeft_; }
  cocos2d::Sprite* getBubbleRight() const { return bubbleRight_; }

 protected:
  StarsLabel() = default;

 private:
  // The tooltip now shown by the match HUD, or null.
  static Subtitle* currentSubtitle();
  void releaseBubbles();
  void addBubbles(float height, float y);
  void addGroups(const int counts[3], float textHeight, float j);

  cocos2d::Sprite* bubbleLeft_ = nullptr;
  cocos2d::Sprite* bubbleRight_ = nullptr;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
};
