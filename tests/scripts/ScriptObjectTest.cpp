/*
 * Calls the Lua bindings of units, tiles, order records and arrays, and compares their answers and
 * effects with the C++ objects behind them. The fixture starts a match with an empty mission, and
 * bind() puts a unit into the Lua global `u` for the snippets that follow. start() runs a snippet
 * that changes something or is expected to fail, while holds() evaluates an expression. Errors are
 * recognised by their text in the match's log, and notifications to a unit's components by the
 * entries of the task journal.
 */
#include <functional>
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "TaskJournal.h"
#include "base/Array.h"
#include "base/AutoreleasePool.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "lua/LuaObjects.h"

namespace {

// Units of level 90001 by what they are.
constexpr int kInfantry = 3;       // side 0, one weapon of range 0..1, 100 health
constexpr int kRifles = 4;         // side 0, one weapon
constexpr int kGun = 5;            // side 0, one weapon
constexpr int kSupplyTruck = 6;    // side 0, supply load 6, no weapon
constexpr int kMortar = 7;         // side 0, one weapon of range 0..2
// Its getAttackHandlerComp() is null, which the cases for missing weapons and missing components
// rely on.
constexpr int kHeadquarters = 1;   // side 0, no weapon
constexpr int kTransporter = 16;   // neutral, with a cargo hold
constexpr int kNeutral = 15;       // no owner
constexpr int kComputerUnit = 10;  // side 1, a computer player's
// Its minimum of 1 lets a case ask for a range that equals the minimum.
constexpr int kLongRange = 13;     // side 1, weapon of range 1..3

class ScriptObject : public ScriptMatch {
 protected:
  void SetUp() override { ASSERT_TRUE(startMatch("empty_mission.lua")); }
  // The journal watches units of the match, so it lets go of them before the base class destroys
  // that match.
  void TearDown() override {
    journal_.detach();
    ScriptMatch::TearDown();
  }

  // `u` in the script is the unit.
  void bind(int unitId) { ASSERT_EQ(lua("u = Unit:getUnitById(" + std::to_string(unitId) + ") return u ~= nil"), 1); }

  // Entries add up over the cases of a test, so a case compares the size before and after its
  // snippet.
  battlefield::TaskJournal journal_;
};

// One snippet, the state it must leave on the unit, and the exact number of change-values tasks it
// must cause. A count of 0 says that the call returned without telling the components.
struct ObjectCase {
  const char* name;
  int unitId;
  const char* code;
  std::function<void(Unit*)> check;
  int valuesTasks;
};

// For armed units only: the handler must exist and its weapon list must not be empty.
AttackComponent* firstWeapon(Unit* unit) { return unit->getAttackHandlerComp()->getAttackComps().front(); }

TEST_F(ScriptObject, ChangingMethodsFollowTheRulesOfTheUnit) {
  // The cases share one match and run in order, so what one stores is still there for the next on
  // the same unit. The task count tells a refused value from a missing weapon: range 1 on the 1..3
  // weapon stays at 3 but sends one task, while weapon index 1 on the mortar, which has only index
  // 0, sends none.
  const ObjectCase cases[] = {
      {"setHealth -5 stores 0", kInfantry, "u:setHealth(-5)", [](Unit* u) { EXPECT_EQ(u->getCurrentHealth(), 0); }, 1},
      {"setHealth above the maximum stores the maximum", kInfantry, "u:setHealth(1000)",
       [](Unit* u) { EXPECT_EQ(u->getCurrentHealth(), u->getMaxHealth()); }, 1},
      {"setAmmo on a computer's unit fills it", kComputerUnit, "u:setAmmo(3)",
       [](Unit* u) {
         // The argument 3 is not what gets stored: a computer player's unit ends at its maximum.
         AttackHandlerComponent* h = u->getAttackHandlerComp();
         EXPECT_EQ(h->getCurrentAmmunition(), h->getMaxAmmunition());
       },
       1},
      {"setAmmo on the player's unit is clamped", kRifles, "u:setAmmo(-2)",
       [](Unit* u) { EXPECT_EQ(u->getAttackHandlerComp()->getCurrentAmmunition(), 0); }, 1},
      {"setMaxAttacks lowers the attacks left", kGun, "u:setAttacksPerTurn(2) u:setMaxAttacks(1)",
       [](Unit* u) {
         // Lowering the maximum to 1 pulls the attacks left down with it. The snippet makes two
         // calls and each sends a task, hence the 2 below.
         EXPECT_EQ(u->getAttackHandlerComp()->getCurrentNumAttacks(), 1);
         EXPECT_EQ(u->getAttackHandlerComp()->getMaxNumAttacks(), 1);
       },
       2},
      {"setSupplyLoad 0.5 truncates to 0", kSupplyTruck, "u:setSupplyLoad(0.5)",
       [](Unit* u) { EXPECT_EQ(u->getSupplyComp()->getCurrentSupplyLoad(), 0); }, 1},
      {"setSupplyLoad 1 stores 1", kSupplyTruck, "u:setSupplyLoad(1)",
       [](Unit* u) { EXPECT_EQ(u->getSupplyComp()->getCurrentSupplyLoad(), 1); }, 1},
      {"setFiringRange not above the minimum changes nothing but tells the components", kLongRange,
       "u:setFiringRange(1)", [](Unit* u) { EXPECT_EQ(firstWeapon(u)->getFiringRange(), 3); }, 1},
      {"setFiringRange on a weapon the unit lacks changes nothing and tells nobody", kMortar, "u:setFiringRange(4, 1)",
       [](Unit* u) { EXPECT_EQ(firstWeapon(u)->getFiringRange(), 2); }, 0},
      {"setFiringRange with a weapon index that is not a number takes weapon 0", kMortar, "u:setFiringRange(3, 'far')",
       [](Unit* u) {
         // 'far' falls back to index 0, so the mortar's range goes from 2 to 3.
         EXPECT_EQ(firstWeapon(u)->getFiringRange(), 3);
         firstWeapon(u)->setFiringRange(2);  // the template is shared by the whole run
       },
       1},
      {"setAttacksPerTurn on a unit without weapons does nothing", kHeadquarters, "u:setAttacksPerTurn(3)",
       [](Unit* u) { EXPECT_EQ(u->getAttackHandlerComp(), nullptr); }, 0},
      {"setActionPoints stores the value unchanged", kInfantry, "u:setActionPoints(-7)",
       [](Unit* u) { EXPECT_EQ(u->getCurrentActionPoints(), -7); }, 1},
  };
  for (const ObjectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Unit* unit = Unit::getUnitByID(c.unitId);
    ASSERT_NE(unit, nullptr);
    const std::string name = "case" + std::to_string(c.unitId);
    journal_.watch(unit, name, {OBJECT_TASK_CHANGE_VALUES});
    // Taken after watch() and right before the snippet, so the difference below holds this case's
    // tasks alone.
    const size_t before = journal_.entries.size();
    bind(c.unitId);
    ASSERT_TRUE(start(c.code));
    // No frame is stepped between the snippet and the check, so a setter has to take effect within
    // the call.
    c.check(unit);
    EXPECT_EQ(static_cast<int>(journal_.entries.size() - before), c.valuesTasks);
  }
}

TEST_F(ScriptObject, ReadingMethodsAndClassFunctionsAnswerFromTheGame) {
  Unit* infantry = Unit::getUnitByID(kInfantry);
  // The position is read from the unit, so the expressions below do not depend on where the level
  // places it.
  const std::string x = std::to_string(infantry->getMapPositionX());
  const std::string y = std::to_string(infantry->getMapPositionY());
  bind(kInfantry);
  // Order matters: the expression that expects 100 health has to come before the last one, which
  // sets it to 80.
  const std::string holdsTrue[] = {
      "u:getId() == 3",
      "u:getTemplateId() == " + std::to_string(infantry->getTemplateID()),
      "u:getPlayerId() == 0",
      "Unit:getUnitById(" + std::to_string(kNeutral) + "):getPlayerId() == -1",
      "Unit:getUnitById(" + std::to_string(kComputerUnit) + "):getPlayerId() == 1",
      "u:getX() == " + x + " and u:getY() == " + y,
      "u:getCurrentHexTile():getMapPositionX() == " + x,
      "HexTile:getTileAt(" + x + ", " + y + "):getMapPositionY() == " + y,
      "Unit:getUnitAt(" + x + ", " + y + "):getId() == 3",
      "Unit:getUnitAt(-4, 900) == nil and HexTile:getTileAt(-1, -1) == nil and HexTile:getTileAt() == nil",
      "Unit:getMineAt(" + x + ", " + y + ") == nil",
      "u:getHealth() == 100 and u:hasAttacksLeft() == true and u:getIsEntrenched() == false",
      "u:getTransporterUnit() == nil and u:needSupplys() == false",
      "Unit:getUnitById() == nil and Unit:getUnitById(4711) == nil",
      // A numeric string passes the number test.
      "Unit:getUnitById('3'):getId() == 3",
      "Unit.getUnitById(Unit, " + std::to_string(kTransporter) + "):getLoadedUnitAt(0) == nil",
      "u:getLoadedUnitAt(0) == nil",
      // A binding without a value of its own hands back its last argument.
      "u:setHealth(80) == 80 and u:getHealth() == 80",
  };
  // Makes sure that the nil for the transporter's slot 0 comes from an empty hold. The infantry
  // answers nil to the same call.
  ASSERT_TRUE(Unit::getUnitByID(kTransporter)->getTransportComp()->getLoadedUnits().empty());
  for (const std::string& expression : holdsTrue) EXPECT_TRUE(holds(expression)) << expression;
}

TEST_F(ScriptObject, MissingComponentsRaiseTheirOwnErrors) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"u:getAmmo()", "invalid call 'Unit.getAmmo() on non-combat unit!'"},
      {"u:setAmmo(2)", "invalid call 'Unit.setAmmo() on non-combat unit!'"},
      {"u:getPlaneTurns()", "invalid call 'Unit.getPlaneTurns() on non-airplane unit!'"},
      {"u:setPlaneTurns(2)", "invalid call 'Unit.setPlaneTurns() on non-airplane unit!'"},
      {"u:setMaxPlaneTurns(2)", "invalid call 'Unit.setMaxPlaneTurns() on non-airplane unit!'"},
      {"Unit.getUnitById(Unit, 3):getSupplyLoad()", "invalid call 'Unit.getSupplyLoad() on non-supply unit!'"},
      {"Unit.getUnitById(Unit, 3):setSupplyLoad(1)", "invalid call 'Unit.setSupplyLoad() on non-supply unit!'"},
  };
  // `u` has neither weapon nor plane component; the two supply cases look up unit 3 themselves.
  bind(kHeadquarters);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The error ends the coroutine, so start() answers false. The log is searched from its
    // beginning, but each text names a different method, so an earlier case cannot satisfy a later
    // one.
    EXPECT_FALSE(start(c.code));
    EXPECT_TRUE(logHas(c.text));
  }
}

TEST_F(ScriptObject, OrderRecordsAndListsAnswerWithinTheirBounds) {
  // create() leaves the object to the autorelease pool. This test steps no frame, so the order and
  // the list stay alive while Lua uses them.
  OrderMessageData* order = OrderMessageData::create();
  order->setOrderType(2);
  order->setOrderId(41);
  // Two errors make 0 and 1 the valid indexes: getError(1) is 7, while 2, -1 and a missing index
  // all answer -1.
  order->setErrors({4, 7});
  cocos2d::__Array* list = cocos2d::__Array::create();
  list->addObject(Unit::getUnitByID(kInfantry));
  list->addObject(Unit::getUnitByID(kRifles));
  lua_State* L = engine()->getLuaState();
  // push() leaves the value on the Lua stack and lua_setglobal takes it off again, so the stack
  // stays balanced.
  cocos2d::LuaObjects::push(L, order, "OrderMessageData");
  lua_setglobal(L, "order");
  cocos2d::LuaObjects::push(L, list, "Array");
  lua_setglobal(L, "list");
  // An array element arrives typed as plain 'Object', so a script has to cast it before it can
  // call Unit methods.
  const char* const holdsTrue[] = {
      "order:getOrderType() == 2 and order:getOrderId() == 41 and order:getIsCompleted() == false",
      "order:getErrorCount() == 2 and order:getError(1) == 7",
      "order:getError(2) == -1 and order:getError(-1) == -1 and order:getError() == -1",
      "list:count() == 2 and list:indexOfObject() == -1",
      "list:objectAtIndex(-1) == nil and list:objectAtIndex(2) == nil and list:objectAtIndex() == nil",
      "tolua.type(list:objectAtIndex(1)) == 'Object'",
      "tolua.cast(list:objectAtIndex(0), 'Unit'):getId() == 3",
  };
  for (const char* expression : holdsTrue) EXPECT_TRUE(holds(expression)) << expression;
}

// A value kept past its object's life reads no freed memory: every binding sees an invalid self.
TEST_F(ScriptObject, ValuesOfFreedObjectsRaiseInvalidSelf) {
  lua_State* L = engine()->getLuaState();
  {
    // The C++ pointers end with this block, so past the pool's clearing only the Lua globals still
    // refer to the objects.
    OrderMessageData* order = OrderMessageData::create();
    cocos2d::__Array* list = cocos2d::__Array::create();
    OrderMessageData* element = OrderMessageData::create();
    // The list adds a hold of its own on the element; it goes when the list is freed.
    list->addObject(element);
    Unit* unit = Unit::create();
    cocos2d::LuaObjects::push(L, unit, "Unit");
    lua_setglobal(L, "unit");
    cocos2d::LuaObjects::push(L, order, "OrderMessageData");
    lua_setglobal(L, "order");
    cocos2d::LuaObjects::push(L, list, "Array");
    lua_setglobal(L, "list");
    ASSERT_TRUE(holds("list:count() == 1"));
    // Both values are made while the objects live. `cast` covers a value that came through the
    // list and tolua.cast, not from a push under its final type.
    ASSERT_EQ(lua("element = list:objectAtIndex(0) cast = tolua.cast(element, 'OrderMessageData') return true"), 1);
    // The end of the frame: the pool frees all four.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  // The texts are matched literally, and the function named in one can differ from the call:
  // unit:setMaxAttacks reports 'Unit.setAttacks()'.
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"order:getOrderId()", "invalid 'self' in function 'Order.getOrderId()'"},
      {"unit:getId()", "invalid 'self' in function 'Unit.getId()'"},
      {"unit:setMaxAttacks(1)", "invalid 'self' in function 'Unit.setAttacks()'"},
      {"list:count()", "invalid 'self' in function 'Array.count()'"},
      {"cast:getError(0)", "invalid 'self' in function 'OrderMessageData.getError'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_FALSE(start(c.code));
    EXPECT_TRUE(logHas(c.text));
  }
  // A new object at a freed address gets a value of its own.
  OrderMessageData* fresh = OrderMessageData::create();
  fresh->setOrderId(5);
  // If push() handed out the old invalid value for a reused address, the expression below would
  // raise the invalid-self error instead of giving 5.
  cocos2d::LuaObjects::push(L, fresh, "OrderMessageData");
  lua_setglobal(L, "fresh");
  EXPECT_TRUE(holds("fresh:getOrderId() == 5"));
}

}  // namespace
