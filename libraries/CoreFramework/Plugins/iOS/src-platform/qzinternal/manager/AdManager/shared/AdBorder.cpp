/*
 * Builds the banner's frame, puts it on the top layer and decides what a touch on it means. build
 * computes the frame from the screen, banner and border sizes, then addToRootView scales it to the
 * design resolution. The offline banner and the ad view share one place, and adReceived and
 * adFailed swap which of them shows and takes touches. Positions are kept y down: place converts
 * them to cocos2d's y up, and showsTouchableAt converts back for hit tests. Both use mFrame's
 * height, so mFrame must be set before anything is placed.
 */
#include "qzinternal/manager/AdManager/shared/AdBorder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "2d/Scene.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/AdManager/shared/QZOfflineBanner.h"
#include "qzinternal/manager/AdManager/shared/RemoveAdButton.h"
#include "qzutil/StrUtil.h"
#include "wrapper/ScreenFacts.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace {

// The sizes the offline banner images are made for, in points.
const cocos2d::Size kBannerDimensions[] = {{320.0f, 50.0f}, {468.0f, 60.0f}, {728.0f, 90.0f}};

// Returns an exact match at once, else the size with the smallest sum of width and height
// differences. A 400x50 banner is 80 from 320x50, 78 from 468x60 and 368 from 728x90, so it gets
// 468x60. On a tie the earlier entry stays.
const cocos2d::Size& nearestDimension(const cocos2d::Size& banner) {
  const cocos2d::Size* best = &kBannerDimensions[0];
  int bestDistance = -1;
  for (const cocos2d::Size& size : kBannerDimensions) {
    if (size.width == banner.width && size.height == banner.height) return size;
    const int distance =
        static_cast<int>(std::fabs(size.width - banner.width) + std::fabs(size.height - banner.height));
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = &size;
    }
  }
  return *best;
}

bool contains(const cocos2d::Rect& rect, const cocos2d::Vec2& point) {
  // All four edges count as inside.
  return point.x >= rect.origin.x && point.y >= rect.origin.y && point.x <= rect.origin.x + rect.size.width &&
         point.y <= rect.origin.y + rect.size.height;
}

}  // namespace

AdBorder* AdBorder::createWithSize(const cocos2d::Size& bannerSize, const std::string& anchor, const std::string& color,
                                   int borderHeight, const std::optional<std::string>& offlineBannerUrl,
                                   const std::string& moduleId) {
  auto* frame = new AdBorder(moduleId, bannerSize);
  // A failed frame is deleted directly because it has not yet been given to the autorelease pool.
  if (!frame->build(anchor, color, borderHeight, offlineBannerUrl)) {
    delete frame;
    return nullptr;
  }
  frame->autorelease();
  // The parent's reference keeps the frame alive after the pool lets go. When no root is found the
  // frame is still returned, and the caller must retain it to keep it.
  frame->addToRootView();
  return frame;
}

AdBorder::~AdBorder() {
  // Only the ad view carries a reference of its own, taken in setAdView; the button and the
  // offline banner are held as children.
  if (mAdView) mAdView->release();
}

cocos2d::Color4F AdBorder::colorFromText(const std::string& text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 16);
  // The whole text must parse, and only its low 32 bits count. "80FF0000" gives alpha 0.5 and red
  // 1, with green and blue raised from 0 to 0.01. Six digits leave the alpha byte 0, so the strip
  // is fully transparent.
  const unsigned long long c = (end && *end == '\0' && !text.empty()) ? (value & 0xFFFFFFFFull) : 0;
  auto channel = [c](unsigned shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; };
  return cocos2d::Color4F(std::max(channel(16), 0.01f), std::max(channel(8), 0.01f), std::max(channel(0), 0.01f),
                          channel(24));
}

std::string AdBorder::getOfflineBannerImage(const cocos2d::Size& bannerSize) {
  const cocos2d::Size& size = nearestDimension(bannerSize);
  return "offline_banner_" + std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height)) + ".png";
}

bool AdBorder::build(const std::string& anchor, const std::string& color, int borderHeight,
                     const std::optional<std::string>& offlineBannerUrl) {
  const dfplatform::ScreenFacts::Size screen = dfplatform::ScreenFacts::sizeInPoints();
  const float b = static_cast<float>(borderHeight);
  // With a border the frame spans the screen and grows by the border's height; without one it is
  // the banner's own size. On a 375x667 screen a 320x50 banner with border 10 gives 375x60, and at
  // the bottom y is 607. A border of zero or less counts as none.
  const float width = b > 0.0f ? screen.width : mBannerSize.width;
  const float height = b > 0.0f ? mBannerSize.height + b : mBannerSize.height;
  const std::string where = qzutil::StrUtil::toLower(anchor);
  float x = (screen.width - width) / 2.0f;
  mHorizontalAlignment = kCentre;
  // Words are searched for anywhere in the anchor, so "TopLeft" sets both axes. Left wins over
  // right and top over bottom; an axis with no match stays centred.
  if (where.find("left") != std::string::npos) {
    mHorizontalAlignment = kStart;
    x = 0.0f;
  } else if (where.find("right") != std::string::npos) {
    mHorizontalAlignment = kEnd;
    x = screen.width - width;
  }
  float y = (screen.height - height) / 2.0f;
  mVerticalAlignment = kCentre;
  if (where.find("top") != std::string::npos) {
    mVerticalAlignment = kStart;
    y = 0.0f;
  } else if (where.find("bottom") != std::string::npos) {
    mVerticalAlignment = kEnd;
    y = screen.height - height;
  }
  mFrame = cocos2d::Rect(x, y, width, height);
  if (!initWithColor(cocos2d::Color4B(0, 0, 0, 0), width, height)) return false;

  if (borderHeight >= 1) {
    const cocos2d::Color4F strip = colorFromText(color);
    mBackgroundColor = strip;
    // The 0.01 floor from colorFromText survives the rounding: 0.01 * 255 is 2.55, which becomes
    // 3, so a black strip is drawn as 3, 3, 3.
    setColor(cocos2d::Color3B(static_cast<GLubyte>(std::lround(strip.r * 255.0f)),
                              static_cast<GLubyte>(std::lround(strip.g * 255.0f)),
                              static_cast<GLubyte>(std::lround(strip.b * 255.0f))));
    setOpacity(static_cast<GLubyte>(std::lround(strip.a * 255.0f)));
    mRemoveAdButton = RemoveAdButton::createWithIdentifier(mModuleIdentifier);
    if (mRemoveAdButton) {
      addChild(mRemoveAdButton);
      place(mRemoveAdButton, getRemoveAdButtonFrame());
      mRemoveAdButton->setVisible(true);
      mRemoveAdButton->setTouchEnabled(true);
    }
  }
  Node::setVisible(false);
  mTouchEnabled = false;

  const cocos2d::Size& imageSize = nearestDimension(mBannerSize);
  mOfflineBanner = QZOfflineBanner::createWithImage(getOfflineBannerImage(mBannerSize), imageSize, offlineBannerUrl);
  if (mOfflineBanner) {
    addChild(mOfflineBanner);
    place(mOfflineBanner, getBannerPosition(cocos2d::Rect(cocos2d::Vec2::ZERO, mOfflineBanner->getContentSize())));
    mOfflineBanner->setVisible(true);
    mOfflineBanner->setTouchEnabled(true);
  }

  auto* touches = cocos2d::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  auto local = [this](cocos2d::Touch* touch) {
    const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
    // Node space has its origin at the bottom left; the handlers expect y from the top.
    return cocos2d::Vec2(point.x, mFrame.size.height - point.y);
  };
  touches->onTouchBegan = [this, local](cocos2d::Touch* touch, cocos2d::Event*) { return touchBegan(local(touch)); };
  touches->onTouchEnded = [this, local](cocos2d::Touch* touch, cocos2d::Event*) { touchEnded(local(touch)); };
  // Tying the listener to this node ends it with the node, which the captured this pointers depend
  // on.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  return true;
}

cocos2d::Rect AdBorder::getRemoveAdButtonFrame() const {
  if (!mRemoveAdButton) return cocos2d::Rect();
  const cocos2d::Size size = mRemoveAdButton->getContentSize();
  const float m = kButtonMargin;
  // A centred frame also takes the lower position. For a 375x60 frame at the bottom centre and a
  // 40x40 button, the margin of about 5.09 gives x 329.9 and y 14.9.
  const float y = mVerticalAlignment == kStart ? m : mFrame.size.height - size.height - m;
  // Beside the banner: at the left margin when the banner keeps to the right, else at the right.
  const float x = mHorizontalAlignment == kEnd ? m : mFrame.size.width - size.width - m;
  return cocos2d::Rect(x, y, size.width, size.height);
}

void AdBorder::place(cocos2d::Node* child, const cocos2d::Rect& frameRect) {
  const cocos2d::Vec2 anchor = child->getAnchorPoint();
  // Turns the rectangle's top into a bottom edge, then adds the anchor's share. A child 50 high at
  // y 10 in a frame 60 high has its bottom at 0, so its position is y 0 with anchor 0 and y 25
  // with anchor 0.5.
  child->setPosition(
      frameRect.origin.x + anchor.x * frameRect.size.width,
      mFrame.size.height - frameRect.origin.y - frameRect.size.height + anchor.y * frameRect.size.height);
}

void AdBorder::addToRootView() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Node* root = director->getNotificationNode();
  if (!root) root = director->getRunningScene();
  if (!root) {
    dfplatform::WrapperHooks::log(3, "AdBorder(" + mModuleIdentifier + "): no screen to show the banner on");
    return;
  }
  // Screen points to the design resolution the top layer is laid out in.
  const dfplatform::ScreenFacts::Size screen = dfplatform::ScreenFacts::sizeInPoints();
  // One factor, taken from the heights, serves both axes. A design height of 1334 on a 667 point
  // screen gives 2; a zero screen height gives 1 instead of a division by zero.
  const float k = screen.height > 0.0f ? director->getWinSize().height / screen.height : 1.0f;
  setScale(k);
  // A layer ignores its anchor by default. With the anchor at zero and in use, the position is the
  // bottom left corner and scaling grows from there.
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(cocos2d::Vec2::ZERO);
  setPosition(mFrame.origin.x * k, (screen.height - mFrame.origin.y - mFrame.size.height) * k);
  // The high z order draws the frame above siblings with lower ones.
  root->addChild(this, 1 << 19);
}

void AdBorder::setVisible(bool visible) {
  Node::setVisible(visible);
  mTouchEnabled = visible;
}

cocos2d::Rect AdBorder::getBannerPosition(const cocos2d::Rect& r) const {
  // The corner comes from mBannerSize, and r supplies only the size of the result. A 320x50 banner
  // at the bottom centre of a 375x60 frame sits at x 27.5, y 10.
  float x = (mFrame.size.width - mBannerSize.width) / 2.0f;
  if (mHorizontalAlignment == kStart) x = 0.0f;
  if (mHorizontalAlignment == kEnd) x = mFrame.size.width - mBannerSize.width;
  float y = (mFrame.size.height - mBannerSize.height) / 2.0f;
  if (mVerticalAlignment == kStart) y = 0.0f;
  if (mVerticalAlignment == kEnd) y = mFrame.size.height - mBannerSize.height;
  return cocos2d::Rect(x, y, r.size.width, r.size.height);
}

void AdBorder::setAdView(cocos2d::Node* view) {
  if (mAdView == view) return;
  if (mAdView) {
    mAdView->removeFromParent();
    mAdView->release();
  }
  mAdView = view;
  if (!mAdView) return;
  // Retained before it leaves its old parent, whose reference may be the last one. It must leave,
  // since cocos2d does not accept a child that already has a parent. Visibility and touch state
  // are left as they are.
  mAdView->retain();
  const cocos2d::Size size = mOfflineBanner ? mOfflineBanner->getContentSize() : mBannerSize;
  mAdView->removeFromParent();
  mAdView->setIgnoreAnchorPointForPosition(false);
  mAdView->setAnchorPoint(cocos2d::Vec2::ZERO);
  addChild(mAdView);
  place(mAdView, getBannerPosition(cocos2d::Rect(cocos2d::Vec2::ZERO, size)));
}

void AdBorder::adReceived() {
  if (mOfflineBanner) {
    mOfflineBanner->setVisible(false);
    mOfflineBanner->setTouchEnabled(false);
  }
  if (mAdView) mAdView->setVisible(true);
  mAdViewTouchEnabled = true;
}

void AdBorder::adFailed() {
  if (mOfflineBanner) {
    mOfflineBanner->setVisible(true);
    mOfflineBanner->setTouchEnabled(true);
  }
  if (mAdView) mAdView->setVisible(false);
  mAdViewTouchEnabled = false;
}

void AdBorder::startRemoveAdButtonAnimation() {
  if (mRemoveAdButton) mRemoveAdButton->startSpinnerAnimation();
}

void AdBorder::stopRemoveAdButtonAnimation(bool reenable) {
  if (mRemoveAdButton) mRemoveAdButton->stopSpinnerAnimation(reenable);
}

bool AdBorder::showsTouchableAt(const cocos2d::Node* child, bool enabled, const cocos2d::Vec2& point) const {
  if (!child || !enabled || !child->isVisible()) return false;
  const cocos2d::Size size = child->getContentSize();
  const cocos2d::Vec2 anchor = child->getAnchorPoint();
  const cocos2d::Vec2 position = child->getPosition();
  // Undoes place: from the anchored y up position back to the y down rectangle. The child's own
  // scale is not taken into account.
  const cocos2d::Rect yDown(position.x - anchor.x * size.width,
                            mFrame.size.height - (position.y - anchor.y * size.height) - size.height, size.width,
                            size.height);
  return contains(yDown, point);
}

bool AdBorder::touchBegan(const cocos2d::Vec2& point) {
  if (!isVisible() || !mTouchEnabled) return false;
  if (!contains(cocos2d::Rect(cocos2d::Vec2::ZERO, mFrame.size), point)) return false;
  if (mOfflineBanner && showsTouchableAt(mOfflineBanner, mOfflineBanner->isTouchEnabled(), point)) {
    // The offline banner acts when the finger goes down; the remove-ads button waits for the
    // release. Either way a touch inside the frame is claimed, so touchEnded follows.
    mOfflineBanner->onTouched();
  }
  return true;
}

void AdBorder::touchEnded(const cocos2d::Vec2& point) {
  if (!isVisible() || !mTouchEnabled) return;
  // The button is tested before everything else, so it wins where it overlaps a banner. Only the
  // release point counts, not where the touch began.
  if (mRemoveAdButton && showsTouchableAt(mRemoveAdButton, mRemoveAdButton->isTouchEnabled(), point)) {
    AdManager::fireOnPressRemoveAdButton(mModuleIdentifier);
    return;
  }
  if (!contains(cocos2d::Rect(cocos2d::Vec2::ZERO, mFrame.size), point)) return;
  // The subviews that take touches keep them: the offline banner and a loaded ad.
  if (mOfflineBanner && showsTouchableAt(mOfflineBanner, mOfflineBanner->isTouchEnabled(), point)) return;
  // After adFailed the ad view is hidden and its touch flag off, so it no longer blocks the press.
  // A null view also answers false here.
  if (showsTouchableAt(mAdView, mAdViewTouchEnabled, point)) return;
  AdManager::fireOnPressRemoveAdButton(mModuleIdentifier);
}

}  // namespace qzbridge
