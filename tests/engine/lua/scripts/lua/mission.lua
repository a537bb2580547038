local util = require("lua.util")
local shared = require("common.shared")
return util.double(shared.base)
