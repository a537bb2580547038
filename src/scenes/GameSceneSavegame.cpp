#include <string>

#include "base/Log.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/SavegameRecords.h"

namespace {

// An online match received from an older version keeps that layout while its file stays below
// this size; past it the file is written in the current layout.
constexpr int kOldLayoutLimit = 131072;
// The trigger and script-store writers know only the current layout, while their readers read
// these versions differently: such a match is written in the current layout.
constexpr int kLastVersionWithOtherScriptLayout = 4;
// One slot: every save writes slot 0.
constexpr int kSaveSlots = 1;

GameScene::SaveObserver& saveObserver() {
  static GameScene::SaveObserver observer;
  return observer;
}

}  // namespace

void GameScene::setSaveObserver(const SaveObserver& observer) { saveObserver() = observer; }

std::string GameScene::getSavegamePath(int levelId, int slot) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  return files->getSuitableFOpen(files->getWritablePath() + dunefront::Utility::getSavegameName(levelId, slot));
}

void GameScene::saveGame() { saveMatch(); }

bool GameScene::saveMatch() {
  if (tutorial_) return true;
  switch (gameMode_) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
    case dunefront::GAME_MODE_PASS_AND_PLAY: {
      if (!writeSavegameFile(getSavegamePath(levelId_, saveSlot_), savegame::kCurrentVersion)) return false;
      saveSlot_ = (saveSlot_ + 1) % kSaveSlots;
      return true;
    }
    case dunefront::GAME_MODE_ONLINE_TURN_BASED: {
      if (tbmpMatch_ == nullptr) {
        cocos2d::log("Error: the online match of level %d is not saved: the match is unknown", levelId_);
        return false;
      }
      const int version =
          savegameVersion_ <= kLastVersionWithOtherScriptLayout ? savegame::kCurrentVersion : savegameVersion_;
      return writeSavegameFile(dunefront::Utility::getTBMPSavegameFilepath(tbmpMatch_->getMatchIdentifier()), version);
    }
    default:
      // The lobby mode keeps no file.
      return true;
  }
}

bool GameScene::writeSavegameFile(const std::string& path, int version) {
  // The stream only collects: the file is replaced once, and only by a whole match.
  DataOutputStream* out = DataOutputStream::createInMemory();
  // The section writer has logged the error; this line only names the file kept.
  if (!writeSaveGameData(out, version)) {
    cocos2d::log("GameScene: %s was not replaced", path.c_str());
    return false;
  }
  if (version < savegame::kCurrentVersion && out->getPosition() >= kOldLayoutLimit) {
    out = DataOutputStream::createInMemory();
    if (!writeSaveGameData(out, savegame::kCurrentVersion)) {
      cocos2d::log("GameScene: %s was not replaced", path.c_str());
      return false;
    }
  }
  if (out->hasFailed() || !cocos2d::AtomicFile::write(path, out->getBytes())) {
    cocos2d::log("Error: %s could not be written; the previous savegame stays", path.c_str());
    return false;
  }
  if (saveObserver()) saveObserver()(this, path);
  return true;
}
