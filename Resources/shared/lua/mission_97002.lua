require "lua.missionlib"
-- The Wells of Bir Safra: the only water in the sand sea, and the Lion Corps comes for it from
-- three sides. Hold the wells town for eight rounds and bring both supply trucks through; their
-- headquarters destroyed ends it at once. The convoy drives up and tops up the leading tank after
-- the briefing; on the fourth round Lion paratroopers land north of the town and the
-- dual-purpose gun turns its barrel skywards.

local HQ, ENEMY_HQ = 1, 2
local TRUCK_A, TRUCK_B, LEAD_TANK, HYBRID_GUN = 3, 4, 5, 6
local HOLD_ROUNDS = 8
local DROP_ROUND = 4
local L_INFANTRY = 4
local DROP_ZONE = {{17, 5}, {18, 5}, {17, 6}, {15, 6}}

function startMission()
  missionlib.setUp(97002, 12, {
    {id = 1, primary = true, key = "T_M97002_OBJ_1", xp = 250, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M97002_OBJ_2", xp = 100},
    {id = 3, primary = false, key = "T_M97002_OBJ_3", xp = 250},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({2})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_A, "onConvoyHit", "convoy.a")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_B, "onConvoyHit", "convoy.b")
  -- The lead tank comes off the escarpment road down to its last round, one shot this turn and
  -- little way left in it; the convoy's first truck carries what it needs, the second is half
  -- empty.
  local tank = Unit:getUnitById(LEAD_TANK)
  if tank ~= nil then
    tank:setAmmo(1)
    tank:setAttacksPerTurn(1)
    tank:setActionPoints(2)
  end
  local second = Unit:getUnitById(TRUCK_B)
  if second ~= nil then second:setSupplyLoad(3) end
  missionlib.playOpening(16, 11, 5, 13)
end

function convoyArrives()
  missionlib.convoy("convoy", {8, 13}, {{TRUCK_A, 9, 13}, {TRUCK_B, 8, 13}}, TRUCK_A, LEAD_TANK, "T_M97002_SUB_2")
end

-- The Lions' own drop, bought by the script: it costs the computer nothing.
function paratroopers()
  missionlib.paratroopers("drop", missionlib.COMPUTER, L_INFANTRY, DROP_ZONE, "T_M97002_SUB_3", function()
    if Unit:getUnitById(HYBRID_GUN) ~= nil then ScriptManager:switchUnit(HYBRID_GUN, 0, true) end
  end)
end

function missionBriefed() convoyArrives() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == DROP_ROUND then paratroopers() end
end

function onConvoyHit(unit)
  missionlib.fail(2)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyedWins(unit, 3)
end

-- Squad 0 holds the Lion camp; squads 1, 2 and 3 come at the wells from the north-east, the
-- south-east and the north; the camp's reserve joins them once the town is in reach.
function missionOrders(squad)
  local order = missionlib.standingOrders(squad, {
    [0] = {31, 7, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
  }, {16, 11, -1, 4, missionlib.ORDER_ATTACK})
  -- The assault squads pin the wells' defenders down about half the time rather than trade shots.
  if squad ~= 0 then ScriptManager:setSuppressionUsePerc(order, 0.5) end
end
