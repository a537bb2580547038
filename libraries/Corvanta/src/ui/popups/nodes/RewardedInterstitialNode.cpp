/*
 * Shows a timed panel that offers a rewarded video and takes itself away. Setup registers for six
 * events, stacks background plates until the text fits and starts the entrance; once that ends,
 * update() counts the seconds down and shortens the bar. A press and a run-out countdown both go
 * through exitAnimation() to dispose(), which removes the panel and then sends EVENT_AD_DISMISSED.
 * Replays and cutscenes hide and freeze the panel, while a game pause or an active notification
 * only holds the countdown.
 */
#include "ui/popups/nodes/RewardedInterstitialNode.h"

#include "2d/Label.h"
#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "qzutil/Language.h"
#include "ui/FrameSprite.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/nodes/PopupContentParts.h"
#include "util/LibraryDelegate.h"

namespace {

const char* const kOwner = "RewardedInterstitialNode";

}  // namespace

RewardedInterstitialNode* RewardedInterstitialNode::createWithReward(int amount, float seconds) {
  auto* node = new RewardedInterstitialNode();
  node->initWithReward(amount, seconds);
  node->autorelease();
  return node;
}

RewardedInterstitialNode::~RewardedInterstitialNode() {
  // Undoes the registrations of initWithReward(), so that no event is sent to a destroyed node.
  // Until then the panel hears them, even while it shrinks away.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

bool RewardedInterstitialNode::initWithReward(int, float seconds) {
  Node::init();
  totalTime_ = remainingTime_ = seconds;
  GameEventDispatcher* events = GameEventDispatcher::sharedInstance();
  for (GameEvent event : {EVENT_GAME_PAUSED, EVENT_GAME_UNPAUSED, EVENT_REPLAY_START, EVENT_REPLAY_FINISHED,
                          EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED}) {
    events->registerEventReceiver(this, event, 0);
  }

  cocos2d::Sprite* top = spriteOfFrameOrEmpty("WatchVideoPlate1", kOwner);
  cocos2d::Sprite* bottom = spriteOfFrameOrEmpty("WatchVideoPlate3", kOwner);
  cocos2d::Sprite* bar = spriteOfFrameOrEmpty("WatchVideoBarEmpty", kOwner);
  cocos2d::Sprite* icon = spriteOfFrameOrEmpty("IconGoldFreeButton", kOwner);
  watchButton_ =
      MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonGreen", "ButtonGreenPressed", "ButtonGreenPressed",
                                                          [this](MenuButton* button) { onWatchVideoClicked(button); });
  const cocos2d::Size buttonSize = watchButton_->getContentSize();
  // Width left for the text beside the button and icon: a plate of 300, a button of 80 and an icon
  // of 30 leave 300 - 80 - 20 - 16 - 2 = 182.
  const float textWidth = static_cast<float>(static_cast<int>(top->getContentSize().width - buttonSize.width -
                                                              (icon->getContentSize().width - 10.0f) - 16.0f - 2.0f));
  cocos2d::Label* text =
      popupcontent::makeText(qzutil::Language::getString("T_VIDEO_TEXT"), FONT_SIZE_1, cocos2d::Size(textWidth, 0.0f),
                             cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);

  bottom->setAnchorPoint(cocos2d::Vec2::ZERO);
  bottom->setPosition(0.0f, 0.0f);
  addChild(bottom);
  float y = bottom->getContentSize().height;
  // Text and bar decide the height. With a text of 90 and a bar of 20, 122 is needed; end plates
  // of 40 and 30 give 70, so middle plates of 20 are added at 70, 90 and 110 until 130 is reached.
  // A short text gets no middle plate.
  const float needed = text->getContentSize().height + 10.0f + bar->getContentSize().height + 2.0f;
  float stacked = top->getContentSize().height + bottom->getContentSize().height;
  while (stacked < needed) {
    cocos2d::Sprite* middle = spriteOfFrameOrEmpty("WatchVideoPlate2", kOwner);
    const float step = middle->getContentSize().height;
    middle->setAnchorPoint(cocos2d::Vec2::ZERO);
    middle->setPosition(0.0f, y);
    addChild(middle);
    ++middlePlates_;
    // A plate of no height would never fill the gap.
    if (step <= 0.0f) break;
    // Both grow by the same step: y is where the next plate goes and finally where the top plate
    // sits.
    y += step;
    stacked += step;
  }
  top->setAnchorPoint(cocos2d::Vec2::ZERO);
  top->setPosition(0.0f, y);
  addChild(top);
  const float width = bottom->getContentSize().width;
  const float height = y + top->getContentSize().height;
  setContentSize(cocos2d::Size(width, height));

  bar->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  bar->setPosition(width / 2.0f, 5.0f);
  addChild(bar);
  progressBar_ = cocos2d::ProgressTimer::create(cocos2d::Sprite::create("gfx/WatchVideoBarFill.PNG"));
  if (progressBar_) {
    progressBar_->setType(cocos2d::ProgressTimer::Type::BAR);
    // A midpoint on the left edge and a change rate along x alone make the fill shrink towards the
    // left at full height.
    progressBar_->setMidpoint(cocos2d::Vec2(0.0f, 0.5f));
    progressBar_->setBarChangeRate(cocos2d::Vec2(1.0f, 0.0f));
    progressBar_->setAnchorPoint(cocos2d::Vec2::ZERO);
    progressBar_->setPercentage(100.0f);
    progressBar_->setPosition(0.0f, 0.0f);
    bar->addChild(progressBar_);
  }

  text->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  text->setPosition(8.0f, height - 5.0f);
  addChild(text);

  watchButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 1.0f));
  watchButton_->setPosition(width - 8.0f, height - 10.0f);
  cocos2d::Label* caption =
      popupcontent::makeText(qzutil::Language::getString("T_SHOP_GETIT"), FONT_SIZE_5, cocos2d::Size::ZERO);
  caption->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.54f);
  watchButton_->addChild(caption);
  icon->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  icon->setPosition(buttonSize.height * 0.54f, 16.0f);
  watchButton_->addChild(icon);
  addChild(watchButton_);

  enterAnimation();
  return true;
}

// The countdown is scheduled by the last step of the sequence, so neither the delay nor the
// growing takes anything off the player's seconds.
void RewardedInterstitialNode::enterAnimation() {
  setScale(0.0f);
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(ENTRANCE_DELAY),
                                      cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(ENTRANCE_SECONDS, 1.0f)),
                                      cocos2d::CallFunc::create([this] { scheduleUpdate(); }), nullptr));
}

void RewardedInterstitialNode::update(float dt) {
  // Returning before the subtraction makes time stand still, so the countdown goes on later from
  // the same value.
  if (paused_) return;
  // hasInstance() is asked first, so sharedInstance() is only called when a manager already
  // exists.
  if (NotificationManager::hasInstance() && NotificationManager::sharedInstance()->isActive()) return;
  remainingTime_ -= dt;
  if (remainingTime_ < 0.0f) {
    // Without this, every further frame would find the time below zero and start another exit. The
    // button is disabled too, so a late press cannot ask for a video while the panel shrinks.
    unscheduleUpdate();
    watchButton_->setIsEnabled(false);
    exitAnimation();
    return;
  }
  // With 5 of 20 seconds left the bar stands at 25 percent. The check on totalTime_ keeps a zero
  // duration from dividing by zero.
  if (progressBar_ && totalTime_ > 0.0f) progressBar_->setPercentage(remainingTime_ / totalTime_ * 100.0f);
}

// The panel leaves whether or not a video appears, since no result is looked at here. Stopping the
// update keeps the countdown from starting a second exit.
void RewardedInterstitialNode::onWatchVideoClicked(MenuButton*) {
  LibraryDelegate::sharedInstance()->showRewardedInterstitial();
  watchButton_->setIsEnabled(false);
  unscheduleUpdate();
  exitAnimation();
}

void RewardedInterstitialNode::exitAnimation() {
  runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(EXIT_SECONDS, 0.0f),
                                      cocos2d::CallFunc::create([this] { dispose(); }), nullptr));
}

void RewardedInterstitialNode::dispose() {
  // Already taken off by a scene change: nobody is waiting for the panel to go.
  if (!getParent()) return;
  // The parent may hold the last reference, so this one keeps the node alive until the message is
  // out. Receivers find the panel already detached.
  retain();
  removeFromParentAndCleanup(true);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_AD_DISMISSED, 0, 0));
  release();
}

// The two kinds of halt are independent. pause() also freezes the node's running actions, while
// paused_ is only read by update(). If the game is paused during a cutscene and the cutscene then
// ends, the panel shows again but its countdown still waits for EVENT_GAME_UNPAUSED.
void RewardedInterstitialNode::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_REPLAY_START:
    case EVENT_CUTSCENE_STARTED:
      pause();
      setVisible(false);
      break;
    case EVENT_REPLAY_FINISHED:
    case EVENT_CUTSCENE_STOPPED:
      resume();
      setVisible(true);
      break;
    case EVENT_GAME_PAUSED:
      paused_ = true;
      break;
    case EVENT_GAME_UNPAUSED:
      paused_ = false;
      break;
    default:
      break;
  }
}
