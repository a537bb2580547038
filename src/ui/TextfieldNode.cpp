/*
 * Builds a titled text input and ties the on-screen keyboard to the node's time in the scene.
 * initWith lays out the title and field and asks for the keyboard; a touch listener, added on
 * enter and removed on exit, asks for it again. The buttons that confirm or cancel live elsewhere
 * and report through onOkClicked and onCancelClicked. The target and both arguments are stored as
 * plain pointers without a retain, so their owner must keep them alive as long as either call can
 * come.
 */
#include "ui/TextfieldNode.h"

#include <utility>

#include "2d/TextFieldTTF.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"

namespace {

// After the scene's ordinary listeners.
constexpr int kTouchPriority = 1;

}  // namespace

TextfieldNode* TextfieldNode::create(std::string title, std::string text, float width, cocos2d::Ref* target,
                                     Selector okSelector, cocos2d::Ref* okArgument, Selector cancelSelector,
                                     cocos2d::Ref* cancelArgument) {
  auto* node = new TextfieldNode();
  if (!node->initWith(std::move(title), std::move(text), width, target, okSelector, okArgument, cancelSelector,
                      cancelArgument)) {
    // Not yet autoreleased, so a node that failed to initialise has to be deleted directly.
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

TextfieldNode::TextfieldNode() {
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  // The node's own reference lets the listener survive removal on exit and be added again on the
  // next enter.
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
}

TextfieldNode::~TextfieldNode() {
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(touchListener_);
  touchListener_->release();
}

bool TextfieldNode::initWith(std::string title, std::string text, float width, cocos2d::Ref* target,
                             Selector okSelector, cocos2d::Ref* okArgument, Selector cancelSelector,
                             cocos2d::Ref* cancelArgument) {
  if (!Node::init()) return false;
  target_ = target;
  okSelector_ = okSelector;
  okArgument_ = okArgument;
  cancelSelector_ = cancelSelector;
  cancelArgument_ = cancelArgument;

  // The starting text serves as both placeholder and content, so clearing the field shows it again
  // as the hint. Height 0 leaves the field's height to its text.
  textField_ = cocos2d::TextFieldTTF::textFieldWithPlaceHolder(
      text, cocos2d::Size(width, 0.0f), cocos2d::TextHAlignment::CENTER, LanguageConfig::getFontName(FONT_TYPE_SYSTEM),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_3)));
  if (!textField_) return false;
  textField_->setTextColor(cocos2d::Color4B(0, 0, 0, 255));
  textField_->setString(text);
  textField_->attachWithIME();

  cocos2d::Label* label = CustomLabel::createCustomLabel(
      title, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_0)),
      cocos2d::Size(width, 0.0f), cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);

  cocos2d::Node* container = cocos2d::Node::create();
  // Without a title label the container is just as high as the field.
  const float labelHeight = label ? label->getContentSize().height : 0.0f;
  container->setContentSize(cocos2d::Size(width, labelHeight + textField_->getContentSize().height));
  if (label) {
    // The title hangs from the top edge and the field stands on the bottom one. A title 30 high
    // over a field 20 high gives a container of 50, with the title's top at 50 and the field's
    // bottom at 0.
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    label->setPosition(width / 2.0f, container->getContentSize().height);
    container->addChild(label);
  }
  textField_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  textField_->setPosition(width / 2.0f, 0.0f);
  container->addChild(textField_);
  addChild(container);
  setContentSize(container->getContentSize());
  return true;
}

// There is no hit test: a touch anywhere that gets this far reopens the keyboard and, as the
// listener swallows it, goes no further.
bool TextfieldNode::onTouchBegan(cocos2d::Touch*, cocos2d::Event*) {
  if (textField_) textField_->attachWithIME();
  return true;
}

void TextfieldNode::onEnter() {
  Node::onEnter();
  getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, kTouchPriority);
}

void TextfieldNode::onExit() {
  // Closes the keyboard before the node leaves, so typing does not go on into a field that is off
  // the scene.
  if (textField_) textField_->detachWithIME();
  Node::onExit();
  getEventDispatcher()->removeEventListener(touchListener_);
}

// Replaces the target for cancel too, since both calls share it; the cancel selector and argument
// stay as they were.
void TextfieldNode::setOnOkFunction(cocos2d::Ref* target, Selector okSelector, cocos2d::Ref* okArgument) {
  target_ = target;
  okSelector_ = okSelector;
  okArgument_ = okArgument;
}

void TextfieldNode::onOkClicked() {
  if (target_ && okSelector_ && okArgument_) (target_->*okSelector_)(okArgument_);
}

void TextfieldNode::onCancelClicked() {
  if (target_ && cancelSelector_ && cancelArgument_) (target_->*cancelSelector_)(cancelArgument_);
}
