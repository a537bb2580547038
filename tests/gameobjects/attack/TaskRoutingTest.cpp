/*
 * Verifies which weapons an AttackHandlerComponent passes a task on to, and the state in which
 * handler and unit are left. SetUp swaps the unit's factory-built weapons for two RecordingWeapon
 * objects, which note the calls under test in a shared journal. The tests send tasks straight to
 * the handler and compare the journal's exact content and order. Weapon 0 is a direct-fire weapon
 * and weapon 1 an area weapon, so the index at the start of an entry shows which of them was
 * chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/AbstractAttack.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

// Lives at namespace scope so that both weapons can write to it. It outlasts a single test, so
// SetUp empties it.
std::vector<std::string> journal;

// A weapon that notes what reaches it, as "<unit-data index>:<what>".
class RecordingWeapon : public AbstractAttack {
 public:
  void handleTask(const TaskData& task) override { note(std::to_string(task.getTaskIdentifier())); }
  void clearAttackTargets(bool) override { note("clear"); }
  void clearLastTarget(bool) override { note("last"); }
  void handleNewObjectSelection(Unit*) override { note("object"); }
  void handleNewMapSelection(int x, int y) override { note("map " + std::to_string(x) + "," + std::to_string(y)); }
  // Passes the callback on at once instead of playing an animation, and leaves no journal entry.
  void startAttackAnimation(Unit*, Unit*, bool, AttackCallback callback, bool) override { callBack(callback); }
  void skipAnimation() override {}
  // Lets a row offer a target for the second tap.
  void offer(Unit* target) { setAvailableTargets({target}); }

 private:
  // Builds entries such as "1:63", which is weapon index 1 and task identifier 63.
  void note(const std::string& what) { journal.push_back(std::to_string(getUnitDataIndex()) + ":" + what); }
};

class TaskRoutingTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    if (HasFatalFailure()) return;
    journal.clear();
    // Weapon 0 fires at one unit two tiles away, weapon 1 is an area weapon of reach 3.
    loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[{"damage":10,"firingRange":2,"strongAgainst":[1,1]},
                       {"damage":5,"firingRange":3,"isAoeAttack":true,"aoeDmgMultiplier":0.5}]})"});
    unit_ = spawn(0, 0, 4, 8);
    target_ = spawn(0, 1, 6, 8);
    ASSERT_NE(target_, nullptr);
    handler_ = handlerOf(unit_);
    // The factory has already armed the unit from the template. Those weapons must go, or they
    // would share the tasks with the recorders and the count of 2 below would fail.
    for (AttackComponent* factoryWeapon : handler_->getAttackComps()) handler_->removeAttackComp(factoryWeapon);
    for (int i = 0; i < 2; ++i) {
      // The last argument is the index into the template's combat list: recorder 0 gets the record
      // with range 2, recorder 1 the area record.
      auto* weapon = ObjectComponent::createComponentForObject<RecordingWeapon>(unit_, 0, nullptr, i);
      ASSERT_NE(weapon, nullptr);
      unit_->addObjectComponent(weapon);
      weapons_.push_back(weapon);
    }
    ASSERT_EQ(handler_->getAttackComps().size(), 2u);
  }

  Unit* unit_ = nullptr;
  Unit* target_ = nullptr;
  AttackHandlerComponent* handler_ = nullptr;
  std::vector<RecordingWeapon*> weapons_;
};

TEST_F(TaskRoutingTest, EachTaskReachesTheWeaponsItConcerns) {
  // modeAfter, keepsCurrent and clearsFlags are the state expected after the task, given a start
  // in attack mode with weapon 0 current and both target flags set. With parameter 16, enabling
  // the interaction mode clears both weapons but passes the task to weapon 1 alone; with parameter
  // 3 both get it and neither is cleared.
  const struct {
    TaskIdentifier task;
    int param1;
    bool modeAfter;
    bool keepsCurrent;
    bool clearsFlags;
    std::vector<std::string> journal;
  } cases[] = {
      {OBJECT_TASK_OBJECT_UNSELECTED, 0, false, false, false, {}},
      {OBJECT_TASK_MOVEMENT_STARTED, 0, false, false, false, {}},
      {TASK_CAPTURE_START, 0, false, false, false, {}},
      {TASK_AIRPLANE_LAND, 0, false, false, false, {}},
      {OBJECT_TASK_ATTACK_HAS_FINISHED, 0, false, false, true, {"0:65", "1:65", "0:clear"}},
      {TASK_FORTIFY_CYCLE_END, 0, true, false, false, {}},
      {OBJECT_TASK_OBJECT_SELECTED, 0, true, false, true, {"0:30", "1:30"}},
      {OBJECT_TASK_MOVEMENT_FINISHED, 0, true, false, true, {"0:75", "1:75"}},
      {TASK_CAPTURE_FINISHED, 0, true, false, true, {"0:96", "1:96"}},
      {TASK_CARGO_LOADING_FINISHED, 0, true, false, true, {"0:101", "1:101"}},
      {TASK_RECALCULATE_ATTACK_TARGETS, 0, true, true, true, {"0:144", "1:144"}},
      {OBJECT_TASK_ENABLE_INTERACTION_MODE, 16, true, false, true, {"0:clear", "1:clear", "1:131"}},
      {OBJECT_TASK_ENABLE_INTERACTION_MODE, 3, true, false, true, {"0:131", "1:131"}},
      {OBJECT_TASK_DISABLE_INTERACTION_MODE, 16, false, false, true, {"1:last", "0:132", "1:132"}},
      {OBJECT_TASK_DISABLE_INTERACTION_MODE, 3, false, false, true, {"0:132", "1:132"}},
      {OBJECT_TASK_CLEAR_LAST_TARGET, 0, true, true, false, {}},
  };
  // All rows share one handler and one unit, so the full starting state is set again for each;
  // otherwise a row would inherit what the previous task left behind.
  for (const auto& c : cases) {
    journal.clear();
    handler_->setIsInAttackMode(true);
    handler_->setCurrentAttackComp(weapons_[0]);
    unit_->setHasUnmarkedTargets(true);
    unit_->setCouldHasUnmarkedTargets(true);
    handler_->handleTask(TaskData(c.task, c.param1));
    EXPECT_EQ(journal, c.journal) << "task " << c.task << " " << c.param1;
    EXPECT_EQ(handler_->IsInAttackMode(), c.modeAfter) << "task " << c.task << " " << c.param1;
    // False only says that weapon 0 is no longer current, not what took its place.
    EXPECT_EQ(handler_->getCurrentAttackComp() == weapons_[0], c.keepsCurrent) << "task " << c.task;
    EXPECT_EQ(unit_->hasUnmarkedTargets(), !c.clearsFlags) << "task " << c.task;
    EXPECT_EQ(unit_->couldHasUnmarkedTargets(), !c.clearsFlags) << "task " << c.task;
  }
}

TEST_F(TaskRoutingTest, ADisabledWeaponIsLeftOutOfTheForwarding) {
  // With both weapons enabled this task gives 0:30 and 1:30, as in the table above.
  weapons_[0]->disableComponent();
  handler_->handleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
  EXPECT_EQ(journal, std::vector<std::string>{"1:30"});
}

TEST_F(TaskRoutingTest, TheAttackTaskGoesToTheWeaponForItsTarget) {
  handler_->handleTask(TaskData(TASK_ATTACK, 6, 8));  // not a combat record: ignored
  EXPECT_TRUE(journal.empty());
  // The target stands two tiles away, just within weapon 0's range of 2, and that weapon also
  // becomes the current one.
  handler_->handleTask(CombatTaskData(TASK_ATTACK, unit_, target_, false));
  EXPECT_EQ(journal, std::vector<std::string>{"0:63"});
  EXPECT_EQ(handler_->getCurrentAttackComp(), weapons_[0]);

  journal.clear();
  // Cleared so that the next choice can't simply be carried over from weapon 0.
  handler_->setCurrentAttackComp(nullptr);
  // Without a target unit the tile (6,8) decides, and the area weapon takes the task.
  handler_->handleTask(CombatTaskData(TASK_ATTACK, unit_, nullptr, false, 6, 8));
  EXPECT_EQ(journal, std::vector<std::string>{"1:63"});
  journal.clear();
  handler_->setCurrentAttackComp(nullptr);
  // Coordinates off the map: no weapon is told and none becomes current.
  handler_->handleTask(CombatTaskData(TASK_ATTACK, unit_, nullptr, false, -4, 900));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(handler_->getCurrentAttackComp(), nullptr);
}

TEST_F(TaskRoutingTest, SelectionTapsReachTheChosenWeapon) {
  // Not an available target and no attack mode: nothing to do.
  handler_->handleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, target_));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(handler_->getCurrentAttackComp(), weapons_[0]);

  weapons_[0]->offer(target_);
  // The same tap as before now gets through, because weapon 0 lists the target as available.
  handler_->handleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, target_));
  EXPECT_EQ(journal, std::vector<std::string>{"0:object"});

  // In attack mode the area weapon answers the tap as a tap on the target's tile.
  journal.clear();
  handler_->setIsInAttackMode(true);
  handler_->handleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, target_));
  EXPECT_EQ(journal, std::vector<std::string>{"1:map 6,8"});
  journal.clear();
  handler_->handleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, 5, 8));
  EXPECT_EQ(journal, std::vector<std::string>{"1:map 5,8"});
  journal.clear();
  // An x of -1 is no tile, so attack mode alone isn't enough to forward the tap.
  handler_->handleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, -1, 8));
  EXPECT_TRUE(journal.empty());

  // A tap someone else already handled is left alone.
  unit_->getContext()->setInt("selection.handled", 1);
  // Attack mode is still on and the target still available, so the flag in the context is what
  // holds both kinds of tap back.
  handler_->handleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, 5, 8));
  handler_->handleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, target_));
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace attack
