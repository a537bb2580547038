/*
 * Lets scripts read a cocos2d array through a row table that pairs script names with the functions
 * below; the array itself comes from argSelf.
 */
#include "base/Array.h"
#include "scripts/ObjectBindings.h"

namespace dunefront {
namespace {

cocos2d::__Array* self(lua_State* L) { return argSelf<cocos2d::__Array>(L); }

int count(lua_State* L) { return pushInt(L, static_cast<int>(self(L)->count())); }
int indexOfObject(lua_State* L) { return pushInt(L, -1); }

int objectAtIndex(lua_State* L) {
  cocos2d::__Array* list = self(L);
  const int index = argInt(L, 2);
  // Script indexes count from 0, unlike Lua's own tables: with three elements 0 to 2 are valid,
  // while -1 and 3 give a null element instead of reaching getObjectAtIndex.
  cocos2d::Ref* element = index >= 0 && index < list->count() ? list->getObjectAtIndex(index) : nullptr;
  return pushObject(L, element, "Object");
}

constexpr BindingCall kMethod = BindingCall::Method;
constexpr BindingExtras kRefused = BindingExtras::Refused;

const BindingRow kRows[] = {
    {"Array", "count", "Array.count()", kMethod, "", kRefused, false, count},
    {"Array", "indexOfObject", "Array.indexOfObject", kMethod, "", kRefused, false, indexOfObject},
    {"Array", "objectAtIndex", "Array.getObjectAtIndex()", kMethod, "N", kRefused, false, objectAtIndex},
};

}  // namespace

const BindingRows kArrayBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
