require "lua.missionlib"
-- The Last Airfield: the Legion's last airfield on this front lies behind a trench across the
-- road. After the briefing an armoured car runs up the road and shoots up the Legion's sentry; on
-- the third round heavy armour comes up behind us. Hold the approach for eight rounds; take the
-- airfield for a reward of its own, or win at once with the Legion headquarters fallen.

local HQ, ARMOURED_CAR, ENEMY_HQ, ENEMY_AIRFIELD, SENTRY = 1, 3, 25, 26, 27
local L_TANK_HEAVY = 15
local HOLD_ROUNDS, ARMOUR_ROUND = 8, 3
local RECON_X, RECON_Y = 16, 11
local ARMOUR_ENTRY = {{0, 11}, {0, 10}, {0, 12}}
local AIRFIELD_X, AIRFIELD_Y = 26, 7
local LIONS = 0
-- Fuel the car needs for the run up the road and back.
local RECON_FUEL = 4

function startMission()
  missionlib.setUp(96002, 12, {
    {id = 1, primary = true, key = "T_M96002_OBJ_1", xp = 250, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M96002_OBJ_2", xp = 150},
    {id = 3, primary = false, key = "T_M96002_OBJ_3", xp = 350},
    {id = 4, primary = false, key = "T_M96002_OBJ_4", xp = 50, faction = LIONS},
  })
  -- The reconnaissance car counts as brought home as long as it is not lost.
  missionlib.keep({4})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, ARMOURED_CAR, "onCarLost", "car.lost")
  -- The airfield marked after the recon stays marked until the person orders the car on.
  ScriptManager:addOnInteractionButtonSelectedTrigger(missionlib.HUMAN, -1, ARMOURED_CAR, -1, "onCarOrdered", "car.order")
  ScriptManager:addOnInteractionButtonDeselectedTrigger(missionlib.HUMAN, -1, ARMOURED_CAR, -1, "onCarOrdered", "car.unorder")
  -- The Legion's last paratroopers and reinforcements called down on the field.
  ScriptManager:addOnDropUnitTrigger(-1, missionlib.COMPUTER, -1, -1, -1, "onLegionLanded", "legion.drop")
  ScriptManager:addOnSpawnUnitTrigger(-1, missionlib.COMPUTER, -1, -1, "onLegionLanded", "legion.spawn")
  ScriptManager:addOnUnitCapturedTrigger(-1, -1, ENEMY_AIRFIELD, "onAirfieldTaken", "airfield")
  missionlib.playOpening(26, 11, 10, 11)
end

-- The reconnaissance runs on callbacks inside a cut scene of its own; its last leg marks it
-- played, so a savegame from the middle of it plays it again from the start.
function recon()
  if missionlib.played("recon") or missionlib.isOver() then return end
  local car = Unit:getUnitById(ARMOURED_CAR)
  if car == nil or car:getFuel() < RECON_FUEL or Unit:getUnitAt(RECON_X, RECON_Y) ~= nil then return end
  ScriptManager:startCutscene()
  ScriptManager:moveUnit(ARMOURED_CAR, RECON_X, RECON_Y, "reconFires")
end

-- A sentry gone to ground is not seen from the road: the car drives past it.
function reconFires()
  local sentry = Unit:getUnitById(SENTRY)
  if sentry ~= nil and not sentry:getIsHidden() and Unit:getUnitById(ARMOURED_CAR) ~= nil then
    ScriptManager:attackUnit(ARMOURED_CAR, SENTRY, "reconDone")
  else
    reconDone()
  end
end

function reconDone()
  ScriptManager:stopCutscene()
  missionlib.store("moment.recon", 1)
  ScriptManager:showMarkerAt(AIRFIELD_X, AIRFIELD_Y)
  ScriptManager:displaySubtitleAutoWithCallback("T_M96002_SUB_2", "")
end

-- Two heavy tanks come up the road from the rear; the first drives on to the front.
function armourArrives()
  missionlib.moment("armour", function()
    local x, y = missionlib.freeTile(ARMOUR_ENTRY)
    if x == nil then return end
    ScriptManager:moveCameraEx(x, y, 1, 1, true)
    ScriptManager:spawnUnits(missionlib.HUMAN, L_TANK_HEAVY, x, y, 0, 2)
    local tank = Unit:getUnitAt(x, y)
    if tank ~= nil and Unit:getUnitAt(x + 3, y) == nil then ScriptManager:moveUnitEx(tank:getId(), x + 3, y, true) end
    -- The camera stays with the tank where it halted.
    local at = tank ~= nil and tank:getCurrentHexTile() or nil
    if at ~= nil then ScriptManager:moveCameraEx(at:getMapPositionX(), at:getMapPositionY(), 1, 0.5, true) end
  end, "T_M96002_SUB_3")
end

function missionBriefed() recon() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == ARMOUR_ROUND then armourArrives() end
end

function onCarLost(unit) missionlib.fail(4) end

function onCarOrdered(button, unit)
  ScriptManager:hideMarkerAt(AIRFIELD_X, AIRFIELD_Y)
end

-- Troops landed by the Legion are marked where they came down.
-- A drop and a spawn both name the aimed-at tile, then the landing tile.
function onLegionLanded(aimX, aimY, x, y, unit) ScriptManager:showMarkerAt(x, y) end

function onAirfieldTaken(unit)
  if unit ~= nil and unit:getPlayerId() == missionlib.HUMAN then missionlib.complete(2) end
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 armour counter-attacks up the road, squad 1 holds the trench, squad 2 the airfield and
-- the headquarters, squad 3, the aircraft, strikes at ours.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {12, 11, -1, 5, missionlib.ORDER_ATTACK},
    [1] = {20, 11, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {28, 11, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 11, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  })
end
