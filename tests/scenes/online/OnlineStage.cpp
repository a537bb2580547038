/*
 * Runs loading scenes against the local match service, with the multiplayer manager and its bridge
 * between them. The constructor joins these parts through process-wide hooks and settings, and the
 * destructor undoes them in an order that lets scenes and queued calls finish first. Answers
 * travel through the framework queue, which runs once a frame, so a caller has to step before a
 * result is there. The remaining helpers feed the scenes with described matches and hand-made
 * match files, and read back files and log lines.
 */
#include "OnlineStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "LevelTestSupport.h"
#include "base/Director.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/OnlineMapConfig.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "matches/LocalMatch.h"
#include "matches/LocalMatchService.h"
#include "platform/FileUtils.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneGame.h"
#include "ui/PauseOverlay.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"


namespace onlinetest {

namespace {

// The user default that selects the match service; the destructor removes it so that later tests
// run without it.
constexpr const char* kServiceKey = "standin.multiplayer.service";
constexpr const char* kModule = "MultiplayerPlugin";

// Two armies of one infantry each on open ground, and the neutral side.
void addOnlineLevel() {
  // Level data outlive a stage, so only the first stage of the process loads the level. This is a
  // void function because the ASSERT macros return from it, which a constructor would not allow.
  if (dunefront::LevelData::getLevelDataById(kOnlineLevel) != nullptr) return;
  // A unit's playerIndex counts into the players list: unit 1 belongs to L, unit 2 to X, and the
  // neutral side at index 2 has none. The tiles are 8 rows of 12, matching mapHeight and mapWidth.
  const nlohmann::json level = {
      {"id", kOnlineLevel},
      {"name", "Online duel"},
      {"nameMacro", "T_LEVEL_90001_NAME"},
      {"mapWidth", 12},
      {"mapHeight", 8},
      {"tiles", std::vector<std::vector<int>>(8, std::vector<int>(12, 0))},
      {"players",
       {{{"factionId", kArmyL}, {"cameraX", 2}, {"cameraY", 3}},
        {{"factionId", kArmyX}, {"cameraX", 9}, {"cameraY", 3}},
        {{"factionId", kNeutral}, {"cameraX", 6}, {"cameraY", 3}}}},
      {"units",
       {{{"x", 2}, {"y", 3}, {"templateId", 4}, {"playerIndex", 0}, {"unitId", 1}},
        {{"x", 9}, {"y", 3}, {"templateId", 34}, {"playerIndex", 1}, {"unitId", 2}}}}};
  const nlohmann::json source = {
      {"campaigns", nlohmann::json::array({{{"id", 997},
                                            {"nameKey", "T_CAMPAIGN_900_NAME"},
                                            {"levels", nlohmann::json::array({level})}}})}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

}  // namespace

OnlineStage::OnlineStage(float frameWidth, float frameHeight, bool offscreenGL)
    : loading_(frameWidth, frameHeight, offscreenGL) {
  addOnlineLevel();
  dunefront::OnlineMapConfig::init();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  qzinternal::NativeMessageHandler::startup();
  // Work meant for the main queue goes to the framework queue instead, which the update hook set
  // above empties while frames are stepped. Without both, no answer would arrive.
  dfplatform::WrapperHooks::setMainQueue(
      [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
  // The setting is in place before the manager's init(), and the expectation after it confirms
  // that the manager chose this service.
  dfplatform::UserDefaults::standard().setString(kServiceKey, "localmatch");
  dfplatform::LocalMatchService::resetShared();
  qzinternal::installConfigurationReaders();
  qzbridge::registerBackendClasses();
  qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
  qzutil::MultiplayerManager::sharedInstance()->init();
  EXPECT_EQ(qzutil::MultiplayerManager::sharedInstance()->getModuleType(""), "localmatch");
  playAs(dfplatform::localSeatId(0));
  step();
}

OnlineStage::~OnlineStage() {
  // The scenes go first: a scene still entered leaves as the director lets it go.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  // The kept scenes are still retained during these frames, so they leave while they and the
  // manager exist. Only then are they released.
  step(2);
  for (LoadingSceneGame* scene : kept_) scene->release();
  kept_.clear();
  qzutil::MultiplayerManager::purgeInstance();
  // Calls still queued run now, while the hook is set; after it is cleared below nothing would
  // empty the queue.
  step(2);
  // A failed ASSERT can end a test before it switches the failures off again, so the stage does it
  // in any case.
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Multiplayer, false);
  dfplatform::LocalMatchService::resetShared();
  dfplatform::UserDefaults::standard().remove(kServiceKey);
  dfplatform::WrapperHooks::reset();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  dunefront::PlayerProfile::sharedInstance()->onLogout();
  PauseOverlay::setIgnoreFlag(false);
}

void OnlineStage::step(int frames) { loading_.stage().step(frames); }

void OnlineStage::run(LoadingSceneGame* scene) {
  // Retained before it runs, so a test can still question the scene after another one has replaced
  // it.
  keep(scene);
  loading_.run(scene);
  step(2);
}

// Every retain here is matched by one release, in letGo() or in the destructor. A scene kept twice
// is listed twice and so also released twice.
LoadingSceneGame* OnlineStage::keep(LoadingSceneGame* scene) {
  if (scene == nullptr) return nullptr;
  scene->retain();
  kept_.push_back(scene);
  return scene;
}

void OnlineStage::letGo(LoadingSceneGame* scene) {
  auto found = std::find(kept_.begin(), kept_.end(), scene);
  // A scene that isn't kept is left alone, since releasing it would take a reference the stage
  // doesn't own.
  if (found == kept_.end()) return;
  kept_.erase(found);
  scene->release();
}

void OnlineStage::playAs(const std::string& participantId) {
  dunefront::PlayerProfile::sharedInstance()->onLoginSuccess(participantId);
}

// The participants are made before the match that refers to them by id. Ids are collected in seat
// order, so activeSeat is an index into them.
qzutil::TurnbasedMatch* OnlineStage::describe(const std::string& matchId, int activeSeat, int state,
                                              const std::string& data, bool previousData) {
  std::vector<std::string> seats;
  for (int seat = 0; seat < dfplatform::LocalMatch::kSeats; ++seat) {
    const std::string id = dfplatform::localSeatId(seat);
    qzbridge::MultiplayerManager::createMultiplayerParticipant(kModule, matchId, id, id,
                                                              "Seat " + std::to_string(seat + 1), "");
    seats.push_back(id);
  }
  const std::vector<char> bytes(data.begin(), data.end());
  // Empty data are passed as a null pointer, meaning a match without data. The buffer lives until
  // this function returns and so outlasts the frame stepped below.
  qzbridge::MultiplayerManager::createTurnbasedMatch(kModule, matchId, seats, activeSeat, state,
                                                     bytes.empty() ? nullptr : &bytes, previousData);
  step();
  // Looked up only after the step, since the record appears with the frame that delivers it.
  return qzutil::MultiplayerManager::sharedInstance()->getMatch(matchId);
}

std::string OnlineStage::matchFile(const std::string& matchId) const {
  return dunefront::Utility::getTBMPSavegameFilepath(matchId);
}

bool OnlineStage::hasMatchFile(const std::string& matchId) const {
  return cocos2d::FileUtils::getInstance()->isFileExist(matchFile(matchId));
}

// A missing file reads as an empty string, the same as an empty file; hasMatchFile() tells the two
// apart.
std::string OnlineStage::readMatchFile(const std::string& matchId) const {
  std::ifstream in(matchFile(matchId), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void OnlineStage::writeMatchFile(const std::string& matchId, const std::string& bytes) const {
  std::ofstream out(matchFile(matchId), std::ios::binary | std::ios::trunc);
  out << bytes;
}

StartSettings OnlineStage::online(int faction, const std::string& text) {
  StartSettings settings;
  settings.mode = dunefront::GAME_MODE_ONLINE_TURN_BASED;
  settings.faction = faction;
  settings.text = text;
  return settings;
}

// The tests damage single bytes of this layout by offset, so a change in order or width moves
// them. For version 7 with an empty settings text, the winner's length is at 18 and, with no
// winner, the participant count at 22.
std::string OnlineStage::header(int version, int levelId, const std::string& winnerId,
                                const std::vector<std::pair<std::string, int>>& factions, int settingsFlag) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  out->writeInt32(version);
  out->writeInt32(levelId);
  StartSettings settings = online(kArmyL);
  settings.settingsFlag = settingsFlag;
  // The settings are written for the given version, so a header of version 6 is laid out as
  // version 6 throughout.
  settings.write(out, version);
  out->writeSizedString(winnerId);
  out->writeInt32(static_cast<int>(factions.size()));
  for (const auto& [participant, faction] : factions) {
    out->writeSizedString(participant);
    out->writeInt32(faction);
  }
  out->writeInt32(0);
  return out->getBytes();
}

// Counts lines, not occurrences, over everything logged so far. Callers that repeat an action
// compare the count before and after.
int OnlineStage::countLines(const std::string& part) {
  int count = 0;
  for (const std::string& line : loading_.logs().lines()) {
    if (line.find(part) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace onlinetest
