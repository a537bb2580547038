#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The functions of the four object types handed to scripts: tiles, units, the computer's order
// records and lists. Each group is an array of rows in its own file:
//   const BindingRow kRows[] = {{"Unit", "getId", "Unit.getId()", BindingCall::Method, "", ...}, ...};
//   const BindingRows kUnitBindings = {kRows, sizeof kRows / sizeof kRows[0]};
extern const BindingRows kHexTileBindings;
extern const BindingRows kUnitBindings;
extern const BindingRows kOrderMessageDataBindings;
extern const BindingRows kArrayBindings;

}  // namespace dunefront
