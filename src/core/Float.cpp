/*
 * Boxes a float for holders of counted objects; retain it to keep it.
 */
#include "core/Float.h"

Float* Float::createWithValue(float value) {
  auto* box = new Float(value);
  box->autorelease();
  return box;
}
