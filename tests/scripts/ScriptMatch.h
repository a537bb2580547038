#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "gamedata/LevelRecords.h"

namespace cocos2d {
class LuaEngine;
}

// A match of level 90001 (a human side against a computer one) on the built resource tree, with
// the fixture scripts of this folder as the level's mission script. The level's own script name
// and triggers are put back at the end.
class ScriptMatch : public testing::Test {
 protected:
  static constexpr int kLevel = 90001;

  void TearDown() override;

  // Builds the match (once per test) and sets up a host for `script` (a name below
  // fixtures/lua/) with `triggers` as the level's trigger list. False when the match could not
  // be built; the host's own answer is in hostReady().
  bool startMatch(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers = {},
                  bool fromSavegame = false);
  // A second host on the same match: purges the first, sets the level up for `script` again.
  bool restartHost(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers = {},
                   bool fromSavegame = false);
  bool hostReady() const { return hostReady_; }

  cocos2d::LuaEngine* engine() const;
  // Runs Lua text on the match's state; the chunk's answer as LuaStack gives it.
  int lua(const std::string& code) const;
  // The object a global of the match's state refers to; null for nil or a void value.
  void* globalObject(const std::string& name) const;
  // True when a Lua expression holds.
  bool holds(const std::string& expression) const { return lua("return " + expression) == 1; }
  // Defines `body` as a function and starts it as a coroutine, as the game starts triggers.
  bool start(const std::string& body);

  void step(int frames = 1);
  bool logHas(const std::string& fragment) const;
  // The lines the scripts printed, in order, from the n-th line of the log on.
  std::vector<std::string> logFrom(size_t first) const;
  size_t logSize() const;

  static e2e::MatchOptions humanAgainstComputer();
  static dunefront::LevelDataTrigger trigger(int type, const std::string& callback, std::vector<int> params = {});

  std::unique_ptr<e2e::MatchRun> run_;
  // The match startMatch builds; a test may change it first.
  e2e::MatchOptions options_ = humanAgainstComputer();

 private:
  bool setUpHost(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers,
                 bool fromSavegame);

  bool hostReady_ = false;
  bool levelSaved_ = false;
  std::string savedScript_;
  std::vector<dunefront::LevelDataTrigger> savedTriggers_;
  int probes_ = 0;
};
