#pragma once

#include <map>
#include <vector>

#include "base/Ref.h"

class Unit;

// Ready-built, player-less units by template, so that creating a unit can reuse an idle one. The
// pool holds one reference to each unit; a unit handed out stays listed and counts as idle again
// once nobody but the pool holds it.
class UnitSpawnPool : public cocos2d::Ref {
 public:
  // Autoreleased.
  static UnitSpawnPool* create();
  ~UnitSpawnPool() override;

  bool initPool() { return true; }
  // Retains the unit and lists it under its template.
  void add(Unit* unit);
  // The first listed unit of the template that only the pool holds; null when there is none.
  // The unit stays listed.
  Unit* getAndRemove(int templateId);

 private:
  UnitSpawnPool() = default;

  std::map<int, std::vector<Unit*>> units_;
};
