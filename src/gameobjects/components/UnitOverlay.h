#pragma once

#include <string>

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

class Unit;

// Sprites drawn over or under a unit's own picture, such as sandbags or a trench.

// The node the unit's primary drawable draws into; null when it has none.
cocos2d::Node* primaryDrawableNode(Unit* unit);

// Placed at the drawable's centre moved by the offset, neither retained nor added anywhere; null,
// for the caller to report, when the sheets lack the frame.
cocos2d::Sprite* createOverlaySprite(const std::string& frame, cocos2d::Node* drawable, int offsetX, int offsetY);
