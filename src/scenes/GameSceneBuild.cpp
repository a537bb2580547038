/*
 * Builds the scene of a match in three steps: beginLevelBuild checks the request and makes the
 * players, map, turn cycle and HUD, then units are placed, then finishLevelBuild closes the
 * placing and starts the match. The order follows what each part needs: the map is handed to the
 * players, the handlers take the players, the HUD takes the map's context, and the players'
 * contexts hang under the HUD's. A step that returns false ends the build. Through registerEvents
 * the scene joins the shared dispatcher, whose messages then reach handleEvent.
 */
#include <string>

#include "BackgroundMap/HexMap.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Analytics.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/system/GameEndHandler.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"
#include "platforms/mobile/ui/GlobalHudHandlerMobile.h"
#include "platforms/mobile/ui/GlobalHudMobile.h"
#include "ui/GlobalHud.h"
#include "util/LibraryDelegate.h"

namespace {

// The scale the map starts with; 100 points of map cover 75 points of the scene.
constexpr float kMapScale = 0.75f;
// After every other receiver: a skip runs the whole replay within the call, and a receiver
// reached after it would see the start after the end.
constexpr int kReplayStartPriority = 10000;
// After the other receivers, so that the exit's save sees the match as they leave it.
constexpr int kGameExitPriority = 100;

// Only the device whose turn it is may start an online match.
bool deviceHasTheTurn(qzutil::TurnbasedMatch* match) {
  // An online start without a match is refused here, which is why beginLevelBuild may later use
  // the match without testing it.
  if (match == nullptr) return false;
  // The match knows the active side by participant id and the profile by player identifier, so the
  // participant is looked up before the two can be compared.
  qzutil::MultiplayerParticipant* active = qzutil::MultiplayerManager::sharedInstance()->getPlayerFromParticipantId(
      match->getMatchIdentifier(), match->getActiveParticipantID());
  // A participant the manager cannot find counts as not having the turn.
  return active != nullptr &&
         active->getPlayerIdentifier() == dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId();
}

}  // namespace

// Passing the full number of units left places them in one call. Because begin and finish are
// separate, the placing between them can also be done in portions.
bool GameScene::initWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match, bool aiShow,
                                Lobby* lobby, const BuildOptions& options) {
  if (!beginLevelBuild(levelId, settings, match, aiShow, lobby, options)) return false;
  placeMoreUnits(getUnitsLeftToPlace());
  return finishLevelBuild();
}

// The refusals before ownsMatch_ is set leave the application context alone. The later ones return
// with the parts made so far still held by the scene's fields.
bool GameScene::beginLevelBuild(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match, bool aiShow,
                                Lobby* lobby, const BuildOptions& options) {
  if (!cocos2d::Scene::init()) return false;
  if (settings.faction == -1) {
    cocos2d::log("GameScene: no faction was chosen for level %d", levelId);
    return false;
  }
  if (settings.mode == dunefront::GAME_MODE_ONLINE_TURN_BASED && !deviceHasTheTurn(match)) {
    cocos2d::log("GameScene: this device does not have the turn of the online match");
    return false;
  }
  // From here on the scene has touched the match's state and takes it down when it goes.
  ownsMatch_ = true;
  setupContext();
  // Fetched after setupContext has purged the application context, so that the values below land
  // in the context this match uses.
  Context* root = dunefront::Utility::getApplicationContext();
  root->setInt("game.mode", settings.mode);
  dunefront::Analytics::onMapStarted(levelId, static_cast<dunefront::GameMode>(settings.mode));
  levelId_ = levelId;
  startSettings_ = settings;
  gameMode_ = settings.mode;
  // Must come before makePlayers, which names the online sides from the stored match.
  setTBMPMatchData(match);
  lobby_ = lobby;
  if (gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    root->setString("game.tbmp.match.id", match->getMatchIdentifier().c_str());
  }
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) {
    cocos2d::log("GameScene: there is no level %d", levelId);
    return false;
  }
  tutorial_ = level->isTutorial();
  // 1 in single player alone; pass and play and the online modes get 0.
  root->setInt("ai.vs", gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER ? 1 : 0);
  root->setInt("ai.show", aiShow ? 1 : 0);
  root->setInt("game.tutorial", tutorial_ ? 1 : 0);
  // Stays 0 while the level is being built; finishLevelBuild sets it to 1.
  root->setInt("game.state", 0);

  if (!makePlayers(options)) return false;
  if (!makeMap()) return false;
  if (!makeHandlers()) return false;
  setupGlobalHud();
  // setupGlobalHud returns nothing, so a HUD pointer that is still null is the sign that it
  // failed.
  if (globalHud_ == nullptr) return false;
  hangPlayersAndGiveGold();
  startPlacingUnits();
  return true;
}

// Expects a beginLevelBuild that returned true. The receivers are registered in buildScene and
// game.state is raised before EVENT_GAME_STARTED goes out, so whoever handles that message finds a
// complete scene and a running state.
bool GameScene::finishLevelBuild() {
  endPlacingUnits();
  loadCargo();
  buildScene();

  dunefront::Utility::getApplicationContext()->setInt("game.state", 1);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  ActionRecorder::sharedInstance()->saveCurrentState();
  const int levelId = levelId_;
  // Not null here, since beginLevelBuild has already refused a level without data.
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  // A level without a script file gets neither triggers nor a script instance. With one, the
  // triggers are loaded first and the script instance is made only if they were accepted.
  if (!level->getScriptFilename().empty()) {
    if (!TriggerManager::sharedInstance()->initWithLevelId(levelId)) {
      cocos2d::log("GameScene: the triggers of level %d were refused", levelId);
      return false;
    }
    ScriptManager::createInstanceWithGameScene(this, false);
  }
  if (dunefront::PlayerProfile::sharedInstance()->hasAds() && !tutorial_) {
    LibraryDelegate::sharedInstance()->requestDefaultInterstitial();
  }
  return true;
}

// Needs playerList_, because the finished map is handed to each player at the end.
bool GameScene::makeMap() {
  Context* root = dunefront::Utility::getApplicationContext();
  map_ = HexMap::createWithTileset("tileset", levelId_, root);
  if (map_ == nullptr) {
    cocos2d::log("GameScene: the map of level %d cannot be built", levelId_);
    return false;
  }
  // The scene's own reference, besides the one addChild takes, keeps map_ valid even if the map is
  // removed from the scene.
  map_->retain();
  // Root is the parent of the map's context. The same map context is later given to the HUD, and
  // the HUD's context becomes the parent of the players' contexts.
  map_->getContext()->setParentContext(root);
  map_->setScale(kMapScale);
  addChild(map_);
  for (Player* player : playerList_->getPlayers()) player->setCurrentMap(map_);
  return true;
}

// Without a stream the turn cycle starts fresh; with one, the turn handler reads its state from
// it.
bool GameScene::makeHandlers(DataInputStream* turns) {
  const std::vector<Player*>& players = playerList_->getPlayers();
  if (isMultiplayerMode()) {
    destroyAllHandler_ = MPDestroyAllHandler::createWithPlayers(this, players);
    if (destroyAllHandler_ == nullptr) return false;
    destroyAllHandler_->retain();
  }
  // Both handlers are made and retained before either is tested, so one check and one log line
  // cover both.
  gameEndHandler_ = GameEndHandler::createWithPlayers(this, players);
  if (gameEndHandler_ != nullptr) gameEndHandler_->retain();
  turnHandler_ = TurnHandler::createWithPlayers(this, players);
  if (turnHandler_ != nullptr) turnHandler_->retain();
  if (gameEndHandler_ == nullptr || turnHandler_ == nullptr) {
    cocos2d::log("GameScene: the turn cycle of level %d cannot be made", levelId_);
    return false;
  }
  // savegameVersion_ has to be set before this call, as the turn handler reads the stream
  // according to it.
  if (turns != nullptr && !turnHandler_->read(*turns, savegameVersion_)) return false;
  neutralHandler_ = NeutralHandler::create();
  neutralHandler_->retain();
  counterAttackHandler_ = CounterAttackHandler::create();
  counterAttackHandler_->retain();
  return true;
}

// Needs map_ for its context. A second call keeps the existing HUD, and a failure leaves both the
// HUD and its controller empty.
void GameScene::setupGlobalHud() {
  if (globalHud_ != nullptr) return;
  // The controller first: the HUD binds its buttons to it while it builds them.
  globalHudHandler_ = GlobalHudHandlerMobile::create();
  GlobalHud* hud = globalHudHandler_ != nullptr
                       ? GlobalHudMobile::createWithContext(this, map_->getContext(), globalHudHandler_)
                       : nullptr;
  if (hud == nullptr) {
    globalHudHandler_.reset();
    cocos2d::log("GameScene: the HUD of level %d cannot be made", levelId_);
    return;
  }
  hud->retain();
  globalHud_ = hud;
  // After the map, so that it draws above it.
  addChild(hud);
}

void GameScene::buildScene() {
  dunefront::Utility::resetBlockCount();
  // The touch timer's installation also drops every touch an earlier scene left behind.
  TouchTimer::installInScene(this);
  registerEvents();
  scheduleUpdate();
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  // The recorder is shared between scenes and may still hang in an earlier one, and cocos2d does
  // not accept a child that already has a parent. Passing false detaches it without stopping its
  // running actions and schedules.
  if (recorder->getParent() != nullptr) recorder->removeFromParentAndCleanup(false);
  addChild(recorder);
  // setupContext set this key to null and declared it modifiable; from here it holds the profile's
  // player.
  dunefront::Utility::getApplicationContext()->modify("watching.player", dunefront::Utility::getProfilePlayer());
}

// Each event registered here has its case in handleEvent, so a new one needs a line in both
// places. Receivers with a larger number are reached later.
void GameScene::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_STARTED, 0);
  dispatcher->registerEventReceiver(this, EVENT_GAME_EXIT, kGameExitPriority);
  dispatcher->registerEventReceiver(this, EVENT_GAME_OVER, 0);
  dispatcher->registerEventReceiver(this, EVENT_GAME_PAUSED, 0);
  dispatcher->registerEventReceiver(this, EVENT_GAME_UNPAUSED, 0);
  dispatcher->registerEventReceiver(this, EVENT_UNIT_PURCHASED, 0);
  dispatcher->registerEventReceiver(this, EVENT_UNIT_DAMAGED, 0);
  dispatcher->registerEventReceiver(this, EVENT_REPLAY_START, kReplayStartPriority);
}

// Makes the listener once; the early return keeps a second call from overwriting a retained
// pointer. It does not add the listener to a dispatcher.
void GameScene::initDefault() {
  if (keyboardListener_ != nullptr) return;
  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  // Both callbacks capture the scene itself, so the listener must not fire after the scene is
  // gone.
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyPressed(code, event);
  };
  keyboardListener_->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyReleased(code, event);
  };
}
