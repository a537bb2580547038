#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Plays the named animations of a unit's template; the playing comes with the presentation.
class GenericAnimation : public ObjectComponent {
 public:
  struct Entry {
    std::string name;
    int a;
    int b;
  };

  // Autoreleased, not added; null without a unit.
  static GenericAnimation* createComponentForGenericAnimation(Unit* unit, int priority, const char* name);

  void addAnimation(std::string name, int a, int b) { animations_.push_back({std::move(name), a, b}); }
  const std::vector<Entry>& getAnimations() const { return animations_; }

 private:
  std::vector<Entry> animations_;
};
