#pragma once

#include <vector>

#include "MatchRun.h"
#include "gamedata/LevelRecords.h"
#include "scenes/GameScene.h"

// Levels made for the scene's cases, compiled against the shipped tables and added after the
// shipped levels, and the options of a match of them.
namespace scenetest {

// Units as the level places them: x, y, template, owner index, id, carried template, squad and
// face direction.
using UnitEntry = dunefront::LevelDataUnit;

// Loads the shipped tables and levels once per process, then adds a 12 x 8 level of open sand
// with one player entry per faction id and the units.
void addLevel(int levelId, const std::vector<int>& factions, const std::vector<UnitEntry>& units);

e2e::MatchOptions optionsFor(int levelId, int mode, std::vector<GameScene::Side> sides = {});

}  // namespace scenetest
