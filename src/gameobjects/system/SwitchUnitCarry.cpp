#include "gameobjects/system/SwitchUnitCarry.h"

#include <cstdint>

namespace switchcarry {

bool carriedValue(int carryMode, int oldCurrent, int oldMax, int newMax, const std::map<int, int>* stored,
                  int newTemplateId, bool oldHasValue, int& out) {
  switch (carryMode) {
    case 1:
      if (!oldHasValue) return false;
      out = oldCurrent;
      return true;
    case 2: {
      // A damaged unit keeps its share of the maximum; no maximum means no share to keep.
      if (!oldHasValue || oldMax <= 0) return false;
      const int64_t scaled = static_cast<int64_t>(newMax) * oldCurrent / oldMax;
      out = static_cast<int>(scaled);
      return true;
    }
    case -1:
    case 0: {
      if (!stored) return false;
      const auto found = stored->find(newTemplateId);
      if (found == stored->end()) return false;
      out = found->second;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace switchcarry
