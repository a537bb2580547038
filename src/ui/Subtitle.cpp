/*
 * Lays out a text over two mirrored bubble halves, with a second layout that leaves room for an
 * icon on the left. Each factory runs one init, which makes the halves, then the label, and then
 * derives the size of the bubble and node from the measured text. A missing bubble or icon frame
 * is logged and tolerated, while a missing label makes the init fail. Later calls reach the halves
 * by tag and the label and icon through retained pointers.
 */
#include "ui/Subtitle.h"

#include <algorithm>
#include <cmath>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "AppDelegate.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"

namespace {

const char* const kBubbleFrame = "PopupComment";
const char* const kWarningFrame = "Warning";
// Share of the window height where the bubble's lower edge sits.
constexpr float kHeightShare = 0.23f;
// Added once to a measured dimension, not once per side.
constexpr float kPadding = 10.0f;
// A warning icon about as tall as its box would crowd it.
constexpr float kIconFitRange = 10.0f;
// Applied when the icon's height is less than kIconFitRange away from the box height, above or
// below.
constexpr float kCrowdedIconScale = 0.7f;

// The layout divides by this factor, so a value of zero or less falls back to 1.
float textFactor() { return velmora::FONT_SIZE_FACTOR > 0 ? static_cast<float>(velmora::FONT_SIZE_FACTOR) : 1.0f; }

// Desktop windows have no notch or home bar.
float bottomSafeInset() { return 0.0f; }

}  // namespace

Subtitle* Subtitle::createWithText(const std::string& text, SubtitleType type, bool centred, float fontSize,
                                   bool bubbleWidth, float width) {
  auto* subtitle = new Subtitle();
  if (!subtitle->initWithText(text, type, centred, fontSize, bubbleWidth, width)) {
    // The object is not autoreleased yet, so it is deleted directly; the destructor releases
    // whatever init had already retained.
    delete subtitle;
    return nullptr;
  }
  subtitle->autorelease();
  return subtitle;
}

Subtitle* Subtitle::createWithWarning(const std::string& text, float fontSize, float width) {
  auto* subtitle = new Subtitle();
  if (!subtitle->initWithWarning(text, fontSize, width)) {
    delete subtitle;
    return nullptr;
  }
  subtitle->autorelease();
  return subtitle;
}

Subtitle::~Subtitle() {
  // Matches the retains made in the init steps; either pointer may still be null after a failed
  // init.
  if (warningIcon_) warningIcon_->release();
  if (textLabel_) textLabel_->release();
}

bool Subtitle::makeHalves() {
  cocos2d::Sprite* left = cocos2d::Sprite::createWithSpriteFrameName(kBubbleFrame);
  cocos2d::Sprite* right = cocos2d::Sprite::createWithSpriteFrameName(kBubbleFrame);
  // Both halves are checked before either is added, so the subtitle has two halves or none.
  if (!left || !right) {
    cocos2d::log("Subtitle: no frame %s, shown without its bubble", kBubbleFrame);
    return false;
  }
  // The left half is anchored at its right edge and the flipped one at its left edge. Placed at
  // the same point, they meet there and stretch outwards.
  left->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  right->setFlippedX(true);
  right->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  addChild(left, 0, kLeftHalfTag);
  addChild(right, 0, kRightHalfTag);
  return true;
}

// Gives null when the halves were never added.
cocos2d::Sprite* Subtitle::half(int tag) const { return dynamic_cast<cocos2d::Sprite*>(getChildByTag(tag)); }

bool Subtitle::makeLabel(const std::string& text, float fontSize, float width, cocos2d::TextHAlignment alignment) {
  const float f = textFactor();
  cocos2d::Label* label =
      CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD), f * fontSize,
                                     cocos2d::Size(width * f, 0.0f), alignment, cocos2d::TextVAlignment::TOP);
  if (!label) return false;
  label->setScale(1.0f / f);
  // Brings the measured size back to the subtitle's units, which the layout code reads: with f =
  // 2, 200 by 40 becomes 100 by 20.
  label->setContentSize(label->getContentSize() / f);
  label->setColor(cocos2d::Color3B::WHITE);
  // Keeps the pointer valid until the destructor, whether or not the label is still a child.
  label->retain();
  textLabel_ = label;
  return true;
}

bool Subtitle::initWithText(const std::string& text, SubtitleType type, bool centred, float fontSize,
                            bool bubbleWidth, float width) {
  if (!init()) return false;
  type_ = type;
  const bool halves = makeHalves();
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float halfWidth = halves ? half(kLeftHalfTag)->getContentSize().width : 0.0f;
  float w = width;
  // A half 100 wide gives a wrap width of 100 * 2.2 * 0.8 = 176.
  if (w == 0.0f) w = bubbleWidth ? halfWidth * 2.2f * 0.8f : window.width;
  if (!makeLabel(text, fontSize, w, centred ? cocos2d::TextHAlignment::CENTER : cocos2d::TextHAlignment::LEFT)) {
    return false;
  }
  // An empty text still gets its label and layout, only hidden, so setString can show the subtitle
  // later.
  setVisible(!text.empty());

  const float f = textFactor();
  const cocos2d::Size measured = textLabel_->getContentSize();
  // Whole units only: a text 93.6 wide gives 103.
  const float a = std::trunc(measured.width + kPadding);
  const float b = std::trunc(measured.height + kPadding);
  if (halves) {
    const cocos2d::Size halfSize = half(kLeftHalfTag)->getContentSize();
    for (int tag : {kLeftHalfTag, kRightHalfTag}) {
      cocos2d::Sprite* part = half(tag);
      part->setPosition(cocos2d::Vec2(a / 2.0f, b / 2.0f));
      if (halfSize.height > 0.0f) part->setScaleY(b / halfSize.height * 0.85f);
      // Each half covers half the text plus a tenth but is never squeezed below its natural width.
      // With a half 60 wide, a text of 90 gives 0.825, raised to 1, and a text of 200 gives about
      // 1.83.
      if (halfSize.width > 0.0f) part->setScaleX(std::max(measured.width * 0.5f * 1.1f / halfSize.width, 1.0f));
    }
  }
  textLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  textLabel_->setPosition(cocos2d::Vec2(std::trunc(a / f) * 0.5f, b - 3.5f * f));
  addChild(textLabel_, 0, kLabelTag);

  // A tenth of the height hangs below the position: in a window 1000 high, a bubble 50 high is
  // placed at 230 and reaches down to 225.
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.1f));
  setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * kHeightShare + bottomSafeInset()));
  setContentSize(cocos2d::Size(a, b));
  return true;
}

bool Subtitle::initWithWarning(const std::string& text, float fontSize, float width) {
  if (!init()) return false;
  type_ = SUBTITLE_TYPE_WARNING;
  const bool halves = makeHalves();
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Size halfSize = halves ? half(kLeftHalfTag)->getContentSize() : cocos2d::Size::ZERO;
  // The width is fixed up front here and only the height follows the text, unlike initWithText,
  // where both do.
  const float c = width != 0.0f ? width : halfSize.width * 2.0f;
  // The label gets 60 percent of the padded width. For c = 200 that is 114; with a factor of 1 the
  // text starts at 56 and ends by 170, clear of the icon centred at 35.
  if (!makeLabel(text, fontSize, (c - kPadding) * 0.6f, cocos2d::TextHAlignment::LEFT)) return false;
  setVisible(!text.empty());

  const float f = textFactor();
  const float h = textLabel_->getContentSize().height + kPadding;
  if (halves) {
    for (int tag : {kLeftHalfTag, kRightHalfTag}) {
      cocos2d::Sprite* part = half(tag);
      part->setPosition(cocos2d::Vec2(c / 2.0f, h / 2.0f));
      if (halfSize.height > 0.0f) part->setScaleY(h / halfSize.height);
      if (halfSize.width > 0.0f) part->setScaleX(std::max((c / 2.0f) / halfSize.width, 1.0f));
    }
  }
  textLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  textLabel_->setPosition(cocos2d::Vec2(c / f * 0.28f, h / f - 5.0f));
  addChild(textLabel_, 0, kLabelTag);

  cocos2d::Sprite* icon = cocos2d::Sprite::createWithSpriteFrameName(kWarningFrame);
  if (icon) {
    // Lets setOpacity use the pointer for as long as the subtitle lives.
    icon->retain();
    warningIcon_ = icon;
    icon->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    icon->setPosition(cocos2d::Vec2(c * 0.175f, h * 0.48f));
    // For a box 40 high, an icon of 32 is shrunk and one of 25 keeps its size.
    if (std::fabs(icon->getContentSize().height - h) < kIconFitRange) icon->setScale(kCrowdedIconScale);
    addChild(icon);
  } else {
    cocos2d::log("Subtitle: no frame %s, the warning has no icon", kWarningFrame);
  }

  setAnchorPoint(cocos2d::Vec2(0.5f, 0.1f));
  setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * kHeightShare));
  setContentSize(cocos2d::Size(c, h));
  return true;
}

void Subtitle::setString(const std::string& text) {
  // Needs the label, so it may be called only after a successful init; the same holds for
  // getString and updateSize.
  textLabel_->setString(text);
  const float f = textFactor();
  // Setting the text makes the label measure itself at the enlarged font size again, so the
  // division done in makeLabel is repeated.
  textLabel_->setContentSize(textLabel_->getContentSize() / f);
  setVisible(!text.empty());
}

const std::string& Subtitle::getString() const { return textLabel_->getString(); }

void Subtitle::updateSize() {
  const cocos2d::Size measured = textLabel_->getContentSize();
  const float a = std::trunc(measured.width + kPadding);
  const float b = std::trunc(measured.height + kPadding);
  // The text hangs from its top edge, 5 below the top of the box.
  textLabel_->setPosition(cocos2d::Vec2(a / 2.0f, b - 5.0f));
  for (int tag : {kLeftHalfTag, kRightHalfTag}) {
    cocos2d::Sprite* part = half(tag);
    if (!part) continue;
    part->setPosition(cocos2d::Vec2(a / 2.0f, b / 2.0f));
    const float halfHeight = part->getContentSize().height;
    // Only the height is refitted; the horizontal scale stays as init left it.
    if (halfHeight > 0.0f) part->setScaleY(b / halfHeight);
  }
  setContentSize(cocos2d::Size(a, b));
}

void Subtitle::showBackground(bool show) {
  cocos2d::Sprite* left = half(kLeftHalfTag);
  cocos2d::Sprite* right = half(kRightHalfTag);
  if (!left || !right) return;
  left->setVisible(show);
  right->setVisible(show);
}

// Before the label exists the node's own values stand in.
void Subtitle::setColor(const cocos2d::Color3B& color) {
  // Only the text takes the colour; the bubble halves and the icon keep theirs.
  if (textLabel_) textLabel_->setColor(color);
}

const cocos2d::Color3B& Subtitle::getColor() const { return textLabel_ ? textLabel_->getColor() : Node::getColor(); }

// Cascading is switched off, so no parent's colour is mixed in and the displayed value equals the
// own one; getDisplayedOpacity works the same way.
const cocos2d::Color3B& Subtitle::getDisplayedColor() const { return getColor(); }

// The value is written straight to the parts and not stored in the node, so a call made before the
// parts exist leaves no trace. Parts that are missing are skipped.
void Subtitle::setOpacity(GLubyte opacity) {
  for (int tag : {kLeftHalfTag, kRightHalfTag}) {
    if (cocos2d::Sprite* part = half(tag)) part->setOpacity(opacity);
  }
  if (textLabel_) textLabel_->setOpacity(opacity);
  if (warningIcon_) warningIcon_->setOpacity(opacity);
}

// The label stands for the whole subtitle, since setOpacity gives every part the same value.
GLubyte Subtitle::getOpacity() const { return textLabel_ ? textLabel_->getOpacity() : Node::getOpacity(); }

GLubyte Subtitle::getDisplayedOpacity() const { return getOpacity(); }
