#pragma once

#include "gamedata/GameMode.h"

namespace cocos2d {
class Scene;
}

namespace levelselection {

// The loading scene that resumes a level from its savegame in the slot; null when it cannot be
// made. Kept apart so the level selection has one place that knows how a save is resumed.
cocos2d::Scene* createContinueScene(int levelId, int slot, dunefront::GameMode mode);

}  // namespace levelselection
