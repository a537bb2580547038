#pragma once

#include <random>
#include <vector>

#include "math/Vec2.h"

namespace cocos2d {
class Node;
}

// The short rattle of the end screens' panels: each step moves the panels by a fresh offset of
// -1.5, -0.5 or 0.5 points per enabled direction, undoing the previous one, so the panels never
// drift. The owner schedules the steps; the draws come from the owner's seeded generator so that
// a replayed screen shakes alike.
class PanelShake {
 public:
  explicit PanelShake(std::mt19937* random) : random_(random) {}

  // True when a new shake begins (the owner schedules the steps and the stop); a request while
  // one runs is answered with one extra step and false.
  bool start(const std::vector<cocos2d::Node*>& panels);
  void step(const std::vector<cocos2d::Node*>& panels);
  // Ends the shake: the offset is forgotten (the owner puts the panels at their rest) and both
  // directions are enabled for the next one.
  void stop();

  void onlyVertical() { vertical_ = true, horizontal_ = false; }
  void onlyHorizontal() { vertical_ = false, horizontal_ = true; }
  void setDirections(bool vertical, bool horizontal) { vertical_ = vertical, horizontal_ = horizontal; }
  bool isShaking() const { return shaking_; }
  bool isVertical() const { return vertical_; }
  bool isHorizontal() const { return horizontal_; }
  const cocos2d::Vec2& offset() const { return offset_; }

 private:
  float draw();

  std::mt19937* random_;
  cocos2d::Vec2 offset_;
  bool shaking_ = false;
  bool vertical_ = false;
  bool horizontal_ = false;
};
