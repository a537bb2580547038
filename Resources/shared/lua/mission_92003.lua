require "lua.missionlib"
-- River Crossing: a sandstorm stands over the river between the lines. Destroy the last Lion
-- Corps camp; let the engineers clear the mine at the southern ford, and carry the riflemen
-- across by lorry. After the briefing the armoured car scouts the northern ford and the
-- engineers go looking for the mine; on the third round a stick of paratroopers lands on the
-- far bank.

local HQ, LORRY, ENGINEERS, ENEMY_HQ = 1, 4, 5, 6
local SPOTTER = 14
local X_INFANTRY_AT = 35
local RIVER_X = 19
local STORM_X, STORM_Y, STORM_RADIUS = 18, 11, 2
local DROP_ROUND = 3
local UNLOAD_FIRST_CARGO = 24
local DROP_ZONE = {{21, 21}, {22, 21}, {21, 22}, {20, 21}, {22, 22}}

function startMission()
  missionlib.setUp(92003, 25, {
    {id = 1, primary = true, key = "T_M92003_OBJ_1", xp = 250},
    {id = 2, primary = false, key = "T_M92003_OBJ_2", xp = 80},
    {id = 3, primary = false, key = "T_M92003_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  ScriptManager:addOnUnitUnloadedTrigger(missionlib.HUMAN, -1, -1, "onUnloaded", "across")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, LORRY, "onLorryLost", "lorry")
  -- The crossing needs the lorry's unload button, whatever an earlier lesson left blocked.
  ScriptManager:unblockInteractionButton(UNLOAD_FIRST_CARGO)
  missionlib.store("storm", ScriptManager:spawnSandstorm(STORM_X, STORM_Y, STORM_RADIUS))
  missionlib.playOpening(STORM_X, STORM_Y, 3, 11)
end

-- Under cover of the storm the armoured car runs up to the northern ford to look at the nest
-- there, and the engineers walk towards the southern ford and search for its mines.
function scouts()
  missionlib.sendUnits("scouts", {STORM_X, STORM_Y}, {{SPOTTER, 16, 5}, {ENGINEERS, 12, 18, detect = true}},
    "T_M92003_SUB_4")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M92003_SUB_5")
end

function missionBriefed() scouts() end

function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN and round == DROP_ROUND then paratroopers() end
end

function onMineCleared(x, y, disarmer)
  missionlib.reached(2, {"ford"}, nil, "T_M92003_SUB_2")
end

-- Only riflemen set down on the far bank count.
function onUnloaded(transporter, cargo)
  if cargo == nil or cargo:getX() <= RIVER_X then return end
  ScriptManager:stopHighlightingInteractionButton(UNLOAD_FIRST_CARGO)
  missionlib.reached(3, {"across"}, nil, "T_M92003_SUB_3")
end

-- Without the lorry nothing is carried across: the crossing leaves the list of objectives.
function onLorryLost(unit)
  ScriptManager:removeTrigger("lorry")
  if not missionlib.isOpen(3) then return end
  ScriptManager:removeTrigger("across")
  ScriptManager:removeMission(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp on the far bank, squad 1 the northern ford, squad 2 the southern one.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {21, 5, -1, 3, missionlib.ORDER_DEFEND},
    [2] = {20, 19, -1, 3, missionlib.ORDER_DEFEND},
  }, {31, 11, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
