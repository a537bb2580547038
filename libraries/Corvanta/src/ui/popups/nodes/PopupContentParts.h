#pragma once

#include <string>

#include "base/Types.h"
#include "math/Size.h"
#include "util/LanguageConfig.h"

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d
class MenuButton;

// What the small reward and consent contents share: their texts and the way they close.
namespace popupcontent {

// The grey of the texts on the light plates.
extern const cocos2d::Color3B TEXT_GREY;
// Content buttons take touches before the scene and ignore the blocked interface.
constexpr int BUTTON_PRIORITY = -2;

// A text in the common font at a size entry; dimensions (0, 0) let it take its own size.
cocos2d::Label* makeText(const std::string& text, FontSize size, const cocos2d::Size& dimensions,
                         cocos2d::TextHAlignment h = cocos2d::TextHAlignment::CENTER,
                         cocos2d::TextVAlignment v = cocos2d::TextVAlignment::TOP);
// Dismisses the popup that holds the content (its grandparent); anything else is left alone.
void closeEnclosingPopup(cocos2d::Node* content);
// Header and text stacked from the top of a node of the given size: the header 5 points above
// the top edge, the text below it.
void placeHeaderAndText(cocos2d::Label* header, cocos2d::Label* text, const cocos2d::Size& node);

// A header, a text below it and a centred button at the bottom edge: sizes the content to them
// (the header's width plus a margin) and adds all three.
void layOutHeaderTextAndButton(cocos2d::Node* content, cocos2d::Label* header, cocos2d::Label* text,
                               MenuButton* button);

}  // namespace popupcontent
