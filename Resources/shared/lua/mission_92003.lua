require "lua.missionlib"
-- River Crossing: a sandstorm stands over the river between the lines. Destroy the last Lion
-- Corps camp; let the engineers clear the mine at the southern ford, and carry the riflemen
-- across by lorry.

local HQ, LORRY, ENGINEERS, ENEMY_HQ = 1, 4, 5, 6
local RIVER_X = 7
local STORM_X, STORM_Y, STORM_RADIUS = 6, 4, 1

function startMission()
  missionlib.setUp(92003, 25, {
    {id = 1, primary = true, key = "T_M92003_OBJ_1", xp = 250},
    {id = 2, primary = false, key = "T_M92003_OBJ_2", xp = 80},
    {id = 3, primary = false, key = "T_M92003_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  ScriptManager:addOnUnitUnloadedTrigger(missionlib.HUMAN, -1, -1, "onUnloaded", "across")
  -- At once, not after its animation, so the first turns meet the same storm however the frames
  -- fall.
  ScriptManager:spawnSandstorm(STORM_X, STORM_Y, STORM_RADIUS, false, true)
  missionlib.playOpening(STORM_X, STORM_Y, 2, 4)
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

-- Squad 0 holds the camp on the far bank.
function missionOrders(squad)
  ScriptManager:addOrder(squad, 12, 4, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
end
