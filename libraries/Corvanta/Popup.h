#pragma once

#include <functional>

#include "2d/Node.h"
#include "base/Types.h"

// A modal box over the running scene with a content node and up to two buttons. Only what the
// game's end of a match uses: the content, the OK and cancel buttons and showing and dismissing.
class Popup : public cocos2d::Node {
 public:
  static const cocos2d::Color3B TEXT_COLOR_DEFAULT;
  // Above everything a match draws.
  static constexpr int kPopupZOrder = 20000;

  // Autoreleased, or null without content.
  static Popup* createWithNode(cocos2d::Node* content);

  // The target is held while the popup lives; a press runs the callback and, when dismiss is
  // set, closes the popup first.
  void addOkButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss);
  void addCancelButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss);
  // Adds the popup to the running scene.
  void show(bool animated);
  void dismiss();

  cocos2d::Node* getContent() const { return content_; }
  bool hasOkButton() const { return okButton_.target != nullptr; }
  bool hasCancelButton() const { return cancelButton_.target != nullptr; }
  // What a tap on the button does.
  void pressOk() { press(okButton_); }
  void pressCancel() { press(cancelButton_); }

 protected:
  Popup() = default;
  ~Popup() override;

 private:
  struct Button {
    cocos2d::Ref* target = nullptr;
    cocos2d::SEL_CallFunc callback = nullptr;
    bool dismiss = true;
  };

  static void setButton(Button& button, cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss);
  void press(const Button& button);

  cocos2d::Node* content_ = nullptr;
  Button okButton_;
  Button cancelButton_;
};
