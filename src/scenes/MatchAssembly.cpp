/*
 * Builds a playable match from a level id by filling the application context and then making
 * players, map and handlers in a fixed order. Each stage leans on the one before: the map is given
 * to the players, the handlers are made from the scene and the player list, and gold and context
 * parents need both players and map. The steps share the member pointers and the root context,
 * whose keys carry values such as the game mode and the player list. A stage that returns false
 * ends the build, and the destructor then undoes whatever exists.
 */
#include "scenes/MatchAssembly.h"

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "core/Context.h"
#include "core/Float.h"
#include "core/Integer.h"
#include "gamedata/Analytics.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/system/GameEndHandler.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"

namespace dunefront {

namespace {

// Every player is made with this amount; hangPlayersAndGiveGold later replaces it for those whose
// mode calls for another.
constexpr int kStartGold = 1000;
constexpr float kMapScale = 0.75f;
const char* const kNeutralSuffix = "N";

// An explicit side wins over the rule. With sides {Default, Human} in single player, index 0 is
// human by the rule, index 1 is human by choice, and index 2 lies past the end, so it falls back
// to Default and becomes a computer.
bool isComputerSide(const MatchAssembly::Settings& settings, int index, bool multiplayer) {
  const auto entry = static_cast<size_t>(index);
  const MatchAssembly::Side side = entry < settings.sides.size() ? settings.sides[entry] : MatchAssembly::Side::Default;
  if (side != MatchAssembly::Side::Default) return side == MatchAssembly::Side::Computer;
  return index != 0 && !multiplayer;
}

Player* makeComputer(const MatchAssembly::Settings& settings, const LevelDataPlayer& entry, int index) {
  // A maker supplied by the caller replaces AiPlayer completely; a null result from it fails the
  // build in makePlayers.
  if (settings.makeComputer) {
    return settings.makeComputer(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY, entry.active);
  }
  return Player::createWithFraction<AiPlayer>(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY,
                                              entry.active);
}

Player* makeHuman(const MatchAssembly::Settings& settings, const LevelDataPlayer& entry, int index) {
  HumanPlayer* human =
      Player::createWithFraction<HumanPlayer>(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY, false);
  if (human == nullptr) return nullptr;
  if (settings.gameMode == GAME_MODE_SINGLE_PLAYER) human->setName(PlayerProfile::sharedInstance()->getName());
  // The number comes from the entry index, not from a count of players made: if the neutral side
  // sits at index 1, the players are called PLAYER 1 and PLAYER 3. Modes other than these two
  // leave the name untouched.
  if (settings.gameMode == GAME_MODE_PASS_AND_PLAY) human->setName("PLAYER " + std::to_string(index + 1));
  return human;
}

}  // namespace

std::unique_ptr<MatchAssembly> MatchAssembly::build(const Settings& settings) {
  // The constructor is private, which rules out make_unique, so the object is made with new and
  // owned at once.
  std::unique_ptr<MatchAssembly> match(new MatchAssembly());
  // A refused build is torn down by the destructor over whatever it had made.
  if (!match->init(settings)) return nullptr;
  return match;
}

MatchAssembly::~MatchAssembly() { tearDown(); }

void MatchAssembly::setupContext() {
  // The purge comes before the root is fetched, so the keys below go into the context this match
  // will use and nothing from an earlier match carries over.
  Utility::purgeApplicationContext();
  Context* root = Utility::getApplicationContext();
  for (const char* key : {"active.selection", "active.player", "watching.player"}) {
    root->set(key, nullptr);
    // Keys declared here are meant to change during play; buildScene already does so for
    // watching.player through modify().
    Context::declareModifiable(key);
  }
  root->set("animation.speed", Float::createWithValue(0.0f));
  Context::declareModifiable("animation.speed");
  root->set("damage.modifier", Integer::createWithValue(100));
  Context::declareModifiable("damage.modifier");
  Context::declareModifiable("aoe.combat");
  root->set("aoe.combat", Integer::createWithValue(-1));
  Context::declareModifiable("aoe.initial.attacker");
  root->set("aoe.initial.attacker", nullptr);
  Context::declareModifiable("aoe.counter.unit");
  root->set("aoe.counter.unit", nullptr);
}

bool MatchAssembly::init(const Settings& settings) {
  scene_ = GameScene::create();
  if (scene_ == nullptr) return false;
  // This reference is the assembly's own and is released at the end of tearDown. It is taken
  // before the first refusal below, so each early return leaves the count balanced.
  scene_->retain();
  if (settings.faction == -1) {
    cocos2d::log("MatchAssembly: no faction was chosen for level %d", settings.levelId);
    return false;
  }
  if (settings.gameMode == GAME_MODE_ONLINE_TURN_BASED) {
    // Only the device whose turn it is may start an online match, and that needs the match service.
    cocos2d::log("MatchAssembly: an online match is not built from a level id here");
    return false;
  }
  setupContext();
  Context* root = Utility::getApplicationContext();
  root->setInt("game.mode", settings.gameMode);
  Analytics::onMapStarted(settings.levelId, static_cast<GameMode>(settings.gameMode));
  scene_->setLevelId(settings.levelId);
  // The mode is set before makePlayers and makeHandlers, which both ask the scene whether this is
  // a multiplayer match.
  scene_->setGameMode(settings.gameMode);
  scene_->setStartSettings(StartSettings{settings.gameMode, settings.faction, settings.startGold});

  const LevelData* level = LevelData::getLevelDataById(settings.levelId);
  // makePlayers looks the level up again without testing it, so this check has to stay ahead of
  // it.
  if (level == nullptr) {
    cocos2d::log("MatchAssembly: there is no level %d", settings.levelId);
    return false;
  }
  scene_->setIsTutorial(level->isTutorial());
  root->setInt("ai.vs", settings.gameMode == GAME_MODE_SINGLE_PLAYER ? 1 : 0);
  root->setInt("ai.show", settings.aiShow ? 1 : 0);
  root->setInt("game.tutorial", level->isTutorial() ? 1 : 0);
  // The state stays 0 while the match is being put together and turns 1 just before the start
  // event, so a receiver of that event reads the running state.
  root->setInt("game.state", 0);

  if (!makePlayers(settings)) return false;
  if (!makeMap(settings.levelId)) return false;
  if (!makeHandlers()) return false;
  // Gold and context parents are set before units and cargo are placed.
  hangPlayersAndGiveGold(settings);
  placeUnits(settings.levelId);
  loadCargo(settings.levelId);
  buildScene();

  root->setInt("game.state", 1);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  // The first snapshot is taken last, with players, map, units and cargo all in place.
  ActionRecorder::sharedInstance()->saveCurrentState();
  return true;
}

bool MatchAssembly::makePlayers(const Settings& settings) {
  const LevelData* level = LevelData::getLevelDataById(settings.levelId);
  players_ = CCPlayerList::create();
  // The list must outlive this call, as the context and later stages use it; tearDown releases
  // this reference.
  players_->retain();
  const std::vector<LevelDataPlayer>& entries = level->getPlayerData();
  const bool multiplayer = scene_->isMultiplayerMode();
  for (size_t i = 0; i < entries.size(); ++i) {
    // The neutral entry makes no player but keeps its index, so later entries keep theirs.
    const int index = static_cast<int>(i);
    if (Utility::getFactionSuffix(entries[i].factionId) == kNeutralSuffix) continue;
    Player* player = isComputerSide(settings, index, multiplayer) ? makeComputer(settings, entries[i], index)
                                                                  : makeHuman(settings, entries[i], index);
    if (player == nullptr) {
      cocos2d::log("MatchAssembly: player %d of level %d cannot be made", index, settings.levelId);
      return false;
    }
    players_->addPlayer(player);
  }
  // The list is published only once complete, so a failed player leaves no half-filled list under
  // the key.
  Utility::getApplicationContext()->set("player.list", players_);
  return true;
}

bool MatchAssembly::makeMap(int levelId) {
  Context* root = Utility::getApplicationContext();
  map_ = HexMap::createWithTileset("tileset", levelId, root);
  if (map_ == nullptr) {
    cocos2d::log("MatchAssembly: the map of level %d cannot be built", levelId);
    return false;
  }
  // Contexts form a chain from player to map to root; hangPlayersAndGiveGold adds the player link.
  map_->getContext()->setParentContext(root);
  map_->setScale(kMapScale);
  // The scene owns the map as its child. map_ takes no reference of its own, so tearDown removes
  // the map from its parent and does not release it.
  scene_->addChild(map_);
  for (Player* player : players_->getPlayers()) player->setCurrentMap(map_);
  return true;
}

bool MatchAssembly::makeHandlers() {
  const std::vector<Player*>& players = players_->getPlayers();
  if (scene_->isMultiplayerMode()) {
    // Made only for multiplayer modes, so the pointer stays null elsewhere and users must test it.
    destroyAllHandler_ = MPDestroyAllHandler::createWithPlayers(scene_, players);
    if (destroyAllHandler_ == nullptr) return false;
    destroyAllHandler_->retain();
  }
  gameEndHandler_ = GameEndHandler::createWithPlayers(scene_, players);
  turnHandler_ = TurnHandler::createWithPlayers(scene_, players);
  if (gameEndHandler_ == nullptr || turnHandler_ == nullptr) {
    cocos2d::log("MatchAssembly: the turn cycle of level %d cannot be made", scene_->getLevelId());
    return false;
  }
  gameEndHandler_->retain();
  turnHandler_->retain();
  // The scene is handed the same handler, and tearDown clears it there before releasing it.
  scene_->setTurnHandler(turnHandler_);
  neutralHandler_ = NeutralHandler::create();
  neutralHandler_->retain();
  counterAttackHandler_ = CounterAttackHandler::create();
  counterAttackHandler_->retain();
  return true;
}

void MatchAssembly::hangPlayersAndGiveGold(const Settings& settings) {
  Player* local = Utility::getProfilePlayer();
  for (Player* player : players_->getPlayers()) {
    player->getContext()->setParentContext(map_->getContext());
    switch (settings.gameMode) {
      case GAME_MODE_SINGLE_PLAYER:
        // In single player only the local side is changed; the others keep the 1000 they were made
        // with. A tutorial also gives the local side 1000, whatever the profile holds, and loads
        // no experience.
        if (player != local) break;
        if (scene_->isTutorial()) {
          player->setGold(kStartGold);
        } else {
          player->setGold(PlayerProfile::sharedInstance()->getGold());
          player->setXp(scene_->loadXp());
        }
        break;
      case GAME_MODE_PASS_AND_PLAY:
        // Each side gets the full amount: with a start gold of 500, two players have 500 each.
        player->setGold(settings.startGold);
        break;
      case GAME_MODE_LOBBY_MULTIPLAYER:
        if (player == local) player->setLocalGold(settings.startGold);
        break;
      default:
        break;
    }
  }
}

void MatchAssembly::buildScene() {
  // Blocks left over from the menu or an earlier match would otherwise keep input held in the new
  // scene.
  Utility::resetBlockCount();
  // The touch timer's installation also drops every touch an earlier scene left behind.
  TouchTimer::installInScene(scene_);
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  // The recorder is one shared node and cocos2d-x allows a node a single parent, so it has to
  // leave the old scene before joining this one. Passing false keeps its actions and schedules.
  if (recorder->getParent() != nullptr) recorder->removeFromParentAndCleanup(false);
  scene_->addChild(recorder);
  Utility::getApplicationContext()->modify("watching.player", Utility::getProfilePlayer());
}

}  // namespace dunefront
