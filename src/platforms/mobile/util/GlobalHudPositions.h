#pragma once

#include "math/Vec2.h"

namespace cocos2d {
class Node;
}

// Where the in-game HUD shows and parks its widgets, in HUD coordinates (the HUD applies each
// node's own anchor). The top row sits below the ad banner, or 31 points below the top edge
// when there is no banner; hidden places keep the node's height, so hiding only slides sideways.
namespace GlobalHudPositions {

// The banner height the top row keeps clear of.
float getTopInset();

cocos2d::Vec2 getShowPositionMenuButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionMenuButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionEndTurnButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionEndTurnButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionZoomInButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionZoomInButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionZoomOutButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionZoomOutButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionSkipReplayButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionSkipReplayButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionSkipCutsceneButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionSkipCutsceneButton(const cocos2d::Node* button);
cocos2d::Vec2 getShowPositionSkipAiTurnButton(const cocos2d::Node* button);
cocos2d::Vec2 getHidePositionSkipAiTurnButton(const cocos2d::Node* button);
cocos2d::Vec2 getPositionGAMenu(const cocos2d::Node* menu);
cocos2d::Vec2 getInfoBarAnchor();
cocos2d::Vec2 getInfoBarPosition();

}  // namespace GlobalHudPositions
