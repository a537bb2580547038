/*
 * Checks the records that describe game tasks: which units they keep alive, where their
 * constructor arguments end up, how floats are carried in integer parameters and which task ids
 * have names. The ownership tests read reference counts before and after a record is destroyed,
 * with the Units helper holding one reference to each unit throughout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gamedata/tasks/AoeCombatTaskData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gamedata/tasks/ZoomTaskData.h"
#include "gameobjects/units/Unit.h"

namespace {

class TestUnit : public Unit {
 public:
  // The new unit starts with a reference count of 1 that belongs to the caller, who must release
  // it.
  static TestUnit* make() {
    auto* unit = new TestUnit();
    unit->initWithContext(nullptr);
    return unit;
  }
};

// Holds exactly one reference to each unit, so any count above 1 comes from a record under test.
struct Units {
  Units() : a(TestUnit::make()), b(TestUnit::make()) {}
  ~Units() {
    a->release();
    b->release();
  }
  TestUnit* a;
  TestUnit* b;
};

TEST(TaskDataTest, RecordsRetainWhatTheyNameUntilDestroyed) {
  struct Case {
    const char* kind;
    std::function<TaskData*(Units&)> make;
    // The references a record should add to each unit. Naming the same unit as both partners gives
    // 2, null units give 0, and the area record adds none although it names both units.
    unsigned extraOnA, extraOnB;
  };
  const Case cases[] = {
      {"object", [](Units& u) { return new ObjectTaskData(OBJECT_TASK_OBJECT_SELECTED, u.a); }, 1, 0},
      {"object null", [](Units&) { return new ObjectTaskData(OBJECT_TASK_OBJECT_SELECTED, nullptr, 1, 2); }, 0, 0},
      {"interaction", [](Units& u) { return new UnitInteractionTaskData(TASK_ATTACK, u.a, u.b); }, 1, 1},
      {"interaction same unit", [](Units& u) { return new UnitInteractionTaskData(TASK_ATTACK, u.a, u.a); }, 2, 0},
      {"interaction nulls", [](Units&) { return new UnitInteractionTaskData(TASK_ATTACK, nullptr, nullptr); }, 0, 0},
      {"targeted", [](Units& u) { return new TargetedUnitInteractionTaskData(TASK_UNLOAD_START, u.a, u.b, 4, 5); }, 1,
       1},
      {"combat", [](Units& u) { return new CombatTaskData(TASK_ATTACK, u.b, u.a, true); }, 1, 1},
      {"aoe", [](Units& u) { return new AoeCombatTaskData(TASK_ATTACK, u.a, {u.b}, false); }, 0, 0},
  };
  for (const Case& c : cases) {
    Units units;
    std::unique_ptr<TaskData> record(c.make(units));
    EXPECT_EQ(units.a->getReferenceCount(), 1u + c.extraOnA) << c.kind;
    EXPECT_EQ(units.b->getReferenceCount(), 1u + c.extraOnB) << c.kind;
    // Destroys the record while Units still holds its references, so the counts can be read
    // afterwards and must be back at 1.
    record.reset();
    EXPECT_EQ(units.a->getReferenceCount(), 1u) << c.kind;
    EXPECT_EQ(units.b->getReferenceCount(), 1u) << c.kind;
  }
}

TEST(TaskDataTest, ParametersLandWhereTheConstructorsSay) {
  Units units;
  const TargetedUnitInteractionTaskData targeted(TASK_UNLOAD_START, units.a, units.b, 7, 8);
  EXPECT_EQ(targeted.getTargetTileX(), 7);
  EXPECT_EQ(targeted.getTargetTileY(), 8);
  // The target tile has fields of its own, so 7 and 8 must not show up in the general parameters.
  EXPECT_EQ(targeted.getParam1(), 0);
  EXPECT_EQ(targeted.getParam2(), 0);

  CombatTaskData combat(TASK_ATTACK, units.a, units.b, false, 3, 4);
  EXPECT_FALSE(combat.getIsReactionShoot());
  EXPECT_FALSE(combat.getIsSuppressAttack());
  combat.setIsReachtionShoot(true);
  combat.setIsSuppressAttack(true);
  EXPECT_TRUE(combat.getIsReactionShoot());
  EXPECT_TRUE(combat.getIsSuppressAttack());
  // Changing the two flags must leave the parameters from the constructor untouched.
  EXPECT_EQ(combat.getParam2(), 4);

  const ObjectTaskData object(OBJECT_TASK_SKIP, units.a, 5, 6);
  EXPECT_EQ(object.getObject(), units.a);
  EXPECT_EQ(object.getParam1(), 5);

  const TaskData3 fuel(TASK_HUD_FUEL_PREVIEW, 2, 3, 11);
  EXPECT_EQ(fuel.getParam3(), 11);
}

TEST(TaskDataTest, AoeRecordKeepsItsOwnCopyOfTheUnits) {
  Units units;
  std::vector<Unit*> hit{units.a, units.b};
  const AoeCombatTaskData record(TASK_ATTACK, units.a, hit, true, 1, 2);
  // Changes the caller's list after construction. A record that only referred to it would now
  // report one unit instead of two.
  hit.clear();
  hit.push_back(units.b);

  EXPECT_EQ(record.getPassiveUnits(), (std::vector<Unit*>{units.a, units.b}));
  EXPECT_TRUE(record.getIsCounterAttack());
  EXPECT_EQ(record.getParam1(), 1);
}

TEST(TaskDataTest, FloatsTravelBitForBitInTheParameters) {
  // The list includes values a numeric conversion would lose: a negative zero, a number near the
  // float maximum and a tiny one next to zero.
  const float values[] = {0.0f, -0.0f, 1.5f, -123.25f, 3.4e38f, 1e-45f};
  for (float value : values) {
    const TaskData record(TASK_MAP_SCROLL, TaskData::floatToParam(value), 0);
    const float back = TaskData::paramToFloat(record.getParam1());
    // Compares bytes because == treats 0.0 and -0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
  }
  const ZoomTaskData zoom(TASK_MAP_ZOOM, 1.25f, -40.5f, 300.0f);
  EXPECT_EQ(zoom.getFactor(), 1.25f);
  EXPECT_EQ(zoom.getFocusX(), -40.5f);
  EXPECT_EQ(zoom.getFocusY(), 300.0f);
  // The factor also sits in the first parameter in packed form, so code that knows only TaskData
  // can read it.
  EXPECT_EQ(TaskData::paramToFloat(zoom.getParam1()), 1.25f);
}

TEST(TaskIdentifierTest, NamesTheUsedIdsAndNothingElse) {
  struct Case {
    int id;
    const char* name;
  };
  const Case cases[] = {
      {1, "TASK_UNIT_ASSEMBLED"},
      {4, "TASK_SAVE_UNIT_STATE"},
      {24, "OBJECT_TASK_CHANGE_VALUES"},
      {142, "TASK_COMPONENT_ADDED"},
      {146, "TASK_ENABLE_COMPONENT"},
      {147, "TASK_DISABLE_COMPONENT"},
      {157, "TASK_MARK_SUPPRESS_TARGET"},
      {0, nullptr},
      {19, nullptr},
      {68, nullptr},
      {80, nullptr},
      {83, nullptr},
      {135, nullptr},
      {158, nullptr},
      {-3, nullptr},
  };
  for (const Case& c : cases) {
    const char* name = taskIdentifierName(c.id);
    // A null name in the table means the id must yield no name at all.
    if (!c.name) {
      EXPECT_EQ(name, nullptr) << c.id;
    } else {
      ASSERT_NE(name, nullptr) << c.id;
      EXPECT_STREQ(name, c.name);
    }
  }
  std::set<std::string> names;
  // The scan begins below zero and runs well past the highest named id in the table, so a stray
  // name outside the used ids would raise the count.
  for (int id = -5; id < 300; ++id) {
    if (const char* name = taskIdentifierName(id)) {
      names.insert(name);
    }
  }
  // The set merges equal names, so two ids sharing a name would lower this count. It has to change
  // whenever a named id is added or removed.
  EXPECT_EQ(names.size(), 136u);
}

}  // namespace
