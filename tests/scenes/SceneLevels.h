#pragma once

#include <vector>

#include "MatchRun.h"
#include "scenes/GameScene.h"

// Levels made for the scene's cases, compiled against the shipped tables and added after the
// shipped levels, and the options of a match of them.
namespace scenetest {

struct UnitEntry {
  int x = 0;
  int y = 0;
  int templateId = 0;
  int playerIndex = 0;
  int unitId = 0;
  int carriedTemplateId = -1;
  int faceDirection = 0;
};

// Loads the shipped tables and levels once per process, then adds a 12 x 8 level of open sand
// with one player entry per faction id and the units.
void addLevel(int levelId, const std::vector<int>& factions, const std::vector<UnitEntry>& units);

e2e::MatchOptions optionsFor(int levelId, int mode, std::vector<GameScene::Side> sides = {});

}  // namespace scenetest
