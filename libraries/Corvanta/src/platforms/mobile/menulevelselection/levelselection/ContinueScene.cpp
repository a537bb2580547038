/*
 * Resumes a level from a savegame slot, passing the game mode on as a plain integer.
 */
#include "platforms/mobile/menulevelselection/levelselection/ContinueScene.h"

#include "scenes/LoadingSceneGame.h"

namespace levelselection {

cocos2d::Scene* createContinueScene(int levelId, int slot, dunefront::GameMode mode) {
  return LoadingSceneGame::createWithSavegame(levelId, slot, static_cast<int>(mode), false);
}

}  // namespace levelselection
