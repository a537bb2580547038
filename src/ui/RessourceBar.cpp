/*
 * Lays out and updates a currency bar: a gold panel with gold and local gold, an optional
 * free-gold panel beside it and an optional prize pot below. The init method builds the parts and
 * ends with updateRessourceBar, which computes sizes and positions from the current label widths;
 * the gold setters and setAdColonyEnabled call it again, since widths may change. Counting values
 * keep a shown and a target number and move one towards the other in steps, where a tagged action
 * on the bar starts the next step.
 */
#include "ui/RessourceBar.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "actions/Actions.h"
#include "cocos2dextensions/CustomLabel.h"
#include "qzutil/Language.h"
#include "ui/NumberLabel.h"
#include "ui/TouchNode.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kIconScale = 0.65f;
constexpr float kPanelPadding = 16.0f;
// Separate tags let one count be stopped while the other goes on.
constexpr int kGoldStepTag = 7301;
constexpr int kLocalGoldStepTag = 7302;
constexpr GLubyte kCommentOpacity = 76;
const cocos2d::Color3B kFreeGoldOn(242, 233, 195);
const cocos2d::Color3B kFreeGoldOff(222, 222, 222);
const cocos2d::Color3B kPrizeColor(255, 252, 204);

// A missing frame leaves an empty sprite, so a bar without its sheet still lays itself out.
cocos2d::Sprite* frameSprite(const char* name, const cocos2d::Vec2& anchor, bool flippedX = false) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(name);
  if (sprite == nullptr) sprite = cocos2d::Sprite::create();
  // The sprite is returned already retained, which the destructor balances with releaseHeld;
  // callers must not retain it again.
  sprite->retain();
  sprite->setAnchorPoint(anchor);
  sprite->setFlippedX(flippedX);
  return sprite;
}

template <typename T>
void releaseHeld(T*& held) {
  if (held == nullptr) return;
  held->release();
  held = nullptr;
}

// Content size leaves out scale, so a 40-wide icon at 0.65 counts as 26 here. A null node counts
// as 0.
float scaledWidth(const cocos2d::Node* node) {
  return node != nullptr ? node->getContentSize().width * node->getScaleX() : 0.0f;
}

// The three pieces of a panel across a width w and the bar height h.
void layPanel(cocos2d::Sprite* left, cocos2d::Sprite* middle, cocos2d::Sprite* right, float w, float h) {
  // The edges lie outside the width: the left piece is anchored at its right side and the right
  // piece at its left. The middle is stretched between them, a 30-wide frame by 3 for a width of
  // 90.
  left->setPosition(0.0f, h);
  right->setPosition(w, h);
  middle->setPosition(w / 2, h);
  const float frame = middle->getContentSize().width;
  if (frame > 0.0f) middle->setScaleX(w / frame);
}

// One gold step towards the target: small steps up, larger ones down.
int stepTowards(int shown, int target, int up, int down) {
  // From 0 to 10 with steps 3 and 15 this gives 3, 6, 9 and then 10, because 9 - 15 is below the
  // target and max picks the target. From 100 to 60 it gives 85, 70, 60. Both steps must be
  // positive, or a count may never arrive.
  if (shown + up < target) return shown + up;
  return std::max(shown - down, target);
}

}  // namespace

RessourceBar* RessourceBar::create(bool freeGoldIncluded, bool prizePoolIncluded, TapCallback onGold,
                                   TapCallback onFreeGold, TapCallback onPrizePool) {
  auto* bar = new RessourceBar();
  if (!bar->initRessourceBar(freeGoldIncluded, prizePoolIncluded, std::move(onGold), std::move(onFreeGold),
                             std::move(onPrizePool))) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

RessourceBar::~RessourceBar() {
  releaseHeld(goldPanel_);
  releaseHeld(goldLeft_);
  releaseHeld(goldRight_);
  releaseHeld(goldMiddle_);
  releaseHeld(goldLabel_);
  releaseHeld(localGoldLabel_);
  releaseHeld(goldIcon_);
  releaseHeld(freeGoldPanel_);
  releaseHeld(freeGoldLeft_);
  releaseHeld(freeGoldRight_);
  releaseHeld(freeGoldMiddle_);
  releaseHeld(freeGoldLabel_);
  releaseHeld(freeGoldIcon_);
  releaseHeld(prizeLabel_);
  releaseHeld(prizePot_);
}

bool RessourceBar::initRessourceBar(bool freeGoldIncluded, bool prizePoolIncluded, TapCallback onGold,
                                    TapCallback onFreeGold, TapCallback onPrizePool) {
  if (!cocos2d::Node::init()) return false;
  goldMiddle_ = frameSprite("CurrencyInfoMiddle", cocos2d::Vec2(0.5f, 1.0f));
  goldLeft_ = frameSprite("CurrencyInfoEdge", cocos2d::Vec2(1.0f, 1.0f));
  // The inner edge piece faces the free-gold panel; without that panel the outer edge is mirrored.
  goldRight_ = freeGoldIncluded ? frameSprite("CurrencyInfoEdgeInner", cocos2d::Vec2(0.0f, 1.0f))
                                : frameSprite("CurrencyInfoEdge", cocos2d::Vec2(0.0f, 1.0f), true);
  barHeight_ = goldMiddle_->getContentSize().height;
  setContentSize(cocos2d::Size(getContentSize().width, barHeight_));
  const float barWidth = getContentSize().width;

  const cocos2d::Size middle = goldMiddle_->getContentSize();
  goldPanel_ = TouchNode::create(middle.width, middle.height, std::move(onGold));
  if (goldPanel_ == nullptr) return false;
  goldPanel_->retain();
  goldPanel_->setCallAtTouchEnd(true);
  goldPanel_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  goldPanel_->setPosition(barWidth / 2, barHeight_);

  goldLabel_ = NumberLabel::create("gfx/numbers.PNG", "");
  localGoldLabel_ = NumberLabel::create("gfx/numbers.PNG", " :");
  if (goldLabel_ == nullptr || localGoldLabel_ == nullptr) return false;
  goldLabel_->retain();
  localGoldLabel_->retain();
  goldIcon_ = frameSprite("GoldIcon", cocos2d::Vec2(1.0f, 0.5f));
  goldIcon_->setScale(kIconScale);
  goldLabel_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  localGoldLabel_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  for (cocos2d::Node* part : std::initializer_list<cocos2d::Node*>{goldMiddle_, goldRight_, goldLeft_, goldIcon_,
                                                                   goldLabel_, localGoldLabel_}) {
    goldPanel_->addChild(part);
  }
  addChild(goldPanel_);

  if (freeGoldIncluded) {
    buildFreeGoldPanel(std::move(onFreeGold));
    // Anchored at its right edge, the gold panel grows leftwards while the free-gold panel grows
    // rightwards, so the gap between them stays put.
    goldPanel_->setAnchorPoint(cocos2d::Vec2(1.0f, 1.0f));
    goldPanel_->setPosition(barWidth / 2 - kPanelGap, barHeight_);
  }
  if (prizePoolIncluded) buildPrizePot(std::move(onPrizePool));
  updateRessourceBar();
  return true;
}

void RessourceBar::buildFreeGoldPanel(TapCallback onFreeGold) {
  freeGoldMiddle_ = frameSprite("CurrencyInfoMiddle", cocos2d::Vec2(0.5f, 1.0f));
  freeGoldRight_ = frameSprite("CurrencyInfoEdge", cocos2d::Vec2(0.0f, 1.0f), true);
  freeGoldLeft_ = frameSprite("CurrencyInfoEdgeInner", cocos2d::Vec2(1.0f, 1.0f), true);
  const cocos2d::Size middle = freeGoldMiddle_->getContentSize();
  freeGoldPanel_ = TouchNode::create(middle.width, middle.height, std::move(onFreeGold));
  freeGoldPanel_->retain();
  freeGoldPanel_->setCallAtTouchEnd(true);
  freeGoldPanel_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  freeGoldPanel_->setPosition(getContentSize().width / 2 + kPanelGap, barHeight_);

  // Draws the text in a larger font and scales it back down. The factor is cut to a whole number
  // of at least 1: 2.5 becomes 2, 0.5 becomes 1.
  const float factor = static_cast<float>(std::max(1, static_cast<int>(velmora::FONT_SIZE_FACTOR)));
  freeGoldLabel_ = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_SHOP_FREEGOLD"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_6)) * factor, cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (freeGoldLabel_ == nullptr) freeGoldLabel_ = cocos2d::Label::create();
  freeGoldLabel_->retain();
  freeGoldLabel_->setScale(1.0f / factor);
  freeGoldLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  freeGoldIcon_ = frameSprite("AdColonyIcon", cocos2d::Vec2(0.0f, 0.5f));
  freeGoldIcon_->setScale(kIconScale);
  styleFreeGold();
  for (cocos2d::Node* part : std::initializer_list<cocos2d::Node*>{freeGoldMiddle_, freeGoldRight_, freeGoldLeft_,
                                                                   freeGoldIcon_, freeGoldLabel_}) {
    freeGoldPanel_->addChild(part);
  }
  addChild(freeGoldPanel_);
}

void RessourceBar::buildPrizePot(TapCallback onPrizePool) {
  prizePot_ = frameSprite("GoldPot", cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size pot = prizePot_->getContentSize();
  const cocos2d::Vec2 centre(pot.width * 0.5f, pot.height * 0.59f);
  // Two mirrored halves meet at the centre, one reaching left and one right, and lie behind the
  // pot through z order -1.
  for (bool mirrored : {false, true}) {
    cocos2d::Sprite* comment = cocos2d::Sprite::createWithSpriteFrameName("PopupComment");
    if (comment == nullptr) comment = cocos2d::Sprite::create();
    comment->setFlippedX(mirrored);
    comment->setAnchorPoint(mirrored ? cocos2d::Vec2(0.0f, 0.5f) : cocos2d::Vec2(1.0f, 0.5f));
    comment->setPosition(centre);
    comment->setScale(0.2f, 0.25f);
    comment->setOpacity(kCommentOpacity);
    prizePot_->addChild(comment, -1);
  }
  prizeLabel_ = NumberLabel::create("gfx/numbersOutlined.PNG", "");
  if (prizeLabel_ != nullptr) {
    prizeLabel_->retain();
    prizeLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.51f));
    prizeLabel_->setPosition(centre.x, centre.y - 0.45f * prizeLabel_->getContentSize().height);
    prizeLabel_->setValue(0);
    prizeLabel_->setColor(kPrizeColor);
    prizePot_->addChild(prizeLabel_);
  }
  TouchNode* tap = TouchNode::create(pot.width, pot.height, std::move(onPrizePool));
  tap->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  tap->setPosition(pot.width / 2, pot.height / 2);
  prizePot_->addChild(tap);
  // A child of the gold panel, so updateRessourceBar places it in that panel's coordinates.
  goldPanel_->addChild(prizePot_);
}

void RessourceBar::styleFreeGold() {
  if (freeGoldIcon_ == nullptr) return;
  const char* frame = freeGoldEnabled_ ? "AdColonyIcon" : "AdColonyIconGray";
  // Looks the frame up first, so a missing one leaves the current picture in place.
  if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr) {
    freeGoldIcon_->setSpriteFrame(frame);
  }
  if (freeGoldLabel_ != nullptr) freeGoldLabel_->setColor(freeGoldEnabled_ ? kFreeGoldOn : kFreeGoldOff);
}

// Measures first and places afterwards. Width counts even for a hidden label: local gold 0 is one
// digit of 6. An icon of 26, gold 1234 at 27 and that 6 need 75 with padding.
void RessourceBar::updateRessourceBar() {
  const float h = barHeight_;
  const float iconWidth = scaledWidth(goldIcon_);
  const float labelsWidth = scaledWidth(goldLabel_) + scaledWidth(localGoldLabel_);
  float wg = std::max(iconWidth + labelsWidth + kPanelPadding, kMinPanelWidth);
  if (freeGoldPanel_ != nullptr) {
    const float freeIconWidth = scaledWidth(freeGoldIcon_);
    const float wf = std::max(freeIconWidth + scaledWidth(freeGoldLabel_) + kPanelPadding, kMinPanelWidth);
    // Both panels take the wider need, so 75 and 90 give 90 twice, provided the minimum is not
    // larger.
    wg = std::max(wg, wf);
    freeGoldPanelWidth_ = wg;
    layPanel(freeGoldLeft_, freeGoldMiddle_, freeGoldRight_, wg, h);
    freeGoldIcon_->setPosition(0.0f, h / 2 + 1.2f);
    freeGoldLabel_->setPosition(freeIconWidth + 5.0f, h / 2 + 1.2f);
    freeGoldPanel_->setContentSize(cocos2d::Size(wg, h));
    styleFreeGold();
  }
  goldPanelWidth_ = wg;
  goldPanel_->setContentSize(cocos2d::Size(wg, h));
  layPanel(goldLeft_, goldMiddle_, goldRight_, wg, h);

  // With a free-gold panel the icon's right edge sits on the panel's right edge; otherwise icon
  // and labels are centred as a row: 59 wide in a panel of 75, the icon ends at 69.5.
  const float iconX = freeGoldPanel_ != nullptr ? wg : (iconWidth + labelsWidth + wg) / 2 + 2.5f;
  goldIcon_->setPosition(iconX, h / 2 + 2.4f);
  // Anchored at their right edges, so the row reads gold, local gold, icon.
  localGoldLabel_->setPosition(iconX - iconWidth - 2.0f, h / 2 + 1.2f);
  goldLabel_->setPosition(iconX - iconWidth - scaledWidth(localGoldLabel_) - 2.0f, h / 2 + 1.2f);

  if (prizePot_ != nullptr) {
    // With two panels the pot hangs below the middle of the gap: wg is the gold panel's right
    // edge, and half the distance between the panels' positions is added.
    const float x =
        freeGoldPanel_ != nullptr ? wg + (freeGoldPanel_->getPositionX() - goldPanel_->getPositionX()) / 2 : wg / 2;
    prizePot_->setPosition(x, -0.9f * h);
  }
}

void RessourceBar::showLabels() {
  goldLabel_->setValue(shownGold_);
  localGoldLabel_->setValue(shownLocalGold_ >= 1 ? shownLocalGold_ : 0);
}

void RessourceBar::setGold(int value, bool counting) {
  targetGold_ = value;
  // If a count is still under way, its pending step finds the target reached and ends the chain.
  if (!counting) shownGold_ = value;
  showLabels();
  localGoldLabel_->setVisible(shownLocalGold_ >= 1);
  if (counting) {
    goldStep();
  } else {
    // A number that grew a digit would run into its neighbour.
    updateRessourceBar();
  }
}

void RessourceBar::goldStep() {
  // Removes the waiting step, so a new target during a count does not start a second chain.
  stopActionByTag(kGoldStepTag);
  // The stored speeds are not read: the bar always counts gold by these steps.
  shownGold_ = stepTowards(shownGold_, targetGold_, 3, 15);
  showLabels();
  if (shownGold_ != targetGold_) {
    // A delay of 0 hands the next step to a later frame; a rise of 300 at 3 per step takes 100
    // steps.
    cocos2d::Action* next = cocos2d::Sequence::create(cocos2d::DelayTime::create(0.0f),
                                                      cocos2d::CallFunc::create([this] { goldStep(); }), nullptr);
    next->setTag(kGoldStepTag);
    runAction(next);
  }
  updateRessourceBar();
}

void RessourceBar::setLocalGold(int value, bool counting) {
  targetLocalGold_ = value;
  if (!counting) shownLocalGold_ = value;
  showLabels();
  localGoldLabel_->setVisible(shownLocalGold_ >= 1);
  if (counting) {
    localGoldStep();
  } else {
    updateRessourceBar();
  }
}

void RessourceBar::localGoldStep() {
  stopActionByTag(kLocalGoldStepTag);
  // The speeds are read again at each step, so setLocalCountSpeeds also changes a count that is
  // running.
  shownLocalGold_ = stepTowards(shownLocalGold_, targetLocalGold_, localUp_, localDown_);
  showLabels();
  localGoldLabel_->setVisible(shownLocalGold_ >= 1);
  if (shownLocalGold_ != targetLocalGold_) {
    cocos2d::Action* next = cocos2d::Sequence::create(cocos2d::DelayTime::create(0.0f),
                                                      cocos2d::CallFunc::create([this] { localGoldStep(); }), nullptr);
    next->setTag(kLocalGoldStepTag);
    runAction(next);
  }
  updateRessourceBar();
}

void RessourceBar::setPrizePool(int value, bool animated) {
  if (prizeLabel_ == nullptr) return;
  // updateValue stands first so the number is stored even without animation; an unchanged value
  // starts no pulse.
  if (!prizeLabel_->updateValue(value) || !animated) return;
  prizeLabel_->runAction(
      cocos2d::Sequence::create(cocos2d::ScaleTo::create(0.1f, 2.0f), cocos2d::ScaleTo::create(0.1f, 1.0f), nullptr));
}

void RessourceBar::setAdColonyEnabled(bool enabled) {
  if (enabled == freeGoldEnabled_) return;
  freeGoldEnabled_ = enabled;
  // The grey and coloured icons may differ in width, so the layout is redone along with the style.
  updateRessourceBar();
}

void RessourceBar::fadeOutPrizePool(float duration) {
  if (prizePot_ == nullptr) return;
  prizePot_->stopAllActions();
  // Fades in half of the given duration and hides the pot afterwards. The children get fades of
  // their own; on the NumberLabel the fade reaches the digits through its setOpacity.
  prizePot_->runAction(cocos2d::Sequence::create(cocos2d::EaseSineOut::create(cocos2d::FadeTo::create(duration / 2, 0)),
                                                 cocos2d::Hide::create(), nullptr));
  for (cocos2d::Node* child : prizePot_->getChildren()) {
    child->stopAllActions();
    child->runAction(cocos2d::FadeTo::create(duration / 2, 0));
  }
}

void RessourceBar::fadeInPrizePool(float duration) {
  if (prizePot_ == nullptr) return;
  prizePot_->setVisible(true);
  prizePot_->stopAllActions();
  prizePot_->runAction(cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(duration / 2, 255)));
  for (cocos2d::Node* child : prizePot_->getChildren()) {
    child->stopAllActions();
    child->runAction(cocos2d::FadeTo::create(duration / 2, kCommentOpacity));
  }
  if (prizeLabel_ != nullptr) {
    // The loop above also sent the label towards the faint opacity of the comments; that fade is
    // replaced by one to 255. The scale is reset because stopping a pulse midway would leave the
    // number enlarged.
    prizeLabel_->stopAllActions();
    prizeLabel_->setScale(1.0f);
    prizeLabel_->runAction(cocos2d::FadeTo::create(duration / 2, 255));
  }
}

void RessourceBar::setCountSpeeds(int up, int down) {
  goldUp_ = up;
  goldDown_ = down;
}

// Used by localGoldStep through stepTowards, so both values must be positive for a count to
// finish.
void RessourceBar::setLocalCountSpeeds(int up, int down) {
  localUp_ = up;
  localDown_ = down;
}
