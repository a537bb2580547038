/*
 * Forwards to LoadingSceneGame, so callers need neither its header nor the match's definition.
 */
#include "util/OnlineMatchLaunch.h"

#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneGame.h"

cocos2d::Scene* createOnlineMatchLoadingScene(qzutil::TurnbasedMatch* match) {
  return LoadingSceneGame::createWithTBMPMatch(match);
}
