/*
 * Builds a plate with an icon and up to three labels, then moves it through one tagged action that
 * rises, waits and calls dismiss(), which sinks and removes it. The build also measures the text,
 * and that measure decides how far the plate rises. One touch listener is kept for the object's
 * whole life, and listening_ records whether the dispatcher holds it. The rise, the scene
 * callbacks, dismiss() and the destructor all switch it through the same two guarded helpers.
 */
#include "ui/popups/AchievementPopup.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/BaseAchievementData.h"
#include "qzutil/Language.h"
#include "ui/NotificationManager.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kPlateScale = 1.25f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kTextGap = 10.0f;
// Listeners with a negative fixed priority are served before those bound to the scene graph, so
// the toast gets a tap ahead of the nodes beneath it.
constexpr int kTouchPriority = -1;

cocos2d::Label* text(const std::string& key, float size, float lineWidth) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(qzutil::Language::getString(key),
                                                         LanguageConfig::getFontName(FONT_TYPE_BOLD), size,
                                                         cocos2d::Size(lineWidth, 0.0f), cocos2d::TextHAlignment::LEFT,
                                                         cocos2d::TextVAlignment::TOP);
  if (label == nullptr) return nullptr;
  label->setColor(cocos2d::Color3B::BLACK);
  label->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  return label;
}

}  // namespace

AchievementPopup* AchievementPopup::create(const dunefront::BaseAchievementData* achievement) {
  auto* toast = new AchievementPopup();
  if (!toast->initWithAchievement(achievement)) {
    delete toast;
    return nullptr;
  }
  toast->autorelease();
  return toast;
}

// The listener leaves the dispatcher before the reference taken in initWithAchievement is given
// up, because its callback holds a raw this.
AchievementPopup::~AchievementPopup() {
  removeTouchListener();
  if (touchListener_ != nullptr) touchListener_->release();
  if (nextPopup_ != nullptr) nextPopup_->release();
}

bool AchievementPopup::initWithAchievement(const dunefront::BaseAchievementData* achievement) {
  if (!Node::init()) return false;
  plateTop_ = cocos2d::Sprite::createWithSpriteFrameName("PopupLarge_01");
  plateMiddle_ = cocos2d::Sprite::createWithSpriteFrameName("PopupLarge_02");
  if (plateTop_ == nullptr || plateMiddle_ == nullptr) {
    cocos2d::log("AchievementPopup: the plate frame %s is missing", plateTop_ == nullptr ? "PopupLarge_01" : "PopupLarge_02");
    return false;
  }
  const cocos2d::Size top = plateTop_->getContentSize();
  const cocos2d::Size middle = plateMiddle_->getContentSize();
  const float width = top.width * kPlateScale;
  const float height = top.height + middle.height;
  setContentSize(cocos2d::Size(width, height));
  setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  plateTop_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  plateTop_->setScaleX(kPlateScale);
  plateMiddle_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  plateMiddle_->setScale(kPlateScale);
  for (cocos2d::Sprite* piece : {plateTop_, plateMiddle_}) {
    piece->setPosition(width / 2.0f, height / 2.0f);
    addChild(piece, -1);
  }

  const std::string frame = achievement != nullptr ? achievement->getSpriteFrameName() : std::string();
  icon_ = frame.empty() ? nullptr : cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (icon_ == nullptr) {
    cocos2d::log("AchievementPopup: the icon frame '%s' is missing; the toast shows none", frame.c_str());
    // An empty sprite keeps icon_ non-null, so the layout below needs no checks; its zero width
    // moves the text left.
    icon_ = cocos2d::Sprite::create();
  }
  const float iconWidth = icon_->getContentSize().width;
  icon_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  icon_->setPosition(0.05f * width + iconWidth / 2.0f, height / 2.0f);
  addChild(icon_);

  const float lineWidth = (width - iconWidth) * 0.85f;
  const float x = icon_->getPositionX() + iconWidth / 2.0f + kTextGap;
  cocos2d::Label* title = text("T_GAME_ACHIEVEMENTS_UNLOCKED", 12.0f, lineWidth);
  cocos2d::Label* name = text(achievement != nullptr ? achievement->getNameMacro() : std::string(), 10.0f, lineWidth);
  cocos2d::Label* description =
      text(achievement != nullptr ? achievement->getDescriptionMacro() : std::string(), 8.0f, lineWidth);
  float y = 0.85f * height;
  float descriptionY = y;
  float descriptionHeight = 0.0f;
  if (title != nullptr) {
    title->setPosition(x, y);
    addChild(title);
    y -= title->getContentSize().height + 5.0f;
  }
  if (name != nullptr) {
    name->setPosition(x, y);
    addChild(name);
    y -= name->getContentSize().height + 2.5f;
  }
  if (description != nullptr) {
    description->setPosition(x, y);
    addChild(description);
    descriptionY = y;
    descriptionHeight = description->getContentSize().height;
  }
  // The rise aims to uncover everything from the plate's top to 10 points below the description.
  // With height 200, descriptionY 120 and a description 40 high, that is (40 + 80 + 10) / 200 =
  // 0.65; a description 20 high gives 0.55, which is raised to 0.6.
  setMoveScale((descriptionHeight + (height - descriptionY) + 10.0f) / height);
  icon_->setScale(moveScale_);
  // Places the icon just under the middle of the part that will show. At height 200 and scale 0.65
  // that part spans 70 to 200, its middle is 135, and the icon stands at 190 - 65 = 125.
  icon_->setPositionY(0.95f * height - 0.5f * moveScale_ * height);

  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* touch, cocos2d::Event* event) {
    return onTouchBegan(touch, event);
  };
  return true;
}

void AchievementPopup::setMoveScale(float scale) { moveScale_ = std::min(MOVE_SCALE_MAX, std::max(MOVE_SCALE_MIN, scale)); }

void AchievementPopup::setNextPopup(AchievementPopup* next) {
  // Retaining first keeps the object alive when the same toast is set again.
  if (next != nullptr) next->retain();
  if (nextPopup_ != nullptr) nextPopup_->release();
  nextPopup_ = next;
}

void AchievementPopup::show() {
  if (getParent() != nullptr) return;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // The anchor is the middle of the top edge, so y = 0 hides the whole toast below the screen, and
  // a y of height times moveScale_ shows that share.
  setPosition(window.width / 2.0f, 0.0f);
  NotificationManager::sharedInstance()->addChild(this, NotificationManager::Z_ACHIEVEMENT);
  cocos2d::Action* display = cocos2d::Sequence::create(
      cocos2d::MoveTo::create(kMoveSeconds,
                              cocos2d::Vec2(window.width / 2.0f, getContentSize().height * moveScale_)),
      cocos2d::CallFunc::create([this] { addTouchListener(); }), cocos2d::DelayTime::create(displayDuration_),
      cocos2d::CallFunc::create([this] { dismiss(); }), nullptr);
  display->setTag(ACTION_DISPLAY);
  runAction(display);
}

void AchievementPopup::dismiss() {
  removeTouchListener();
  runAction(cocos2d::Sequence::create(cocos2d::MoveTo::create(kMoveSeconds, cocos2d::Vec2(getPositionX(), 0.0f)),
                                      cocos2d::CallFunc::create([this] { dismissFinished(); }), nullptr));
}

void AchievementPopup::dismissFinished() { removeFromParentAndCleanup(true); }

bool AchievementPopup::onTouchBegan(cocos2d::Touch*, cocos2d::Event*) {
  // Without this the waiting sequence would go on and could call dismiss() a second time during
  // the sinking.
  stopActionByTag(ACTION_DISPLAY);
  dismiss();
  return true;
}

void AchievementPopup::addTouchListener() {
  if (listening_ || touchListener_ == nullptr) return;
  // A fixed priority listener is not tied to a node, so cocos2d does not remove it with the toast;
  // each registration must be undone through removeTouchListener().
  _eventDispatcher->addEventListenerWithFixedPriority(touchListener_, kTouchPriority);
  listening_ = true;
}

void AchievementPopup::removeTouchListener() {
  if (!listening_ || touchListener_ == nullptr) return;
  _eventDispatcher->removeEventListener(touchListener_);
  listening_ = false;
}

void AchievementPopup::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  // This can run before the rise ends; the callback in show() then finds listening_ set and
  // registers nothing twice.
  addTouchListener();
}

void AchievementPopup::onExitTransitionDidStart() {
  removeTouchListener();
  Node::onExitTransitionDidStart();
}
