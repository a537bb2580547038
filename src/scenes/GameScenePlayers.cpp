/*
 * Makes the players from the level's entries and later gives them their gold. makePlayers decides
 * for each entry whether a person or a computer plays it, names the people according to the game
 * mode and publishes the list in the application context. hangPlayersAndGiveGold needs the HUD, so
 * it runs after the HUD is made and replaces the starting gold where the mode asks for it.
 */
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace {

// Every player is made with this amount; those that hangPlayersAndGiveGold passes over keep it.
constexpr int kStartGold = 1000;
const char* const kNeutralSuffix = "N";

// An explicit side in the options wins. Otherwise entry 0 is a person and the rest are computers,
// except in multiplayer, where all are people.
bool isComputerSide(const GameScene::BuildOptions& options, int index, bool multiplayer) {
  const auto entry = static_cast<size_t>(index);
  // The options may list fewer sides than the level has entries; the ones beyond the list count as
  // Default.
  const GameScene::Side side = entry < options.sides.size() ? options.sides[entry] : GameScene::Side::Default;
  if (side != GameScene::Side::Default) return side == GameScene::Side::Computer;
  return index != 0 && !multiplayer;
}

// A factory in the options replaces the standard computer player and receives the same values from
// the level entry.
Player* makeComputer(const GameScene::BuildOptions& options, const dunefront::LevelDataPlayer& entry, int index) {
  if (options.makeComputer) {
    return options.makeComputer(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY, entry.active);
  }
  return Player::createWithFraction<AiPlayer>(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY,
                                              entry.active);
}

// The participant a side of an online match plays for: the one whose turn it is for the
// starting faction, the next one for the other.
void nameOnlineSide(Player* player, const StartSettings& settings, qzutil::TurnbasedMatch* match) {
  // Without a match, or with a participant the manager does not know, the player keeps the name
  // and participant id it was made with.
  if (match == nullptr) return;
  const std::string& id =
      player->getFractionId() == settings.faction ? match->getActiveParticipantID() : match->getNextParticipantID();
  qzutil::MultiplayerParticipant* participant =
      qzutil::MultiplayerManager::sharedInstance()->getPlayerFromParticipantId(match->getMatchIdentifier(), id);
  if (participant == nullptr) return;
  player->setName(participant->getPlayerName());
  player->setTBMPParticipantId(id);
}

}  // namespace

// Needs levelId_, gameMode_, startSettings_ and the online match to be set. Returns false at the
// first player that cannot be made, before the list is published.
bool GameScene::makePlayers(const BuildOptions& options) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId_);
  playerList_ = CCPlayerList::create();
  playerList_->retain();
  const std::vector<dunefront::LevelDataPlayer>& entries = level->getPlayerData();
  const bool multiplayer = isMultiplayerMode();
  for (size_t i = 0; i < entries.size(); ++i) {
    // The neutral entry makes no player but keeps its index, so later entries keep theirs.
    const int index = static_cast<int>(i);
    const dunefront::LevelDataPlayer& entry = entries[i];
    // Compares text, not pointers, if the suffix is a std::string; the entry is skipped before any
    // side is chosen for it.
    if (dunefront::Utility::getFactionSuffix(entry.factionId) == kNeutralSuffix) continue;
    Player* player = nullptr;
    if (isComputerSide(options, index, multiplayer)) {
      player = makeComputer(options, entry, index);
    } else {
      player = Player::createWithFraction<HumanPlayer>(entry.factionId, index, kStartGold, entry.cameraX, entry.cameraY,
                                                       false);
      if (player != nullptr) {
        switch (gameMode_) {
          case dunefront::GAME_MODE_SINGLE_PLAYER:
            player->setName(dunefront::PlayerProfile::sharedInstance()->getName());
            break;
          case dunefront::GAME_MODE_PASS_AND_PLAY:
            // Numbered from the level index, so index 1 is PLAYER 2, and a neutral entry in
            // between leaves a gap in the numbers.
            player->setName("PLAYER " + std::to_string(index + 1));
            break;
          case dunefront::GAME_MODE_ONLINE_TURN_BASED:
            nameOnlineSide(player, startSettings_, tbmpMatch_);
            break;
          default:
            break;
        }
      }
    }
    if (player == nullptr) {
      cocos2d::log("GameScene: player %d of level %d cannot be made", index, levelId_);
      return false;
    }
    playerList_->addPlayer(player);
  }
  dunefront::Utility::getApplicationContext()->set("player.list", playerList_);
  return true;
}

// In single player and online only the profile's own player gets its loaded gold and experience;
// the others keep the gold they were made with. Pass and play gives the chosen amount to everyone.
void GameScene::hangPlayersAndGiveGold() {
  Player* local = dunefront::Utility::getProfilePlayer();
  for (Player* player : playerList_->getPlayers()) {
    player->getContext()->setParentContext(globalHud_->getContext());
    switch (gameMode_) {
      case dunefront::GAME_MODE_SINGLE_PLAYER:
        // This break leaves the switch, not the loop, so the remaining players still get their
        // parent context.
        if (player != local) break;
        // A tutorial starts from the fixed amount and does not load the person's gold or
        // experience.
        if (tutorial_) {
          player->setGold(kStartGold);
        } else {
          player->setGold(loadGold());
          player->setXp(loadXp());
        }
        break;
      case dunefront::GAME_MODE_PASS_AND_PLAY:
        player->setGold(startSettings_.startGold);
        break;
      case dunefront::GAME_MODE_ONLINE_TURN_BASED:
        if (player != local) break;
        player->setGold(loadGold());
        player->setXp(loadXp());
        break;
      case dunefront::GAME_MODE_LOBBY_MULTIPLAYER:
        // The lobby mode sets the local gold of this device's player alone and leaves the other
        // players' gold untouched.
        if (player == local) player->setLocalGold(startSettings_.startGold);
        break;
      default:
        break;
    }
  }
}
