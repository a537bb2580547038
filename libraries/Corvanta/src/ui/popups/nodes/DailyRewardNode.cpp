/*
 * Shows a row of reward days, pays the gold of the current one and closes the popup around it.
 * Init picks the day, builds tiles and buttons and, if doubling by video is offered, joins the
 * interstitial manager's delegates and looks for a video. After that the buttons, the manager's
 * callbacks and two tagged timers share two flags: showingVideo_ while a video holds the claim
 * back, and claimed_ once the gold is paid. Both ways of claiming meet in startGoldAnimation(),
 * which pays, saves and starts the timer that ends in closePopup().
 */
#include "ui/popups/nodes/DailyRewardNode.h"

#include <algorithm>
#include <string>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/ActionInstant.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Log.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Framework.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/Language.h"
#include "sound/SoundSystem.h"
#include "ui/FrameSprite.h"
#include "ui/NotificationManager.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/PopupContentParts.h"
#include "util/LanguageConfig.h"
#include "util/LibraryDelegate.h"

// The manager's callbacks carry a module id, and those handled here ignore every id but this one.
const char* const DailyRewardNode::VIDEO_MODULE = "UnityAdsDailyRewardInterstitial";

namespace {

const char* const kOwner = "DailyRewardNode";
// Edge and body for the normal, selected and pressed states, in the order the button factories
// take them.
const char* const kGreenFrames[6] = {"ButtonGreenLongEdge",        "ButtonGreenLongBody",
                                     "ButtonGreenLongEdgeSelect",  "ButtonGreenLongBodySelect",
                                     "ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed"};
const cocos2d::Color3B kLaterDay(180, 180, 180);
const cocos2d::Color3B kWaitingButton(100, 100, 100);
// Used only when the profile names no amount: day 3 then pays 150.
constexpr int kGoldPerDay = 50;

// Takes a language key; text that is already final, such as a day's number, goes to makeText
// directly.
cocos2d::Label* label(const std::string& key, FontSize size, const cocos2d::Size& dimensions,
                      cocos2d::TextHAlignment h = cocos2d::TextHAlignment::CENTER,
                      cocos2d::TextVAlignment v = cocos2d::TextVAlignment::TOP) {
  return popupcontent::makeText(qzutil::Language::getString(key), size, dimensions, h, v);
}

// A caption that would not fit its button on one line is set smaller instead of wrapping.
void fitToWidth(cocos2d::Label* text, float width, FontSize size) {
  // The label itself may already be wrapped, so its own width tells nothing; a second label
  // without a width limit is measured instead.
  const float current = popupcontent::makeText(text->getString(), size, cocos2d::Size::ZERO)->getContentSize().width;
  // An empty caption has width 0 and must not reach the divisions below.
  if (current <= width || current <= 0.0f) return;
  cocos2d::TTFConfig config = text->getTTFConfig();
  // No font file means the label uses a system font, whose size is set in another way. Either way
  // the size shrinks in proportion: a caption 150 wide with room for 100 goes from 24 to 16.
  if (config.fontFilePath.empty()) {
    text->setSystemFontSize(text->getSystemFontSize() * width / current);
    return;
  }
  config.fontSize *= width / current;
  text->setTTFConfig(config);
}

float frameWidth(const char* name) {
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  // A missing frame counts as no width, so the layout still gets a usable number.
  return frame ? frame->getOriginalSize().width : 0.0f;
}

// The room a button's caption leaves for the button's own parts: 35 points, or more when the
// sheet's edges are wider, so the two buttons side by side never overlap.
float buttonParts(int edges) { return std::max(35.0f, static_cast<float>(edges) * frameWidth(kGreenFrames[2]) + 4.0f); }

bool isDailyVideo(const std::string& moduleId) { return moduleId == DailyRewardNode::VIDEO_MODULE; }

qzutil::InterstitialManager* interstitials() { return qzutil::InterstitialManager::sharedInstance(); }

}  // namespace

DailyRewardNode* DailyRewardNode::create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  auto* node = new DailyRewardNode();
  if (!node->initNode(target, selector)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

DailyRewardNode::~DailyRewardNode() {
  stopAllActions();
  // While listed the manager holds the node, so this only matters for a manager going first.
  if (listening_ && qzutil::InterstitialManager::hasInstance()) interstitials()->removeDelegate(this, "");
}

bool DailyRewardNode::initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  if (!Node::init()) return false;
  target_ = target;
  callback_ = selector;
  // The tiles are coloured and animated by the current day, so the day has to be chosen before
  // they are built.
  chooseCurrentDay();
  buildTiles();

  const cocos2d::Size firstTile = dayTiles_.front()->getContentSize();
  // One point less than the tile, in whole points; the row and the node's width are both reckoned
  // from it.
  const int tileWidth = static_cast<int>(firstTile.width - 1.0f);
  const int width = DAYS * tileWidth + 30;
  const int half = width / 2;

  cocos2d::Label* title = label("T_DAILY_REWARD_NAME", FONT_SIZE_20, cocos2d::Size::ZERO);
  addChild(title);

  cocos2d::Label* hint = nullptr;
  // Without this module there is no second button, and doubleButton_ stays null for the node's
  // whole life.
  const bool doubling = interstitials()->getModuleType(VIDEO_MODULE) == "unityads";
  if (doubling) {
    hint = label("T_DAILY_REWARD_WATCH_FOR_DOUBLE", FONT_SIZE_21,
                 cocos2d::Size(static_cast<float>(DAYS * tileWidth), 0.0f));
    addChild(hint);
    buildDoubling(half);
  }

  // With a half of 160 and edges 12 wide, two edges and 4 points make 28, so the minimum of 35
  // counts and the caption gets 125.
  const float claimRoom = static_cast<float>(static_cast<int>(static_cast<float>(half) - buttonParts(2)));
  cocos2d::Label* claimLabel = label("T_SHOP_GETIT", FONT_SIZE_24, cocos2d::Size(claimRoom, 0.0f),
                                     cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  fitToWidth(claimLabel, claimRoom, FONT_SIZE_24);
  claimButton_ = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      kGreenFrames[0], kGreenFrames[1], kGreenFrames[2], kGreenFrames[3], kGreenFrames[4], kGreenFrames[5], claimLabel,
      [this](MenuButton* button) { onClaimRewardClicked(button); }, cocos2d::Size::ZERO);

  const int extra = hint ? static_cast<int>(hint->getContentSize().height + 10.0f) : 0;
  // The last day has a different frame from the others, so its height is the one that counts for
  // the row.
  const int rowHeight = static_cast<int>(dayTiles_.back()->getContentSize().height);
  const float titleHeight = title->getContentSize().height;
  const float height = titleHeight + static_cast<float>(rowHeight + extra) + claimButton_->getContentSize().height;
  const float w = static_cast<float>(width);
  setContentSize(cocos2d::Size(w, height));

  title->setColor(popupcontent::TEXT_GREY);
  title->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  title->setPosition(w / 2.0f, height + 5.0f);
  // The distance from the node's top to the tiles' lower edge. With a title 30 high and a row of
  // 90 it is 115. The title is raised 5 points above the node, so it ends 25 below the top, just
  // where the tallest tile begins.
  const int row = static_cast<int>(titleHeight - 5.0f + static_cast<float>(rowHeight));
  if (hint) {
    hint->setColor(popupcontent::TEXT_GREY);
    hint->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    hint->setPosition(w / 2.0f, height - static_cast<float>(row + 10));
  }
  for (int i = 0; i < DAYS; ++i) {
    dayTiles_[i]->setAnchorPoint(cocos2d::Vec2::ZERO);
    // A tile 41 wide gives a tileWidth of 40, so tiles start at 9, 51 and 93 with one point
    // between them. Anchored at the lower left, they all stand on one line whatever their height.
    dayTiles_[i]->setPosition(static_cast<float>(9 + i * (tileWidth + 2)), height - static_cast<float>(row));
  }

  addChild(claimButton_);
  if (doubleButton_) {
    doubleButton_->setColor(kWaitingButton);
    doubleButton_->setAnchorPoint(cocos2d::Vec2::ZERO);
    doubleButton_->setPosition(2.5f, -3.0f);
    claimButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
    claimButton_->setPosition(w - 2.5f, -3.0f);
  } else {
    claimButton_->setAnchorPoint(cocos2d::Vec2::ZERO);
    // The caption was sized for half the node's width, so starting at a quarter roughly centres a
    // button that stands alone.
    claimButton_->setPosition(0.25f * w, -3.0f);
  }
  for (MenuButton* button : getButtons()) {
    button->setIgnoresBlockedUI(true);
    button->setTouchPriority(popupcontent::BUTTON_PRIORITY);
  }

  if (doubleButton_) {
    // Without consent the button stays pressable although no video is ready, because its press is
    // what opens the consent dialog. With consent it waits for a video.
    doubleButton_->setIsEnabled(!qzutil::Framework::getGDPRGeneralConsent());
    // The dots must be there before the check below, since a video that is ready removes them
    // again.
    addWaitingDots();
    interstitials()->addDelegate(this, "");
    listening_ = true;
    // A video that is already loaded is handled as if its report had just come in.
    if (LibraryDelegate::sharedInstance()->isAdColonyDailyRewardInterstitialReady()) {
      onRewardedInterstitialReceived(VIDEO_MODULE, 0);
    } else {
      scheduleRequest();
    }
  }
  return true;
}

// Leaves currentDay_ between 1 and DAYS, which startGoldAnimation() relies on when it indexes the
// tiles. A stored day 3 that is being followed up gives day 4, a stored DAYS starts over at 1, and
// a broken streak gives 1 and clears the stored day.
void DailyRewardNode::chooseCurrentDay() {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  int lastDay = profile->getLastDailyRewardDay();
  // Zero is valid and means that no day has been rewarded yet.
  if (lastDay < 0 || lastDay > DAYS) {
    // A damaged profile: the streak starts again rather than point past the week.
    cocos2d::log("DailyRewardNode: the stored reward day %d is off the week; counting it as none", lastDay);
    profile->resetLastDailyRewardDay();
    lastDay = 0;
  }
  currentDay_ = 1;
  if (profile->getIsFollowingRewardDay()) {
    currentDay_ = lastDay < DAYS ? lastDay + 1 : 1;
  } else {
    profile->resetLastDailyRewardDay();
  }
}

void DailyRewardNode::buildTiles() {
  for (int day = 1; day <= DAYS; ++day) {
    cocos2d::Sprite* tile = spriteOfFrameOrEmpty(day == DAYS ? "Reward2" : "Reward1", kOwner);
    const cocos2d::Size size = tile->getContentSize();
    // Days already past and the current one are white; only later days are greyed.
    const cocos2d::Color3B color = day > currentDay_ ? kLaterDay : cocos2d::Color3B::WHITE;

    cocos2d::Label* caption = label("T_DAILY_REWARD_DAY", FONT_SIZE_19, cocos2d::Size::ZERO);
    caption->setColor(color);
    caption->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    caption->setPosition(size.width / 2.0f, size.height - 2.0f);
    tile->addChild(caption, 1);

    cocos2d::Label* number = popupcontent::makeText(std::to_string(day), FONT_SIZE_22, cocos2d::Size::ZERO);
    number->setColor(color);
    number->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    number->setPosition(size.width / 2.0f, size.height - caption->getContentSize().height + 2.0f);
    tile->addChild(number, 1);

    cocos2d::Sprite* gold = spriteOfFrameOrEmpty("IconGoldFreeButton", kOwner);
    gold->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    gold->setPosition(size.width / 2.0f, gold->getContentSize().height / 2.0f + 2.0f);
    gold->setTag(TAG_GOLD_ICON);
    tile->addChild(gold, 2);
    // Only the current day's gold pulses, in a cycle of 1.2 seconds, until the claim stops it.
    if (day == currentDay_) {
      gold->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
          cocos2d::ScaleTo::create(0.6f, 1.2f), cocos2d::ScaleTo::create(0.6f, 0.8f), nullptr)));
    }

    if (day > 1) {
      cocos2d::Sprite* arrow = spriteOfFrameOrEmpty("RewardArrow", kOwner);
      arrow->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      // The first tile's height is used for every arrow, so they stay level even on the last tile
      // with its different frame.
      arrow->setPosition(0.0f, dayTiles_.front()->getContentSize().height / 2.0f);
      tile->addChild(arrow, 0);
    }
    tile->setTag(day);
    addChild(tile);
    // Pushed in day order, so a day's tile is found at index day - 1.
    dayTiles_.push_back(tile);
  }
}

void DailyRewardNode::buildDoubling(int half) {
  cocos2d::SpriteFrame* icon = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("AdColonyIcon");
  const float iconWidth = icon ? icon->getOriginalSize().width : 0.0f;
  // With a half of 160, an icon 24 wide and edges of 12, the parts take 24 + 40 and the caption
  // keeps 96.
  const float room = static_cast<float>(static_cast<int>(static_cast<float>(half) - (iconWidth + buttonParts(3))));
  cocos2d::Label* text = label("T_DAILY_REWARD_DOUBLE", FONT_SIZE_23, cocos2d::Size(room, 0.0f),
                               cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  fitToWidth(text, room, FONT_SIZE_23);
  doubleButton_ = MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
      kGreenFrames[0], kGreenFrames[1], kGreenFrames[2], kGreenFrames[3], kGreenFrames[4], kGreenFrames[5], text,
      "AdColonyIcon", MenuButtonSpriteWithLabelAndIcon::ICON_LEFT,
      [this](MenuButton* button) { onDoubleRewardClicked(button); });
  addChild(doubleButton_);
}

void DailyRewardNode::addWaitingDots() {
  const cocos2d::Size button = doubleButton_->getContentSize();
  for (int i = 0; i < 3; ++i) {
    // Dots that are still waiting are kept, so calling this again does not stack a second set on
    // them.
    if (doubleButton_->getChildByTag(TAG_FIRST_DOT + i)) continue;
    cocos2d::Sprite* dot = spriteOfFrameOrEmpty("Progress", kOwner);
    const float step = 1.2f * dot->getContentSize().width;
    dot->setTag(TAG_FIRST_DOT + i);
    dot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The middle dot sits on the button's centre: dots 10 wide stand 12 points to either side of
    // it.
    dot->setPosition(button.width / 2.0f - step + static_cast<float>(i) * step, button.height / 2.0f);
    dot->setOpacity(0);
    doubleButton_->addChild(dot);
    // The dots start 0, 0.25 and 0.5 seconds late and so blink one after another. The action
    // belongs to the dot and ends when the dot is removed with cleanup.
    dot->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.25f * static_cast<float>(i)),
                                             cocos2d::CallFunc::create([this, dot] { startProgressAnimation(dot); }),
                                             nullptr));
  }
}

// Started from a callback because an endless action has no finite duration and cannot be a step of
// a sequence.
void DailyRewardNode::startProgressAnimation(cocos2d::Node* dot) {
  dot->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::FadeIn::create(0.5f), cocos2d::FadeOut::create(0.5f), cocos2d::DelayTime::create(0.5f), nullptr)));
}

std::vector<MenuButton*> DailyRewardNode::getButtons() const {
  std::vector<MenuButton*> buttons;
  if (claimButton_) buttons.push_back(claimButton_);
  if (doubleButton_) buttons.push_back(doubleButton_);
  return buttons;
}

void DailyRewardNode::scheduleRequest() {
  // Dropping the pending request first keeps a single one waiting, however often this is called;
  // the delay then starts anew.
  stopActionByTag(ACTION_REQUEST);
  cocos2d::Action* request = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(REQUEST_DELAY),
      cocos2d::CallFunc::create([] { LibraryDelegate::sharedInstance()->requestAdColonyDailyRewardInterstitial(); }),
      nullptr);
  request->setTag(ACTION_REQUEST);
  runAction(request);
}

// Limits how long a video may keep the claim locked. It is started when the video is requested to
// show and again when it appears, and each start replaces the earlier timer.
void DailyRewardNode::watchShow() {
  stopActionByTag(ACTION_SHOW_WATCHDOG);
  cocos2d::Action* watchdog = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(SHOW_ANSWER_TIMEOUT), cocos2d::CallFunc::create([this] {
        cocos2d::log("DailyRewardNode: the video gave no answer for %.0f s; the claim is open again",
                     SHOW_ANSWER_TIMEOUT);
        giveBackClaim();
      }),
      nullptr);
  watchdog->setTag(ACTION_SHOW_WATCHDOG);
  runAction(watchdog);
}

// Ends a video that brought no reward: the claim opens again and the doubling button goes back to
// waiting.
void DailyRewardNode::giveBackClaim() {
  stopActionByTag(ACTION_SHOW_WATCHDOG);
  // After a payment this returns here, so the dismissal that follows a finished video does not
  // reopen the claim. It also guards the use of doubleButton_ below, since showingVideo_ is set
  // only after that button was checked.
  if (!showingVideo_ || claimed_) return;
  // Has to be cleared before the next video is looked for, because
  // onRewardedInterstitialReceived() returns early while it is set.
  showingVideo_ = false;
  claimButton_->setIsEnabled(true);
  doubleButton_->setIsEnabled(false);
  doubleButton_->setColor(kWaitingButton);
  addWaitingDots();
  // The network may have loaded the next video while the failed one was up.
  if (LibraryDelegate::sharedInstance()->isAdColonyDailyRewardInterstitialReady()) {
    onRewardedInterstitialReceived(VIDEO_MODULE, 0);
  } else {
    scheduleRequest();
  }
}

void DailyRewardNode::onRewardedInterstitialReceived(const std::string& moduleId, int) {
  if (!isDailyVideo(moduleId)) return;
  // The video is there, so a request still waiting for its delay is no longer needed.
  stopActionByTag(ACTION_REQUEST);
  // A video reported while another is showing does not unlock the button; giveBackClaim() asks for
  // a ready one itself afterwards.
  if (!doubleButton_ || claimed_ || showingVideo_) return;
  for (int i = 0; i < 3; ++i) doubleButton_->removeChildByTag(TAG_FIRST_DOT + i, true);
  doubleButton_->setIsEnabled(true);
  doubleButton_->setColor(cocos2d::Color3B::WHITE);
}

void DailyRewardNode::onFailedToReceiveInterstitial(const std::string& moduleId, qzutil::InterstitialError) {
  if (!isDailyVideo(moduleId)) return;
  // The same report has two meanings: during a show the video failed and the claim must open
  // again, otherwise a load failed and another request follows after the delay.
  if (showingVideo_) {
    giveBackClaim();
    return;
  }
  scheduleRequest();
}

void DailyRewardNode::onRewardedInterstitialFinished(const std::string& moduleId, int) {
  if (!isDailyVideo(moduleId)) return;
  stopActionByTag(ACTION_SHOW_WATCHDOG);
  // A finished video pays double. A repeated report has no effect, because the claimed_ check lets
  // one payment through.
  startGoldAnimation(true);
}

void DailyRewardNode::onPresentInterstitial(const std::string& moduleId) {
  // The video is on screen: the wait for its end starts again from here.
  if (isDailyVideo(moduleId) && showingVideo_ && !claimed_) watchShow();
}

// Matters only when the video closes without having paid; after a payment giveBackClaim() changes
// nothing but the watchdog.
void DailyRewardNode::onInterstitialDismissed(const std::string& moduleId) {
  if (isDailyVideo(moduleId)) giveBackClaim();
}

void DailyRewardNode::onClaimRewardClicked(MenuButton*) { startGoldAnimation(false); }

void DailyRewardNode::onDoubleRewardClicked(MenuButton*) {
  if (!doubleButton_ || claimed_ || showingVideo_) return;
  // The press ends with the dialog; no video starts from it, and the player has to press again
  // after answering.
  if (!qzutil::Framework::getGDPRGeneralConsent()) {
    qzutil::Framework::displayTripletGDPRDialog();
    return;
  }
  LibraryDelegate* library = LibraryDelegate::sharedInstance();
  if (library->isAdColonyDailyRewardInterstitialReady()) {
    // From here a failure report leads to giveBackClaim() instead of straight to another request.
    showingVideo_ = true;
    library->showAdColonyDailyRewardInterstitial();
    claimButton_->setIsEnabled(false);
    doubleButton_->setIsEnabled(false);
    watchShow();
    return;
  }
  // The button was enabled but no video is ready. This is treated like a failed load:
  // showingVideo_ is false, so a fresh request is scheduled.
  stopActionByTag(ACTION_REQUEST);
  onFailedToReceiveInterstitial(VIDEO_MODULE, 3);
}

// If the profile gives 0 for day 3, the default of 150 is paid, or 300 when doubled.
int DailyRewardNode::paymentFor(bool doubled) const {
  int amount = dunefront::PlayerProfile::sharedInstance()->getDailyRewardAmount(currentDay_);
  if (amount <= 0) {
    cocos2d::log("DailyRewardNode: no gold configured for day %d; paying the default", currentDay_);
    amount = kGoldPerDay * currentDay_;
  }
  return doubled ? amount * 2 : amount;
}

void DailyRewardNode::startGoldAnimation(bool doubled) {
  // The one gate for the plain and the doubled claim: whichever comes first is paid, and later
  // ones end here.
  if (claimed_) return;
  claimed_ = true;
  showingVideo_ = false;
  stopActionByTag(ACTION_SHOW_WATCHDOG);
  stopActionByTag(ACTION_REQUEST);
  claimButton_->setIsEnabled(false);
  if (doubleButton_) doubleButton_->setIsEnabled(false);

  cocos2d::Sprite* tile = dayTiles_[static_cast<size_t>(currentDay_ - 1)];
  // The tile is anchored at its lower left, so adding the icon's position gives the icon's centre
  // in this node's coordinates, where the large gold starts.
  cocos2d::Vec2 goldAt = tile->getPosition();
  if (cocos2d::Node* icon = tile->getChildByTag(TAG_GOLD_ICON)) {
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->setVisible(false);
    goldAt += icon->getPosition();
  }
  const int amount = paymentFor(doubled);

  const cocos2d::Size size = getContentSize();
  const cocos2d::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
  float glowWidth = 0.0f;
  // Two glows turn against each other, one round in 6 seconds each. They stay hidden for 0.18
  // seconds, until the gold has reached the centre.
  for (float turn : {360.0f, -360.0f}) {
    cocos2d::Sprite* glow = spriteOfFrameOrEmpty("DailyGlow", kOwner);
    glowWidth = glow->getContentSize().width;
    glow->setPosition(centre);
    glow->setOpacity(170);
    glow->setScale(1.3f);
    glow->setVisible(false);
    glow->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.18f), cocos2d::Show::create(), nullptr));
    glow->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(6.0f, turn)));
    glow->runAction(cocos2d::RepeatForever::create(
        cocos2d::Sequence::create(cocos2d::FadeTo::create(1.0f, 100), cocos2d::FadeTo::create(1.0f, 125), nullptr)));
    addChild(glow);
  }

  cocos2d::Sprite* gold = spriteOfFrameOrEmpty("DailyGold", kOwner);
  gold->setPosition(goldAt);
  gold->setScale(0.25f);
  gold->runAction(
      cocos2d::Spawn::create(cocos2d::ScaleTo::create(0.18f, 1.0f), cocos2d::MoveTo::create(0.18f, centre), nullptr));
  // Without a number label the gold is still shown and paid.
  if (NumberLabel* number = NumberLabel::create("gfx/numbersOutlinedBig.PNG", ":")) {
    number->setValue(amount);
    number->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    number->setPosition(glowWidth / 2.0f, gold->getContentSize().height * 0.4f);
    number->setScale(0.0f);
    // The number grows between 0.14 and 0.28 seconds, starting just before the gold lands.
    number->runAction(
        cocos2d::Sequence::create(cocos2d::DelayTime::create(0.14f), cocos2d::ScaleTo::create(0.14f, 1.0f), nullptr));
    gold->addChild(number);
  }
  const struct {
    cocos2d::Vec2 at;
    float wait;
  } sparks[] = {{{85.0f, 75.0f}, 0.44f}, {{30.0f, 50.0f}, 0.62f}};
  for (const auto& s : sparks) {
    cocos2d::Sprite* spark = spriteOfFrameOrEmpty("DailySpark", kOwner);
    spark->setPosition(s.at);
    spark->setScale(0.0f);
    spark->setVisible(false);
    // The endless twinkle is started from a callback, as with the dots. The different waits give
    // cycles of 0.94 and 1.12 seconds, so the sparks drift out of step.
    spark->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(0.18f), cocos2d::Show::create(), cocos2d::CallFunc::create([spark, wait = s.wait] {
          spark->runAction(cocos2d::RepeatForever::create(
              cocos2d::Sequence::create(cocos2d::DelayTime::create(wait), cocos2d::ScaleTo::create(0.25f, 1.0f),
                                        cocos2d::ScaleTo::create(0.25f, 0.0f), nullptr)));
        }),
        nullptr));
    gold->addChild(spark);
  }
  // Added after the glows, so the gold is drawn over them.
  addChild(gold);

  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // Paid and saved while the animation is only starting, so the reward does not depend on its
  // reaching the end.
  profile->addGold(amount);
  profile->updateLastDailyRewardTime();
  profile->increaseLastDailyRewardDay();
  profile->save();

  velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_win_gold", 0.25f);
  if (cocos2d::Node* plate = getParent()) {
    // The plate shrinks away between 2.5 and 2.7 seconds; the popup itself is closed by the timer
    // below.
    plate->runAction(
        cocos2d::Sequence::create(cocos2d::DelayTime::create(2.5f), cocos2d::ScaleTo::create(0.2f, 0.0f), nullptr));
  }
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(CLOSE_DELAY),
                                      cocos2d::CallFunc::create([this] { closePopup(); }), nullptr));
}

void DailyRewardNode::closePopup() {
  cocos2d::Node* parent = getParent();
  // The popup is expected two levels up, with the plate between. Anywhere else nothing is closed
  // and the target is not called.
  auto* popup = dynamic_cast<Popup*>(parent ? parent->getParent() : nullptr);
  if (!popup) return;
  NotificationManager::sharedInstance()->sendDailyRewardNotifications();
  // The manager may hold the last reference; the node must outlive the rest of this call.
  retain();
  if (listening_) {
    interstitials()->removeDelegate(this, "");
    // Cleared so that the destructor does not take the node off the manager's list a second time.
    listening_ = false;
  }
  popup->dismiss();
  // The target is told after the dismissal has begun, so it finds the popup already closing.
  if (target_ && callback_) (target_->*callback_)();
  release();
}
