/*
 * Keeps retained units in lists by template ID, picks idle ones by reference count alone, and
 * gives its references back when it is destroyed.
 */
#include "gameobjects/units/UnitSpawnPool.h"

#include "gameobjects/units/Unit.h"

UnitSpawnPool* UnitSpawnPool::create() {
  auto* pool = new UnitSpawnPool();
  if (!pool->initPool()) {
    delete pool;
    return nullptr;
  }
  pool->autorelease();
  return pool;
}

UnitSpawnPool::~UnitSpawnPool() {
  for (auto& entry : units_) {
    for (Unit* unit : entry.second) {
      unit->release();
    }
  }
}

void UnitSpawnPool::add(Unit* unit) {
  if (!unit) {
    return;
  }
  // Adding a unit twice takes two references, so its count could not fall to 1 while the pool
  // lives.
  unit->retain();
  units_[unit->getTemplateID()].push_back(unit);
}

Unit* UnitSpawnPool::getAndRemove(int templateId) {
  if (units_.empty()) {
    return nullptr;
  }
  const auto list = units_.find(templateId);
  if (list == units_.end()) {
    return nullptr;
  }
  for (Unit* unit : list->second) {
    if (unit->getReferenceCount() == 1) {
      return unit;
    }
  }
  return nullptr;
}
