#include "gameobjects/components/ai/Orders/Order.h"

void Order::enableFlag(int flag) {
  if (flag < 0 || flag >= kFlagCount) return;
  if (flag == 0) {
    holdFire_ = false;
    return;
  }
  flags_[static_cast<size_t>(flag)] = true;
  if (flag == 10) flags_[11] = false;
  if (flag == 11) flags_[10] = false;
}

void Order::disableFlag(int flag) {
  if (flag < 0 || flag >= kFlagCount) return;
  if (flag == 0) {
    holdFire_ = true;
    return;
  }
  flags_[static_cast<size_t>(flag)] = false;
}
