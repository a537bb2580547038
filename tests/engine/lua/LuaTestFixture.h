#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lua/LuaStack.h"
#include "platform/FileUtils.h"

// A fresh sandboxed state per test, with the fixture scripts as the only extra search path.
class LuaTest : public testing::Test {
 protected:
  void SetUp() override {
    savedSearchPaths_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->setSearchPaths({scriptsDir()});
    stack_ = cocos2d::LuaStack::create();
    ASSERT_NE(stack_, nullptr);
  }

  void TearDown() override {
    if (stack_) {
      EXPECT_EQ(lua_gettop(L()), 0) << "a call left values on the stack";
    }
    stack_.reset();
    cocos2d::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
  }

  static std::string scriptsDir() { return std::string(DF_TEST_SOURCE_DIR) + "/scripts/"; }

  lua_State* L() const { return stack_->getLuaState(); }
  cocos2d::LuaStack& stack() { return *stack_; }

  // The value of a Lua expression as an int (true is 1, see executeString).
  int eval(const std::string& expression) { return stack_->executeString("return " + expression); }

 private:
  std::vector<std::string> savedSearchPaths_;
  std::unique_ptr<cocos2d::LuaStack> stack_;
};
