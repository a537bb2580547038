// A match resumed from its savegame is the match that was saved: the state the saving process
// left, the same bytes when it is saved again, and the same play from the file alone, in this
// process or another.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "MatchStateHash.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "core/DataOutputStream.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaRandom.h"
#include "pathfinder/Path.h"
#include "platform/AtomicFile.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kTurns = 12;
constexpr int kResumedTurns = 6;
constexpr uint32_t kLuaSeed = 7;
// Before every other receiver of the start, the turn handler's among them.
constexpr int kBeforeAll = INT_MIN / 2;

struct Save {
  std::string bytes;
  uint64_t hash = 0;
  int turnCount = -1;
  // Tiles under smoke when the file was written.
  int smokeTiles = 0;
};

struct Uninterrupted {
  std::vector<Save> saves;
  std::vector<e2e::TurnLine> lines;
};

struct Rewrite {
  std::string bytes;
  std::vector<int> ends;
};

// Calls back on the resumed match's start, before any other receiver.
class AtStart : public IGameEventReceiver {
 public:
  explicit AtStart(std::function<void(GameScene*)> probe) : probe_(std::move(probe)) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GAME_STARTED, kBeforeAll);
  }
  ~AtStart() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    if (message.getArg1() == 1) probe_(GameScene::getGlobalHud()->getGameScene());
  }

 private:
  std::function<void(GameScene*)> probe_;
};

e2e::MatchOptions match(bool resume) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.turnLimit = kTurns;
  options.resume = resume;
  return options;
}

int smokeTiles(const HexMap* map) {
  int count = 0;
  for (int x = 0; x < map->getMapWidth(); ++x) {
    for (int y = 0; y < map->getMapHeight(); ++y) {
      const HexTile* tile = map->getTile(x, y);
      if (tile != nullptr && tile->hasSmoke()) ++count;
    }
  }
  return count;
}

Save observed(GameScene* scene, const std::string& path) {
  return {dftest::readFile(path), e2e::matchStateHash(scene->getMap()), scene->getTurnHandler()->getTurnCount(),
          smokeTiles(scene->getMap())};
}

// Lays smoke around the map's centre at the start of the match's third turn, before its snapshot,
// as a mortar would have: the level's sides fire none, and the smoke must outlast a few saves.
class SmokeLayer : public IGameEventReceiver {
 public:
  SmokeLayer() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_TURN_STARTED, 0); }
  ~SmokeLayer() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    if (message.getArg1() == 1 || ++turnStarts_ != 3) return;
    HexMap* map = GameScene::getGlobalHud()->getGameScene()->getMap();
    std::vector<Unit*> seeing;
    for (int x = map->getMapWidth() / 2 - 2; x <= map->getMapWidth() / 2 + 2; ++x) {
      for (int y = map->getMapHeight() / 2 - 2; y <= map->getMapHeight() / 2 + 2; ++y) {
        HexTile* tile = map->getTile(x, y);
        if (tile == nullptr) continue;
        tile->setSmokeTurnCount(kSmokeTurns);
        for (Unit* unit : tile->getUnitsSeeingTile()) {
          if (std::find(seeing.begin(), seeing.end(), unit) == seeing.end()) seeing.push_back(unit);
        }
      }
    }
    for (Unit* unit : seeing) unit->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 1, 0));
  }

 private:
  static constexpr int kSmokeTurns = 4;
  int turnStarts_ = 0;
};

// Every turn-end save of the uninterrupted match, with the state right after it was written, and
// the match's turns.
Uninterrupted uninterrupted() {
  Uninterrupted played;
  SmokeLayer smoke;
  GameScene::setSaveObserver(
      [&played](GameScene* scene, const std::string& path) { played.saves.push_back(observed(scene, path)); });
  {
    e2e::MatchRun run(match(false));
    EXPECT_TRUE(run.start());
    run.playToEnd();
    played.lines = run.lines();
  }
  GameScene::setSaveObserver(nullptr);
  return played;
}

std::vector<Save> turnEndSaves() { return uninterrupted().saves; }

// Resumes the savegame now in place, rewrites it at the start and hashes what it loaded.
Rewrite resumeAndRewrite(uint64_t* hashAtLoad, const e2e::MatchOptions& options = match(true)) {
  Rewrite rewrite;
  AtStart probe([&](GameScene* scene) {
    *hashAtLoad = e2e::matchStateHash(scene->getMap());
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(scene->writeSaveGameData(out, 7, &rewrite.ends));
    rewrite.bytes = out->getBytes();
  });
  e2e::MatchRun run(options);
  EXPECT_TRUE(run.start());
  return rewrite;
}

std::string savePath() { return GameScene::getSavegamePath(kFirstContact, 0); }

// The file loads with the state the saving process left and writes itself back: the players (a
// load keeps the camera's whole tiles) and the decoys (none placed for a living unit) may differ,
// every other section is the file's; a copy resumed again writes the very same bytes.
void expectLoadsAsSaved(const Save& saved, const e2e::MatchOptions& resumed) {
  ASSERT_TRUE(cocos2d::AtomicFile::write(savePath(), saved.bytes));
  uint64_t hash = 0;
  const Rewrite first = resumeAndRewrite(&hash, resumed);
  EXPECT_EQ(hash, saved.hash) << "the state the saving process left";
  ASSERT_EQ(first.ends.size(), 19u);
  const std::string& file = saved.bytes;
  for (int section = 1; section <= 10; ++section) {
    if (section == 4) continue;
    const size_t from = section == 1 ? 0 : static_cast<size_t>(first.ends[section - 2]);
    const size_t length = static_cast<size_t>(first.ends[section - 1]) - from;
    EXPECT_EQ(first.bytes.substr(from, length), file.substr(from, length)) << "section " << section;
  }
  const size_t tail = first.bytes.size() - static_cast<size_t>(first.ends[10]);
  ASSERT_GE(file.size(), tail);
  EXPECT_EQ(first.bytes.substr(first.bytes.size() - tail), file.substr(file.size() - tail)) << "sections 12 to 19";

  ASSERT_TRUE(cocos2d::AtomicFile::write(savePath(), first.bytes));
  uint64_t again = 0;
  EXPECT_EQ(resumeAndRewrite(&again, resumed).bytes, first.bytes) << "a resumed copy writes itself again";
  EXPECT_EQ(again, hash);
}

// Resumes the file from the same seeds and plays on; the match saves over it as it plays.
std::vector<std::string> resumedLines(const std::string& file, const e2e::MatchOptions& options = match(true)) {
  EXPECT_TRUE(cocos2d::AtomicFile::write(savePath(), file));
  cocos2d::LuaRandom::seed(kLuaSeed);
  e2e::MatchRun run(options);
  EXPECT_TRUE(run.start());
  // A person at side 0 ends each turn at once.
  const bool person = !options.sides.empty() && options.sides[0] == GameScene::Side::Human;
  while (run.lines().size() < static_cast<size_t>(kResumedTurns)) {
    if (person && run.playUntilTurnOf(0)) {
      Player* side = run.match()->getTurnHandler()->getCurrentPlayer();
      GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, side));
      continue;
    }
    if (!run.playTurn()) break;
  }
  std::vector<std::string> lines;
  for (const e2e::TurnLine& line : run.lines()) {
    if (lines.size() < static_cast<size_t>(kResumedTurns)) lines.push_back(line.text());
  }
  return lines;
}

// How a continued match begins: the replay it shows first (of the turn that had ended when the
// file was written, skipped by the run as the uninterrupted run skipped its replays) and the
// first turn it starts, as a new turn.
class ContinuedStart : public IGameEventReceiver {
 public:
  ContinuedStart() {
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    dispatcher->registerEventReceiver(this, EVENT_REPLAY_FINISHED, 0);
    dispatcher->registerEventReceiver(this, EVENT_TURN_STARTED, 0);
  }
  ~ContinuedStart() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    if (player != nullptr) return;
    if (message.getEventID() == EVENT_REPLAY_FINISHED) {
      replayed = true;
      replayedHash = e2e::matchStateHash(GameScene::getGlobalHud()->getGameScene()->getMap());
      return;
    }
    const auto* started = dynamic_cast<const PlayerMessage*>(&message);
    if (started == nullptr) return;
    resumedStart = message.getArg1() == 1;
    player = started->getPlayer();
    turnCount = GameScene::getGlobalHud()->getGameScene()->getTurnHandler()->getTurnCount();
  }
  bool replayed = false;
  uint64_t replayedHash = 0;
  bool resumedStart = false;
  Player* player = nullptr;
  int turnCount = -1;
};

struct Continued {
  bool replayed = false;
  uint64_t replayedHash = 0;
  bool resumedStart = true;
  int side = -1;
  int turnCount = -1;
};

// Resumes the file until its first turn has started.
Continued continuedStart(const std::string& file) {
  EXPECT_TRUE(cocos2d::AtomicFile::write(savePath(), file));
  ContinuedStart start;
  e2e::MatchRun run(match(true));
  EXPECT_TRUE(run.start());
  for (int i = 0; i < 600 && start.player == nullptr; ++i) run.driver()->step();
  if (start.player == nullptr) {
    ADD_FAILURE() << "the continued match started no turn";
    return {};
  }
  return {start.replayed, start.replayedHash, start.resumedStart, start.player->getPlayerIndex(), start.turnCount};
}

std::string thisProgram() {
  char exe[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return length > 0 ? std::string(exe, static_cast<size_t>(length)) : std::string();
}

}  // namespace

TEST(SavegameExact, EveryTurnEndSaveLoadsAsSavedAndWritesTheSameBytes) {
  dftest::WritableDir writable;
  const std::vector<Save> saves = turnEndSaves();
  ASSERT_GE(saves.size(), static_cast<size_t>(kTurns - 1));
  for (size_t i = 0; i < saves.size(); ++i) {
    SCOPED_TRACE("save " + std::to_string(i));
    expectLoadsAsSaved(saves[i], match(true));
  }
}

// A turn's end saves the turn that comes next: the continued match shows the ended turn's replay
// to the side that watches it, as the switch did, and starts the next side's turn as a new one.
TEST(SavegameExact, ATurnEndSaveContinuesWithTheNextTurnAsTheUninterruptedMatchDid) {
  dftest::WritableDir writable;
  const Uninterrupted played = uninterrupted();
  ASSERT_GE(played.saves.size(), static_cast<size_t>(kTurns - 1));
  int replayed = 0;
  int smoky = 0;
  for (const Save& save : played.saves) {
    SCOPED_TRACE("save after turn " + std::to_string(save.turnCount));
    const auto line = std::find_if(played.lines.begin(), played.lines.end(),
                                   [&save](const e2e::TurnLine& l) { return l.turnCount == save.turnCount; });
    ASSERT_NE(line, played.lines.end());
    // The uninterrupted run stops before the last turn's switch.
    if (line + 1 == played.lines.end()) continue;
    const Continued continued = continuedStart(save.bytes);
    EXPECT_FALSE(continued.resumedStart) << "the next turn began as the resumed one it no longer is";
    EXPECT_EQ(continued.side, (line + 1)->side);
    EXPECT_EQ(continued.turnCount, (line + 1)->turnCount);
    ASSERT_EQ(continued.replayed, line->replayed);
    if (!line->replayed) continue;
    EXPECT_EQ(continued.replayedHash, line->replayedHash) << "uninterrupted " << line->text();
    ++replayed;
    if (save.smokeTiles > 0) ++smoky;
  }
  // The replays must have had something to restore, smoke among it.
  EXPECT_GE(replayed, kTurns / 2);
  EXPECT_GE(smoky, 1);
}

TEST(SavegameExact, TheFileAloneDecidesThePlayInThisProcessAndInAnother) {
  dftest::WritableDir writable;
  const std::vector<Save> saves = turnEndSaves();
  ASSERT_GE(saves.size(), 4u);
  const std::string& file = saves[3].bytes;
  const std::vector<std::string> first = resumedLines(file);
  ASSERT_EQ(first.size(), static_cast<size_t>(kResumedTurns));
  EXPECT_EQ(resumedLines(file), first) << "resumed again";

  dftest::TempDir copy;
  copy.write("level90001-0.sav", file);
  const std::string command = "DF_RESUME_DIR=" + copy.path() + " " + thisProgram() +
                              " --gtest_also_run_disabled_tests"
                              " --gtest_filter=SavegameExact.DISABLED_ResumesTheSavegameOfItsDirectory >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(copy.file("lines.txt"));
  std::vector<std::string> fresh;
  for (std::string line; std::getline(in, line);) fresh.push_back(line);
  EXPECT_EQ(fresh, first) << "resumed in a fresh process";

  // The release and sanitizer builds must resume the same match; scripts/test compares this file.
  if (const char* out = std::getenv("DF_RESUME_TRACE_OUT")) {
    std::ofstream trace(out);
    for (const std::string& line : first) trace << line << '\n';
  }
}

// Run by the test above in a process of its own.
TEST(SavegameExact, DISABLED_ResumesTheSavegameOfItsDirectory) {
  const char* dir = std::getenv("DF_RESUME_DIR");
  ASSERT_NE(dir, nullptr);
  dftest::WritableDir writable(dir);
  const std::vector<std::string> lines = resumedLines(dftest::readFile(savePath()));
  std::ofstream out(writable.file("lines.txt"));
  for (const std::string& line : lines) out << line << '\n';
}

namespace {

// Whether an event about a unit has come.
class UnitEventSeen : public IGameEventReceiver {
 public:
  UnitEventSeen(GameEvent event, const Unit* unit) : unit_(unit) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
  ~UnitEventSeen() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    const auto* about = dynamic_cast<const UnitMessage*>(&message);
    const auto* between = dynamic_cast<const UnitInteractionMessage*>(&message);
    if ((about != nullptr && about->getUnit() == unit_) || (between != nullptr && between->getActiveUnit() == unit_)) {
      seen = true;
    }
  }
  bool seen = false;

 private:
  const Unit* unit_;
};

struct AttackPair {
  Unit* attacker = nullptr;
  Unit* target = nullptr;
};

AttackPair attackInReach(Player* side) {
  for (Unit* attacker : side->getActiveUnits()) {
    if (attacker == nullptr || attacker->isDead() || attacker->getCurrentTile() == nullptr) continue;
    for (Unit* target : side->getOpponent()->getActiveUnits()) {
      if (target == nullptr || target->isDead() || target->getCurrentTile() == nullptr) continue;
      if (dunefront::Utility::canAttack(attacker, target, true, false, nullptr, false)) return {attacker, target};
    }
  }
  return {};
}

// A unit other than the attacker that can step onto a free neighbouring tile, its path set as
// the tap on that tile sets it; the tile, or null.
HexTile* prepareStep(Player* side, const Unit* attacker, Unit** mover) {
  const HexMap* map = GameScene::getGlobalHud()->getGameScene()->getMap();
  for (Unit* unit : side->getActiveUnits()) {
    if (unit == attacker || unit == nullptr || unit->isDead() || !unit->canMove()) continue;
    const HexTile* from = unit->getCurrentTile();
    if (from == nullptr || unit->getCurrentActionPoints() <= 0) continue;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        HexTile* to = map->getTile(from->getMapPositionX() + dx, from->getMapPositionY() + dy);
        if (to == nullptr || to == from || to->hasUnits()) continue;
        Path* path = Path::createPathToTargetTile(unit, to->getMapPositionX(), to->getMapPositionY(), true, true,
                                                  false, 0, false);
        if (!path->getHasPath() || path->getPathSize() == 0 || path->getTileAt(path->getPathSize() - 1) != to) continue;
        unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
        *mover = unit;
        return to;
      }
    }
  }
  return nullptr;
}

bool stepUntil(e2e::MatchRun& run, const std::function<bool()>& done) {
  for (int i = 0; i < 600 && !done(); ++i) run.driver()->step();
  return done();
}

// The person of side 0 passes until an enemy comes into reach, then moves one unit, attacks with
// another and leaves through the pause menu, which saves the match.
Save pauseExitAfterAMoveAndAnAttack(const e2e::MatchOptions& options) {
  Save saved;
  GameScene::setSaveObserver([&saved](GameScene* scene, const std::string& path) { saved = observed(scene, path); });
  e2e::MatchRun run(options);
  EXPECT_TRUE(run.start());
  for (int turn = 0; turn < kTurns && saved.bytes.empty(); ++turn) {
    if (!run.playUntilTurnOf(0)) break;
    Player* person = run.match()->getTurnHandler()->getCurrentPlayer();
    const AttackPair attack = attackInReach(person);
    Unit* mover = nullptr;
    HexTile* step = attack.attacker != nullptr ? prepareStep(person, attack.attacker, &mover) : nullptr;
    if (step == nullptr) {
      GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, person));
      continue;
    }
    UnitEventSeen moved(EVENT_MOVEMENT_FINISHED, mover);
    mover->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
    EXPECT_TRUE(stepUntil(run, [&] { return moved.seen; })) << "the step ends";
    EXPECT_EQ(mover->getCurrentTile(), step);
    UnitEventSeen fought(EVENT_COMBAT_FINISHED, attack.attacker);
    attack.attacker->scheduleTask(CombatTaskData(TASK_ATTACK, attack.attacker, attack.target, false));
    EXPECT_TRUE(stepUntil(run, [&] { return fought.seen; })) << "the attack ends";
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_EXIT, 1, 0));
  }
  GameScene::setSaveObserver(nullptr);
  return saved;
}

}  // namespace

TEST(SavegameExact, APauseExitSaveAfterAPersonsMoveAndAttackLoadsAsSaved) {
  dftest::WritableDir writable;
  e2e::MatchOptions options = match(false);
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  const Save saved = pauseExitAfterAMoveAndAnAttack(options);
  ASSERT_FALSE(saved.bytes.empty()) << "no enemy came into reach of the person's units";
  e2e::MatchOptions resumed = options;
  resumed.resume = true;
  expectLoadsAsSaved(saved, resumed);
  const std::vector<std::string> first = resumedLines(saved.bytes, resumed);
  ASSERT_EQ(first.size(), static_cast<size_t>(kResumedTurns));
  EXPECT_EQ(resumedLines(saved.bytes, resumed), first) << "the file alone decides the play";
}
