#include <string>
#include <vector>

#include "LogCapture.h"
#include "LuaTestFixture.h"
#include "TempDir.h"

namespace {

std::vector<std::string>& askedModules() {
  static std::vector<std::string> names;
  return names;
}

// Behaves like a binding registration: records the call and answers with the module name,
// which require takes as "not found here".
int recordingLoader(lua_State* L) {
  askedModules().emplace_back(luaL_checkstring(L, 1));
  lua_pushvalue(L, 1);
  return 1;
}

class LuaLoaders : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    askedModules().clear();
  }
};

TEST_F(LuaLoaders, RequireFindsModulesBelowAnAddedRoot) {
  std::string root = scriptsDir();
  root.pop_back();
  stack().addSearchPath(root);
  EXPECT_EQ(stack().executeScriptFile(scriptsDir() + "lua/mission.lua"), 42);
}

TEST_F(LuaLoaders, RequireSearchesTheResourceSearchPaths) {
  dftest::TempDir pack;
  pack.write("campaign/briefing.lua", "return 'second pack'\n");
  cocos2d::FileUtils::getInstance()->setSearchPaths({scriptsDir(), pack.path() + "/"});
  EXPECT_EQ(stack().executeString("return require('campaign.briefing') == 'second pack'"), 1);
}

TEST_F(LuaLoaders, SearchPathIsAddedOnce) {
  for (int i = 0; i < 3; ++i) stack().addSearchPath("/srv/res");
  EXPECT_EQ(stack().executeString("return package.path == '?.lua;/srv/res/?.lua'"), 1);
}

TEST_F(LuaLoaders, RootsThatWouldBreakThePathAreRefused) {
  dftest::LogCapture log;
  for (const char* root : {"", "/srv/a;/etc", "/srv/?"}) stack().addSearchPath(root);
  EXPECT_EQ(stack().executeString("return package.path == '?.lua'"), 1);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(LuaLoaders, MissingModuleListsTheFilesTried) {
  stack().addSearchPath("/srv/res");
  EXPECT_EQ(stack().executeString("local ok, e = pcall(require, 'nowhere') "
                                  "return not ok and e:find(\"no file '/srv/res/nowhere.lua'\", 1, true) ~= nil"),
            1);
}

TEST_F(LuaLoaders, BrokenModuleNamesItsFile) {
  EXPECT_EQ(stack().executeString("local ok, e = pcall(require, 'syntax_error') "
                                  "return not ok and e:find('error loading module') ~= nil"),
            1);
}

TEST_F(LuaLoaders, AddedLoaderRunsSecondAndTheSearchGoesOn) {
  stack().addLuaLoader(recordingLoader);
  EXPECT_EQ(stack().executeString("return #package.loaders"), 3);
  EXPECT_EQ(stack().executeString("package.preload.fromPreload = function() return 'preloaded' end "
                                  "return require('fromPreload') == 'preloaded'"),
            1);
  EXPECT_TRUE(askedModules().empty()) << "the preload searcher answers first";
  EXPECT_EQ(stack().executeString("return require('returns_true')"), 1);
  EXPECT_EQ(askedModules(), std::vector<std::string>{"returns_true"});
}

TEST_F(LuaLoaders, EachAddedLoaderTakesSecondPlace) {
  stack().addLuaLoader(recordingLoader);
  stack().addLuaLoader(recordingLoader);
  EXPECT_EQ(stack().executeString("return #package.loaders"), 4);
  EXPECT_EQ(stack().executeString("return require('returns_true')"), 1);
  EXPECT_EQ(askedModules().size(), 2u);
}

}  // namespace
