require "lua.missionlib"
-- The Salt Flats: the Legion's line on a low ridge across the open flats, and the Lion Corps'
-- armour coming at it from three sides. Hold the ridge for ten rounds; destroy their command tank
-- on the way, or their headquarters to end it at once. After the briefing the prime mover brings
-- the howitzer up to the ridge; on the fourth round paratroopers reinforce the line.

local HQ, ENEMY_HQ, COMMAND_TANK = 1, 2, 3
local PRIME_MOVER, HOWITZER, HYBRID_GUN = 4, 5, 6
local HOLD_ROUNDS = 10
local X_INFANTRY_AT = 35
local DROP_ROUND = 4
local DROP_ZONE = {{16, 10}, {17, 10}, {16, 11}, {17, 11}, {16, 9}}

function startMission()
  missionlib.setUp(99002, 14, {
    {id = 1, primary = true, key = "T_M99002_OBJ_1", xp = 300, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M99002_OBJ_2", xp = 150},
    {id = 3, primary = false, key = "T_M99002_OBJ_3", xp = 300},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, COMMAND_TANK, "onCommandTankDown", "command")
  missionlib.playOpening(33, 14, 8, 14)
end

function gunUp()
  missionlib.towForward("gun", {9, 12}, PRIME_MOVER, HOWITZER, {10, 12}, {11, 12}, "T_M99002_SUB_2")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M99002_SUB_3", function()
    if Unit:getUnitById(HYBRID_GUN) ~= nil then ScriptManager:switchUnit(HYBRID_GUN, 0, true) end
  end)
end

function missionBriefed() gunUp() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == DROP_ROUND then paratroopers() end
end

function onCommandTankDown(unit)
  missionlib.complete(2)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyedWins(unit, 3)
end

-- Squad 0 holds the camp; squads 1, 2 and 3 come at the ridge from the north, the south and the
-- east.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {36, 16, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
  }, {14, 14, -1, 4, missionlib.ORDER_ATTACK})
end
