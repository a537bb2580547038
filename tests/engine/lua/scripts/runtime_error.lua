-- fails on its third line
local function explode()
  error("the bridge is out")
end
explode()
return 1
