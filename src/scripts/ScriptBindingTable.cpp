/*
 * Lists the API's row groups and classes and installs them in a Lua state. tolua_Loader declares
 * the usertypes, then opens each class's table in turn and fills it with the rows naming that
 * class, taken in group order.
 */
#include "scripts/ScriptBindingTable.h"

#include <cstring>

#include "scripts/GameStateBindings.h"
#include "scripts/InterfaceBindings.h"
#include "scripts/MissionBindings.h"
#include "scripts/ObjectBindings.h"
#include "scripts/TaskBindings.h"
#include "scripts/TriggerBindings.h"

namespace dunefront {

// Built on the first call and kept; the entries copy only a pointer and a count, so the rows stay
// where they are defined.
const std::vector<BindingRows>& bindingGroups() {
  // The ScriptManager groups of the later areas go in front of the object types.
  static const std::vector<BindingRows> groups = {
      kGameEndBindings,
      kMissionBindings,
      kGoldBindings,
      kFogBindings,
      kCutsceneBindings,
      kPlayerBindings,
      kButtonBlockBindings,
      kPopupBindings,
      kHudBindings,
      kRetainBindings,
      kTappableTileBindings,
      kTriggerBindings,
      kSpawnBindings,
      kValueBindings,
      kMedalBindings,
      kPauseBindings,
      kTaskBindings,
      kSubtitleTaskBindings,
      kOrderBindings,
      kBaseBindings,
      kUnitStateBindings,
      kControllerBindings,
      kHexTileBindings,
      kUnitBindings,
      kOrderMessageDataBindings,
      kArrayBindings,
  };
  return groups;
}

const std::vector<ScriptClass>& scriptClasses() {
  // "Node" is named as a base only; "Object" is only a usertype.
  static const std::vector<ScriptClass> classes = {
      {"ScriptManager", "Object"},    {"HexTile", "Node"}, {"GameObject", "Node"}, {"Unit", "GameObject"},
      {"OrderMessageData", "Object"}, {"Array", "Object"},
  };
  return classes;
}

}  // namespace dunefront

int tolua_Loader(lua_State* L) {
  using namespace dunefront;
  static const char* const kUsertypes[] = {"ScriptManager", "Unit",  "OrderMessageData", "GameObject", "HexTile",
                                           "Array",         "Object"};
  // The metatables must exist before tolua_cclass, which looks them up by name to link a class to
  // its base.
  for (const char* type : kUsertypes) tolua_usertype(L, type);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  for (const ScriptClass& scriptClass : scriptClasses()) {
    tolua_cclass(L, scriptClass.name, scriptClass.name, scriptClass.base, nullptr);
    tolua_beginmodule(L, scriptClass.name);
    for (const BindingRows& group : bindingGroups()) {
      for (const BindingRow& row : group) {
        // A row whose module equals no class name is passed over silently. Of two rows with the
        // same module and name, the later one replaces the earlier.
        if (std::strcmp(row.module, scriptClass.name) == 0) registerBinding(L, row);
      }
    }
    tolua_endmodule(L);
  }
  tolua_endmodule(L);
  // The begin and end calls balance, so the top of the stack is again the module name passed in.
  return 1;
}
