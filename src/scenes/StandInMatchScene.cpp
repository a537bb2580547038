/*
 * Builds a still view of a level in one pass of initWithLevel(): level tables, players, map,
 * units, fog, ground and camera, grid key, sounds. The players go into the application context,
 * which is then handed to the map. A failure in the tables, players or map stops the build and
 * create() returns null, while a unit that cannot be made is just left out. Afterwards only the
 * grid key changes anything, switching a profile setting that the map then shows.
 */
#include "scenes/StandInMatchScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"
#include "scenes/GroundBaking.h"
#include "scenes/MatchAssembly.h"
#include "sound/SoundSystem.h"

namespace dunefront {

std::optional<int> StandInMatchScene::requestedLevel_;
bool StandInMatchScene::startFailed_ = false;

StandInMatchScene* StandInMatchScene::create(int levelId) {
  auto* scene = new StandInMatchScene();
  if (!scene->initWithLevel(levelId)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool StandInMatchScene::loadLevel(int levelId) {
  return MatchAssembly::loadLevelTables(levelId, MatchAssembly::matchSheets());
}

void StandInMatchScene::switchToGameSounds() {
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // Without the splash before it, the global sounds are not there yet; a second call adds nothing.
  sound->allocateGlobalSounds();
  // The loop is stopped before the menu sounds are freed, and the game sounds are allocated before
  // the new loop starts, so no loop plays from sounds that are not loaded.
  sound->stopBackgroundLoop();
  sound->deallocateMenuSounds();
  sound->allocateGameSounds();
  sound->playBackgroundLoop("atmo_land", true, 0.0f, -1);
}

bool StandInMatchScene::initWithLevel(int levelId) {
  if (!cocos2d::Scene::init()) return false;
  if (!loadLevel(levelId)) return false;
  // The players have to be in the context before the map is created with it.
  if (!makePlayers(levelId)) return false;
  map_ = HexMap::createWithTileset("", levelId, Utility::getApplicationContext());
  if (map_ == nullptr) {
    cocos2d::log("StandInMatchScene: the map of level %d cannot be built", levelId);
    return false;
  }
  // The scene owns the map from here on; map_ is a plain pointer that lasts as long as the scene
  // keeps this child.
  addChild(map_);
  placeUnits(levelId);
  // Comes after the units, so that the fog is worked out with them in place.
  map_->recalculateFogOfWar();
  addGroundAndCamera(levelId);
  listenForGridKey();
  // Left until nothing can fail any more, so a refused level does not take the menu sounds away.
  switchToGameSounds();
  return true;
}

bool StandInMatchScene::makePlayers(int levelId) {
  // Used without a null check, so this may run only after loadLevel() has accepted the level.
  const LevelData* level = LevelData::getLevelDataById(levelId);
  const std::vector<LevelDataPlayer>& records = level->getPlayerData();
  CCPlayerList* players = CCPlayerList::create();
  for (size_t i = 0; i < records.size(); ++i) {
    const LevelDataPlayer& r = records[i];
    const int index = static_cast<int>(i);
    // The first record becomes the human player and the rest computer players, whatever the level
    // says; three records give one human at index 0 and opponents at 1 and 2.
    Player* player = i == 0 ? static_cast<Player*>(Player::createWithFraction<HumanPlayer>(
                                  r.factionId, index, 0, r.cameraX, r.cameraY, r.active))
                            : static_cast<Player*>(Player::createWithFraction<AiPlayer>(
                                  r.factionId, index, 0, r.cameraX, r.cameraY, r.active));
    if (player == nullptr) {
      cocos2d::log("StandInMatchScene: player %d of level %d cannot be made", index, levelId);
      return false;
    }
    players->addPlayer(player);
  }
  // The context entries below need a player 0, so a level without players is refused here.
  if (players->count() == 0) {
    cocos2d::log("StandInMatchScene: level %d has no players", levelId);
    return false;
  }
  Context* context = Utility::getApplicationContext();
  // Written only once all players exist, so a failed build does not replace the entries with a
  // partial list. Player 0 is both the one watching and the one whose turn it is.
  context->set("player.list", players);
  context->set("watching.player", players->getPlayer(0));
  context->set("active.player", players->getPlayer(0));
  return true;
}

void StandInMatchScene::placeUnits(int levelId) {
  LevelData* level = LevelData::getLevelDataById(levelId);
  UnitFactory* factory = UnitFactory::sharedInstance();
  // The factory takes its record as mutable; the level's own stay as they were read.
  std::vector<LevelDataUnit> records = level->getUnitData();
  for (LevelDataUnit& record : records) {
    Unit* unit = factory->createPlayerUnitWithUnitTemplate(record.unitId, record.templateId, record.playerIndex,
                                                           record.x, record.y, record.squadId, &record);
    if (unit == nullptr) {
      cocos2d::log("StandInMatchScene: unit %d of level %d is left out", record.unitId, levelId);
      continue;
    }
    // The record names a direction as direction + 1; 0 keeps the template's.
    if (record.faceDirection > 0) unit->setCurrentFaceDirection(record.faceDirection - 1);
    // Scheduled after the direction is settled, so the sprite is refreshed to the final one,
    // whether it came from the record or the template.
    unit->scheduleTask(TaskData(TASK_REFRESH_SPRITE_DIRECTION));
  }
}

void StandInMatchScene::addGroundAndCamera(int levelId) {
  for (cocos2d::Sprite* piece : GroundBaking::doBackgroundTextureLoading(levelId)) {
    map_->addChild(piece, GroundBaking::kMapZOrder);
    // The pieces arrive with a reference that belongs to this code. The map takes its own in
    // addChild, so this one is dropped, and only afterwards, or the piece could be destroyed
    // first.
    piece->release();
  }
  // Zoomed out until the whole map fits, so both sides are in view until the turn camera exists,
  // and centred. The fit is of the map as the screen shows it, turned by the map's rotation: its
  // upright extent would leave the turned corners outside. The camera's border clamp is for a map
  // larger than the window and would push a map that fits against one edge.
  const float extra = map_->getExtraTileHeight();
  // With 21 columns of width 100 this is 2050; 21 rows of height 80 and an extra of 10 give a
  // height of 1620.
  const float mapWidth = static_cast<float>(map_->getMapWidth() - 1) * map_->getTileWidth() + map_->getTileWidth() / 2;
  const float mapHeight = static_cast<float>(map_->getMapHeight() - 1) * map_->getRowHeight() + 2 * extra;
  // A turn to either side needs the same room, hence the absolute value. The sums below hold for
  // turns of up to 90 degrees.
  const float turn = std::abs(map_->getRotation()) * static_cast<float>(M_PI) / 180.0f;
  // Size of the upright box around the turned map: 2000 by 1000 turned by 30 degrees needs about
  // 2232 by 1866.
  const float shownWidth = mapWidth * std::cos(turn) + mapHeight * std::sin(turn);
  const float shownHeight = mapWidth * std::sin(turn) + mapHeight * std::cos(turn);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // The tighter side decides, and 1.0 keeps a small map from being enlarged. That box in a window
  // of 1116 by 1000 gives 0.5 from the width and 0.54 from the height, so 0.5.
  const float scale = std::min(1.0f, std::min(win.width / shownWidth, win.height / shownHeight));
  map_->setScale(scale);
  map_->setPosition(cocos2d::Vec2::ZERO);
  // Measured with the scale set and the map at zero, this is how far the centre lies from the
  // map's position. If it comes out at (300, 200) in a window of 1000 by 600, the map moves to
  // (200, 100). The extra is subtracted because the height starts that far below the map's origin.
  const cocos2d::Vec2 centre = map_->convertToWorldSpace(cocos2d::Vec2(mapWidth / 2, mapHeight / 2 - extra));
  map_->setPosition(cocos2d::Vec2(win.width / 2 - centre.x, win.height / 2 - centre.y));
}

void StandInMatchScene::listenForGridKey() {
  cocos2d::EventListenerKeyboard* keys = cocos2d::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
    PlayerProfile* profile = PlayerProfile::sharedInstance();
    const int gridKey = profile->getKeyBindings().getKeyFor(KEY_ACTION_GRID);
    // 0 means no key is bound; without this check a key event with code 0 would match and switch
    // the grid.
    if (gridKey == 0 || static_cast<int>(code) != gridKey) return;
    profile->setShowGrid(!profile->getShowGrid());
    map_->showGrid(profile->getShowGrid());
  };
  // Bound to this scene, so the listener goes when the scene does and its captured this stays
  // valid.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

}  // namespace dunefront
