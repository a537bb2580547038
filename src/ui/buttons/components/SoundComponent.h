#pragma once

#include <string>

#include "ui/buttons/components/ButtonComponent.h"

// The click sound. Every button carries one of priority 0, so the sound starts before the
// button's click callback runs.
class SoundComponent : public ButtonComponent {
 public:
  static constexpr const char* DEFAULT_SOUND = "sfx_button_small_";
  static constexpr int DEFAULT_NUMBER = 2;

  // Autoreleased on construction: the button's addButtonComponent takes the lasting reference.
  explicit SoundComponent(int priority);
  // A number of 1 or more is appended to the name; 0 or less plays the name as it stands.
  SoundComponent(int priority, std::string name, int number);

  // The sound this component plays.
  std::string getSoundName() const;

  void onFocusGained() override {}
  void onHoover() override {}
  void onFocusLost(bool) override {}
  void onClicked() override;

 private:
  std::string name_;
  int number_;
};
