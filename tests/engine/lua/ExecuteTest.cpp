#include <climits>
#include <cmath>

#include "LogCapture.h"
#include "LuaTestFixture.h"

namespace {

struct ScriptCase {
  const char* file;
  int expected;
  const char* logged;  // a fragment of the error line, or null when nothing is logged
};

class LuaExecuteScriptFile : public LuaTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(LuaExecuteScriptFile, AnswersTheMainChunkResult) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeScriptFile(GetParam().file), GetParam().expected);
  if (GetParam().logged == nullptr) {
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  } else {
    EXPECT_TRUE(log.contains("Error: ")) << GetParam().file;
    EXPECT_TRUE(log.contains(GetParam().logged)) << GetParam().file;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Results, LuaExecuteScriptFile,
    testing::Values(ScriptCase{"returns_number.lua", 42, nullptr}, ScriptCase{"returns_true.lua", 1, nullptr},
                    ScriptCase{"returns_false.lua", 0, nullptr}, ScriptCase{"returns_nothing.lua", 0, nullptr},
                    ScriptCase{"returns_string.lua", 0, nullptr},
                    ScriptCase{"runtime_error.lua", 0, "runtime_error.lua:3: the bridge is out"},
                    ScriptCase{"syntax_error.lua", 0, "syntax_error.lua:1:"},
                    ScriptCase{"yields_at_top.lua", 0, "attempt to yield across"}, ScriptCase{"empty.lua", 0, nullptr},
                    ScriptCase{"garbage.lua", 0, "garbage.lua:1:"},
                    ScriptCase{"missing.lua", 0, "cannot open missing.lua"}));

TEST_F(LuaTest, RuntimeErrorCarriesATraceback) {
  dftest::LogCapture log;
  stack().executeScriptFile("runtime_error.lua");
  EXPECT_TRUE(log.contains("stack traceback:"));
  EXPECT_TRUE(log.contains("in function 'explode'"));
  EXPECT_TRUE(log.contains("in main chunk"));
}

TEST_F(LuaTest, OversizedScriptIsRefused) {
  dftest::LogCapture log;
  const size_t saved = cocos2d::FileUtils::getInstance()->getMaxFileSize();
  cocos2d::FileUtils::getInstance()->setMaxFileSize(8);
  EXPECT_EQ(stack().executeScriptFile("returns_number.lua"), 0);
  cocos2d::FileUtils::getInstance()->setMaxFileSize(saved);
  EXPECT_TRUE(log.contains("file too large"));
}

TEST_F(LuaTest, NumbersAreTruncatedAndClamped) {
  const struct {
    const char* expression;
    int expected;
  } cases[] = {
      {"-7.9", -7}, {"1e300", INT_MAX}, {"-1e300", INT_MIN}, {"0/0", 0}, {"nil", 0}, {"{}", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.expression), c.expected) << c.expression;
}

TEST_F(LuaTest, ExecuteStringNamesTheChunkInErrors) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeString("local a = 1\nerror('boom')", "=briefing"), 0);
  EXPECT_TRUE(log.contains("Error: briefing:2: boom"));
}

TEST_F(LuaTest, RunawayRecursionIsAnError) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeString("local function dive(n) return 1 + dive(n + 1) end return dive(1)"), 0);
  EXPECT_TRUE(log.contains("stack overflow"));
}

TEST_F(LuaTest, NonStringErrorValuesAreDescribed) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeString("error({})"), 0);
  EXPECT_TRUE(log.contains("(error object is a table value)"));
}

TEST_F(LuaTest, GlobalFunctionsTakeArgumentsAndReturnTheirResult) {
  ASSERT_EQ(
      stack().executeString("function score(a, b, c, d) return a * 10 + b + #c + (d and 100 or 0) end return true"), 1);
  stack().pushInt(4);
  stack().pushFloat(2.5f);
  stack().pushString("abc");
  stack().pushBoolean(true);
  EXPECT_EQ(stack().executeGlobalFunction("score", 4), 145);
}

TEST_F(LuaTest, GlobalFunctionCallsThatCannotRunAreRefused) {
  ASSERT_EQ(stack().executeString("notAFunction = 3\nfunction fails() error('inside') end\n"
                                  "function yielder() coroutine.yield(1) end return true"),
            1);
  const struct {
    const char* name;
    const char* logged;
  } cases[] = {
      {"undefinedName", "undefinedName is not a script function"},
      {"notAFunction", "notAFunction is not a script function"},
      // Turn data from another player may name functions; the library's C functions are off limits.
      {"collectgarbage", "collectgarbage is not a script function"},
      {"fails", "inside"},
      {"yielder", "attempt to yield across"},
  };
  for (const auto& c : cases) {
    dftest::LogCapture log;
    stack().pushInt(1);
    EXPECT_EQ(stack().executeGlobalFunction(c.name, 1), 0) << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    EXPECT_EQ(lua_gettop(L()), 0) << c.name;
  }
}

TEST_F(LuaTest, ArgumentCountBeyondTheStackIsRefused) {
  dftest::LogCapture log;
  ASSERT_EQ(stack().executeString("function f() return 1 end return true"), 1);
  stack().pushInt(1);
  EXPECT_EQ(stack().executeGlobalFunction("f", 2), 0);
  EXPECT_TRUE(log.contains("2 arguments for f"));
  stack().clean();
}

TEST_F(LuaTest, HandlerReferencesKeepFunctionsAlive) {
  ASSERT_EQ(stack().executeString("handler = (function(n) return function(x) return x + n end end)(40) return true"),
            1);
  lua_getglobal(L(), "handler");
  const int ref = stack().reference(-1);
  lua_pop(L(), 1);
  ASSERT_EQ(stack().executeString("handler = nil collectgarbage() return true"), 1);

  stack().pushInt(2);
  EXPECT_EQ(stack().executeFunctionByReference(ref, 1), 42);
  stack().unreference(ref);

  dftest::LogCapture log;
  EXPECT_EQ(stack().executeFunctionByReference(LUA_REFNIL), 0);
  EXPECT_TRUE(log.contains("is not a function"));
}

TEST_F(LuaTest, NilIsReferencedAsRefNil) {
  stack().pushNil();
  EXPECT_EQ(stack().reference(-1), LUA_REFNIL);
  lua_pop(L(), 1);
  EXPECT_FALSE(stack().pushReference(LUA_REFNIL));
  lua_pop(L(), 1);
}

TEST_F(LuaTest, PrintGoesToTheLog) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeString("print('turn', 3, nil)"), 0);
  EXPECT_TRUE(log.contains("turn\t3\tnil"));
}

}  // namespace
