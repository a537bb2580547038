/*
 * Builds and animates one level's button: a tile with either a mission number or a lock on it, and
 * a medal once the level was finished perfectly. The lock flag decides both what is shown and
 * whether the button is enabled. Unlocking plays on the lock and number first and changes that
 * flag only at the end, through a finish step that a cancelled animation shares. Whether the
 * button should pulse is remembered apart from the running action, so focus and highlight changes
 * can stop the pulse and bring it back.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"

#include <utility>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/AudioType.h"
#include "qzutil/InputManager.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/components/SoundComponent.h"

namespace {

constexpr int kShakes = 20;
constexpr float kShakeStep = 0.05f;
constexpr float kBurstSeconds = 1.0f;
constexpr float kNumberDelay = 2.0f;
constexpr float kPressSeconds = 0.1f;

// Falls back to 1 because the number's scale is divided by this factor.
float numberFactor() { return velmora::FONT_SIZE_FACTOR_NUMBER > 0 ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f; }

}  // namespace

LevelButton* LevelButton::createWithSize(int levelId, int missionNumber, int buttonIndex, bool locked,
                                         Callback onClick) {
  auto* button = new LevelButton();
  if (!button->initWithSize(levelId, missionNumber, buttonIndex, locked, std::move(onClick))) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool LevelButton::initWithSize(int levelId, int missionNumber, int buttonIndex, bool locked, Callback onClick) {
  setOnClickedCallback(std::move(onClick));
  levelId_ = levelId;
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  dunefront::CampaignData* campaign =
      level != nullptr ? dunefront::CampaignData::getCampaignDataById(level->getCampaignId()) : nullptr;
  // The player list must not be empty, since a single-player tile takes its side from the first
  // player.
  if (level == nullptr || campaign == nullptr || level->getPlayerData().empty()) {
    cocos2d::log("LevelButton: level %d is unknown, has no campaign or no players", levelId);
    return false;
  }
  sideSuffix_ = campaign->isMultiplayer ? std::string("MP")
                                        : dunefront::Utility::getFactionSuffix(level->getPlayerData()[0].factionId);
  locked_ = locked;
  setIsEnabled(!locked);
  const bool perfect = dunefront::PlayerProfile::sharedInstance()->hasPerfectlyFinishedLevel(levelId);

  tile_ = cocos2d::Sprite::createWithSpriteFrameName("LSMission" + sideSuffix_);
  if (tile_ == nullptr) {
    cocos2d::log("LevelButton: no tile for level %d", levelId);
    return false;
  }
  tile_->setAnchorPoint(cocos2d::Vec2::ZERO);
  tile_->setPosition(cocos2d::Vec2::ZERO);
  addChild(tile_);
  const cocos2d::Size size = tile_->getContentSize();
  setContentSize(size);
  const cocos2d::Vec2 middle(size.width / 2.0f, size.height / 2.0f);

  // The atlas cells grow with the factor and the label shrinks by it, so the digits keep their
  // size on screen: factor 2 reads cells of 68 by 92 and scales them by 0.5, back to 34 by 46.
  const float factor = numberFactor();
  number_ = cocos2d::LabelAtlas::create(std::to_string(missionNumber), "gfx/numbersBig.PNG",
                                        static_cast<int>(34.0f * factor), static_cast<int>(46.0f * factor), '0');
  if (number_ == nullptr) {
    cocos2d::log("LevelButton: no digit atlas for level %d", levelId);
    return false;
  }
  // The number, lock and medal are retained on top of the parent's hold, so the pointers stay
  // valid until the destructor releases them.
  number_->retain();
  number_->setScale(1.0f / factor);
  number_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  number_->setPosition(middle);
  addChild(number_);

  lock_ = cocos2d::Sprite::createWithSpriteFrameName("Lock");
  if (lock_ == nullptr) return false;
  lock_->retain();
  lock_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // Makes the lock 70 percent of the tile's height: a tile 100 high with a lock picture 50 high
  // gives a scale of 1.4.
  lock_->setScale(0.7f * size.height / lock_->getContentSize().height);
  // Neighbouring locks are tilted differently, by 1 degree at even and -3 degrees at odd
  // positions, so a row looks less uniform.
  lock_->setRotation(buttonIndex % 2 == 0 ? 1.0f : -3.0f);
  lock_->setPosition(middle);
  lock_->setVisible(false);
  addChild(lock_);

  if (locked) {
    setLocked(true, true);
  } else if (perfect) {
    medal_ = cocos2d::Sprite::createWithSpriteFrameName("Medal");
    // The medal is optional, whereas a missing tile, number or lock makes the whole button fail.
    if (medal_ != nullptr) {
      medal_->retain();
      medal_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
      medal_->setScale(0.5f);
      medal_->setPosition(0.7f * size.width, 0.6f * size.height);
      addChild(medal_);
    }
  }

  removeSoundButtonComponents();
  addButtonComponent(new SoundComponent(0, "sfx_button_small_", 2));
  updateButtonContent();
  return true;
}

LevelButton::~LevelButton() {
  if (unlockSound_ != nullptr) {
    // The callback captures this button, so it must be cleared before the player can outlive it.
    unlockSound_->setFinishCallback(nullptr);
    unlockSound_->release();
    unlockSound_ = nullptr;
  }
  if (medal_ != nullptr) medal_->release();
  if (lock_ != nullptr) lock_->release();
  if (number_ != nullptr) number_->release();
}

void LevelButton::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  // Passes the value to the direct children by hand, so a fade of the button reaches the tile,
  // number, lock and medal.
  for (cocos2d::Node* child : getChildren()) child->setOpacity(opacity);
}

void LevelButton::onClicked() { MenuButton::onClicked(); }

void LevelButton::onFocusGained() {
  // Ends a running pulse first, or it would compete with the press animation for the scale.
  stopAllActions();
  MenuButton::onFocusGained();
  runAction(cocos2d::ScaleTo::create(kPressSeconds, 0.9f));
}

void LevelButton::onFocusLost(bool clicked) {
  MenuButton::onFocusLost(clicked);
  runAction(cocos2d::ScaleTo::create(kPressSeconds, 1.0f));
  // With a controller in hand the selection frame shows the button; a pulse would only distract.
  if (wobbling_ && qzutil::InputManager::sharedInstance()->getDeviceForPlayer(0, "").empty()) {
    AbstractLevelSelectionScene::wobbleNode(this);
  }
}

void LevelButton::highlightStart() {
  UpdateButtonSprites(true);
  MenuButton::highlightStart();
}

void LevelButton::highlightEnd() {
  // Puts the normal tile frame back before the pulse resumes.
  UpdateButtonSprites(false);
  stopAllActions();
  MenuButton::highlightEnd();
  runAction(cocos2d::ScaleTo::create(kPressSeconds, 1.0f));
  if (wobbling_) AbstractLevelSelectionScene::wobbleNode(this);
}

// Without updateContent the button is enabled or disabled at once, but number and lock keep their
// visibility until updateButtonContent runs.
void LevelButton::setLocked(bool locked, bool updateContent) {
  locked_ = locked;
  setIsEnabled(!locked);
  if (updateContent) updateButtonContent();
}

void LevelButton::updateButtonContent() {
  if (number_ != nullptr) number_->setVisible(!locked_);
  if (lock_ != nullptr) lock_->setVisible(locked_);
}

// Expects a button still shown as locked. The lock shakes, then grows and fades out while the
// number fades in; the flag changes only in onUnlockAnimationFinished, so a locked button stays
// disabled until then.
void LevelButton::unlockAnimated() {
  if (lock_ == nullptr || number_ == nullptr) return;
  unlocking_ = true;
  lock_->setVisible(true);
  lock_->setOpacity(255);
  playUnlockSound();

  const cocos2d::Vec2 at = lock_->getPosition();
  auto* shake = cocos2d::Sequence::create(cocos2d::MoveTo::create(kShakeStep, cocos2d::Vec2(at.x - 1.0f, at.y)),
                                          cocos2d::MoveTo::create(kShakeStep, cocos2d::Vec2(at.x + 1.0f, at.y)), nullptr);
  auto* burst = cocos2d::Spawn::create(cocos2d::FadeOut::create(kBurstSeconds),
                                       cocos2d::ScaleTo::create(kBurstSeconds, 5.0f), nullptr);
  // Each shake is two moves of 0.05 seconds, so 20 of them take 2 seconds. That equals
  // kNumberDelay, so the number starts to appear just as the lock bursts; changing the shake count
  // or step means changing the delay too.
  lock_->runAction(cocos2d::Sequence::create(cocos2d::Repeat::create(shake, kShakes), burst, cocos2d::Hide::create(),
                                             cocos2d::CallFunc::create([this]() { onUnlockAnimationFinished(); }),
                                             nullptr));

  number_->setVisible(true);
  number_->setOpacity(0);
  number_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kNumberDelay),
                                               cocos2d::FadeTo::create(kBurstSeconds, 255), nullptr));
}

void LevelButton::onUnlockAnimationFinished() {
  setLocked(false, true);
  wobble();
  unlocking_ = false;
  stopUnlockSound();
}

// Jumps straight to the end state. Outside an animation it does nothing, so it can be called
// repeatedly.
void LevelButton::cancelUnlockAnimation() {
  if (!unlocking_) return;
  // Stopping the lock's sequence also drops its closing callback, so the finish step runs once,
  // from here.
  lock_->stopAllActions();
  lock_->setVisible(false);
  number_->stopAllActions();
  number_->setVisible(true);
  // The number may have been caught anywhere in its fade, even fully transparent.
  number_->setOpacity(255);
  onUnlockAnimationFinished();
}

void LevelButton::playUnlockSound() {
  // At most one player is held, so an earlier one is stopped and released before its pointer is
  // replaced.
  stopUnlockSound();
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer("sfx_level_unlocked");
  if (player == nullptr) return;
  player->setVolume(1.0f);
  player->setFinishCallback([this](qzutil::AudioPlayer*) { stopUnlockSound(); });
  player->play();
  // A player that did not start will never report its end, so holding it would only leak it.
  if (player->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING) {
    unlockSound_ = player;
    // Keeps the player alive while it sounds; stopUnlockSound or the destructor gives this
    // reference back.
    unlockSound_->retain();
  } else {
    player->setFinishCallback(nullptr);
  }
}

void LevelButton::stopUnlockSound() {
  qzutil::AudioPlayer* player = unlockSound_;
  if (player == nullptr) return;
  // Cleared first: stopping may report the end, which comes back here.
  unlockSound_ = nullptr;
  player->setFinishCallback(nullptr);
  player->stop();
  player->release();
}

void LevelButton::wobble() {
  wobbling_ = true;
  AbstractLevelSelectionScene::wobbleNode(this);
}

// Also halts the actions on the lock and number, which the base call does not reach. The wobbling
// flag is left alone, so the focus and highlight handlers know whether to resume the pulse.
void LevelButton::stopAllActions() {
  if (lock_ != nullptr) lock_->stopAllActions();
  if (number_ != nullptr) number_->stopAllActions();
  // A pulse or press cut off midway would otherwise leave the button at an odd size.
  setScale(1.0f);
  MenuButton::stopAllActions();
}

void LevelButton::UpdateButtonSprites(bool selected) {
  if (tile_ == nullptr) return;
  // The selected frame's name only adds a suffix, as in LSMissionMP and LSMissionMPSelect for
  // multiplayer. If the frame is not in the cache, the current picture stays.
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(
      "LSMission" + sideSuffix_ + (selected ? "Select" : ""));
  if (frame != nullptr) tile_->setSpriteFrame(frame);
}
