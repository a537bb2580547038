#pragma once

#include <vector>

#include "gamedata/UnitData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/units/Unit.h"

// The record a component reads from its owner's template: entry index of the given list, or null
// when the owner is no unit, its template is unknown or the list is shorter.
template <class Record>
const Record* templateRecord(const GameObject* owner, std::vector<Record> dunefront::UnitData::*list, int index) {
  const auto* unit = dynamic_cast<const Unit*>(owner);
  const dunefront::UnitData* data = unit ? unit->getUnitData() : nullptr;
  if (!data || index < 0 || index >= static_cast<int>((data->*list).size())) {
    return nullptr;
  }
  return &(data->*list)[static_cast<size_t>(index)];
}
