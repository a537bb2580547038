// The camera, delay, sandstorm and ability tasks on the headless driver's stepped clock (60
// frames a second).
#include <string>
#include <vector>

#include "ScriptTaskMatch.h"
#include "BackgroundMap/HexMap.h"
#include "base/Dictionary.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameobjects/system/SandstormHandler.h"
#include "scripts/ScriptManager.h"
#include "scripts/tasks/AbstractScriptTask.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kDropAbility = 82221529;
constexpr int kRadarAbility = 1390634067;

class ScriptTaskTimed : public ScriptTaskMatch {
 protected:
  // Stays null in tests that never call makeHud, and TearDown then leaves the HUD alone.
  GlobalHud* hud_ = nullptr;
  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // The match's own HUD, with the ability menu its issue will give it.
  void makeHud() {
    hud_ = GameScene::getGlobalHud();
    ASSERT_NE(hud_, nullptr);
    hud_->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());
  }
  void TearDown() override {
    // The menu is taken off the HUD before the base class tears the match down, while the HUD
    // pointer is still good to use.
    if (hud_ != nullptr) hud_->setGlobalAbilityMenu(nullptr);
    hud_ = nullptr;
    ScriptTaskMatch::TearDown();
  }
  static void finished(int ability, int arg2, int arg3, int x, int y) {
    send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, ability, 0, arg2, arg3, 0, x, y, nullptr));
  }
};

TEST_F(ScriptTaskTimed, AGlideHoldsTheInputBlockForItsDuration) {
  // The block count is compared with this starting value, so the test does not depend on it being
  // zero.
  const int blocks = dunefront::Utility::getUIBlockCount();
  EXPECT_TRUE(host()->moveCamera(5, 5, 1, 0, "camera", 0, nullptr, false));
  EXPECT_EQ(taskIds(), Lines{"moveCamera_0"});
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks + 1);
  // Even a glide of duration 0 ends at the next frame and not inside the call: its task and its
  // input block are both still there just before this step.
  step(1);
  EXPECT_EQ(saidSince(0), Lines{"done camera"});
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);

  host()->moveCamera(8, 4, 1.5f, 0.5f, "second", 0, nullptr, false);
  EXPECT_EQ(taskIds(), Lines{"moveCamera_1"});
  // The glide lasts 0.5 s, which is 30 frames. After 25 frames the block must still be held, and
  // after 35 the glide must have ended and released it.
  step(25);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks + 1);
  step(10);
  EXPECT_EQ(saidSince(0), (Lines{"done camera", "done second"}));
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  EXPECT_FLOAT_EQ(HexMap::currentMap->getScale(), 1.5f);
}

TEST_F(ScriptTaskTimed, AGlideEndedAtOncePutsTheCameraInPlaceAndLiftsTheBlock) {
  const int blocks = dunefront::Utility::getUIBlockCount();
  host()->moveCamera(8, 4, 1.5f, 2, "camera", 0, nullptr, false);
  step(5);
  // Five frames into a glide of 120, the task is ended by hand. Its callback runs inside
  // instantFinish, so said() catches the line without a further step.
  const Lines lines = said([&] { host()->getTasks().begin()->second->instantFinish(); });
  EXPECT_EQ(lines, Lines{"done camera"});
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  step(1);
  EXPECT_FLOAT_EQ(HexMap::currentMap->getScale(), 1.5f);
  // Together with the steps before it this makes 156 frames, past the 120 the glide would have
  // taken. A glide still running underneath would report a second time by then.
  step(150);
  EXPECT_EQ(saidSince(0), Lines{"done camera"});
}

TEST_F(ScriptTaskTimed, AGlideToATileOffTheMapDoesNotStart) {
  EXPECT_FALSE(host()->moveCamera(200, 5, 1, 0.5f, "camera", 0, nullptr, false));
  EXPECT_TRUE(taskIds().empty());
  // The number stays free for the next glide.
  host()->moveCamera(5, 5, 1, 0.5f, "camera", 0, nullptr, false);
  EXPECT_EQ(taskIds(), Lines{"moveCamera_0"});
}

TEST_F(ScriptTaskTimed, ConsecutiveDelaysTakeConsecutiveNumbersAndEndingOneLeavesTheOthers) {
  lua("ScriptManager:sleep(0.5, 'first') ScriptManager:sleep(0.25, 'second')");
  // The counter holds the next free number, so after two sleeps the first of them took the counter
  // minus 2. With a counter of 7 the tasks are sleep_5 and sleep_6.
  const int n = host()->getSleepCounter() - 2;
  EXPECT_EQ(taskIds(), (Lines{"sleep_" + std::to_string(n), "sleep_" + std::to_string(n + 1)}));
  const Lines atOnce = said([&] { host()->getTasks().begin()->second->instantFinish(); });
  EXPECT_EQ(atOnce, Lines{"done first"});
  // The second delay of 0.25 s is 15 frames. It must be silent after 14 and done after 16, which
  // shows that ending the first delay neither shortened nor stopped it.
  step(14);
  EXPECT_EQ(saidSince(0), Lines{"done first"});
  step(2);
  EXPECT_EQ(saidSince(0), (Lines{"done first", "done second"}));
}

TEST_F(ScriptTaskTimed, APausedGameStopsADelay) {
  lua("ScriptManager:sleep(0.5, 'slept')");
  step(10);
  send(Message(EVENT_GAME_PAUSED, 0, 0));
  // The delay needs 30 frames and has had 10. These 60 would finish it twice over if the pause did
  // not hold it. Afterwards 17 more make 27, still too few, and the last 4 make 31.
  step(60);
  send(Message(EVENT_GAME_UNPAUSED, 0, 0));
  step(17);
  EXPECT_TRUE(saidSince(0).empty());
  step(4);
  EXPECT_EQ(saidSince(0), Lines{"done slept"});
}

TEST_F(ScriptTaskTimed, AnInstantSandstormEndsInsideItsStartAndStands) {
  SandstormHandler* storms = SandstormHandler::sharedInstance();
  const int id = storms->getSandstormId(-1);
  // The start returns false because the task is already over when it returns, not because it was
  // refused: the callback has spoken and the storm's tiles are on the map.
  const Lines lines = said([&] { EXPECT_FALSE(host()->spawnSandstorm(id, 7, 5, 1, "storm", 0, nullptr, false, true)); });
  EXPECT_EQ(lines, Lines{"done storm"});
  EXPECT_TRUE(taskIds().empty());
  EXPECT_FALSE(storms->isSpawning());
  EXPECT_FALSE(storms->getSandstormTiles().empty());
}

TEST_F(ScriptTaskTimed, ASandstormEndsWhenItStands) {
  setAnimationSpeed(1);
  SandstormHandler* storms = SandstormHandler::sharedInstance();
  const int id = storms->getSandstormId(-1);
  EXPECT_TRUE(host()->spawnSandstorm(id, 7, 5, 1, "storm", 0, nullptr, false, false));
  EXPECT_EQ(taskIds(), Lines{"spawnSandstorm" + std::to_string(id) + "_7_5"});
  // The limit of 1200 frames is 20 seconds of game time. It bounds the wait and is not the
  // expected length of the storm.
  ASSERT_TRUE(stepUntilSaid("done storm", 1200));
  EXPECT_TRUE(taskIds().empty());
}

struct AbilityCase {
  const char* name;
  int taskAbility, messageAbility;
  // The finish message's second and third arguments, and its tile.
  int arg2, arg3, x, y;
  bool ends;
};

// The task aims at (6, 3). A drop's message names the landing tile, which may lie beside the
// aimed one; its second and third arguments keep the aimed tile.
TEST_F(ScriptTaskTimed, AnAbilityTaskEndsOnlyOnItsOwnRunAtItsTile) {
  makeHud();
  // The two drop rows are mirror images. Aimed at (6, 3) and landed on (7, 4) ends the task, while
  // aimed at (8, 8) and landed on (6, 3) does not, so a match on the landing tile alone would fail
  // both.
  const AbilityCase cases[] = {
      {"radar at its tile", kRadarAbility, kRadarAbility, -1, -1, 6, 3, true},
      {"radar at another tile", kRadarAbility, kRadarAbility, 6, 3, 7, 3, false},
      {"another ability at its tile", kRadarAbility, kDropAbility, -1, -1, 6, 3, false},
      {"drop aimed at its tile, landed beside", kDropAbility, kDropAbility, 6, 3, 7, 4, true},
      {"drop aimed elsewhere, landed on it", kDropAbility, kDropAbility, 8, 8, 6, 3, false},
  };
  for (const AbilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(host()->runGlobalAbility(c.taskAbility, 6, 3, 0, 0, 0, 0, "ability", 0, nullptr));
    ASSERT_EQ(taskIds(), Lines{"runGlobalAbility" + std::to_string(c.taskAbility)});
    const Lines lines = said([&] { finished(c.messageAbility, c.arg2, c.arg3, c.x, c.y); });
    EXPECT_EQ(lines, c.ends ? Lines{"done ability"} : Lines{});
    // A case whose message does not match leaves its task running. It is ended here so that the
    // next case finds an empty table. The line this produces comes after `lines` was taken and
    // does not count.
    if (!taskIds().empty()) host()->getTasks().begin()->second->instantFinish();
    EXPECT_TRUE(taskIds().empty());
  }
}

TEST_F(ScriptTaskTimed, AnUnknownAbilityOrATileOffTheMapStartsNothing) {
  makeHud();
  // The answer is true although no task starts, unlike moveCamera, which returns false for a tile
  // off the map. The empty task table is what shows that nothing runs.
  EXPECT_TRUE(host()->runGlobalAbility(12345, 6, 3, 0, 0, 0, 0, "ability", 0, nullptr));
  EXPECT_TRUE(host()->runGlobalAbility(kRadarAbility, 200, 3, 0, 0, 0, 0, "ability", 0, nullptr));
  EXPECT_TRUE(taskIds().empty());
  step(2);
  EXPECT_TRUE(saidSince(0).empty());
}

}  // namespace
