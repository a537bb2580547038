/*
 * Builds a row of three toggle flags with a draggable rectangle over them and turns taps, drags
 * and arrow steps into one chosen faction. Every new choice goes through switchTo, which sets the
 * flags, the army name and the two faction ids and then tells the delegate. The rectangle is moved
 * separately by moveSelectionRectToFlag, at once or animated, and idle_ tells when it and its
 * arrows have come to rest. What initSelector retains is released in the destructor, also after a
 * build that stopped halfway. The touch listener comes and goes with onEnter, onExit and
 * setIsEnabled.
 */
#include "ui/popups/nodes/FactionSelector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "actions/Actions.h"
#include "base/Event.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/popups/nodes/PopupContentParts.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kWidth = 250.0f;
constexpr float kHeight = 80.0f;
constexpr float kArrowFade = 0.1f;
constexpr float kSettleSeconds = 0.1f;

bool byFactionId(const dunefront::LevelDataPlayer& a, const dunefront::LevelDataPlayer& b) {
  return a.factionId < b.factionId;
}

cocos2d::Label* text(const std::string& content, FontSize size) {
  return popupcontent::makeText(content, size, cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER,
                                cocos2d::TextVAlignment::CENTER);
}

}  // namespace

// Until autorelease the new selector belongs to this function alone, so a failed build is deleted
// directly; the destructor copes with members that were never filled.
FactionSelector* FactionSelector::create(LevelPopup* popup, bool withRandom) {
  auto* selector = new FactionSelector();
  if (!selector->initSelector(popup, withRandom)) {
    delete selector;
    return nullptr;
  }
  selector->autorelease();
  return selector;
}

// Works out the two sides first, since the flags' frame names and tags depend on them, then builds
// the picture from back to front and ends by choosing the random flag. A false return leaves the
// node half built, fit just for deletion.
bool FactionSelector::initSelector(LevelPopup* popup, bool withRandom) {
  if (!init()) return false;
  setContentSize(cocos2d::Size(kWidth, kHeight));
  levelPopup_ = popup;
  withRandom_ = withRandom;

  const int levelId = popup != nullptr ? popup->getLevelId() : DEFAULT_LEVEL_ID;
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  std::vector<dunefront::LevelDataPlayer> sides;
  if (level != nullptr) sides = level->getPlayerData();
  auto neutral = std::find_if(sides.begin(), sides.end(), [](const dunefront::LevelDataPlayer& p) {
    return dunefront::Utility::getFactionSuffix(p.factionId) == "N";
  });
  // Takes out the first neutral side, so that it can't end up behind one of the flags.
  if (neutral != sides.end()) sides.erase(neutral);
  // Sorting puts the lower faction id on the left whatever order the level lists its players in:
  // ids 3 and 1 give 1 left and 3 right. With more than two sides left, the two lowest ids are
  // used.
  std::sort(sides.begin(), sides.end(), byFactionId);
  if (sides.size() < 2) {
    cocos2d::log("FactionSelector: level %d has fewer than two sides to choose from", levelId);
    return false;
  }
  const int leftId = sides[0].factionId;
  const int rightId = sides[1].factionId;
  const std::string leftSuffix = dunefront::Utility::getFactionSuffix(leftId);
  const std::string rightSuffix = dunefront::Utility::getFactionSuffix(rightId);

  cocos2d::Label* title = text(qzutil::Language::getString("T_MULTIPLAYER_FACTION_SELECTION"), FONT_SIZE_14);
  title->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  title->setPosition(0.5f * kWidth, 0.9f * kHeight);
  addChild(title);

  for (int half = 0; half < 2; ++half) {
    // The backdrop is one frame used twice: the first copy hangs by its right edge from the
    // centre, the mirrored one by its left edge, so they meet at x = 125. A missing frame costs
    // just the backdrop, not the selector.
    cocos2d::Sprite* back = cocos2d::Sprite::createWithSpriteFrameName("PopupComment");
    if (back == nullptr) continue;
    back->setScaleX(0.6f);
    back->setScaleY(0.5f);
    back->setOpacity(80);
    back->setFlippedX(half == 1);
    back->setAnchorPoint(cocos2d::Vec2(half == 0 ? 1.0f : 0.0f, 0.5f));
    back->setPosition(0.5f * kWidth, 0.5f * kHeight + 1.0f);
    addChild(back);
  }

  // Makes a flag whose tag is its faction id; switchTo later reads the choice back from that tag.
  // The extra retain keeps the member pointers valid until the destructor, whatever happens to the
  // child list.
  auto makeFlag = [](const std::string& name, const std::string& active, MenuButton::Callback onClick,
                         float x, int tag) {
    auto* flag = MenuButtonSprite::createWithFrame<MenuButtonToggleSprite>(name, active, active,
                                                                                 std::move(onClick));
    flag->retain();
    flag->setTouchPriority(FLAG_PRIORITY);
    flag->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    flag->setPosition(x, 0.5f * kHeight);
    flag->setTag(tag);
    flag->setIgnoresBlockedUI(true);
    return flag;
  };
  // With the random choice the outer flags stand at x = 65 and 185, without it closer in at 80 and
  // 170; the random flag is at 125 either way.
  leftFlag_ = makeFlag("ToggleFlag" + leftSuffix + "Inactive", "ToggleFlag" + leftSuffix + "Active",
                       [this](MenuButton* b) { onLeftFlagClicked(b); }, (withRandom ? 0.26f : 0.32f) * kWidth,
                       leftId);
  // Drawn from the game's generator, so a seeded run picks the same side.
  const int randomIndex = dunefront::Utility::getRandom()->random(2);
  // The random flag carries the drawn side's id as its tag, so a random choice yields a real
  // faction with no further lookup.
  randomFlag_ = makeFlag("ToggleFlagRandomInactive", "ToggleFlagRandomActive",
                         [this](MenuButton* b) { onRandomFlagClicked(b); }, 0.5f * kWidth,
                         sides[static_cast<size_t>(randomIndex)].factionId);
  randomFlag_->toggle(true);
  randomFlag_->setIsEnabled(false);
  rightFlag_ = makeFlag("ToggleFlag" + rightSuffix + "Inactive", "ToggleFlag" + rightSuffix + "Active",
                        [this](MenuButton* b) { onRightFlagClicked(b); }, (withRandom ? 0.74f : 0.68f) * kWidth,
                        rightId);
  addChild(leftFlag_);
  addChild(randomFlag_);
  addChild(rightFlag_);

  rectFrame_ = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ToggleSelector");
  rectPressedFrame_ = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ToggleSelectorPressed");
  if (rectFrame_ == nullptr || rectPressedFrame_ == nullptr) {
    cocos2d::log("FactionSelector: the selection frames are not loaded");
    return false;
  }
  // The sprite holds on to just the frame it is showing, so both frames are retained here to be
  // there for each swap between the normal and the pressed look.
  rectFrame_->retain();
  rectPressedFrame_->retain();
  selectionRect_ = cocos2d::Sprite::createWithSpriteFrame(rectFrame_);
  selectionRect_->retain();
  selectionRect_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  selectionRect_->setPosition(0.5f * kWidth, 0.5f * kHeight);
  const cocos2d::Size rect = selectionRect_->getContentSize();
  // The arrows are children of the rectangle and travel with it. Their positions are in its space,
  // 3 points outside its left and right edges, which is why onTouchBegan tests them in that space
  // too.
  leftArrow_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuArrow");
  rightArrow_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuArrow");
  if (leftArrow_ == nullptr || rightArrow_ == nullptr) return false;
  leftArrow_->retain();
  rightArrow_->retain();
  leftArrow_->setFlippedX(true);
  leftArrow_->setScale(0.6f);
  leftArrow_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  leftArrow_->setPosition(-3.0f, rect.height / 2.0f);
  rightArrow_->setScale(0.6f);
  rightArrow_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  rightArrow_->setPosition(rect.width + 3.0f, rect.height / 2.0f);
  selectionRect_->addChild(leftArrow_);
  selectionRect_->addChild(rightArrow_);
  addChild(selectionRect_);

  // The name label and its background exist just with the random choice; later code takes a null
  // armyName_ to mean that neither is there.
  if (withRandom) {
    nameBackground_ = cocos2d::Sprite::createWithSpriteFrameName("numberBackground");
    armyName_ = text("Random", FONT_SIZE_12);
    if (nameBackground_ == nullptr || armyName_ == nullptr) return false;
    nameBackground_->retain();
    armyName_->retain();
    nameBackground_->setScaleY(0.8f);
    nameBackground_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    nameBackground_->setPosition(0.5f * kWidth, 0.15f * kHeight);
    armyName_->enableOutline(cocos2d::Color4B::BLACK, 1);
    armyName_->setColor(cocos2d::Color3B::WHITE);
    armyName_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    armyName_->setPosition(0.5f * kWidth, 0.15f * kHeight);
    addChild(nameBackground_);
    addChild(armyName_);
  }

  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  // A touch claimed in onTouchBegan is swallowed and goes no further to listeners of later
  // priority, such as the flags.
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  touchListener_->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchCancelled(t, e); };

  // Sets flags, ids, name and arrows to one consistent starting state. Inside create no delegate
  // has been set yet, so an owner that needs this first choice reads it from the getters.
  switchToRandomFlag(true, 0.0f, false);
  return true;
}

// The listener leaves the dispatcher before its reference is dropped. Null entries belong to steps
// the build never reached or, for the name parts, to a selector without the random choice.
FactionSelector::~FactionSelector() {
  removeListener();
  cocos2d::Ref* const held[] = {touchListener_, selectionRect_, rectFrame_,  rectPressedFrame_,
                                nameBackground_, leftArrow_,     rightArrow_, armyName_,
                                leftFlag_,      randomFlag_,    rightFlag_};
  for (cocos2d::Ref* ref : held) {
    if (ref != nullptr) ref->release();
  }
}

void FactionSelector::onEnter() {
  cocos2d::Node::onEnter();
  if (enabled_) addListener();
}

void FactionSelector::onExit() {
  removeListener();
  cocos2d::Node::onExit();
}

// A fixed-priority listener isn't tied to a node's life, so it has to be added and removed by
// hand. listenerAdded_ prevents a second registration, which the dispatcher doesn't accept, when
// onEnter and setIsEnabled both ask for one.
void FactionSelector::addListener() {
  if (listenerAdded_ || touchListener_ == nullptr) return;
  getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, TOUCH_PRIORITY);
  listenerAdded_ = true;
}

void FactionSelector::removeListener() {
  if (!listenerAdded_) return;
  getEventDispatcher()->removeEventListener(touchListener_);
  listenerAdded_ = false;
}

// Tries the rectangle first, then the arrows. Returning true claims the touch for this listener;
// returning false leaves it to the flags.
bool FactionSelector::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
  if (!isVisible() || selectionRect_ == nullptr) return false;
  const cocos2d::Vec2 inSelector = convertToNodeSpace(touch->getLocation());
  // Grabbing the rectangle doesn't wait for idle_, so it can be caught while still settling. Old
  // arrow actions are stopped first, or a delayed fade-in would bring the arrows back during the
  // drag.
  if (selectionRect_->getBoundingBox().containsPoint(inSelector)) {
    event->stopPropagation();
    dragging_ = true;
    for (cocos2d::Sprite* arrow : {leftArrow_, rightArrow_}) {
      arrow->stopAllActions();
      arrow->runAction(cocos2d::FadeTo::create(kArrowFade, 0));
    }
    selectionRect_->setSpriteFrame(rectPressedFrame_);
    return true;
  }
  const cocos2d::Vec2 inRect = selectionRect_->convertToNodeSpace(touch->getLocation());
  // Arrow taps count just when the rectangle is at rest, so that one step can't start in the
  // middle of another.
  if (!idle_) return false;
  // An arrow that is hidden at the end of the row, or still fading, has an opacity below 255 and
  // takes no tap.
  if (leftArrow_->getBoundingBox().containsPoint(inRect) && leftArrow_->getOpacity() == 255) {
    idle_ = false;
    event->stopPropagation();
    // A step goes to the neighbouring flag: from right to random, from random to left. The
    // duration of 0 makes the move immediate, and the move itself sets idle_ again.
    if (rightFlag_->isActive()) {
      switchToRandomFlag(true, 0.0f, false);
    } else if (randomFlag_->isActive()) {
      switchToLeftFlag(true, 0.0f, false);
    }
    return true;
  }
  if (rightArrow_->getBoundingBox().containsPoint(inRect) && rightArrow_->getOpacity() == 255) {
    idle_ = false;
    event->stopPropagation();
    if (leftFlag_->isActive()) {
      switchToRandomFlag(true, 0.0f, false);
    } else if (randomFlag_->isActive()) {
      switchToRightFlag(true, 0.0f, false);
    }
    return true;
  }
  return false;
}

// The rectangle follows the finger sideways but stops at the outer flags: with flags at 65 and
// 185, a finger at x = 230 leaves it at 185. The choice follows along without moving the
// rectangle, and the delegate is called on each move, even if the nearest flag is the same as
// before.
void FactionSelector::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* /*event*/) {
  if (!dragging_) return;
  const float x = convertToNodeSpace(touch->getLocation()).x;
  selectionRect_->setPositionX(std::max(leftFlag_->getPositionX(), std::min(rightFlag_->getPositionX(), x)));
  MenuButtonToggleSprite* nearest = getNearestButtonToSelectionRect();
  switchTo(nearest, false, 0.0f, false);
}

// The last move has already made the choice, so letting go just slides the rectangle onto the
// nearest flag and brings the arrows back. A press without a move does the same and calls no
// delegate.
void FactionSelector::onTouchEnded(cocos2d::Touch* /*touch*/, cocos2d::Event* /*event*/) {
  if (!dragging_) return;
  selectionRect_->setSpriteFrame(rectFrame_);
  moveSelectionRectToFlag(getNearestButtonToSelectionRect(), kSettleSeconds);
  dragging_ = false;
}

// A cancelled touch settles like a finished one, or the rectangle would stay pressed and could
// stop between two flags.
void FactionSelector::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) { onTouchEnded(touch, event); }

void FactionSelector::setIsEnabled(bool enabled) {
  for (MenuButtonToggleSprite* flag : {leftFlag_, randomFlag_, rightFlag_}) {
    // The active flag is left alone, because switchTo keeps the chosen flag disabled until another
    // one is chosen.
    if (flag != nullptr && !flag->isActive()) flag->setIsEnabled(enabled);
  }
  if (enabled && !enabled_) addListener();
  if (!enabled) removeListener();
  enabled_ = enabled;
}

void FactionSelector::switchToLeftFlag(bool moveRect, float duration, bool delegateFlag) {
  switchTo(leftFlag_, moveRect, duration, delegateFlag);
}

void FactionSelector::switchToRandomFlag(bool moveRect, float duration, bool delegateFlag) {
  switchTo(randomFlag_, moveRect, duration, delegateFlag);
}

void FactionSelector::switchToRightFlag(bool moveRect, float duration, bool delegateFlag) {
  switchTo(rightFlag_, moveRect, duration, delegateFlag);
}

// Makes the given flag the one active flag and brings everything that depends on it in line before
// the delegate is called, so the delegate can read the new ids from the getters. delegateFlag is
// passed through to it untouched.
void FactionSelector::switchTo(MenuButtonToggleSprite* chosen, bool moveRect, float duration, bool delegateFlag) {
  if (chosen == nullptr) return;
  for (MenuButtonToggleSprite* flag : {leftFlag_, randomFlag_, rightFlag_}) {
    if (flag == chosen) {
      flag->toggle(true);
      flag->setIsEnabled(false);
    } else {
      flag->toggle(false);
      flag->setIsEnabled(enabled_);
    }
  }
  const bool random = chosen == randomFlag_;
  if (armyName_ != nullptr) {
    const std::string key = random ? std::string("T_MULTIPLAYER_ARMYNAME_RANDOM")
                                   : "T_MULTIPLAYER_ARMYNAME_" + dunefront::Utility::getFactionSuffix(chosen->getTag());
    armyName_->setString(qzutil::Language::getString(key));
    // The background is measured after the text has changed and is stretched to one and a half
    // times its width: a name 60 wide on a frame 40 wide gives a scale of 2.25.
    const float backWidth = nameBackground_->getContentSize().width;
    if (backWidth > 0) nameBackground_->setScaleX(1.5f * armyName_->getContentSize().width / backWidth);
  }
  // With left id 1 and right id 2, choosing left gives 1 and 2. A random choice that drew 2 gives
  // 2 and -1, leaving the other side open; without the random option both are -1, meaning no side
  // is chosen yet.
  if (random) {
    selectedFactionId_ = withRandom_ ? chosen->getTag() : -1;
    otherFactionId_ = -1;
  } else {
    selectedFactionId_ = chosen->getTag();
    otherFactionId_ = (chosen == leftFlag_ ? rightFlag_ : leftFlag_)->getTag();
  }
  if (moveRect) moveSelectionRectToFlag(chosen, duration);
  if (delegate_ != nullptr) delegate_->onFactionSelectorChanged(this, delegateFlag);
}

void FactionSelector::moveSelectionRectToFlag(MenuButtonToggleSprite* flag, float duration) {
  if (flag == nullptr || selectionRect_ == nullptr) return;
  // Stopping the actions can drop a pending setIdle call, so idle_ is cleared here and each branch
  // below sees to setting it again.
  idle_ = false;
  selectionRect_->stopAllActions();
  leftArrow_->stopAllActions();
  rightArrow_->stopAllActions();
  if (duration <= 0.0f) {
    selectionRect_->setOpacity(255);
    selectionRect_->setPosition(flag->getPosition());
    leftArrow_->setOpacity(flag == leftFlag_ ? 0 : 255);
    rightArrow_->setOpacity(flag == rightFlag_ ? 0 : 255);
    idle_ = true;
    return;
  }
  // The pause makes idle_ return when the arrows are fully back. For a move of 0.1 s, the arrows
  // wait 0.2 s and fade in for 0.1 s, and the rectangle moves for 0.1 s and waits 0.2 s: both end
  // at 0.3 s.
  selectionRect_->runAction(cocos2d::Sequence::create(
      cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(duration, flag->getPosition())),
      cocos2d::DelayTime::create(0.2f), cocos2d::CallFunc::create([this]() { setIdle(); }), nullptr));
  leftArrow_->runAction(cocos2d::FadeTo::create(kArrowFade, 0));
  rightArrow_->runAction(cocos2d::FadeTo::create(kArrowFade, 0));
  // At the left flag there is nothing further left, so that arrow stays hidden; the right arrow
  // mirrors this. The delay starts the fade-in after the fade-out above is over.
  if (flag != leftFlag_) {
    leftArrow_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(duration + kArrowFade),
                                                    cocos2d::FadeTo::create(kArrowFade, 255), nullptr));
  }
  if (flag != rightFlag_) {
    rightArrow_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(duration + kArrowFade),
                                                     cocos2d::FadeTo::create(kArrowFade, 255), nullptr));
  }
}

// Compares horizontal distances. With flags at 65, 125 and 185, a rectangle at 100 is 35, 25 and
// 85 away, so random wins; on an exact tie the flag tested earlier keeps its place.
MenuButtonToggleSprite* FactionSelector::getNearestButtonToSelectionRect() const {
  const float x = selectionRect_->getPositionX();
  auto distance = [x](const MenuButtonToggleSprite* flag) { return std::fabs(flag->getPositionX() - x); };
  MenuButtonToggleSprite* nearest = leftFlag_;
  if (distance(randomFlag_) < distance(nearest)) nearest = randomFlag_;
  if (distance(rightFlag_) < distance(nearest)) nearest = rightFlag_;
  return nearest;
}

void FactionSelector::onLeftFlagClicked(MenuButton* /*button*/) { switchToLeftFlag(true, 0.0f, false); }
void FactionSelector::onRandomFlagClicked(MenuButton* /*button*/) { switchToRandomFlag(true, 0.0f, false); }
void FactionSelector::onRightFlagClicked(MenuButton* /*button*/) { switchToRightFlag(true, 0.0f, false); }

void FactionSelector::hideComponents() {
  if (armyName_ != nullptr) armyName_->setVisible(false);
  if (nameBackground_ != nullptr) nameBackground_->setVisible(false);
  if (leftArrow_ != nullptr) leftArrow_->setVisible(false);
  if (rightArrow_ != nullptr) rightArrow_->setVisible(false);
}
