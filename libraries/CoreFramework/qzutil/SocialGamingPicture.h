#pragma once

namespace cocos2d {
class Node;
class Sprite;
class Texture2D;
}  // namespace cocos2d

namespace qzutil {

// The node handed out for a player picture, quest icon or banner, shared by the value types.
namespace SocialGamingPicture {

// The tag of the loading indicator inside a waiting node.
constexpr int kIndicatorTag = 1;

// An empty autoreleased node, sized to the placeholder and showing it centred when one is given.
cocos2d::Node* createNode(cocos2d::Sprite* placeholder);
// Replaces every child of node by a sprite of texture, centred and scaled to fit a sized node.
void show(cocos2d::Node* node, cocos2d::Texture2D* texture);
// Marks node as waiting: the indicator (if any) goes to its centre.
void addIndicator(cocos2d::Node* node, cocos2d::Sprite* indicator);
// A failed fetch: the node keeps its placeholder and loses the indicator.
void removeIndicator(cocos2d::Node* node);

}  // namespace SocialGamingPicture

}  // namespace qzutil
