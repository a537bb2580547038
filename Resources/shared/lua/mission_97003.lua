require "lua.missionlib"
-- The Airfield at Tamrit: the Lion Corps flies its bombers from a field behind the salt marsh.
-- Destroy the airfield and the headquarters beside it; the engineers may clear the mines on the
-- causeway. After the briefing the armoured car runs out on patrol, the dual-purpose gun turns
-- skywards and the anti-tank gun hides in the palms; on the third round paratroopers land before
-- the airfield.

local HQ, ENEMY_HQ, ENEMY_AIRFIELD = 1, 2, 3
local SCOUT_CAR, HYBRID_GUN, ENGINEERS, AT_GUN = 5, 10, 11, 12
local X_INFANTRY_AT = 35
local DROP_ZONE = {{24, 10}, {25, 10}, {24, 11}, {23, 10}}
local FIELD_X, FIELD_Y = 29, 6
local MINES = 2
local DROP_ROUND = 3

function startMission()
  missionlib.setUp(97003, 25, {
    {id = 1, primary = true, key = "T_M97003_OBJ_1", xp = 200},
    {id = 2, primary = true, key = "T_M97003_OBJ_2", xp = 250},
    {id = 3, primary = false, key = "T_M97003_OBJ_3", xp = 90, max = MINES},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, ENEMY_AIRFIELD, "onAirfieldDown", "airfield")
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "causeway")
  ScriptManager:showMarkerAt(FIELD_X, FIELD_Y)
  missionlib.playOpening(FIELD_X, FIELD_Y, 5, 12)
end

function patrol()
  missionlib.moment("patrol", function()
    ScriptManager:moveCameraEx(8, 6, 1, 1, true)
    if Unit:getUnitById(SCOUT_CAR) ~= nil then ScriptManager:moveUnitEx(SCOUT_CAR, 11, 6, true) end
    if Unit:getUnitById(HYBRID_GUN) ~= nil then ScriptManager:switchUnit(HYBRID_GUN, 0, true) end
    if Unit:getUnitById(AT_GUN) ~= nil then ScriptManager:camouflageUnit(AT_GUN) end
  end, "T_M97003_SUB_2")
end

-- Paratroopers come down on the road west of the airfield.
function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M97003_SUB_3")
end

function missionBriefed() patrol() end

function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN and round == DROP_ROUND then paratroopers() end
end

function onAirfieldDown(unit)
  missionlib.reached(1, {"airfield"}, {FIELD_X, FIELD_Y}, "T_M97003_SUB_4")
end

function onMineCleared(x, y, disarmer)
  missionlib.advance(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 holds the camp, squad 1 the airfield, squad 2 the causeway and squad 3, the armoured
-- cars, raids the Legion's headquarters.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {FIELD_X, FIELD_Y, ENEMY_AIRFIELD, 3, missionlib.ORDER_DEFEND},
    [2] = {19, 15, -1, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 12, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  }, {31, 12, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
