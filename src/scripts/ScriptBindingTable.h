#pragma once

#include <lua.hpp>

#include <vector>

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The game API of the mission scripts. To add functions, define a BindingRows group in the file
// of their area (see ObjectBindings.h for the pattern) and add it to bindingGroups() in
// ScriptBindingTable.cpp at its place in the registration order. Rows name their module; the
// loader registers each class's rows in the order of the groups.

// Every group, in registration order.
const std::vector<BindingRows>& bindingGroups();

struct ScriptClass {
  const char* name;
  const char* base;
};
// The classes, in registration order, with their bases.
const std::vector<ScriptClass>& scriptClasses();

}  // namespace dunefront

// The package searcher that registers the API: declares the usertypes, the classes and their
// functions, and answers the module name it was asked for, so that require goes on searching.
// Installed by the script host as searcher 2 of each match's state.
int tolua_Loader(lua_State* L);
