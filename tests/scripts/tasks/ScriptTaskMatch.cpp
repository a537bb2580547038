/*
 * Starts a match for the script task tests and gives them helpers to drive it and read back what
 * the script said. SetUp starts the match and its host first, steps one frame, and only then
 * enters the script manager. The speech helpers share the match's log: they mark a position, act,
 * and read from there. Animation speed lives in the application context, so TearDown restores the
 * value SetUp saved.
 */
#include "ScriptTaskMatch.h"

#include <algorithm>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "scripts/ScriptManager.h"

void ScriptTaskMatch::SetUp() {
  ASSERT_TRUE(startMatch(missionScript()));
  ASSERT_TRUE(hostReady());
  // The match's scene goes on stage at the first frame; the host enters with it, as the game
  // scene forwards its own entry.
  step(1);
  ScriptManager::sharedInstance()->onEnter();
  savedSpeed_ = dunefront::Utility::getApplicationContext()->getFloat("animation.speed");
}

void ScriptTaskMatch::TearDown() {
  setAnimationSpeed(savedSpeed_);
  ScriptMatch::TearDown();
}

Unit* ScriptTaskMatch::unit(int id) { return Unit::getUnitByID(id); }

std::vector<std::string> ScriptTaskMatch::said(const std::function<void()>& act) {
  const size_t mark = logSize();
  act();
  return saidSince(mark);
}

std::vector<std::string> ScriptTaskMatch::saidSince(size_t mark) const {
  std::vector<std::string> lines = logFrom(mark);
  // The prefix "script: " is 8 characters long, so "script: done camera" becomes "done camera". A
  // shorter line would become empty.
  for (std::string& line : lines) line.erase(0, 8);
  return lines;
}

void ScriptTaskMatch::setAnimationSpeed(float speed) {
  dunefront::Utility::getApplicationContext()->setFloat("animation.speed", speed);
}

void ScriptTaskMatch::setComputerTurn(bool computer) {
  Player* player = unit(computer ? level90001::kComputerUnit : level90001::kInfantry)->getPlayer();
  dunefront::Utility::getApplicationContext()->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, player);
}

bool ScriptTaskMatch::stepUntilSaid(const std::string& line, int frames) {
  // The search covers the log from its start, so a line said before this call already satisfies
  // it.
  const size_t mark = 0;
  return run_->driver()->runUntil(
      [&] {
        const std::vector<std::string> lines = saidSince(mark);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
      },
      frames);
}

std::vector<std::string> ScriptTaskMatch::taskIds() {
  std::vector<std::string> ids;
  for (const auto& entry : ScriptManager::sharedInstance()->getTasks()) ids.push_back(entry.first);
  return ids;
}
