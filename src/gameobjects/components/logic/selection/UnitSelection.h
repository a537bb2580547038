#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

// Selects and deselects its unit on taps; the selection comes with the map input.
class UnitSelection : public ObjectComponent {
 public:
  // The sounds played when the unit is selected; the template's list.
  void addSounds(const std::vector<std::string>& sounds) {
    sounds_.insert(sounds_.end(), sounds.begin(), sounds.end());
  }
  const std::vector<std::string>& getSounds() const { return sounds_; }

 private:
  std::vector<std::string> sounds_;
};
