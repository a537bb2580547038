/*
 * Serves the registered API functions through one C closure, callBinding, whose upvalue says which
 * row to run. A call has its arguments tested against the row, then its object checked if it is a
 * method, and only then reaches the row's own function.
 */
#include "scripts/ScriptBinding.h"

#include <cstdio>

namespace dunefront {
namespace {

// Every binding's text is short; a longer one is cut, never overrun.
constexpr size_t kTextSize = 192;

bool testArgument(lua_State* L, char letter, int index, tolua_Error* error) {
  switch (letter) {
    case 'n':
      return tolua_isnumber(L, index, 0, error) != 0;
    case 'N':
      return tolua_isnumber(L, index, 1, error) != 0;
    case 's':
      return tolua_isstring(L, index, 0, error) != 0;
    case 'S':
      return tolua_isstring(L, index, 1, error) != 0;
    case 'b':
      return tolua_isboolean(L, index, 0, error) != 0;
    case 'B':
      return tolua_isboolean(L, index, 1, error) != 0;
    case 't':
      return tolua_istable(L, index, 0, error) != 0;
    case 'T':
      return tolua_istable(L, index, 1, error) != 0;
    case 'o':
      return true;
    default:
      // An unknown letter is a fault of the row: refuse rather than run on unchecked values.
      error->index = index;
      error->array = 0;
      error->type = "[valid argument letter]";
      return false;
  }
}

bool testArguments(lua_State* L, const BindingRow& row, tolua_Error* error) {
  const bool self = row.call == BindingCall::ClassFunction ? tolua_isusertable(L, 1, row.module, 0, error) != 0
                                                           : tolua_isusertype(L, 1, row.module, 0, error) != 0;
  if (!self) return false;
  // Position 1 is already tested. With args "nS" the number is read at 2 and the string at 3, and
  // index ends at 4, where refused extras must find nothing.
  int index = 2;
  for (const char* letter = row.args; *letter != '\0'; ++letter, ++index) {
    if (!testArgument(L, *letter, index, error)) return false;
  }
  return row.extras == BindingExtras::Ignored || tolua_isnoobj(L, index, error) != 0;
}

}  // namespace

// The text goes in through "%s", so a percent sign in it is not taken as a format.
int raiseScriptError(lua_State* L, const char* text) { return luaL_error(L, "%s", text); }

int callBinding(lua_State* L) {
  const auto* row = static_cast<const BindingRow*>(lua_touserdata(L, lua_upvalueindex(1)));
  char text[kTextSize];
  tolua_Error error;
  if (row->call != BindingCall::Unchecked && !testArguments(L, *row, &error)) {
    std::snprintf(text, sizeof text, "#ferror in function '%s'.", row->errorName);
    tolua_error(L, text, &error);
    return 0;
  }
  if (row->call == BindingCall::Method && tolua_tousertype(L, 1, nullptr) == nullptr) {
    std::snprintf(text, sizeof text, "invalid 'self' in function '%s'", row->errorName);
    return raiseScriptError(L, text);
  }
  const int results = row->run(L);
  // One result without a push hands back the top of the stack: name(5) on the class table answers
  // 5. Other counts, a yield's included, pass unchanged.
  return results == kNoValue ? 1 : results;
}

void registerBinding(lua_State* L, const BindingRow& row) {
  lua_pushstring(L, row.name);
  // The closure holds just the row's address, so the row must outlive the Lua state.
  lua_pushlightuserdata(L, const_cast<BindingRow*>(&row));
  lua_pushcclosure(L, callBinding, 1);
  lua_rawset(L, -3);
}

}  // namespace dunefront
