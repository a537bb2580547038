#include "Popup.h"

#include "2d/Scene.h"
#include "base/Director.h"

const cocos2d::Color3B Popup::TEXT_COLOR_DEFAULT(74, 52, 30);

Popup* Popup::createWithNode(cocos2d::Node* content) {
  if (!content) return nullptr;
  auto* popup = new Popup();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->content_ = content;
  popup->addChild(content);
  popup->autorelease();
  return popup;
}

Popup::~Popup() {
  if (okButton_.target) okButton_.target->release();
  if (cancelButton_.target) cancelButton_.target->release();
}

void Popup::setButton(Button& button, cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss) {
  if (!target || !callback) return;
  target->retain();
  if (button.target) button.target->release();
  button = Button{target, callback, dismiss};
}

void Popup::addOkButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss) {
  setButton(okButton_, target, callback, dismiss);
}

void Popup::addCancelButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss) {
  setButton(cancelButton_, target, callback, dismiss);
}

void Popup::show(bool) {
  cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
  if (!running || getParent()) return;
  running->addChild(this, kPopupZOrder);
}

void Popup::dismiss() {
  if (getParent()) removeFromParent();
}

void Popup::press(const Button& button) {
  if (!button.target) return;
  // The callback may replace the scene and the dismissal free this popup.
  retain();
  cocos2d::Ref* target = button.target;
  cocos2d::SEL_CallFunc callback = button.callback;
  target->retain();
  if (button.dismiss) dismiss();
  (target->*callback)();
  target->release();
  release();
}
