#include "app/LevelView.h"

#include "util/InteractionButtonFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "scenes/GameScene.h"
#include "scenes/GroundBaking.h"
#include "scenes/MatchData.h"
#include "sound/SoundSystem.h"

namespace dunefront {

std::optional<int> LevelView::requestedLevel_;
bool LevelView::startFailed_ = false;

namespace {

const char* const kNeutralSuffix = "N";

// The faction of the level's first side that is not the neutral one; -1 for none.
int firstFaction(int levelId) {
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (level == nullptr) return -1;
  for (const LevelDataPlayer& entry : level->getPlayerData()) {
    if (Utility::getFactionSuffix(entry.factionId) != kNeutralSuffix) return entry.factionId;
  }
  return -1;
}

}  // namespace

GameScene* LevelView::open(int levelId) {
  if (!MatchData::loadLevel(levelId)) return nullptr;
  // No menu came before: its sounds are not wanted in a match.
  velmora::SoundSystem::sharedInstance()->deallocateMenuSounds();
  // The order buttons take their switch and unload frames from the loaded templates.
  InteractionButtonFactory::loadSwitchIcons();
  InteractionButtonFactory::loadTransportIcons();
  StartSettings settings;
  settings.mode = GAME_MODE_SINGLE_PLAYER;
  settings.faction = firstFaction(levelId);
  GameScene* scene = GameScene::createWithLevelId(levelId, settings, nullptr, false, nullptr);
  if (scene == nullptr) {
    cocos2d::log("LevelView: the match of level %d cannot be built", levelId);
    return nullptr;
  }
  HexMap* map = scene->getMap();
  for (cocos2d::Sprite* piece : GroundBaking::doBackgroundTextureLoading(levelId)) {
    map->addChild(piece, GroundBaking::kMapZOrder);
    piece->release();
  }
  fitWholeMap(map);
  // The first turn's camera is where each side stands now: the whole map.
  for (Player* player : scene->getPlayerList()->getPlayers()) player->rememberCameraView();
  return scene;
}

void LevelView::fitWholeMap(HexMap* map) {
  // The fit is of the map as the screen shows it, turned by the map's rotation: its upright
  // extent would leave the turned corners outside. The camera's border clamp is for a map larger
  // than the window and would push a map that fits against one edge.
  const float extra = map->getExtraTileHeight();
  const float mapWidth = static_cast<float>(map->getMapWidth() - 1) * map->getTileWidth() + map->getTileWidth() / 2;
  const float mapHeight = static_cast<float>(map->getMapHeight() - 1) * map->getRowHeight() + 2 * extra;
  const float turn = std::abs(map->getRotation()) * static_cast<float>(M_PI) / 180.0f;
  const float shownWidth = mapWidth * std::cos(turn) + mapHeight * std::sin(turn);
  const float shownHeight = mapWidth * std::sin(turn) + mapHeight * std::cos(turn);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const float scale = std::min(1.0f, std::min(win.width / shownWidth, win.height / shownHeight));
  map->setScale(scale);
  map->setPosition(cocos2d::Vec2::ZERO);
  const cocos2d::Vec2 centre = map->convertToWorldSpace(cocos2d::Vec2(mapWidth / 2, mapHeight / 2 - extra));
  map->setPosition(cocos2d::Vec2(win.width / 2 - centre.x, win.height / 2 - centre.y));
}

}  // namespace dunefront
