/*
 * Builds a popup around one fixed frame: a plate node holds the frame and the caller's node, is
 * handed to the base class and is added as a child.
 */
#include "ui/popups/OptionsPopup.h"

#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Log.h"

OptionsPopup* OptionsPopup::createWithNode(cocos2d::Node* node) {
  auto* popup = new OptionsPopup();
  if (!popup->initWithNode(node)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

bool OptionsPopup::initWithNode(cocos2d::Node* node) {
  if (!Node::init()) return false;
  cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrameName("OptionsPlate");
  if (frame == nullptr) {
    cocos2d::log("OptionsPopup: the frame OptionsPlate is missing");
    return false;
  }
  cocos2d::Node* plate = cocos2d::Node::create();
  plate->addChild(frame);
  plate->setContentSize(frame->getContentSize());
  if (node != nullptr) plate->addChild(node);
  // The frame stands centred on the plate's origin, so the origin goes to the window centre.
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // Scaling works around the anchor, here the point on which the frame is centred, so a change of
  // scale keeps the frame in the middle of the window.
  plate->setAnchorPoint(cocos2d::Vec2::ZERO);
  plate->setPosition(window.width / 2.0f, window.height / 2.0f);
  plate->setScale(0.0f);
  adoptPlateNode(plate, cocos2d::Size(frame->getContentSize().width / 2.0f, frame->getContentSize().height));
  addChild(plate);
  setHandleBackKeyLikeCancel(true);
  return true;
}

bool OptionsPopup::handleBackKey() {
  // Goes straight to dismiss() and reports the key as handled on every press.
  dismiss();
  return true;
}
