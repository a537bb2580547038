#pragma once

#include <string>

#include "2d/Node.h"
#include "base/Ref.h"

namespace cocos2d {
class Event;
class EventListenerTouchOneByOne;
class TextFieldTTF;
class Touch;
}  // namespace cocos2d

// A text input under a title (the player's name, in the rename popup). The keyboard opens at
// once, again at every touch that reaches the node, and closes when the node leaves the scene;
// the typing itself is the engine text field's. OK and cancel call the target's selectors.
class TextfieldNode : public cocos2d::Node {
 public:
  using Selector = cocos2d::SEL_MenuHandler;

  static TextfieldNode* create(std::string title, std::string text, float width, cocos2d::Ref* target,
                               Selector okSelector, cocos2d::Ref* okArgument, Selector cancelSelector,
                               cocos2d::Ref* cancelArgument);
  bool initWith(std::string title, std::string text, float width, cocos2d::Ref* target, Selector okSelector,
                cocos2d::Ref* okArgument, Selector cancelSelector, cocos2d::Ref* cancelArgument);
  ~TextfieldNode() override;

  virtual bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  void onEnter() override;
  void onExit() override;

  void setOnOkFunction(cocos2d::Ref* target, Selector okSelector, cocos2d::Ref* okArgument);
  cocos2d::TextFieldTTF* getTextfield() const { return textField_; }
  // Each only with target, selector and argument all set.
  void onOkClicked();
  void onCancelClicked();

 protected:
  TextfieldNode();

 private:
  cocos2d::TextFieldTTF* textField_ = nullptr;
  Selector okSelector_ = nullptr;
  Selector cancelSelector_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  cocos2d::Ref* okArgument_ = nullptr;
  cocos2d::Ref* cancelArgument_ = nullptr;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
