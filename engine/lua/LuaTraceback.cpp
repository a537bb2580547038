/*
 * Builds the text of a Lua error in place on the Lua stack: the message first, then a heading,
 * then one line for each calling frame. After each step the pieces are joined, so a single growing
 * string is left on top and becomes the return value.
 */
#include "lua/LuaTraceback.h"

namespace cocos2d {
namespace {

constexpr int kMaxLevels = 16;

void pushMessage(lua_State* L) {
  // True for numbers too, so those are kept as the message as well.
  if (lua_isstring(L, 1)) {
    lua_pushvalue(L, 1);
    return;
  }
  if (luaL_callmeta(L, 1, "__tostring")) {
    // A __tostring result that is neither string nor number is dropped, since lua_concat needs
    // text.
    if (lua_isstring(L, -1)) return;
    lua_pop(L, 1);
  }
  lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
}

void pushFrame(lua_State* L, lua_Debug& ar) {
  lua_getinfo(L, "Snl", &ar);
  // C functions have no current line and report -1.
  if (ar.currentline > 0) {
    lua_pushfstring(L, "\n\t%s:%d: ", ar.short_src, ar.currentline);
  } else {
    lua_pushfstring(L, "\n\t%s: ", ar.short_src);
  }
  if (ar.name != nullptr) {
    lua_pushfstring(L, "in function '%s'", ar.name);
  } else if (*ar.what == 'm') {
    lua_pushliteral(L, "in main chunk");
  } else if (*ar.what == 'C') {
    lua_pushliteral(L, "in a C function");
  } else {
    lua_pushfstring(L, "in function <%s:%d>", ar.short_src, ar.linedefined);
  }
  lua_concat(L, 2);
}

}  // namespace

int luaTracebackHandler(lua_State* L) {
  pushMessage(L);
  lua_pushliteral(L, "\nstack traceback:");
  lua_concat(L, 2);
  lua_Debug ar;
  // Level 0 is this handler itself.
  for (int level = 1; level <= kMaxLevels && lua_getstack(L, level, &ar); ++level) {
    pushFrame(L, ar);
    lua_concat(L, 2);
  }
  // With 17 or more callers, 16 are listed and the dots stand for the rest.
  if (lua_getstack(L, kMaxLevels + 1, &ar)) {
    lua_pushliteral(L, "\n\t...");
    lua_concat(L, 2);
  }
  return 1;
}

}  // namespace cocos2d
