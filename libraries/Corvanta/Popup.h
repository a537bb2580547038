#pragma once

#include <functional>

#include "2d/Node.h"
#include "base/Types.h"

// StandIn: a modal box with a content node and up to two buttons. Only what the game's end of a
// match and the notification manager use: the content, the OK and cancel buttons, showing and
// dismissing, and the back key.
class Popup : public cocos2d::Node {
 public:
  // Where popups are shown. This library sits below the game, so the game's notification manager
  // installs its own entry points here when it starts.
  struct Presenter {
    std::function<void(Popup*)> display;
    // Called right after a popup has taken itself off the screen.
    std::function<void()> dismissed;
  };
  static void setPresenter(Presenter presenter);

  static const cocos2d::Color3B TEXT_COLOR_DEFAULT;

  // Autoreleased, or null without content.
  static Popup* createWithNode(cocos2d::Node* content);

  // The target is held while the popup lives; a press runs the callback and, when dismiss is
  // set, closes the popup first.
  void addOkButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss);
  void addCancelButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc callback, bool dismiss);
  // Hands the popup to the presenter; without one nothing is shown.
  void show(bool animated);
  // Removes the popup from its parent, then tells the presenter.
  void dismiss();

  // The back key while the popup is on top: true when the popup took it. This one has no back
  // handling of its own.
  virtual bool handleBackKey() { return false; }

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

// StandIn: the toast announcing an unlocked achievement, lying above the game without making it
// modal. Only the type so far.
class AchievementPopup : public Popup {
 public:
  // Autoreleased.
  static AchievementPopup* create();

 protected:
  AchievementPopup() = default;
};
