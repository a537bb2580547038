require "lua.missionlib"
-- River Crossing: a sandstorm stands over the river between the lines. Destroy the last Lion
-- Corps camp; let the engineers clear the mine at the southern ford, and carry the riflemen
-- across by lorry. After the briefing the armoured car scouts the northern ford and the
-- engineers go looking for the mine; on the third round a stick of paratroopers lands on the
-- far bank.

local HQ, LORRY, ENGINEERS, ENEMY_HQ = 1, 4, 5, 6
local SPOTTER = 14
local DROP = 82221529
local X_INFANTRY_AT = 35
local RIVER_X = 19
local STORM_X, STORM_Y, STORM_RADIUS = 18, 11, 2
local DROP_ROUND = 3
local DROP_ZONE = {{21, 21}, {22, 21}, {21, 22}, {20, 21}, {22, 22}}

function startMission()
  missionlib.setUp(92003, 25, {
    {id = 1, primary = true, key = "T_M92003_OBJ_1", xp = 250},
    {id = 2, primary = false, key = "T_M92003_OBJ_2", xp = 80},
    {id = 3, primary = false, key = "T_M92003_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  ScriptManager:addOnUnitUnloadedTrigger(missionlib.HUMAN, -1, -1, "onUnloaded", "across")
  missionlib.store("storm", ScriptManager:spawnSandstorm(STORM_X, STORM_Y, STORM_RADIUS))
  missionlib.playOpening(STORM_X, STORM_Y, 3, 11)
end

-- Under cover of the storm the armoured car runs up to the northern ford to look at the nest
-- there, and the engineers walk towards the southern ford and search for its mines.
function scouts()
  missionlib.moment("scouts", function()
    ScriptManager:moveCameraEx(STORM_X, STORM_Y, 1, 1, true)
    if Unit:getUnitById(SPOTTER) ~= nil then ScriptManager:moveUnitEx(SPOTTER, 16, 5, true) end
    if Unit:getUnitById(ENGINEERS) ~= nil then
      ScriptManager:moveUnitEx(ENGINEERS, 12, 18, true)
      ScriptManager:detectMines(ENGINEERS)
    end
  end, "T_M92003_SUB_4")
end

function paratroopers()
  missionlib.moment("drop", function()
    local x, y = missionlib.freeTile(DROP_ZONE)
    if x == nil then return end
    ScriptManager:moveCameraEx(x, y, 1, 1, true)
    ScriptManager:runAbility(missionlib.HUMAN, X_INFANTRY_AT, 0, DROP, x, y, 0)
  end, "T_M92003_SUB_5")
end

function missionBriefed() scouts() end

function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN and round == DROP_ROUND then paratroopers() end
end

function onMineCleared(x, y, disarmer)
  ScriptManager:removeTrigger("ford")
  missionlib.complete(2)
  if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M92003_SUB_2", "") end
end

-- Only riflemen set down on the far bank count.
function onUnloaded(transporter, cargo)
  if cargo == nil or cargo:getX() <= RIVER_X then return end
  ScriptManager:removeTrigger("across")
  missionlib.complete(3)
  if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M92003_SUB_3", "") end
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp on the far bank, squad 1 the northern ford, squad 2 the southern one.
function missionOrders(squad)
  if squad == 1 then
    ScriptManager:addOrder(1, 21, 5, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 20, 19, -1, 3, missionlib.ORDER_DEFEND)
  else
    ScriptManager:addOrder(squad, 31, 11, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
