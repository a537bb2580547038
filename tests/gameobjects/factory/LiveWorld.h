#pragma once

#include <string>
#include <vector>

#include "FactoryWorld.h"
#include "TaskJournal.h"

namespace battlefield {

// The factory's world as a running match sees it: every tile in sight of both players (and
// discovered, unless a suite turns that off), no selection, no replay, the UI unblocked, the
// animation speed of normal play, the scripted sound backend with the game's sounds, and a
// journal of tasks and events.
class LiveWorld : public FactoryWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lifts the fog of both players from every tile and, when discover is set, marks it discovered
  // by both.
  void revealAll(bool discover);
  void setAnimationSpeed(float speed);
  void setReplaying(bool on);
  // Steps one frame of the headless director.
  void frame();
  // Number of times the sound was started.
  static int plays(const std::string& sound);
  // Journal entries of the events with the given id, in order.
  std::vector<std::string> events(int id) const;

  bool discoverTiles = true;
  TaskJournal journal;
};

}  // namespace battlefield
