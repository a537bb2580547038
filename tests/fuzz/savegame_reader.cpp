// A whole savegame, as a damaged disk or the other device of an online match may hand it over,
// read into a fresh match of the smallest shipped level. A refused file must leave nothing of
// the match behind; an accepted one must build a match that is taken down whole again.
//
// The mode byte of the start settings picks the entry point: mode 3 is read as the turn data of
// an online match whose participants the device knows, the others as the level's savegame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FakeMatchService.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "support/LiveMatch.h"
#include "ui/GlobalHud.h"

namespace {

constexpr int kLevel = 90001;
constexpr size_t kModeByte = 8;
const char* const kMatchId = "fuzz";

qzutil::TurnbasedMatch* onlineMatch() {
  static qzutil::TurnbasedMatch* match = [] {
    auto* m = battlefield::FakeMatchService::describeMatch(kMatchId, {"me", "rival"}, 0, 1);
    m->retain();
    return m;
  }();
  return match;
}

void knowTheParticipants() {
  dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
  battlefield::FakeMatchService::describeParticipant(kMatchId, "me", "me", "Me");
  battlefield::FakeMatchService::describeParticipant(kMatchId, "rival", "rival", "Rival");
}

// Savegames go to a folder of their own, never the user's.
void scratchFolder() {
  static const bool made = [] {
    fuzzsupport::findResourceTree();
    char folder[] = "/tmp/df-fuzz-savegame-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    cocos2d::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
    static battlefield::FakeMatchService service;
    knowTheParticipants();
    return true;
  }();
  (void)made;
}

// Sides as the harness plays them: computers that watch each other offline, people online.
GameScene::BuildOptions sidesFor(bool online) {
  GameScene::BuildOptions options;
  const GameScene::Side side = online ? GameScene::Side::Human : GameScene::Side::Computer;
  options.sides = {side, side};
  return options;
}

// The engine and the level, once. A start that finds no savegame is refused and leaves the
// engine running with no match.
e2e::MatchRun& engine() {
  static e2e::MatchRun* run = [] {
    scratchFolder();
    e2e::MatchOptions options = fuzzsupport::smallMatch();
    options.resume = true;
    auto* r = new e2e::MatchRun(options);
    if (r->start()) std::abort();
    return r;
  }();
  return *run;
}

// Saves of the level in modes 0 and 2 after two computer turns, and of an online match at its
// start.
void writeSeedsIfAsked() {
  const char* dir = std::getenv("DF_FUZZ_WRITE_SEEDS");
  if (!dir) return;
  scratchFolder();
  for (const int mode : {dunefront::GAME_MODE_SINGLE_PLAYER, dunefront::GAME_MODE_PASS_AND_PLAY,
                         dunefront::GAME_MODE_ONLINE_TURN_BASED}) {
    const bool online = mode == dunefront::GAME_MODE_ONLINE_TURN_BASED;
    e2e::MatchOptions options = fuzzsupport::smallMatch();
    options.gameMode = mode;
    options.faction = 1;
    options.sides = sidesFor(online).sides;
    if (online) options.match = onlineMatch();
    e2e::MatchRun run(options);
    if (!run.start()) std::abort();
    for (int turn = 0; turn < 2 && !online; ++turn) run.playTurn();
    DataOutputStream* out = DataOutputStream::createInMemory();
    if (!run.match()->writeSaveGameData(out, 7)) std::abort();
    fuzzsupport::writeSeedIfAsked("savegame_reader_mode" + std::to_string(mode), out->getBytes());
  }
}

bool nothingLeft() {
  return Unit::getUnitList().empty() && GameScene::getGlobalHud() == nullptr && ScriptManager::sharedInstance() == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  writeSeedsIfAsked();
  engine();
  fuzzsupport::silenceLogOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The corpus replayer calls no initializer.
  static const bool seeded = [] {
    writeSeedsIfAsked();
    return true;
  }();
  (void)seeded;
  engine();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool online = size > kModeByte && data[kModeByte] == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  const std::string path = online ? dunefront::Utility::getTBMPSavegameFilepath(kMatchId)
                                  : GameScene::getSavegamePath(kLevel, 0);
  if (!cocos2d::AtomicFile::write(path, bytes.empty() ? std::string(1, '\0') : bytes)) std::abort();
  GameScene* scene = online ? GameScene::createWithTBMPSavegame(onlineMatch(), sidesFor(true))
                            : GameScene::createWithSavegame(kLevel, 0, false, sidesFor(false));
  if (scene == nullptr) {
    if (!nothingLeft()) __builtin_trap();
    fuzzsupport::drainPool();
    return 0;
  }
  // Taken down as the engine takes a match down: it runs a frame, is replaced, and the last hold
  // on it goes.
  scene->retain();
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->replaceScene(scene);
  engine().driver()->step();
  director->replaceScene(cocos2d::Scene::create());
  engine().driver()->step();
  fuzzsupport::drainPool();
  scene->release();
  if (!nothingLeft()) __builtin_trap();
  fuzzsupport::drainPool();
  return 0;
}
