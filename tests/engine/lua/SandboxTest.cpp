/*
 * Checks what the engine's Lua state keeps out of a script's reach and that ordinary scripts still
 * work in it. Many checks are small Lua chunks, run by eval or executeString, that return a
 * comparison, so a true result reaches C++ as 1. Two fixtures extend LuaTest in SetUp, one with a
 * compiled chunk and one with a script outside the resource search paths, and pass them to the
 * chunks as Lua globals. The last test covers the random generator behind math.random.
 */
#include <cstdlib>
#include <filesystem>

#include "LogCapture.h"
#include "LuaTestFixture.h"
#include "TempDir.h"
#include "lua/LuaRandom.h"

namespace {

TEST_F(LuaTest, UnsafeLibraryFunctionsAreAbsent) {
  const char* const absent[] = {
      "io",
      "debug",
      "os",
      "package.loadlib",
      "package.cpath",
      "package.loaders[3]",
      "package.loaders[4]",
      "tolua.takeownership",
  };
  for (const char* name : absent) EXPECT_EQ(eval(std::string(name) + " == nil"), 1) << name;
}

TEST_F(LuaTest, TheLibrariesMissionsNeedArePresent) {
  const char* const present[] = {
      "coroutine.resume", "coroutine.yield", "string.format", "table.concat", "math.floor",
      "require",          "dofile",          "loadfile",      "loadstring",   "tolua.cast",
      "tolua.type",
  };
  for (const char* name : present) EXPECT_EQ(eval(std::string("type(") + name + ") == 'function'"), 1) << name;
  // Stock Lua 5.1 installs four loaders, the last two of which search for C libraries; a count of
  // 2 agrees with entries 3 and 4 being nil in the test above.
  EXPECT_EQ(eval("#package.loaders"), 2);
}

TEST_F(LuaTest, ModulePathIgnoresTheEnvironment) {
  ::setenv("LUA_PATH", "/usr/share/lua/5.1/?.lua", 1);
  ::setenv("LUA_CPATH", "/usr/lib/lua/5.1/?.so", 1);
  // Lua 5.1 reads both variables when its package library is opened, so the stack has to be
  // created between setenv and unsetenv. They are cleared before the first assertion, so a failure
  // cannot leave them set for later tests.
  auto fresh = cocos2d::LuaStack::create();
  ::unsetenv("LUA_PATH");
  ::unsetenv("LUA_CPATH");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->executeString("return package.path == '?.lua' and package.cpath == nil"), 1);
}

// Lua 5.1 runs precompiled chunks without verifying them, so none may get in.
class LuaBinaryChunks : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    ASSERT_EQ(luaL_loadstring(L(), "return 7"), 0);
    lua_dump(L(), &LuaBinaryChunks::append, &bytecode_);
    lua_pop(L(), 1);
    // Lua 5.1 bytecode starts with the escape character; without this check the refusals could be
    // tested on something that is not a binary chunk.
    ASSERT_EQ(bytecode_.front(), '\x1b');
    dir_.write("binary.lua", bytecode_);
    // This replaces the whole list, so the scripts directory is named again. The temporary
    // directory is on it so that binary.lua is refused for its content and not for its location.
    cocos2d::FileUtils::getInstance()->setSearchPaths({scriptsDir(), dir_.path() + "/"});
    lua_pushlstring(L(), bytecode_.data(), bytecode_.size());
    lua_setglobal(L(), "chunk");
  }

  static int append(lua_State*, const void* data, size_t size, void* out) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return 0;
  }

  std::string bytecode_;
  dftest::TempDir dir_;
};

TEST_F(LuaBinaryChunks, AreRefusedByEveryLuaLoader) {
  // loadstring, load and loadfile report failure as nil plus a message, while dofile and require
  // raise, hence the pcall. The load case cuts the four-byte signature after its third byte, so
  // the first piece alone does not show a complete one; the reader's third call would return
  // parts[3], which is nil and ends the input.
  const struct {
    const char* loader;
    const char* check;
  } cases[] = {
      {"loadstring", "local f, e = loadstring(chunk) return f == nil and e:find('binary chunks') ~= nil"},
      {"load",
       "local parts, i = {chunk:sub(1, 3), chunk:sub(4)}, 0 "
       "local f, e = load(function() i = i + 1 return parts[i] end) "
       "return f == nil and e:find('binary chunks') ~= nil"},
      {"loadfile", "local f, e = loadfile('binary.lua') return f == nil and e:find('binary chunks') ~= nil"},
      {"dofile", "local ok, e = pcall(dofile, 'binary.lua') return not ok and e:find('binary chunks') ~= nil"},
      {"require", "local ok, e = pcall(require, 'binary') return not ok and e:find('binary chunks') ~= nil"},
  };
  for (const auto& c : cases) EXPECT_EQ(stack().executeString(c.check), 1) << c.loader;
}

TEST_F(LuaBinaryChunks, AreRefusedByTheEngine) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeString(bytecode_), 0);
  EXPECT_EQ(stack().executeScriptFile(dir_.path() + "/binary.lua"), 0);
  EXPECT_EQ(stack().executeScriptFile("binary.lua"), 0);
  // A result of 0 could also come from a file that was not found, so the log must show three
  // refusals as well.
  int refusals = 0;
  for (const std::string& line : log.lines())
    refusals += line.find("binary chunks are not accepted") != std::string::npos;
  EXPECT_EQ(refusals, 3);
}

TEST_F(LuaTest, TextChunksStillLoadThroughEveryLoader) {
  const char* const checks[] = {
      "return loadstring('return 7')() == 7",
      "local done = false return load(function() if done then return nil end done = true return 'return 7' end)() == 7",
      "return loadfile('returns_number.lua')() == 42.9",
      "return dofile('returns_number.lua') == 42.9",
      "return require('returns_true') == true",
  };
  for (const char* check : checks) EXPECT_EQ(stack().executeString(check), 1) << check;
}

class LuaOutsideFiles : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    evil_ = outside_.write("evil.lua", "return 666\n");
    lua_pushstring(L(), evil_.c_str());
    lua_setglobal(L(), "evil");
    const std::string escape = std::filesystem::relative(evil_, scriptsDir()).string();
    // A path that did not start with .. would stay below the scripts directory and escape nothing.
    // Relative to /a/scripts, for example, /tmp/x/evil.lua becomes ../../tmp/x/evil.lua.
    ASSERT_EQ(escape.rfind("..", 0), 0u);
    lua_pushstring(L(), escape.c_str());
    lua_setglobal(L(), "escape");
    lua_pushstring(L(), (outside_.path() + "/?.lua").c_str());
    lua_setglobal(L(), "outsidePattern");
  }

  dftest::TempDir outside_;
  std::string evil_;
};

TEST_F(LuaOutsideFiles, AreNotReadByScripts) {
  const struct {
    const char* what;
    const char* check;
  } cases[] = {
      {"dofile absolute", "local ok, e = pcall(dofile, evil) return not ok and e:find('outside the resource') ~= nil"},
      {"dofile escaping",
       "local ok, e = pcall(dofile, escape) return not ok and e:find('resource search paths') ~= nil"},
      {"loadfile absolute", "local f, e = loadfile(evil) return f == nil and e:find('outside the resource') ~= nil"},
      {"require through a changed path",
       "package.path = outsidePattern local ok, e = pcall(require, 'evil') "
       "return not ok and e:find('outside the resource') ~= nil"},
      {"dofile from standard input", "local ok, e = pcall(dofile) return not ok and e:find('bad argument') ~= nil"},
  };
  for (const auto& c : cases) EXPECT_EQ(stack().executeString(c.check), 1) << c.what;
}

TEST_F(LuaOutsideFiles, AreNotRunByTheEngine) {
  dftest::LogCapture log;
  EXPECT_EQ(stack().executeScriptFile(evil_), 0);
  EXPECT_TRUE(log.contains("outside the resource search paths"));
}

TEST_F(LuaOutsideFiles, BecomeReadableBelowAnAddedModuleRoot) {
  stack().addSearchPath(outside_.path());
  EXPECT_EQ(stack().executeString("return require('evil')"), 666);
  EXPECT_EQ(stack().executeScriptFile(evil_), 666);
}

}  // namespace

namespace {

// A mission's draws must repeat in a replay: they come from the engine's seeded generator,
// whatever the C library's generator is doing, and math.randomseed reseeds that same one.
TEST_F(LuaTest, MathRandomRepeatsFromTheGamesSeedNotTheCLibrary) {
  // Two draws are combined into one number from 30001 to 900030000, which fits a 32-bit int and
  // makes an accidental match unlikely.
  const std::string draws = "math.random(30000) * 30000 + math.random(30000)";
  cocos2d::LuaRandom::seed(42);
  std::srand(1);
  const int first = eval(draws);
  cocos2d::LuaRandom::seed(42);
  // The C library gets a different seed than before the first draw, so draws taken from it would
  // be expected to differ.
  std::srand(99);
  EXPECT_EQ(eval(draws), first);

  EXPECT_EQ(stack().executeString("math.randomseed(42)"), 0);
  EXPECT_EQ(eval(draws), first) << "a script's reseed reaches the same generator";

  struct Case {
    const char* expression;
    int expected;
  };
  // Each loop returns 0 at the first draw outside its inclusive range. The pcall rows turn success
  // into 1 and an error into 0: empty ranges must raise, while a seed far beyond the integer range
  // must be accepted.
  const Case cases[] = {
      {"(function() for i = 1, 200 do local v = math.random(3) if v < 1 or v > 3 then return 0 end end return 1 end)()",
       1},
      {"(function() for i = 1, 200 do local v = math.random(-2, 2) if v < -2 or v > 2 then return 0 end end return 1 "
       "end)()",
       1},
      {"(function() local v = math.random() return (v >= 0 and v < 1) and 1 or 0 end)()", 1},
      {"pcall(math.random, 0) and 1 or 0", 0},
      {"pcall(math.random, 5, 1) and 1 or 0", 0},
      {"pcall(math.randomseed, 1e300) and 1 or 0", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(eval(c.expression), c.expected) << c.expression;
}

}  // namespace
