#pragma once

namespace cocos2d {
class Scene;
}  // namespace cocos2d

namespace qzutil {
class TurnbasedMatch;
}  // namespace qzutil

// The scene that leads into an online match described by the match service: the game's loading
// scene made for that match. Null when the scene cannot be set up; the caller then stays where
// it is.
cocos2d::Scene* createOnlineMatchLoadingScene(qzutil::TurnbasedMatch* match);
