/*
 * Builds a button from two stacked images and switches between its idle and waiting states. Both
 * images are children of one node and share its centre, and at most one of them is visible at a
 * time. Starting and stopping are guarded by mIsAnimating, so repeated calls change nothing.
 */
#include "qzinternal/manager/AdManager/shared/RemoveAdButton.h"

#include <algorithm>

#include "actions/Repeat.h"
#include "actions/TransformActions.h"
#include "qzinternal/manager/AdManager/shared/BannerImage.h"

namespace qzbridge {

RemoveAdButton* RemoveAdButton::createWithIdentifier(const std::string& moduleId) {
  auto* button = new RemoveAdButton(moduleId);
  if (!button->init() || !button->initImages()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool RemoveAdButton::initImages() {
  mButtonImage = loadBannerImage("RemoveAdsButton.png");
  mSpinnerImage = loadBannerImage("RemoveAdsSpinner.png");
  cocos2d::Size size;
  for (cocos2d::Sprite* image : {mButtonImage, mSpinnerImage}) {
    if (!image) continue;
    size.width = std::max(size.width, image->getContentSize().width);
    size.height = std::max(size.height, image->getContentSize().height);
  }
  // The button image decides the size when it exists; the maximum counts only without it. A 60x30
  // button with a 40x40 spinner first gives 60x40, then 60x30.
  if (mButtonImage) size = mButtonImage->getContentSize();
  setContentSize(size);
  // The wait animation turns the whole node, so the anchor must be its centre for the spinner to
  // turn in place.
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  for (cocos2d::Sprite* image : {mButtonImage, mSpinnerImage}) {
    if (!image) continue;
    image->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(image);
  }
  if (mSpinnerImage) mSpinnerImage->setVisible(false);
  return true;
}

void RemoveAdButton::startSpinnerAnimation() {
  // A second start would otherwise add another rotation on top of the running one.
  if (mIsAnimating) return;
  mIsAnimating = true;
  if (mButtonImage) mButtonImage->setVisible(false);
  if (mSpinnerImage) mSpinnerImage->setVisible(true);
  mTouchEnabled = false;
  auto* rotation = cocos2d::RepeatForever::create(cocos2d::RotateBy::create(0.75f, 360.0f));
  rotation->setTag(kRotationTag);
  runAction(rotation);
}

void RemoveAdButton::stopSpinnerAnimation(bool reenable) {
  if (!mIsAnimating) return;
  mIsAnimating = false;
  mTouchEnabled = true;
  if (mSpinnerImage) mSpinnerImage->setVisible(false);
  if (mButtonImage) mButtonImage->setVisible(true);
  stopAllActions();
  // Stopping the action leaves the node at whatever angle it had reached, so the button is set
  // upright again.
  setRotation(0.0f);
  if (!reenable) setVisible(false);
}

}  // namespace qzbridge
