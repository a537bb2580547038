/*
 * Boxes an int for holders of counted objects; retain it to keep it.
 */
#include "core/Integer.h"

Integer* Integer::createWithValue(int value) {
  auto* box = new Integer(value);
  box->autorelease();
  return box;
}
