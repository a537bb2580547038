#include "platforms/mobile/menulevelselection/levelselection/ContinueScene.h"

#include "base/Log.h"

namespace levelselection {

cocos2d::Scene* createContinueScene(int levelId, int slot, dunefront::GameMode mode) {
  // The loading scene does not read savegames yet; until it does, continuing is refused rather
  // than silently starting the level anew.
  cocos2d::log("createContinueScene: no savegame loading scene for level %d, slot %d, mode %d", levelId, slot,
               static_cast<int>(mode));
  return nullptr;
}

}  // namespace levelselection
