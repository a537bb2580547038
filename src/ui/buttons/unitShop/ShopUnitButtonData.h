#pragma once

#include <string>

// One unit offered in a reinforcement shop, as the selling ability fills it in.
struct ShopUnitButtonData {
  int unitTemplateId = -1;
  // Already localised; a text that is no key is shown as it stands.
  std::string nameText;
  // The frame of the unit's shop picture.
  std::string iconFrameName;
};
