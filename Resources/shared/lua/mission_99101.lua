require "lua.missionlib"
-- The Wadi Line: the Legion's line behind a dry wadi, and the last Lion armour coming across the
-- desert at it. Hold the line for eight rounds and keep both supply trucks; their headquarters
-- destroyed ends it at once. The trucks top up the heavy tank after the briefing; on the third
-- round paratroopers land behind the wadi.

local HQ, ENEMY_HQ = 1, 2
local TRUCK_A, TRUCK_B, HEAVY_TANK = 3, 4, 5
local HOLD_ROUNDS = 8
local X_TRUCK = 50
local X_INFANTRY_AT = 35
local DROP_ROUND = 3
local DROP_ZONE = {{14, 11}, {14, 13}, {14, 12}, {15, 12}}

function startMission()
  missionlib.setUp(99101, 12, {
    {id = 1, primary = true, key = "T_M99101_OBJ_1", xp = 300, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M99101_OBJ_2", xp = 120},
    {id = 3, primary = false, key = "T_M99101_OBJ_3", xp = 300},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({2})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_A, "onConvoyHit", "convoy.a")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_B, "onConvoyHit", "convoy.b")
  missionlib.playOpening(24, 12, 6, 12)
end

function trucksUp()
  missionlib.convoy("trucks", {8, 12}, {{TRUCK_A, 9, 12}, {TRUCK_B, 7, 12}}, TRUCK_A, HEAVY_TANK, "T_M99101_SUB_2")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M99101_SUB_3")
end

function missionBriefed() trucksUp() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  -- Supply trucks alone do not hold a line.
  if ScriptManager:noUnitsLeftExt({missionlib.HUMAN, X_TRUCK}) then
    missionlib.defeat()
    return
  end
  markTheThirstyTank()
  if round >= 2 then missionlib.countDown(1) end
  if round == DROP_ROUND then paratroopers() end
end

-- The heavy tank carries the line: a marker shows on it while it runs short.
function markTheThirstyTank()
  local tank = Unit:getUnitById(HEAVY_TANK)
  if tank == nil then return end
  if tank:needSupplys() then
    ScriptManager:showScaledMarkerAt(tank:getX(), tank:getY(), 0.8)
  else
    ScriptManager:hideMarkerAt(tank:getX(), tank:getY())
  end
end

-- A truck lost on the computer's turn is told as the player's turn begins.
function onConvoyHit(unit)
  ScriptManager:storeToDict("convoy.lost", (ScriptManager:readFromDict("convoy.lost") or 0) + 1)
  missionlib.fail(2)
  ScriptManager:runForPlayer(missionlib.HUMAN, "convoyLossTold")
end

function convoyLossTold()
  if ScriptManager:readFromDict("convoy.lost") == 1 then ScriptManager:playSound("sfx_death_truck") end
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyedWins(unit, 3)
end

-- Squad 0 holds the town; the armour of squads 1 and 2 and the infantry of squad 3 come at the
-- wadi.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {34, 14, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
  }, {13, 12, -1, 5, missionlib.ORDER_ATTACK})
end
