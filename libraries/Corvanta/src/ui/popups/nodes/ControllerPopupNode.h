#pragma once

#include <string>

#include "2d/Sprite.h"

namespace cocos2d {
class Label;
}

// A picture of a game controller with the names of its controls beside it.
class ControllerPopupNode : public cocos2d::Sprite {
 public:
  static constexpr float LABEL_MAX_WIDTH = 95.0f;

  // Autoreleased, or null when a frame of the picture is missing.
  static ControllerPopupNode* create();
  bool initPopup();
  bool createController();
  // Alignment 0 left, 1 centre, 2 right: which end of the label stands at its position. A label
  // wider than the maximum is squeezed to it.
  cocos2d::Label* createLabel(const std::string& text, int alignment, float maxWidth);

 protected:
  ControllerPopupNode() = default;
};
