#include "util/OnlineMatchLaunch.h"

#include "qzutil/TurnbasedMatch.h"

// The loading scene cannot be built from a match record yet; callers keep their scene.
cocos2d::Scene* createOnlineMatchLoadingScene(qzutil::TurnbasedMatch*) { return nullptr; }
