require "lua.missionlib"
-- Benara: the port city, its airfield and the last Lion army on the coast. Destroy the airfield
-- and the headquarters in the city; on the way, take the supply dump. After the briefing the
-- engineers cut the barrier on the coast road and the riflemen take the dump; on the third round
-- paratroopers land south of the city.

local HQ, ENEMY_HQ, ENEMY_AIRFIELD = 1, 2, 3
local BARRIER, ENGINEERS, CRATES, RIFLEMEN = 5, 6, 7, 8
local FIELD_X, FIELD_Y = 28, 3
local FIELD_RIFLES = {61, 62}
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
  missionlib.clearAndCapture("barrier", {20, 14}, ENGINEERS, {21, 13}, BARRIER, RIFLEMEN, CRATES, "T_M99003_SUB_2")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M99003_SUB_3")
end

function missionBriefed() barrierAndDump() end

-- The dump counts from the next turn on, once the riflemen hold it.
function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if missionlib.played("barrier") then
    missionlib.closeGap("barrier")
    missionlib.complete(3)
  end
  if round == DROP_ROUND then paratroopers() end
end

function onAirfieldDown(unit)
  missionlib.reached(1, {"airfield"}, {FIELD_X, FIELD_Y})
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 holds the city, squad 1 its trench line, squad 2 the airfield and squad 3 the oasis in
-- the south.
function missionOrders(squad)
  local order = missionlib.standingOrders(squad, {
    [1] = {31, 13, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {FIELD_X, FIELD_Y, ENEMY_AIRFIELD, 3, missionlib.ORDER_DEFEND},
    [3] = {22, 21, -1, 3, missionlib.ORDER_DEFEND},
  }, {36, 13, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
  -- The airfield's two rifle squads are the ones that step in when it is about to be taken.
  if squad == 2 then
    ScriptManager:setOrderPreventCaptureUnitIds(order, FIELD_RIFLES[1], FIELD_RIFLES[2])
    ScriptManager:setPreventCaptureUnitCount(order, #FIELD_RIFLES)
  end
end
