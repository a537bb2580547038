/*
 * Makes match scenes and answers questions about the mode, the local player and the stored
 * profile. The factories share one pattern: construct, initialise, then either delete the refused
 * scene and return null or hand it to the autorelease pool. Gold and experience pass both ways:
 * loadGold and loadXp read the profile, depending on the mode, while savePlayerStats and
 * saveNewXPAndGold write to it.
 */
#include "scenes/GameScene.h"

#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/TurnbasedMatch.h"
#include "util/pricetag/PriceTagSystem.h"

GlobalHud* GameScene::globalHud_ = nullptr;

// The price tags of the scene's buttons live exactly as long as the scene.
GameScene::GameScene() { PriceTagSystem::create(); }

// Runs only the inherited init, so ownsMatch_ stays false and setTurnHandler still accepts a
// handler from outside.
GameScene* GameScene::create() {
  auto* scene = new GameScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

GameScene* GameScene::createWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match,
                                        bool aiShow, Lobby* lobby, const BuildOptions& options) {
  auto* scene = new GameScene();
  if (!scene->initWithLevelId(levelId, settings, match, aiShow, lobby, options)) {
    // The destructor takes down whatever the refused build had made.
    delete scene;
    return nullptr;
  }
  scene->initDefault();
  scene->autorelease();
  return scene;
}

// initDefault already runs here, before placeMoreUnits and finishLevelBuild have done their part.
// The default BuildOptions leave every side to the game's own rule.
GameScene* GameScene::beginWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match,
                                       bool aiShow, Lobby* lobby) {
  auto* scene = new GameScene();
  if (!scene->beginLevelBuild(levelId, settings, match, aiShow, lobby, BuildOptions())) {
    delete scene;
    return nullptr;
  }
  scene->initDefault();
  scene->autorelease();
  return scene;
}

GameScene::~GameScene() {
  tearDown();
  setTBMPMatchData(nullptr);
}

void GameScene::setTurnHandler(TurnHandler* turnHandler) {
  // A scene that built its match holds its handler; it is not swapped from outside.
  if (ownsMatch_) return;
  turnHandler_ = turnHandler;
}

int GameScene::loadGold() const {
  if (gameMode_ != dunefront::GAME_MODE_SINGLE_PLAYER && gameMode_ != dunefront::GAME_MODE_ONLINE_TURN_BASED) return 0;
  return dunefront::PlayerProfile::sharedInstance()->getGold();
}

// Lobby matches load experience but no gold: mode 6 gives the profile's value here and 0 from
// loadGold.
int GameScene::loadXp() const {
  switch (gameMode_) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
    case dunefront::GAME_MODE_LOBBY_MULTIPLAYER:
      return dunefront::PlayerProfile::sharedInstance()->getXp();
    default:
      return 0;
  }
}

bool GameScene::isSingleplayerMode() const { return gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER; }

bool GameScene::isMultiplayerMode() const {
  return gameMode_ == dunefront::GAME_MODE_PASS_AND_PLAY || gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED ||
         gameMode_ == dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
}

Player* GameScene::getProfilePlayer() const { return dunefront::Utility::getProfilePlayer(); }

int GameScene::getKills() const {
  Player* player = getProfilePlayer();
  return player != nullptr ? player->getKills() : 0;
}

int GameScene::getLocalGold() const {
  Player* player = getProfilePlayer();
  return player != nullptr ? player->getLocalGold() : 0;
}

// The match pointer is tested before its state is asked for, so mode 3 without a match gives
// false.
bool GameScene::isCompletedTBMPMatch() const {
  return gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED && tbmpMatch_ &&
         tbmpMatch_->getGameState() == qzutil::TurnbasedMatch::kGameStateCompleted;
}

// What is earned in a tutorial is not written to the profile; without a profile player nothing is
// saved either.
void GameScene::savePlayerStats() {
  Player* player = getProfilePlayer();
  if (tutorial_ || player == nullptr) return;
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setGold(player->getGold());
  profile->setXp(player->getXp());
  profile->save();
}

// Pass-and-play leaves achievements and profile untouched. Elsewhere both arguments are new
// totals, not gains: with 50 gold stored, passing 80 leaves 80.
void GameScene::saveNewXPAndGold(int xp, int gold) {
  if (gameMode_ == dunefront::GAME_MODE_PASS_AND_PLAY) return;
  dunefront::Achievements::onIncreaseXP(xp);
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setGold(gold);
  profile->setXp(xp);
  profile->save();
}
