#pragma once

#include <memory>
#include <vector>

#include "MapFixture.h"
#include "headless/HeadlessDriver.h"

namespace cocos2d {
class Scene;
}  // namespace cocos2d

class Unit;

namespace battlefield {

class TestDrawable;
class TestPlayer;

// A small battlefield for unit tests: the shipped tables, the map of level 90001 in a running
// headless scene, two human players under "player.list" (player 0 watching and on turn) and an
// empty unit registry.
class UnitWorld : public MapFixture {
 protected:
  static constexpr int kLevelId = 90001;
  static constexpr float kFrameSeconds = 0.05f;

  void SetUp() override;
  void TearDown() override;

  // A unit of the template, assembled as a match assembles one: its feature components from the
  // template's records (weapons, supply, transport, airplane, mine, camouflage), full points,
  // fuel and health, a registry id, the player of the index (-1: none) and, when (x, y) is a
  // tile, a place on it. Events enabled. Null for an unknown template.
  Unit* makeUnit(int templateId, int playerIndex, int x, int y);
  // Every unit the level places, in placement order.
  std::vector<Unit*> placeLevelUnits();
  // Loads cargo into the carrier's transport component and takes it off the map.
  void load(Unit* carrier, Unit* cargo);

  TestPlayer* player(int index) const { return players_[static_cast<size_t>(index)]; }
  TestDrawable* drawableOf(Unit* unit) const;
  // Steps the headless director by whole frames of kFrameSeconds.
  void stepSeconds(float seconds);
  // Delivers every queued game event.
  void drainEvents();
  // The headless engine, for injected input.
  cocos2d::HeadlessDriver* driver() const { return driver_.get(); }
  cocos2d::Scene* scene() const { return scene_; }

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  cocos2d::Scene* scene_ = nullptr;
  std::vector<TestPlayer*> players_;
};

}  // namespace battlefield
