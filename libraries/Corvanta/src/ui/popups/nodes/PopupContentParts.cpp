/*
 * Gives the popup contents a common look and a common way to close. layOutHeaderTextAndButton()
 * derives the content's size from its three parts and then has placeHeaderAndText() position the
 * texts inside it.
 */
#include "ui/popups/nodes/PopupContentParts.h"

#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace popupcontent {

const cocos2d::Color3B TEXT_GREY(80, 80, 80);

cocos2d::Label* makeText(const std::string& text, FontSize size, const cocos2d::Size& dimensions,
                         cocos2d::TextHAlignment h, cocos2d::TextVAlignment v) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                        static_cast<float>(LanguageConfig::getFontSize(size)), dimensions, h, v);
}

void closeEnclosingPopup(cocos2d::Node* content) {
  cocos2d::Node* parent = content ? content->getParent() : nullptr;
  // A dynamic_cast of null yields null, so missing content, a missing parent and a grandparent of
  // another type all end without a call.
  if (auto* popup = dynamic_cast<Popup*>(parent ? parent->getParent() : nullptr)) popup->dismiss();
}

void placeHeaderAndText(cocos2d::Label* header, cocos2d::Label* text, const cocos2d::Size& node) {
  header->setColor(TEXT_GREY);
  header->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  header->setPosition(node.width / 2.0f, node.height + 5.0f);
  text->setColor(TEXT_GREY);
  text->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  // Leaves about 10 points between the texts: a 40-point header reaches 35 below the top edge, and
  // the text starts at 35 + 10 = 45.
  const int below = static_cast<int>(header->getContentSize().height - 5.0f) + 10;
  text->setPosition(node.width / 2.0f, node.height - static_cast<float>(below));
}

void layOutHeaderTextAndButton(cocos2d::Node* content, cocos2d::Label* header, cocos2d::Label* text,
                               MenuButton* button) {
  const float width = header->getContentSize().width + 20.0f;
  // With a header of 40, a text of 60 and a button of 50 this is 40 + 70 + 50 = 160. The text then
  // ends at 55 and the button's top is at 47.
  const float height = header->getContentSize().height +
                       static_cast<float>(static_cast<int>(text->getContentSize().height + 10.0f)) +
                       button->getContentSize().height;
  // Has to come before the placement, which reads this size back.
  content->setContentSize(cocos2d::Size(width, height));
  placeHeaderAndText(header, text, content->getContentSize());
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  button->setPosition(width / 2.0f, -3.0f);
  button->setIgnoresBlockedUI(true);
  button->setTouchPriority(BUTTON_PRIORITY);
  content->addChild(header);
  content->addChild(text);
  content->addChild(button);
}

}  // namespace popupcontent
