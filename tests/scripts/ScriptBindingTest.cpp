#include <cstring>
#include <string>

#include "ScriptMatch.h"
#include "base/Array.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "lua/LuaEngine.h"
#include "lua/LuaObjects.h"
#include "scripts/ScriptBindingTable.h"

namespace {

using dunefront::BindingCall;
using dunefront::BindingExtras;
using dunefront::BindingRow;
using dunefront::BindingRows;

int echoLength(lua_State* L) {
  return dunefront::pushInt(L, static_cast<int>(std::strlen(dunefront::argString(L, 2))));
}
int nothing(lua_State*) { return dunefront::kNoValue; }
int pauseFor(lua_State* L) {
  lua_pushnumber(L, dunefront::argInt(L, 2, 0));
  return lua_yield(L, 1);
}

// Rows of the kinds the later areas add, on the ScriptManager table.
const BindingRow kTestRows[] = {
    {"ScriptManager", "echoLength", "ScriptManager.echoLength", BindingCall::ClassFunction, "s", BindingExtras::Refused,
     false, echoLength},
    {"ScriptManager", "startNothing", "ScriptManager.startNothing", BindingCall::ClassFunction, "",
     BindingExtras::Refused, false, nothing},
    {"ScriptManager", "addLoose", "ScriptManager.addLoose", BindingCall::ClassFunction, "n", BindingExtras::Ignored,
     false, nothing},
    {"ScriptManager", "pauseFor", "ScriptManager.pauseFor", BindingCall::ClassFunction, "N", BindingExtras::Refused,
     true, pauseFor},
};

class ScriptBinding : public ScriptMatch {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    lua_State* L = engine()->getLuaState();
    order_ = OrderMessageData::create();
    list_ = cocos2d::__Array::create();
    cocos2d::LuaObjects::push(L, order_, "OrderMessageData");
    lua_setglobal(L, "object_OrderMessageData");
    cocos2d::LuaObjects::push(L, list_, "Array");
    lua_setglobal(L, "object_Array");
    ASSERT_EQ(lua("object_Unit = Unit:getUnitById(3) object_HexTile = HexTile:getTileAt(0, 0)\n"
                  "return object_Unit ~= nil and object_HexTile ~= nil"),
              1);
    lua_getglobal(L, "ScriptManager");
    for (const BindingRow& row : kTestRows) dunefront::registerBinding(L, row);
    lua_pop(L, 1);
  }

  // The call with a valid first position and `wrong` as the first argument.
  static std::string callOf(const BindingRow& row, const std::string& wrong) {
    const std::string self = row.call == BindingCall::ClassFunction ? row.module : std::string("object_") + row.module;
    return std::string(row.module) + "." + row.name + "(" + self + ", " + wrong + ")";
  }

  static std::string wrongValueFor(char letter) { return letter == 't' || letter == 'T' ? "7" : "{}"; }

  OrderMessageData* order_ = nullptr;
  cocos2d::__Array* list_ = nullptr;
};

TEST_F(ScriptBinding, TheTableRegistersTheObjectTypesInOrder) {
  size_t rows = 0;
  for (const BindingRows& group : dunefront::bindingGroups()) rows += group.count;
  EXPECT_EQ(rows, 284u);
  const char* const classes[] = {"ScriptManager", "HexTile", "GameObject", "Unit", "OrderMessageData", "Array"};
  ASSERT_EQ(dunefront::scriptClasses().size(), std::size(classes));
  for (size_t i = 0; i < std::size(classes); ++i) EXPECT_STREQ(dunefront::scriptClasses()[i].name, classes[i]);
  for (const BindingRows& group : dunefront::bindingGroups()) {
    for (const BindingRow& row : group) {
      EXPECT_TRUE(holds(std::string("type(") + row.module + "." + row.name + ") == 'function'")) << row.name;
    }
  }
}

// Every row, called wrongly, ends its coroutine with its own text before anything happens.
TEST_F(ScriptBinding, EveryRowRefusesAWrongArgumentWithItsText) {
  for (const BindingRows& group : dunefront::bindingGroups()) {
    for (const BindingRow& row : group) {
      // The placeholders take anything.
      if (row.call == BindingCall::Unchecked) continue;
      const std::string text = std::string("error in function '") + row.errorName + "'.";
      SCOPED_TRACE(text);
      // A wrong first position: a number is neither the class table nor an object.
      EXPECT_FALSE(start(std::string(row.module) + "." + row.name + "(42)"));
      EXPECT_TRUE(logHas(text + "\n     argument #1 is 'number'"));

      const char first = row.args[0];
      std::string call;
      // Where the wrong value goes: the first argument, or the first one beyond a list of
      // lenient optional arguments, which take anything.
      int wrongAt = 2;
      if (first != '\0' && first != 'o') {
        call = callOf(row, wrongValueFor(first));
      } else if (row.extras == BindingExtras::Refused) {
        std::string values;
        for (const char* letter = row.args; *letter == 'o'; ++letter, ++wrongAt) values += "{}, ";
        call = callOf(row, values + "{}");
      }
      ASSERT_FALSE(call.empty()) << row.name;
      const size_t before = logSize();
      EXPECT_FALSE(start(call)) << call;
      EXPECT_GT(logSize(), before);
      const std::string at = "\n     argument #" + std::to_string(wrongAt) + " is ";
      EXPECT_TRUE(logHas(text + at + "'table'") || logHas(text + at + "'number'")) << call;
    }
  }
}

TEST_F(ScriptBinding, ArgumentsConvertAsTheScriptsExpect) {
  const char* const holdsTrue[] = {
      // nil passes as a string and arrives empty.
      "ScriptManager:echoLength(nil) == 0 and ScriptManager:echoLength('desert') == 6",
      // A number passes as a string.
      "ScriptManager:echoLength(12) == 2",
      // A binding without a value hands back its last argument, or the class table.
      "ScriptManager:startNothing() == ScriptManager",
      "ScriptManager:addLoose(1, 2, 'last') == 'last'",
      // Numbers are truncated toward zero.
      "object_Unit:setActionPoints(-2.9) == -2.9 and object_Unit:getActionPoints() == -2",
  };
  for (const char* expression : holdsTrue) EXPECT_TRUE(holds(expression)) << expression;
  EXPECT_FALSE(start("ScriptManager:echoLength()"));
  EXPECT_TRUE(logHas("error in function 'ScriptManager.echoLength'."));
  EXPECT_FALSE(start("ScriptManager:startNothing(1)"));
  EXPECT_TRUE(logHas("error in function 'ScriptManager.startNothing'."));
}

TEST_F(ScriptBinding, APausingRowParksItsCoroutine) {
  ASSERT_TRUE(start("ScriptManager:pauseFor(2) paused = 'done'"));
  ASSERT_EQ(engine()->getWaitingThreads().size(), 1u);
  EXPECT_EQ(engine()->getWaitingThreads().begin()->second, 2.0);
  engine()->update(2.5f);
  EXPECT_TRUE(holds("paused == 'done'"));
  EXPECT_TRUE(engine()->getWaitingThreads().empty());
}

}  // namespace
