#include "ui/SubtitleManager.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "ui/Subtitle.h"

namespace {

constexpr float kFontSize = 14.0f;
// Subtitles sit low in the window, clear of the HUD's top bar.
constexpr float kHeightShare = 0.2f;

}  // namespace

SubtitleManager* SubtitleManager::create() {
  auto* manager = new SubtitleManager();
  if (!manager->init()) {
    delete manager;
    return nullptr;
  }
  manager->autorelease();
  return manager;
}

// A subtitle someone else still holds must not end the manager's timing after the manager.
SubtitleManager::~SubtitleManager() {
  if (current_) current_->stopAllActions();
}

void SubtitleManager::showSubtitle(Subtitle* subtitle, float duration, float delay) {
  if (!subtitle) return;
  removeCurrent();
  current_ = subtitle;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  subtitle->setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * kHeightShare));
  subtitle->setVisible(delay <= 0.0f);
  addChild(subtitle);
  cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
  if (delay > 0.0f) {
    steps.pushBack(cocos2d::DelayTime::create(delay));
    steps.pushBack(cocos2d::Show::create());
  }
  if (duration >= 0.0f) {
    steps.pushBack(cocos2d::DelayTime::create(duration));
    steps.pushBack(cocos2d::CallFunc::create([this, subtitle] {
      if (current_ == subtitle) removeCurrent();
    }));
  }
  if (!steps.empty()) subtitle->runAction(cocos2d::Sequence::create(steps));
}

void SubtitleManager::showSubtitle(const std::string& text, int subtitleType, float duration, float delay) {
  showSubtitle(Subtitle::createWithText(text, subtitleType, true, kFontSize, false, 0.0f), duration, delay);
}

void SubtitleManager::dismissSubtitle() {
  if (!current_) return;
  Subtitle* subtitle = current_;
  subtitle->stopAllActions();
  subtitle->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::FadeOut::create(kDismissFade),
                                                              cocos2d::CallFunc::create([this, subtitle] {
                                                                if (current_ == subtitle) removeCurrent();
                                                              })));
}

void SubtitleManager::removeCurrent() {
  if (!current_) return;
  Subtitle* old = current_;
  current_ = nullptr;
  old->removeFromParent();
}
