/*
 * Builds the fallback controller map from two fixed tables, one for buttons and one for axes.
 */
#include "qzinternal/GenericKeyMap.h"

namespace qzinternal {

qzutil::KeyMap* createGenericKeyMap() {
  using qzutil::InputTypes;
  auto* map = new qzutil::KeyMap("0000", "0000", "Generic Controller", InputTypes::LAYOUT_NONE);
  map->setFlags(qzutil::KeyMap::kFlagTriggersUnsigned);
  // Codes 312 and 313, the trigger buttons in Linux numbering, have no entry here; the triggers
  // come in through axes 17 and 18 below.
  static const std::pair<int, InputTypes::KeyCodes> kButtons[] = {
      {304, InputTypes::BUTTON_A},  {305, InputTypes::BUTTON_B},  {307, InputTypes::BUTTON_X},
      {308, InputTypes::BUTTON_Y},  {310, InputTypes::BUTTON_L1}, {311, InputTypes::BUTTON_R1},
      {317, InputTypes::BUTTON_L3}, {318, InputTypes::BUTTON_R3},
  };
  // The right stick uses 11 and 14, Android's Z and RZ axes, not 2 and 3.
  static const std::pair<int, InputTypes::Axes> kAxes[] = {
      {0, InputTypes::AXIS_LEFT_X},   {1, InputTypes::AXIS_LEFT_Y},        {11, InputTypes::AXIS_RIGHT_X},
      {14, InputTypes::AXIS_RIGHT_Y}, {17, InputTypes::AXIS_LEFT_TRIGGER}, {18, InputTypes::AXIS_RIGHT_TRIGGER},
  };
  for (const auto& [code, key] : kButtons) map->addButtonMapping(code, key);
  for (const auto& [code, axis] : kAxes) map->addAxisMapping(code, axis);
  return map;
}

}  // namespace qzinternal
