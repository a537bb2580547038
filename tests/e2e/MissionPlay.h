#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "math/Vec2.h"

namespace cocos2d {
class HeadlessDriver;
class Node;
}  // namespace cocos2d

namespace e2e {
class WatchedCaptures;
}

// A shipped level's mission with a person on side 0 and the computer on side 1, in English, as
// after the game's start-up. The person answers each script popup with OK unless told not to.
class MissionPlay : public testing::Test {
 public:
  // The texts a person reads, in English, from the built resource tree; and none again.
  static void loadEnglishTexts();
  static void unloadTexts();

 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // Builds the match; false (with a failure) when it cannot be built or has no mission host.
  bool startMission(int level);
  // The level with the person against the computer, played (in the watched window when `watch`
  // opens one) up to the person's first turn with the interface free and a second's pause;
  // false, with a failure, when it does not get there.
  bool startPersonsTurn(int level, e2e::WatchedCaptures& watch, const std::string& title);
  // Steps frames, answering each popup with OK first when `answer` is set.
  void step(int frames = 1, bool answer = true);
  // Steps until the briefing has been answered (the opening is over) or frames run out.
  void playOpening(int frames = 1500);

  cocos2d::HeadlessDriver* driver() const { return run_->driver(); }
  void seconds(float s);
  // A person's tap on the middle of the node, then half a second.
  void tapNode(const cocos2d::Node* node);
  // A person's tap on a point of the scene; and on the middle of a map tile, then half a second.
  void tapWorld(const cocos2d::Vec2& world);
  void tapTile(int x, int y);
  // The buttons the HUD's interaction bar shows now, left to right, and one of them by tag (null
  // when it is not shown).
  static std::vector<cocos2d::Node*> barButtons();
  static cocos2d::Node* barButton(int tag);

  std::unique_ptr<e2e::MatchRun> run_;
};
