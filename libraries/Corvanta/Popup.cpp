/*
 * Implements the modal popup and its hand-over to an installed presenter. show() passes the popup
 * to the presenter, which puts it on screen; dismiss() takes it off and reports back. Having a
 * parent is what counts as being shown, and both methods test it to ignore repeated calls.
 */
#include "Popup.h"

#include <utility>

#include "base/Log.h"

const cocos2d::Color3B Popup::TEXT_COLOR_DEFAULT(74, 52, 30);

namespace {
Popup::Presenter& presenter() {
  // A function-local static is built on first use, so installing a presenter does not depend on
  // the order of static initialisation.
  static Popup::Presenter installed;
  return installed;
}
}  // namespace

void Popup::setPresenter(Presenter installed) { presenter() = std::move(installed); }

Popup* Popup::createWithNode(cocos2d::Node* content) {
  if (!content) return nullptr;
  auto* popup = new Popup();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->content_ = content;
  // The child list holds the content's reference; content_ is a plain pointer beside it.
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
  // Retained before the old target is released, so setting the same target again cannot free it in
  // between.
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
  if (getParent()) return;
  if (!presenter().display) {
    cocos2d::log("Popup: nothing to show popups on yet; the popup stays hidden");
    return;
  }
  presenter().display(this);
}

void Popup::dismiss() {
  if (!getParent()) return;
  // The presenter may show the next popup, which must not find this one still on screen.
  retain();
  removeFromParent();
  if (presenter().dismissed) presenter().dismissed();
  release();
}

void Popup::press(const Button& button) {
  if (!button.target) return;
  // The callback may replace the scene and the dismissal free this popup.
  retain();
  // Copied out because the dismissal or the callback may give the button another target.
  cocos2d::Ref* target = button.target;
  cocos2d::SEL_CallFunc callback = button.callback;
  target->retain();
  if (button.dismiss) dismiss();
  (target->*callback)();
  target->release();
  release();
}

AchievementPopup* AchievementPopup::create() {
  auto* toast = new AchievementPopup();
  if (!toast->init()) {
    delete toast;
    return nullptr;
  }
  toast->autorelease();
  return toast;
}
