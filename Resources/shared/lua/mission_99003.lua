require "lua.missionlib"
-- Benara: the port city, its airfield and the last Lion army on the coast. Destroy the airfield
-- and the headquarters in the city; on the way, take the supply dump. After the briefing the
-- engineers cut the barrier on the coast road and the riflemen take the dump; on the third round
-- paratroopers land south of the city.

local HQ, ENEMY_HQ, ENEMY_AIRFIELD = 1, 2, 3
local BARRIER, ENGINEERS, CRATES, RIFLEMEN = 5, 6, 7, 8
local FIELD_X, FIELD_Y = 28, 3
local DROP = 82221529
local X_INFANTRY_AT = 35
local DROP_ROUND = 3
local DROP_ZONE = {{27, 20}, {28, 20}, {27, 21}, {28, 21}}

function startMission()
  missionlib.setUp(99003, 25, {
    {id = 1, primary = true, key = "T_M99003_OBJ_1", xp = 250},
    {id = 2, primary = true, key = "T_M99003_OBJ_2", xp = 400},
    {id = 3, primary = false, key = "T_M99003_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, ENEMY_AIRFIELD, "onAirfieldDown", "airfield")
  ScriptManager:showMarkerAt(FIELD_X, FIELD_Y)
  missionlib.playOpening(36, 13, 5, 14)
end

function barrierAndDump()
  missionlib.moment("barrier", function()
    ScriptManager:moveCameraEx(20, 14, 1, 1, true)
    if Unit:getUnitById(ENGINEERS) ~= nil and Unit:getUnitById(BARRIER) ~= nil then
      ScriptManager:moveUnitEx(ENGINEERS, 21, 13, true)
      ScriptManager:removeUnitEx(BARRIER, true)
    end
    if Unit:getUnitById(RIFLEMEN) ~= nil and Unit:getUnitById(CRATES) ~= nil then
      ScriptManager:captureUnitEx(RIFLEMEN, CRATES, true)
    end
  end, "T_M99003_SUB_2")
end

function paratroopers()
  missionlib.moment("drop", function()
    local x, y = missionlib.freeTile(DROP_ZONE)
    if x == nil then return end
    ScriptManager:moveCameraEx(x, y, 1, 1, true)
    ScriptManager:runAbility(missionlib.HUMAN, X_INFANTRY_AT, 0, DROP, x, y, 0)
  end, "T_M99003_SUB_3")
end

function missionBriefed() barrierAndDump() end

-- The dump counts from the next turn on, once the riflemen hold it.
function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if missionlib.played("barrier") then missionlib.complete(3) end
  if round == DROP_ROUND then paratroopers() end
end

function onAirfieldDown(unit)
  ScriptManager:removeTrigger("airfield")
  ScriptManager:hideMarkerAt(FIELD_X, FIELD_Y)
  missionlib.complete(1)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 holds the city, squad 1 its trench line, squad 2 the airfield and squad 3 the oasis in
-- the south.
function missionOrders(squad)
  if squad == 1 then
    ScriptManager:addOrder(1, 31, 13, -1, 4, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, FIELD_X, FIELD_Y, ENEMY_AIRFIELD, 3, missionlib.ORDER_DEFEND)
  elseif squad == 3 then
    ScriptManager:addOrder(3, 22, 21, -1, 3, missionlib.ORDER_DEFEND)
  else
    ScriptManager:addOrder(squad, 36, 13, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
