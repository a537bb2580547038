#pragma once

#include "ui/buttons/components/ButtonComponent.h"

class MenuButton;

// Press feedback: the button grows by a fifth in a tenth of a second while pressed and shrinks
// back to its resting scale when the press or highlight ends.
class ScaleComponent : public ButtonComponent {
 public:
  static constexpr int ACTION_TAG = 1001;
  static constexpr float DURATION = 0.1f;
  static constexpr float FACTOR = 1.2f;

  // Autoreleased on construction: the button's addButtonComponent takes the lasting reference.
  ScaleComponent(MenuButton* button, int priority);

  void onFocusGained() override;
  void onHoover() override {}
  void onFocusLost(bool clicked) override;
  void onClicked() override {}
  void onRemovedFromButton() override { button_ = nullptr; }

 private:
  void scaleTo(float x, float y);

  MenuButton* button_;
  // The resting scale, taken at a press unless a scale of this component was still running.
  float savedScaleX_ = 1.0f;
  float savedScaleY_ = 1.0f;
};
