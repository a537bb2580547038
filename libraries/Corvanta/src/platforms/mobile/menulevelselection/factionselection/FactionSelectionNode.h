#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Label;
}
namespace qzutil {
class AudioPlayer;
}
class FactionButton;

// The choice that precedes the single-player campaigns: the two faction tiles slide in from the
// window's edges, the tutorial tile and, when there is a game to go on with, Continue fade in.
// The node only reports which of the four was picked and plays its own way in and out.
class FactionSelectionNode : public cocos2d::Node {
 public:
  using Selector = void (cocos2d::Ref::*)();

  static constexpr int ANIMATION_TAG = 6942;
  static constexpr float ENTER_SECONDS = 0.9f;
  static constexpr float EXIT_SECONDS = 0.45f;
  // Side labels take at most this share of their tile's width, the tutorial label the other.
  static constexpr float SIDE_LABEL_SHARE = 0.75f;
  static constexpr float TUTORIAL_LABEL_SHARE = 0.73f;

  // heightReduction: what the window height exceeds the carousel's by, so the node is as high as
  // the carousel that follows it. The target is not retained. Autoreleased, or null.
  static FactionSelectionNode* createFactionSelection(float heightReduction, cocos2d::Ref* target,
                                                      Selector onTutorial, Selector onSecond, Selector onFirst,
                                                      Selector onContinue);
  bool initSelection(float heightReduction, cocos2d::Ref* target, Selector onTutorial, Selector onSecond,
                     Selector onFirst, Selector onContinue);
  ~FactionSelectionNode() override;

  // The owner raises the UI block before it starts the way in; the way in lowers it once when it
  // has finished.
  void startEnterAnimation();
  void startExitAnimation();
  void enableButtons();
  void disableButtons();

  void onAlliesClicked();
  void onAxiesClicked();
  void onTutorialClicked();
  void onContinueClicked();

  // One sound at a time: a new one stops the last.
  void playSound(const std::string& name);
  void stopSound(qzutil::AudioPlayer* player);

  void onEnter() override;
  void onExit() override;

  FactionButton* getFirstButton() const { return firstButton_; }
  FactionButton* getSecondButton() const { return secondButton_; }
  FactionButton* getTutorialButton() const { return tutorialButton_; }
  FactionButton* getContinueButton() const { return continueButton_; }
  cocos2d::Label* getFirstLabel() const { return firstLabel_; }
  cocos2d::Label* getSecondLabel() const { return secondLabel_; }
  cocos2d::Label* getTutorialLabel() const { return tutorialLabel_; }
  qzutil::AudioPlayer* getSoundPlayer() const { return sound_; }

 protected:
  FactionSelectionNode() = default;

 private:
  FactionButton* makeTile(const std::string& frame, const std::string& overlay, Selector selector);
  cocos2d::Label* addLabel(FactionButton* button, const std::string& text, float fontSize, float share,
                           const cocos2d::Vec2& at);
  bool hasSomethingToContinue() const;
  void onEnterAnimationFinished();
  void onExitAnimationFinished() {}
  void call(Selector selector);

  FactionButton* firstButton_ = nullptr;
  FactionButton* secondButton_ = nullptr;
  FactionButton* tutorialButton_ = nullptr;
  FactionButton* continueButton_ = nullptr;
  cocos2d::Label* firstLabel_ = nullptr;
  cocos2d::Label* secondLabel_ = nullptr;
  cocos2d::Label* tutorialLabel_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  Selector onTutorial_ = nullptr;
  Selector onSecond_ = nullptr;
  Selector onFirst_ = nullptr;
  Selector onContinue_ = nullptr;
  qzutil::AudioPlayer* sound_ = nullptr;
};
