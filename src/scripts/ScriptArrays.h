#pragma once

#include <lua.hpp>

#include <vector>

namespace cocos2d {
class Ref;
}

namespace dunefront {

// Pushes a new list of `objects` (nulls left out) as an `Array` value that keeps the list alive
// for as long as the script keeps the value: a hold tied to the value's life releases the list
// once Lua has collected the value, or when the state closes. One result.
int pushHeldArray(lua_State* L, const std::vector<cocos2d::Ref*>& objects);

template <class T>
int pushHeldArray(lua_State* L, const std::vector<T*>& objects) {
  return pushHeldArray(L, std::vector<cocos2d::Ref*>(objects.begin(), objects.end()));
}

}  // namespace dunefront
