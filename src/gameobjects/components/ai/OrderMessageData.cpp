/*
 * Builds the order report handed to scripts, with an index check on its error list.
 */
#include "gameobjects/components/ai/OrderMessageData.h"

OrderMessageData* OrderMessageData::create() {
  auto* data = new OrderMessageData();
  data->autorelease();
  return data;
}

int OrderMessageData::getError(int index) const {
  if (index < 0 || index >= getErrorCount()) return -1;
  return errors_[static_cast<size_t>(index)];
}
