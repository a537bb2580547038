// The result screen's timeline: everything starts at once when the panels have closed, each
// element with its own delay, so the whole intro is one schedule measured from that moment.
#include <algorithm>
#include <cstdlib>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/CCPhysicSprite.h"
#include "gamedata/PlayerProfile.h"
#include "gameobjects/player/Player.h"
#include "scenes/MultiplayerEndScene.h"
#include "sound/SoundSystem.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

namespace {

// The beat of the timeline. Many times written out below are multiples of it, such as 0.166,
// 0.249, 0.498 and 1.162 (14 beats), so changing it alone puts them out of step.
constexpr float kStep = 0.083f;
constexpr float kButtonsDelay = 3.077f;
constexpr float kRematchDelay = 2.826f;
constexpr float kPrizeDelay = 1.162f;
constexpr float kRefundDelay = 1.743f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kExitSeconds = 0.1f;
constexpr int kSparks = 50;
const cocos2d::BlendFunc kAdditive{GL_ONE, GL_ONE};

cocos2d::Size winSize() { return cocos2d::Director::getInstance()->getWinSize(); }

cocos2d::FiniteTimeAction* after(float delay, cocos2d::FiniteTimeAction* action) {
  return cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(delay), action);
}

cocos2d::FiniteTimeAction* call(std::function<void()> f) { return cocos2d::CallFunc::create(std::move(f)); }

cocos2d::FiniteTimeAction* slide(float seconds, const cocos2d::Vec2& to) {
  return cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(seconds, to));
}

void playSoundAfter(const char* name, float delay) {
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSoundWithDelay(name, delay);
}

float frameWidth(const char* name) {
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  return frame ? frame->getOriginalSize().width : 0;
}

}  // namespace

// Starts the whole schedule in one go. The title, the resource bar, the background layer and the
// menu and lobby buttons are used without a null check, so the layout has to be complete; the pot,
// the prize label and the other buttons may be missing.
void MultiplayerEndScene::startIntroAnimation() {
  introStarted_ = true;
  const cocos2d::Size window = winSize();

  for (size_t i = 0; i < banners_.size(); ++i) {
    const float delay = static_cast<float>(i) * kStep;
    banners_[i]->setOpacity(0);
    banners_[i]->runAction(after(delay, cocos2d::FadeIn::create(0.581f)));
    // Children get fades of their own, one step behind the banner, because a node's opacity does
    // not reach its children unless cascading is switched on.
    for (cocos2d::Node* child : banners_[i]->getChildren()) {
      child->runAction(after(delay + kStep, cocos2d::FadeIn::create(0.581f)));
    }
  }

  const float scale = avatarScale();
  for (cocos2d::Node* frame : avatarFrames_) frame->runAction(after(kStep, cocos2d::ScaleTo::create(0.498f, scale)));

  lowestRowY_ = 1000;
  // Measured before the rows are pushed down, since the rematch button is placed below their final
  // positions. Without rows the start value of 1000 stays.
  for (cocos2d::Node* row : statisticRows_) lowestRowY_ = std::min(lowestRowY_, row->getPositionY());
  // A row node has no content size of its own, so its height adds nothing to the drop.
  const float shift = backgroundLayer_->getBottomBackground()->getContentSize().height * 0.95f;
  for (size_t i = 0; i < statisticRows_.size(); ++i) {
    cocos2d::Node* row = statisticRows_[i];
    const float delay = static_cast<float>(i) * 0.166f + 0.415f;
    // Each row starts lower by shift and moves back by the same amount, so it ends where the
    // layout put it: with a background 200 high, a row at 100 starts at -90 and returns to 100.
    // The first row sets off after 0.415 seconds, the fourth after 0.913.
    row->setPositionY(row->getPositionY() - shift);
    row->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(delay),
        cocos2d::Spawn::createWithTwoActions(cocos2d::MoveBy::create(0.332f, cocos2d::Vec2(0, shift)),
                                             cocos2d::FadeIn::create(0.332f)),
        call([this, row] { statisticsAnimation(row); }), nullptr));
    if (cocos2d::Node* caption = row->getChildByTag(kRowCaption)) {
      caption->runAction(after(delay, cocos2d::FadeIn::create(0.332f)));
    }
  }

  if (goldPot_) goldPot_->runAction(after(1.079f, cocos2d::ScaleTo::create(0.249f, 1)));
  if (prizeLabel_) {
    cocos2d::FiniteTimeAction* pop =
        cocos2d::Spawn::createWithTwoActions(cocos2d::FadeIn::create(kStep), cocos2d::ScaleTo::create(0.166f, 1));
    // A prize claimed earlier or below 1 only pops in; otherwise the amount also flies to the
    // balance and the background layer shakes.
    if (prizeClaimed_ || prizeGold_ < 1) {
      prizeLabel_->runAction(after(kPrizeDelay, pop));
    } else {
      playSoundAfter("sfx_endscreen_goldpot", kPrizeDelay);
      NumberLabel* label = prizeLabel_;
      prizeLabel_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kPrizeDelay), pop, call([this, label] {
                                                         goldLabelAnimation(label);
                                                         backgroundLayer_->startShaking();
                                                       }),
                                                       nullptr));
    }
  }
  // payOut sets the prize to 0 whenever it sets refund_, so this flight and the prize's never run
  // together.
  if (won_ && refund_ && localPlayer_ && localPlayer_->getSpentGold() >= 1) {
    playSoundAfter("sfx_endscreen_goldpot", kRefundDelay);
    runAction(after(kRefundDelay, call([this] { startRefundAnimation(); })));
  }

  // Read literally, the bar rests the width of its middle piece below the top edge.
  resourceBar_->runAction(
      slide(0.498f, cocos2d::Vec2(window.width * 0.5f, window.height - 5 - frameWidth("CurrencyInfoMiddle"))));

  cocos2d::Sprite* header = backgroundLayer_->getHeader();
  cocos2d::Sprite* top = backgroundLayer_->getTopBackground();
  title_->setPositionY((header->getPositionY() - top->getPositionY()) * 0.5f);
  if (cocos2d::Node* white = title_->getChildByTag(kTitleWhite)) {
    // The white copy goes one point up and the black one point down, which gives the tinted text
    // an edge on either side.
    white->setPositionY(1);
    white->runAction(after(kPrizeDelay, cocos2d::FadeIn::create(0.249f)));
  }
  if (cocos2d::Node* black = title_->getChildByTag(kTitleBlack)) {
    black->setPositionY(-1);
    black->runAction(after(1.245f, cocos2d::FadeIn::create(0.498f)));
  }
  if (cocos2d::Node* tinted = title_->getChildByTag(kTitleTinted)) {
    // The shimmer starts at 1.909 seconds, 0.166 after the fade has ended.
    tinted->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(1.245f), cocos2d::FadeIn::create(0.498f),
                                                cocos2d::DelayTime::create(0.166f),
                                                call([this] { shiningWinnerLabel(); }), nullptr));
  }

  if (rematchButton_) startRematchButtonAnimation();
  MenuButtonSprite* menu = menuButton_;
  // The end of this slide, at 3.577 seconds, is the end of the intro: its last step enables the
  // buttons and shows the badge. Stopping the menu button's actions earlier would skip both.
  menuButton_->runAction(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(kButtonsDelay),
      slide(kSlideSeconds, cocos2d::Vec2(menuButton_->getContentSize().width, menuButton_->getPositionY())),
      call([this, menu] { onIntroAnimationFinished(menu); }), nullptr));
  if (replayButton_) startReplayButtonAnimation();
  if (shareButton_) startShareButtonAnimation();
  lobbyButton_->runAction(after(kButtonsDelay, slide(kSlideSeconds, cocos2d::Vec2(window.width - lobbyButton_->getContentSize().width,
                                                                                  lobbyButton_->getPositionY()))));
}

// Skips the child with the highest tag: a full row has 5 children, so tags 0 to 3 are animated and
// the caption, tag 4, is not. This relies on tags that run from 0 without gaps.
void MultiplayerEndScene::statisticsAnimation(cocos2d::Node* row) {
  const int count = static_cast<int>(row->getChildrenCount());
  if (count < 2) return;
  for (int tag = 0; tag <= count - 2; ++tag) {
    cocos2d::Node* child = row->getChildByTag(tag);
    if (!child) continue;
    if (tag == kRowLocalBackground || tag == kRowOpponentBackground) {
      child->setScaleX(0);
      child->runAction(after(kStep, cocos2d::ScaleTo::create(0.332f, 1)));
      playSoundAfter("sfx_endscreen_stats", kStep);
    } else {
      child->runAction(after(0.415f, cocos2d::FadeIn::create(0.249f)));
    }
  }
}

void MultiplayerEndScene::shiningWinnerLabel() {
  cocos2d::Node* tinted = title_->getChildByTag(kTitleTinted);
  if (!tinted) return;
  tinted->runAction(cocos2d::RepeatForever::create(static_cast<cocos2d::ActionInterval*>(
      cocos2d::Sequence::createWithTwoActions(cocos2d::TintTo::create(1, 125, 120, 97),
                                              cocos2d::TintTo::create(1, 177, 174, 160)))));
}

// Runs when the label has popped in, 1.328 seconds into the intro. The resource bar's slide ended
// at 0.498, so its position can be used as the final one.
void MultiplayerEndScene::goldLabelAnimation(cocos2d::Node* prizeLabel) {
  const cocos2d::Size pot = goldPot_->getContentSize();
  spawnParticles(kSparks, cocos2d::Vec2(pot.width * 0.5f, pot.height * 0.5f));

  NumberLabel* flying = NumberLabel::create("gfx/numbersOutlinedBig.PNG", ":");
  if (!flying) return;
  flying->setValue(prizeGold_);
  flying->setColor(cocos2d::Color3B::WHITE);
  flying->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  flying->setPosition(prizeLabel->getPosition());
  const float flyingWidth = flying->getContentSize().width;
  const float flyingHeight = flying->getContentSize().height;
  cocos2d::Sprite* icon = cocos2d::Sprite::createWithSpriteFrameName("GoldIcon");
  if (!icon) icon = cocos2d::Sprite::create();
  icon->setAnchorPoint(cocos2d::Vec2::ZERO);
  // The number is anchored at its bottom centre and the icon at its lower left corner. For a width
  // of 50 the number ends 25 right of its position and the icon starts at 30, a gap of a tenth of
  // the width.
  icon->setPosition(prizeLabel->getPositionX() + flyingWidth * 0.6f, prizeLabel->getPositionY());
  addChild(flying, 4);
  addChild(icon, 4);
  // With the bar at 300 and 30 high, a number 20 high stops at 250, so its top is at 270, one bar
  // height below the bar's position.
  const float landing = resourceBar_->getPositionY() - resourceBar_->getContentSize().height - flyingHeight;
  // The balance label changes after 1.2 seconds, when the number has faded out. updateGold comes
  // before RemoveSelf, so the captured pointer is still valid.
  flying->runAction(cocos2d::Sequence::create(
      cocos2d::MoveTo::create(0.9f, cocos2d::Vec2(flying->getPositionX(), landing)), cocos2d::FadeOut::create(0.3f),
      call([this, flying] { updateGold(flying); }), cocos2d::RemoveSelf::create(), nullptr));
  icon->runAction(cocos2d::Sequence::create(cocos2d::MoveTo::create(0.9f, cocos2d::Vec2(icon->getPositionX(), landing)),
                                            cocos2d::FadeOut::create(0.3f), cocos2d::RemoveSelf::create(), nullptr));
}

// Flies the spent gold up towards the bar. On a window of 480 by 320 the number goes from (160,
// 22.4) to (235, 288), with the icon 5 points right of its edge all the way.
void MultiplayerEndScene::startRefundAnimation() {
  const cocos2d::Size window = winSize();
  NumberLabel* flying = NumberLabel::create("gfx/numbersOutlinedBig.PNG", ":");
  if (!flying) return;
  flying->setValue(localPlayer_ ? localPlayer_->getSpentGold() : 0);
  flying->setColor(cocos2d::Color3B::WHITE);
  flying->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  flying->setPosition(window.width * 0.5f - 80, window.height * 0.07f);
  const float half = flying->getContentSize().width * 0.5f;
  cocos2d::Sprite* icon = cocos2d::Sprite::createWithSpriteFrameName("GoldIcon");
  if (!icon) icon = cocos2d::Sprite::create();
  icon->setAnchorPoint(cocos2d::Vec2::ZERO);
  icon->setPosition(flying->getPositionX() + half + 5, flying->getPositionY());
  addChild(flying, 10);
  addChild(icon, 10);
  const float x = window.width * 0.5f - 5;
  const float y = window.height * 0.9f;
  flying->runAction(cocos2d::Sequence::create(cocos2d::MoveTo::create(0.9f, cocos2d::Vec2(x, y)),
                                              cocos2d::FadeOut::create(0.3f),
                                              call([this, flying] { updateGold(flying); }),
                                              cocos2d::RemoveSelf::create(), nullptr));
  icon->runAction(cocos2d::Sequence::create(cocos2d::MoveTo::create(0.9f, cocos2d::Vec2(x + half + 5, y)),
                                            cocos2d::FadeOut::create(0.3f), cocos2d::RemoveSelf::create(), nullptr));
}

void MultiplayerEndScene::updateGold(cocos2d::Node*) {
  // payOut has credited the profile already and only the label lagged behind, so the whole balance
  // is read instead of adding the amount that flew.
  if (!prizeClaimed_) goldLabel_->setValue(dunefront::PlayerProfile::sharedInstance()->getGold());
  updateResourceBar(true);
  resourceBar_->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::ScaleTo::create(kStep, 1.1f),
                                                                  cocos2d::ScaleTo::create(kStep, 1.0f)));
}

void MultiplayerEndScene::spawnParticles(int count, const cocos2d::Vec2& position) {
  if (!goldPot_) return;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Spark" + std::to_string(std::rand() % 3 + 1);
    if (!cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
      // Told once for the burst: the sheet lacks what every other spark would need as well.
      cocos2d::log("MultiplayerEndScene: spark frame '%s' is not loaded; no sparks", name.c_str());
      return;
    }
    CCPhysicSprite* spark = CCPhysicSprite::spriteWithSpriteFrameName(name.c_str());
    if (!spark) return;
    // The spread is 17.5 frame widths around the middle: a frame 8 wide gives 140, so dx and dy
    // fall between -70 and 69.
    const int spread = static_cast<int>(spark->getContentSize().width * 17.5f);
    spark->setPosition(position);
    // Gives 0.25 to 0.64. The scale also serves as the shrink time below, so larger sparks last
    // longer.
    const float scale = static_cast<float>(std::rand() % 40 + 25) * 0.01f;
    spark->setScale(scale);
    spark->setVisible(false);
    spark->setBlendFunc(kAdditive);
    // A frame without width has no spread to draw from; such a spark only falls.
    const int dx = spread > 0 ? std::rand() % spread - spread / 2 : 0;
    const int dy = spread > 0 ? std::rand() % spread - spread / 2 : 0;
    spark->setStartMovment(static_cast<float>(dx), static_cast<float>(dy), 120, true);
    cocos2d::FiniteTimeAction* shrink = after(0.5f, cocos2d::ScaleTo::create(scale, 0));
    // Jump and the wait before the shrink start together; the spark is removed when the shrink
    // ends, after 0.75 to 1.14 seconds.
    spark->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(0), cocos2d::Show::create(),
        cocos2d::Spawn::createWithTwoActions(call([spark] { spark->startJump(); }), shrink),
        call([this, spark] { removeSprite(spark); }), nullptr));
    // An action given to a node that is not yet running is paused; adding the spark to the pot on
    // stage sets it going.
    goldPot_->addChild(spark, 0);
  }
}

void MultiplayerEndScene::startRematchButtonAnimation() {
  if (!rematchButton_) return;
  // With the lowest row at 90 and a button 40 high, the button sits at 50. lowestRowY_ is still
  // 1000 before the intro, so callers wait until it has been measured.
  rematchButton_->setPositionY(lowestRowY_ - rematchButton_->getContentSize().height);
  rematchButton_->setVisible(true);
  rematchButton_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kRematchDelay),
                                                      cocos2d::ScaleTo::create(0.5f, 1.1f),
                                                      cocos2d::ScaleTo::create(0.5f, 1), nullptr));
}

void MultiplayerEndScene::startReplayButtonAnimation() {
  // While a slide waits or runs, a second call would add another; a finished action is gone from
  // the node and no longer blocks.
  if (!replayButton_ || replayButton_->getActionByTag(kReplaySlideTag)) return;
  const cocos2d::Vec2 to(winSize().width - replayButton_->getContentSize().width, replayButton_->getPositionY());
  cocos2d::Action* move = after(kButtonsDelay, slide(kSlideSeconds, to));
  // The tag goes on the outermost action, because getActionByTag finds only actions run on the
  // node directly, not the ones inside a sequence.
  move->setTag(kReplaySlideTag);
  replayButton_->runAction(move);
}

void MultiplayerEndScene::startShareButtonAnimation() {
  if (!shareButton_) return;
  const cocos2d::Vec2 to(shareButton_->getContentSize().width, shareButton_->getPositionY());
  shareButton_->runAction(after(kButtonsDelay, slide(kSlideSeconds, to)));
}

void MultiplayerEndScene::onIntroAnimationFinished(cocos2d::Node*) {
  for (MenuButton* button : std::initializer_list<MenuButton*>{menuButton_, replayButton_, rematchButton_,
                                                               lobbyButton_, shareButton_}) {
    if (button) button->setIsEnabled(true);
  }
  // The badge becomes visible but transparent before the update: updateOpenGamesLabel returns
  // early on a hidden badge and takes opacity 0 as not shown, so it fades in when there are games.
  openGamesBadge_->setVisible(true);
  openGamesBadge_->setOpacity(0);
  openGamesLabel_->setOpacity(0);
  if (openGames_ >= 1) updateOpenGamesLabel();
}

void MultiplayerEndScene::exitAnimated() {
  const cocos2d::Size window = winSize();
  if (goldPot_) {
    goldPot_->runAction(cocos2d::FadeTo::create(kExitSeconds, 0));
    if (prizeLabel_) prizeLabel_->runAction(cocos2d::FadeTo::create(kExitSeconds, 0));
  }
  const float menuY = menuButton_->getPositionY();
  menuButton_->runAction(slide(kExitSeconds, cocos2d::Vec2(-5, menuY)));
  lobbyButton_->runAction(slide(kExitSeconds, cocos2d::Vec2(window.width + 5, menuY)));
  if (replayButton_) replayButton_->runAction(slide(kExitSeconds, cocos2d::Vec2(window.width + 5, menuY)));
  if (shareButton_) shareButton_->runAction(slide(kExitSeconds, cocos2d::Vec2(-5, shareButton_->getPositionY())));
  // A slide or pulse still running would work against the exit, so it is stopped first.
  resourceBar_->stopAllActions();
  resourceBar_->runAction(
      slide(kExitSeconds, cocos2d::Vec2(window.width * 0.5f, window.height + resourceBar_->getContentSize().height)));
}
