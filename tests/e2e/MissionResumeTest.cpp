// A mission saved between two turns and resumed is the mission that was saved: its objectives,
// triggers, stored values and guide step, and it ends as the uninterrupted match ended.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "MatchRun.h"
#include "WritableDir.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "platform/AtomicFile.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "scripts/TriggerManager.h"

namespace {

// Plays one mission twice and compares the two runs. The first match runs to its end while a save
// observer stores each savegame's bytes together with the mission state read at that moment. One
// of those saves is then written back to disk and a second match resumes from it. A receiver on
// the game-started event reads the state again, which must equal the saved one, and the second
// match must end with the same objective statuses. The state comes from shared managers, so it has
// to be read while the match in question is alive.
constexpr int kFirstContact = 90001;
// A save from the middle of the mission: the opening and the guide's first steps are behind it.
constexpr size_t kSaveIndex = 5;
constexpr int kBeforeAll = INT_MIN / 2;

struct MissionState {
  std::vector<std::tuple<int, int, int>> objectives;  // id, status, progress
  std::vector<std::string> triggers;
  std::map<std::string, int> values;
  std::map<std::string, std::vector<int>> arrays;

  // The vectors compare element by element, so objectives and triggers must come back in the same
  // order too.
  bool operator==(const MissionState& o) const {
    return objectives == o.objectives && triggers == o.triggers && values == o.values && arrays == o.arrays;
  }
};

MissionState capture() {
  MissionState state;
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    state.objectives.emplace_back(entry.first, entry.second->getStatus(), entry.second->getProgress());
  }
  // Each trigger is flattened to text, so the state outlives the match's own trigger objects. Type
  // 3, callback "cb", id "t1" and params 4 and 5 give "3 cb t1 4 5".
  for (const dunefront::LevelDataTrigger* t : TriggerManager::sharedInstance()->getAllTriggers()) {
    std::string text = std::to_string(t->type) + " " + t->callback + " " + t->id;
    for (int p : t->params) text += " " + std::to_string(p);
    state.triggers.push_back(text);
  }
  // Without a script host both maps stay empty.
  if (ScriptManager* host = ScriptManager::sharedInstance()) {
    state.values = host->getStoredValues();
    state.arrays = host->getIntArrays();
  }
  return state;
}

// Prints only the number of triggers and leaves the arrays out, so two states that differ there
// can read alike in a failure message.
std::string describe(const MissionState& s) {
  std::string text = "objectives";
  for (const auto& [id, status, progress] : s.objectives) {
    text += " " + std::to_string(id) + ":" + std::to_string(status) + "/" + std::to_string(progress);
  }
  text += "; " + std::to_string(s.triggers.size()) + " triggers; values";
  for (const auto& [name, value] : s.values) text += " " + name + "=" + std::to_string(value);
  return text;
}

// Calls back on the resumed match's start, before any other receiver.
class AtResume : public IGameEventReceiver {
 public:
  explicit AtResume(std::function<void()> probe) : probe_(std::move(probe)) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GAME_STARTED, kBeforeAll);
  }
  ~AtResume() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    // Other game-started messages are ignored; only one whose first argument is 1 runs the probe.
    if (message.getArg1() == 1) probe_();
  }

 private:
  std::function<void()> probe_;
};

e2e::MatchOptions missionMatch(bool resume) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.mission = true;
  options.scriptOrderSides = {1};
  options.turnLimit = 80;
  options.resume = resume;
  return options;
}

std::vector<int> finalStatuses() {
  std::vector<int> out;
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) out.push_back(entry.second->getStatus());
  return out;
}

TEST(MissionResumeTest, ASavedMissionResumesAsSavedAndEndsAsTheUninterruptedOne) {
  dftest::WritableDir dir;

  struct Save {
    std::string bytes;
    MissionState state;
  };
  std::vector<Save> saves;
  GameScene::setSaveObserver([&saves](GameScene*, const std::string& path) {
    saves.push_back({dftest::readFile(path), capture()});
  });
  std::vector<int> uninterrupted;
  {
    // The inner scope destroys this match before the second is built, so the statuses are copied
    // out first.
    e2e::MatchRun run(missionMatch(false));
    ASSERT_TRUE(run.start());
    run.playToEnd();
    ASSERT_TRUE(run.gameOver());
    uninterrupted = finalStatuses();
  }
  // Saves made by the second match must not reach the vector: growing it could leave the reference
  // taken below dangling.
  GameScene::setSaveObserver(nullptr);
  // Index 5 needs at least six saves.
  ASSERT_GT(saves.size(), kSaveIndex);
  const Save& save = saves[kSaveIndex];
  EXPECT_NE(save.state.values.count("ml.guide"), 0u) << "the guide had not started by the save";

  ASSERT_TRUE(cocos2d::AtomicFile::write(GameScene::getSavegamePath(kFirstContact, 0), save.bytes));
  MissionState resumed;
  // Registered before start(), during which the probe has to fire; otherwise the state compared
  // below would still be empty.
  AtResume probe([&resumed] { resumed = capture(); });
  e2e::MatchRun run(missionMatch(true));
  ASSERT_TRUE(run.start());
  ASSERT_NE(ScriptManager::sharedInstance(), nullptr);
  EXPECT_EQ(resumed, save.state) << "saved:   " << describe(save.state) << "\nresumed: " << describe(resumed);
  run.playToEnd();
  EXPECT_FALSE(run.stalled());
  EXPECT_TRUE(run.gameOver());
  EXPECT_EQ(finalStatuses(), uninterrupted);
  const std::vector<std::string> errors = run.errorLines();
  // The message is only evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

}  // namespace
