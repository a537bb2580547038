require "lua.missionlib"
-- The Storm Crossing: the Corps has a foothold in the village across the bridge. After the
-- briefing the prime mover hauls the anti-tank gun over the northern ford; on the third round our
-- snipers drive the crew off the Legion's gun at the trench. Hold the village for seven rounds;
-- the Legion headquarters fallen wins at once.

local HQ, GUN, PRIME_MOVER, ENEMY_HQ = 1, 3, 4, 25
local HOLD_ROUNDS, GUN_ROUND = 7, 3
local FERRY_X, FERRY_Y, LANDING_X, LANDING_Y = 17, 5, 18, 5
local ENEMY_GUN = 34

function startMission()
  missionlib.setUp(95002, 12, {
    {id = 1, primary = true, key = "T_M95002_OBJ_1", xp = 200, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M95002_OBJ_2", xp = 80},
    {id = 3, primary = false, key = "T_M95002_OBJ_3", xp = 250},
  })
  -- The gun over the ford counts as kept as long as it stands.
  missionlib.keep({2})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, GUN, "onGunLost", "gun.lost")
  -- Until the ferry has run, choosing the landing beyond the ford, or the gun, marks the landing.
  ScriptManager:addOnTileSelectedTrigger(LANDING_X, LANDING_Y, missionlib.HUMAN, "onLandingShown", "landing.on")
  ScriptManager:addOnTileDeselectedTrigger(LANDING_X, LANDING_Y, missionlib.HUMAN, "onLandingHidden", "landing.off")
  ScriptManager:addOnUnitDeselectedTrigger(missionlib.HUMAN, -1, GUN, "onLandingHidden", "gun.off")
  missionlib.playOpening(19, 11, 12, 11)
end

-- The ferry runs on callbacks, leg by leg, inside a cut scene of its own; the last leg marks it
-- played, so a savegame from the middle of it plays it again from the start.
function ferry()
  if missionlib.played("ferry") or missionlib.isOver() then return end
  if Unit:getUnitById(GUN) == nil or Unit:getUnitById(PRIME_MOVER) == nil then return end
  ScriptManager:startCutscene()
  ScriptManager:moveCamera(15, 5, 1, 1, "ferryLoad")
end

function ferryLoad() ScriptManager:loadUnitIntoTransporter(GUN, PRIME_MOVER, "ferryCross") end

-- A gun that did not get aboard stays on this bank; the ferry ends there.
function ferryCross()
  local gun = Unit:getUnitById(GUN)
  if gun == nil or gun:getTransporterUnit() == nil then
    ferryLanded()
    return
  end
  ScriptManager:moveUnit(PRIME_MOVER, FERRY_X, FERRY_Y, "ferryUnload")
end

function ferryUnload()
  ScriptManager:unloadUnitFromTransporter(PRIME_MOVER, GUN, LANDING_X, LANDING_Y, "ferryLanded")
end

function ferryLanded()
  ScriptManager:stopCutscene()
  for _, id in ipairs({"landing.on", "landing.off", "gun.off"}) do ScriptManager:removeTrigger(id) end
  onLandingHidden()
  missionlib.store("moment.ferry", 1)
  local gun = Unit:getUnitById(GUN)
  if gun == nil or gun:getX() <= 16 then missionlib.fail(2) end
  ScriptManager:displaySubtitleAutoWithCallback("T_M95002_SUB_2", "")
end

-- Our snipers drive the crew off the Legion's anti-tank gun at the trench; the gun is left a wreck.
function gunAbandoned()
  missionlib.moment("gun", function()
    if Unit:getUnitById(ENEMY_GUN) == nil then return end
    local back = ScriptManager:getCurrentCameraPosition()
    ScriptManager:moveCameraEx(22, 11, 1, 1, true)
    ScriptManager:removeUnitEx(ENEMY_GUN, true, true)
    -- While the ground the crew ran into is unscouted, a look down the road after them; then
    -- back to where the player was.
    local fog = ScriptManager:getNearestFogArea(22, 11, 4, false)
    if fog ~= nil and fog:count() > 0 then ScriptManager:moveCameraEx(25, 11, 1, 1, true) end
    if back ~= nil then ScriptManager:moveCameraEx(back:getMapPositionX(), back:getMapPositionY(), 1, 1, true) end
  end, "T_M95002_SUB_3")
end

function missionBriefed() ferry() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == GUN_ROUND then gunAbandoned() end
end

function onGunLost(unit)
  missionlib.fail(2)
end

function onLandingShown() ScriptManager:showMarkerAt(LANDING_X, LANDING_Y) end

function onLandingHidden() ScriptManager:hideMarkerAt(LANDING_X, LANDING_Y) end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 counter-attacks the village, squad 1 holds the trench line, squad 2 the headquarters
-- and squad 3, the aircraft, strikes at ours.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {19, 11, -1, 5, missionlib.ORDER_ATTACK},
    [1] = {23, 11, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {28, 11, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 11, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  })
end
