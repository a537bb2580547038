#include "LogCapture.h"
#include "LuaTestFixture.h"
#include "TestApi.h"
#include "test_api_bind.h"

namespace {

class LuaBindings : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    tolua_test_api_open(L());
  }
};

TEST_F(LuaBindings, GeneratedClassAndFunctionsAreCalledFromLua) {
  EXPECT_EQ(stack().executeString("local c = test.Counter:new(5)\n"
                                  "c:add(3)\n"
                                  "local v = c:value()\n"
                                  "c:delete()\n"
                                  "return v * 100 + test.add(2, 3)"),
            805);
  EXPECT_EQ(Counter::liveCount(), 0);
}

TEST_F(LuaBindings, ThousandsOfCollectedObjectsAreAllFreed) {
  EXPECT_EQ(stack().executeString("kept = {}\n"
                                  "for i = 1, 5000 do\n"
                                  "  local c = test.Counter:new_local(i)\n"
                                  "  c:add(1)\n"
                                  "  if i % 500 == 0 then kept[#kept + 1] = c end\n"
                                  "end\n"
                                  "collectgarbage() collectgarbage()\n"
                                  "return test.Counter:liveCount()"),
            10);
  EXPECT_EQ(stack().executeString("kept = nil collectgarbage() collectgarbage() return test.Counter:liveCount()"), 0);
}

TEST_F(LuaBindings, ClosingTheStateFreesObjectsStillHeld) {
  auto other = cocos2d::LuaStack::create();
  tolua_test_api_open(other->getLuaState());
  EXPECT_EQ(other->executeString("held = {} for i = 1, 100 do held[i] = test.Counter:new_local(i) end "
                                 "return test.Counter:liveCount()"),
            100);
  other.reset();
  EXPECT_EQ(Counter::liveCount(), 0);
}

// A failing argument test raises a Lua error, which the C build of Lua delivers with
// longjmp; under the address sanitizer a C++ value stranded on the way would show as a leak.
TEST_F(LuaBindings, ArgumentErrorsComeBackAsScriptErrors) {
  const struct {
    const char* call;
    const char* message;
  } cases[] = {
      {"test.add('x', 1)", "error in function 'add'."},
      {"test.add(1)", "error in function 'add'."},
      {"test.add(1, 2, 3)", "error in function 'add'."},
      {"test.Counter:new()", "error in function 'new'."},
      {"test.describe(5)", "error in function 'describe'."},
      {"test.Counter.value(test.Counter:new_local(1), 'extra argument that is long enough for the heap')",
       "error in function 'value'."},
      {"test.Token.label(nil, 'a prefix long enough to be allocated on the heap')",
       "invalid 'self' in function 'label'"},
  };
  for (const auto& c : cases) {
    for (const char* context : {"pcall(function() %s end)", "coroutine.resume(coroutine.create(function() %s end))"}) {
      char wrapped[512];
      std::snprintf(wrapped, sizeof wrapped, context, c.call);
      lua_pushstring(L(), c.message);
      lua_setglobal(L(), "expected");
      const std::string check =
          std::string("local ok, e = ") + wrapped + " return not ok and e:find(expected, 1, true) ~= nil";
      EXPECT_EQ(stack().executeString(check), 1) << c.call << " in " << context;
    }
  }
  EXPECT_EQ(stack().executeString("collectgarbage() return test.Counter:liveCount()"), 0);
}

TEST_F(LuaBindings, StringResultsAndNilObjectsCrossTheBinding) {
  Token token(7);
  registerToken(&token);
  EXPECT_EQ(stack().executeString("return test.findToken(7):getId()"), 7);
  EXPECT_EQ(stack().executeString("return test.findToken(8) == nil"), 1);
  EXPECT_EQ(stack().executeString("return test.describe(test.findToken(7)):find('token 7 with') == 1"), 1);
  EXPECT_EQ(stack().executeString("return test.describe(nil) == 'no token'"), 1);
  unregisterToken(&token);
}

class LuaEngineObjects : public LuaBindings {
 protected:
  void SetUp() override {
    LuaBindings::SetUp();
    destroyedBefore_ = Token::destroyedCount();
    token_ = new Token(3);
    ASSERT_EQ(stack().executeString("seen = {} function keep(t) seen[#seen + 1] = t end return true"), 1);
  }

  void TearDown() override {
    if (token_ != nullptr) token_->release();
    LuaBindings::TearDown();
  }

  Token* token_ = nullptr;
  int destroyedBefore_ = 0;
};

TEST_F(LuaEngineObjects, PushingNeitherRetainsNorReleases) {
  for (int i = 0; i < 1000; ++i) {
    stack().pushObject(token_, "Token");
    stack().executeGlobalFunction("keep", 1);
  }
  EXPECT_EQ(stack().executeString("return #seen == 1000 and rawequal(seen[1], seen[1000]) and seen[1]:getId() == 3"),
            1);
  EXPECT_EQ(token_->getReferenceCount(), 1u);
  EXPECT_EQ(stack().executeString("seen = nil collectgarbage() collectgarbage() return true"), 1);
  EXPECT_EQ(token_->getReferenceCount(), 1u);
  EXPECT_EQ(Token::destroyedCount(), destroyedBefore_) << "Lua must never free an engine object";

  token_->release();
  token_ = nullptr;
  stack().collectGarbage();
  EXPECT_EQ(Token::destroyedCount(), destroyedBefore_ + 1);
}

TEST_F(LuaEngineObjects, ReadingBackChecksTheType) {
  stack().pushObject(token_, "Token");
  stack().pushInt(5);
  EXPECT_EQ(stack().toObject(-2, "Token"), token_);
  EXPECT_EQ(stack().toObject(1, "Token"), token_);
  EXPECT_EQ(stack().toObject(-2, "Counter"), nullptr);
  EXPECT_EQ(stack().toObject(-1, "Token"), nullptr);
  EXPECT_EQ(stack().toObject(3, "Token"), nullptr);
  stack().clean();
}

TEST_F(LuaEngineObjects, UnknownTypeOrNullPushesNil) {
  dftest::LogCapture log;
  stack().pushObject(token_, "NoSuchType");
  stack().pushObject(nullptr, "Token");
  ASSERT_EQ(lua_gettop(L()), 2);
  EXPECT_TRUE(lua_isnil(L(), 1));
  EXPECT_TRUE(lua_isnil(L(), 2));
  EXPECT_TRUE(log.contains("unregistered type 'NoSuchType'"));
  stack().clean();
}

}  // namespace
