/*
 * Keeps one offset shared by a group of panels and moves them by its change at each step.
 */
#include "ui/popups/nodes/PanelShake.h"

#include "2d/Node.h"

bool PanelShake::start(const std::vector<cocos2d::Node*>& panels) {
  if (shaking_) {
    step(panels);
    return false;
  }
  shaking_ = true;
  return true;
}

float PanelShake::draw() { return static_cast<float>(std::uniform_int_distribution<int>(0, 2)(*random_)) - 1.5f; }

void PanelShake::step(const std::vector<cocos2d::Node*>& panels) {
  if (!shaking_) return;
  cocos2d::Vec2 next = offset_;
  if (horizontal_) next.x = draw();
  if (vertical_) next.y = draw();
  // Going from -1.5 to 0.5 moves a panel by 2, so its rest position needn't be stored here.
  const cocos2d::Vec2 delta = next - offset_;
  offset_ = next;
  for (cocos2d::Node* panel : panels)
    if (panel) panel->setPosition(panel->getPosition() + delta);
}

void PanelShake::stop() {
  offset_ = cocos2d::Vec2::ZERO;
  shaking_ = false;
  vertical_ = horizontal_ = true;
}
