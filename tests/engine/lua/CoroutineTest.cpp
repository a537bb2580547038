#include <vector>

#include "LuaTestFixture.h"

namespace {

// How a scheduler drives scripts: each call is a coroutine anchored in the registry that
// yields a number and is resumed from C++ with values.
class LuaCoroutines : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    ASSERT_EQ(stack().executeString("function worker(id, steps)\n"
                                    "  local total = 0\n"
                                    "  for i = 1, steps do\n"
                                    "    total = total + coroutine.yield(id * 100 + i)\n"
                                    "  end\n"
                                    "  return total\n"
                                    "end\n"
                                    "function faulty()\n"
                                    "  coroutine.yield(1)\n"
                                    "  error('lost contact')\n"
                                    "end\n"
                                    "return true"),
              1);
  }

  struct Running {
    lua_State* thread;
    int ref;
  };

  Running start(const char* function, std::vector<int> args) {
    lua_State* thread = lua_newthread(L());
    const int ref = luaL_ref(L(), LUA_REGISTRYINDEX);
    lua_getfield(thread, LUA_GLOBALSINDEX, function);
    for (int arg : args) lua_pushinteger(thread, arg);
    status_ = lua_resume(thread, static_cast<int>(args.size()));
    return {thread, ref};
  }

  int resume(const Running& running, int value) {
    lua_State* thread = running.thread;
    lua_pop(thread, lua_gettop(thread));
    lua_pushinteger(thread, value);
    status_ = lua_resume(thread, 1);
    return status_;
  }

  int status_ = 0;
};

TEST_F(LuaCoroutines, SeveralInFlightYieldAndResumeIndependently) {
  const struct {
    int id;
    int steps;
  } workers[] = {{1, 3}, {2, 1}, {3, 4}};
  std::vector<Running> running;
  for (const auto& w : workers) {
    running.push_back(start("worker", {w.id, w.steps}));
    ASSERT_EQ(status_, LUA_YIELD);
    EXPECT_EQ(lua_tonumber(running.back().thread, -1), w.id * 100 + 1);
  }
  // Round-robin: every worker is resumed with a value of its own until it has returned.
  std::vector<int> sent(running.size(), 0);
  std::vector<int> step(running.size(), 1);
  std::vector<bool> finished(running.size(), false);
  for (int round = 0; round < 5; ++round) {
    for (size_t i = 0; i < running.size(); ++i) {
      if (finished[i]) continue;
      const int value = static_cast<int>(i + 1) * 7 + round;
      sent[i] += value;
      const int status = resume(running[i], value);
      if (status == 0) {
        finished[i] = true;
        EXPECT_EQ(step[i], workers[i].steps);
        EXPECT_EQ(lua_tonumber(running[i].thread, -1), sent[i]) << "worker " << workers[i].id;
        luaL_unref(L(), LUA_REGISTRYINDEX, running[i].ref);
        continue;
      }
      ASSERT_EQ(status, LUA_YIELD);
      ++step[i];
      EXPECT_EQ(lua_tonumber(running[i].thread, -1), workers[i].id * 100 + step[i]);
    }
  }
  for (size_t i = 0; i < running.size(); ++i) EXPECT_TRUE(finished[i]) << "worker " << workers[i].id;
}

TEST_F(LuaCoroutines, ErrorAfterAResumeComesBackWithItsLine) {
  Running running = start("faulty", {});
  ASSERT_EQ(status_, LUA_YIELD);
  EXPECT_EQ(resume(running, 0), LUA_ERRRUN);
  EXPECT_STREQ(lua_tostring(running.thread, -1), "[string \"function worker(id, steps)...\"]:10: lost contact");
  luaL_unref(L(), LUA_REGISTRYINDEX, running.ref);
}

TEST_F(LuaCoroutines, CallingAnUndefinedFunctionFailsAtOnce) {
  Running running = start("noSuchFunction", {4});
  EXPECT_EQ(status_, LUA_ERRRUN);
  EXPECT_STREQ(lua_tostring(running.thread, -1), "attempt to call a nil value");
  luaL_unref(L(), LUA_REGISTRYINDEX, running.ref);
}

TEST_F(LuaCoroutines, ParkedCoroutinesSurviveGarbageCollection) {
  Running running = start("worker", {9, 2});
  ASSERT_EQ(status_, LUA_YIELD);
  stack().collectGarbage();
  EXPECT_EQ(resume(running, 1), LUA_YIELD);
  EXPECT_EQ(resume(running, 2), 0);
  EXPECT_EQ(lua_tonumber(running.thread, -1), 3);
  luaL_unref(L(), LUA_REGISTRYINDEX, running.ref);
}

}  // namespace
