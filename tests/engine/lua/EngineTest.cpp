#include <gtest/gtest.h>

#include "LogCapture.h"
#include "lua/LuaEngine.h"
#include "platform/FileUtils.h"

namespace {

TEST(LuaEngine, OneStateServesEveryCaller) {
  cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(cocos2d::LuaEngine::getInstance(), engine);
  ASSERT_NE(engine->getLuaStack(), nullptr);
  EXPECT_EQ(engine->getLuaState(), engine->getLuaStack()->getLuaState());

  EXPECT_EQ(engine->executeString("engineTestTurns = 4 return true"), 1);
  EXPECT_EQ(engine->executeString("return engineTestTurns"), 4);
}

TEST(LuaEngine, RunsAMissionThatRequiresItsModules) {
  const std::string scripts = std::string(DF_TEST_SOURCE_DIR) + "/scripts";
  const auto saved = cocos2d::FileUtils::getInstance()->getSearchPaths();
  cocos2d::FileUtils::getInstance()->setSearchPaths({scripts + "/"});
  const std::string full = cocos2d::FileUtils::getInstance()->fullPathForFilename("lua/mission.lua");
  ASSERT_FALSE(full.empty());

  cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getInstance();
  engine->addSearchPath(full.substr(0, full.find("/lua/")));
  EXPECT_EQ(engine->executeScriptFile(full), 42);

  ASSERT_EQ(engine->executeString("function engineTestDouble(n) return 2 * n end return true"), 1);
  engine->getLuaStack()->pushInt(21);
  EXPECT_EQ(engine->executeGlobalFunction("engineTestDouble", 1), 42);
  EXPECT_EQ(lua_gettop(engine->getLuaState()), 0);
  cocos2d::FileUtils::getInstance()->setSearchPaths(saved);
}

}  // namespace
