/*
 * Drives the engine's coroutine scheduler and compares the order in which scripts ran. Scripts
 * call mark, which appends to the global trace, and pause by yielding a number: zero or more is a
 * time to wait, a negative one names a handle. The tests then move time with update, cut waits
 * short with skipEngine or finish a handle with fireHandleFinished, and read trace back. All of
 * them share the one LuaEngine instance, so the fixture resets its state before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "lua/LuaEngine.h"

namespace {

using cocos2d::LuaEngine;

// Starts the global `inner` from inside a running coroutine, as a binding that fires a trigger
// does.
int startInner(lua_State* L) {
  lua_pushboolean(L, LuaEngine::getInstance()->executeFunction("inner") ? 1 : 0);
  return 1;
}

// Restarts the function that calls it, as a callback restarting its own task would.
int startAgain(lua_State* L) {
  lua_pushboolean(L, LuaEngine::getInstance()->executeFunction("again") ? 1 : 0);
  return 1;
}

class LuaScheduler : public testing::Test {
 protected:
  void SetUp() override {
    // The registered functions, trace and mark live in the Lua state, so the reset has to come
    // before they are set up.
    ASSERT_TRUE(engine()->resetState());
    lua_register(engine()->getLuaState(), "startInner", startInner);
    lua_register(engine()->getLuaState(), "startAgain", startAgain);
    engine()->executeString("trace = ''\nfunction mark(s) trace = trace .. s end");
  }
  // Other suites of this program expect the engine to have a state.
  void TearDown() override { engine()->resetState(); }

  static LuaEngine* engine() { return LuaEngine::getInstance(); }
  static std::string trace() {
    lua_State* L = engine()->getLuaState();
    lua_getglobal(L, "trace");
    // The text is copied before the pop, because Lua may collect the string once it is off the
    // stack.
    std::string text = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "(none)";
    lua_pop(L, 1);
    return text;
  }
};

enum class Do { Update, Skip, Release };

// The value is the elapsed time for Update and a handle number for Release; Skip does not use it.
struct Step {
  Do what;
  float value;
  const char* traceAfter;
};

// One row of the table: handles are entered and integers queued before the functions in starts are
// run in order. The trace is compared once after the starts and again after each step.
struct SchedulerCase {
  const char* name;
  const char* script;
  std::vector<int> handles;
  std::vector<int> queued;
  std::vector<const char*> starts;
  const char* traceAfterStart;
  std::vector<Step> steps;
};

// A timed wait ends when the time left falls below 0, not at 0: 0.5 reaches 0 after two updates of
// 0.25 and resumes with the next 0.125. These fractions are exact in binary, so 0 is really met.
// Overrun is not carried on: if an update of 1.0 ends a wait of 0.5, a following wait of 1 still
// outlasts 0.5 and ends with 0.625 more. A negative yield loses its fraction, so -2.7 means handle
// 2; releasing that only makes the coroutine ready for the next update or skip.
const SchedulerCase kCases[] = {
    {"wait 0 resumes at the first update with a delta above 0",
     "function f() mark('a') coroutine.yield(0) mark('b') end",
     {},
     {},
     {"f"},
     "a",
     {{Do::Update, 0.0f, "a"}, {Do::Update, 0.1f, "ab"}}},
    {"a wait reaching exactly 0 is not resumed in that pass",
     "function f() mark('a') coroutine.yield(0.5) mark('b') end",
     {},
     {},
     {"f"},
     "a",
     {{Do::Update, 0.25f, "a"}, {Do::Update, 0.25f, "a"}, {Do::Update, 0.125f, "ab"}}},
    {"-2.7 waits for handle 2",
     "function f() mark('a') coroutine.yield(-2.7) mark('b') end",
     {2, 3},
     {},
     {"f"},
     "a",
     {{Do::Update, 10.0f, "a"},
      {Do::Release, 3, "a"},
      {Do::Update, 1.0f, "a"},
      {Do::Release, 2, "a"},
      {Do::Update, 0.0f, "ab"}}},
    {"a wait for a handle that is not entered resumes at the next update",
     "function f() mark('a') coroutine.yield(-5) mark('b') end",
     {},
     {},
     {"f"},
     "a",
     {{Do::Update, 0.0f, "ab"}}},
    {"skip resumes a coroutine with 5 s left at once",
     "function f() mark('a') coroutine.yield(5) mark('b') coroutine.yield(5) mark('c') end",
     {},
     {},
     {"f"},
     "a",
     {{Do::Skip, 0, "ab"}, {Do::Update, 4.0f, "ab"}, {Do::Skip, 0, "abc"}}},
    {"skip leaves a coroutine waiting for a running handle parked",
     "function f() mark('a') coroutine.yield(-4) mark('b') end",
     {4},
     {},
     {"f"},
     "a",
     {{Do::Skip, 0, "a"}, {Do::Release, 4, "a"}, {Do::Skip, 0, "ab"}}},
    {"two coroutines yielding in one pass keep their own waits",
     "function f() mark('f') coroutine.yield(1) mark('F') end\n"
     "function g() mark('g') coroutine.yield(2) mark('G') end",
     {},
     {},
     {"f", "g"},
     "fg",
     {{Do::Update, 1.5f, "fgF"}, {Do::Update, 0.25f, "fgF"}, {Do::Update, 0.5f, "fgFG"}}},
    {"a coroutine that yields again in a pass waits its new time from the next pass on",
     "function f() mark('a') coroutine.yield(0.5) mark('b') coroutine.yield(1) mark('c') end",
     {},
     {},
     {"f"},
     "a",
     {{Do::Update, 1.0f, "ab"}, {Do::Update, 0.5f, "ab"}, {Do::Update, 0.625f, "abc"}}},
    {"queued arguments are taken by the next call, whatever it starts",
     "function f(a, b, c) mark(tostring(a) .. tostring(b) .. tostring(c)) end",
     {},
     {7, 8},
     {"f", "f"},
     "78nilnilnilnil",
     {}},
    {"a coroutine started from inside a binding runs and parks on its own",
     "function inner() mark('i') coroutine.yield(1) mark('I') end\n"
     "function f() mark('a') startInner() mark('b') coroutine.yield(3) mark('c') end",
     {},
     {},
     {"f"},
     "aib",
     {{Do::Update, 1.5f, "aibI"}, {Do::Update, 2.0f, "aibIc"}}},
};

TEST_F(LuaScheduler, PausesAndResumesByTheYieldedNumber) {
  for (const SchedulerCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once for the whole test; running it per row keeps
    // the trace, handles and parked coroutines of one row out of the next.
    SetUp();
    const std::string script = c.script;
    ASSERT_EQ(engine()->executeString(script + "\nreturn true"), 1);
    // Handles must be entered before the starts, because a coroutine that yields a handle not
    // entered resumes at the next update.
    for (int handle : c.handles) engine()->addHandle(handle, engine()->getLuaState());
    for (int value : c.queued) engine()->addIntegerParameter(value);
    for (const char* name : c.starts) EXPECT_TRUE(engine()->executeFunction(name));
    EXPECT_EQ(engine()->getQueuedParameterCount(), 0u);
    EXPECT_EQ(trace(), c.traceAfterStart);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE("step " + std::to_string(index++));
      switch (step.what) {
        case Do::Update:
          engine()->update(step.value);
          break;
        case Do::Skip:
          engine()->skipEngine();
          EXPECT_FALSE(engine()->isSkipping());
          break;
        case Do::Release:
          engine()->fireHandleFinished(static_cast<int>(step.value));
          break;
      }
      EXPECT_EQ(trace(), step.traceAfter);
    }
    // Starting, parking and resuming coroutines must leave the main Lua stack as empty as it was.
    EXPECT_EQ(lua_gettop(engine()->getLuaState()), 0);
  }
}

TEST_F(LuaScheduler, UpdateWithNothingWaitingDoesNothing) {
  engine()->update(1.0f);
  engine()->skipEngine();
  EXPECT_TRUE(engine()->getWaitingThreads().empty());
  EXPECT_EQ(lua_gettop(engine()->getLuaState()), 0);
}

TEST_F(LuaScheduler, FailuresAreLoggedAndReleased) {
  dftest::LogCapture log;
  // An undefined name: the interpreter's message, false, and the queue consumed.
  engine()->addIntegerParameter(1);
  engine()->addStringParameter("two");
  EXPECT_FALSE(engine()->executeFunction("noSuchMission"));
  EXPECT_TRUE(log.contains("Error: Error executing function noSuchMission: attempt to call a nil value"));
  EXPECT_EQ(engine()->getQueuedParameterCount(), 0u);

  // A name read from a savegame cannot reach the C library: only Lua functions start by name.
  EXPECT_FALSE(engine()->executeFunction("dofile"));
  EXPECT_TRUE(log.contains("Error: Error executing function dofile: dofile is not a script function"));

  ASSERT_EQ(engine()->executeString("function broken() error('no fuel') end\n"
                                    "function later() coroutine.yield(1) error('lost contact') end\n"
                                    "function count(...) mark(select('#', ...)) end return true"),
            1);
  // This function fails before it ever yields, so the error is visible in the result of the start
  // itself.
  EXPECT_FALSE(engine()->executeFunction("broken"));
  EXPECT_TRUE(log.contains("Error executing function broken:"));
  EXPECT_TRUE(log.contains("no fuel"));

  // Here the start succeeds because the function parks first. Its error comes up during update,
  // which has no result to return, so it shows only in the log and in the coroutine leaving the
  // waiting list.
  EXPECT_TRUE(engine()->executeFunction("later"));
  EXPECT_EQ(engine()->getWaitingThreads().size(), 1u);
  engine()->update(2.0f);
  EXPECT_TRUE(log.contains("Error: Lua Error on resuming thread:"));
  EXPECT_TRUE(log.contains("lost contact"));
  EXPECT_TRUE(engine()->getWaitingThreads().empty());

  // An entry of an unknown kind is dropped; the others still go.
  engine()->addIntegerParameter(1);
  // The unknown kind sits between two valid entries, so a count of 2 shows that the one after it
  // was still passed.
  engine()->addParameter(std::make_unique<cocos2d::LuaParameter>(9));
  engine()->addFloatParameter(2.5f);
  EXPECT_TRUE(engine()->executeFunction("count"));
  EXPECT_TRUE(log.contains("Error: Invalid Parameter type"));
  EXPECT_EQ(trace(), "2");
}

TEST_F(LuaScheduler, StartsNestedBeyondTheLimitAreRefused) {
  dftest::LogCapture log;
  // Each entry into again adds 1 to depth before starting the next, so depth ends as the number of
  // starts that were let in, the outermost included. The refused start only hands false to
  // startAgain, so every level returns normally and the outermost start still counts as a success.
  ASSERT_EQ(engine()->executeString("depth = 0\nfunction again() depth = depth + 1 startAgain() end return true"), 1);
  EXPECT_TRUE(engine()->executeFunction("again"));
  lua_getglobal(engine()->getLuaState(), "depth");
  EXPECT_EQ(lua_tointeger(engine()->getLuaState(), -1), LuaEngine::kMaxCallDepth);
  lua_pop(engine()->getLuaState(), 1);
  EXPECT_TRUE(log.contains("calls nested deeper than"));
}

TEST_F(LuaScheduler, HandlesKeepTheirFirstCoroutine) {
  lua_State* first = engine()->getLuaState();
  engine()->addHandle(5, first);
  engine()->addHandle(5, nullptr);
  EXPECT_TRUE(engine()->isValidHandle(5));
  engine()->fireHandleFinished(5);
  EXPECT_FALSE(engine()->isValidHandle(5));
  engine()->fireHandleFinished(5);
}

// A match's state goes with the match: nothing of it waits, runs or is reachable in the next.
TEST_F(LuaScheduler, AFreshStateDropsEveryWaitHandleAndArgument) {
  ASSERT_EQ(engine()->executeString("kept = 1\nfunction f() coroutine.yield(1) mark('late') end return true"), 1);
  EXPECT_TRUE(engine()->executeFunction("f"));
  engine()->addHandle(2, engine()->getLuaState());
  engine()->addIntegerParameter(3);
  ASSERT_TRUE(engine()->resetState());
  EXPECT_TRUE(engine()->getWaitingThreads().empty());
  EXPECT_FALSE(engine()->isValidHandle(2));
  EXPECT_EQ(engine()->getQueuedParameterCount(), 0u);
  EXPECT_EQ(engine()->executeString("return kept == nil"), 1);

  // With no state at all, update must return quietly and a start must report false; TearDown then
  // gives the engine a state again.
  engine()->closeState();
  EXPECT_EQ(engine()->getLuaStack(), nullptr);
  engine()->update(1.0f);
  EXPECT_FALSE(engine()->executeFunction("f"));
}

// A script that ends its match closes the state it runs in; the pass stops there.
int closeFromScript(lua_State*) {
  LuaEngine::getInstance()->closeState();
  return 0;
}

TEST_F(LuaScheduler, AStateClosedByItsOwnCoroutineIsFreedAfterTheResume) {
  lua_register(engine()->getLuaState(), "endMatch", closeFromScript);
  ASSERT_EQ(engine()->executeString("function f() coroutine.yield(1) endMatch() end\n"
                                    "function g() coroutine.yield(1) mark('g') end return true"),
            1);
  // Both waits of 1 run out in the same update of 2.0, and f, started first, closes the state that
  // its own coroutine is running in. The memory has to outlive that resume, and g must not be
  // resumed afterwards. The trace went with the state, so the checks look at the missing stack and
  // the empty waiting list instead.
  EXPECT_TRUE(engine()->executeFunction("f"));
  EXPECT_TRUE(engine()->executeFunction("g"));
  engine()->update(2.0f);
  EXPECT_EQ(engine()->getLuaStack(), nullptr);
  EXPECT_TRUE(engine()->getWaitingThreads().empty());
}

}  // namespace
