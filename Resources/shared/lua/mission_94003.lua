require "lua.missionlib"
-- The Salt Works: the Legion has fortified the crossroads among the salt pans, a bunker in the
-- middle and a nest of guns round it. After the briefing the engineers slip into the ruins west
-- of it and dig in; on the fourth round a lorry brings flamethrowers up for the assault. Hold
-- the trench line for eight rounds with the flamethrowers up; the Legion headquarters fallen wins
-- at once, and the bunker destroyed is worth its own reward.

local HQ, MORTAR, ENGINEERS, ENEMY_HQ, BUNKER = 1, 3, 4, 25, 26
local L_LORRY, L_FLAMETHROWER = 18, 6
local HOLD_ROUNDS, FLAMERS_ROUND = 8, 4
local LORRY_ENTRY = {{0, 9}, {0, 8}, {0, 10}}
local LORRY_STOPS = {{5, 9}, {6, 9}, {4, 9}}
local TRENCH = "trench"

function startMission()
  missionlib.setUp(94003, 12, {
    {id = 1, primary = true, key = "T_M94003_OBJ_1", xp = 200, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = true, key = "T_M94003_OBJ_2", xp = 100},
    {id = 3, primary = false, key = "T_M94003_OBJ_3", xp = 120},
    {id = 4, primary = false, key = "T_M94003_OBJ_4", xp = 300},
  })
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER, "onBunkerDown", "bunker")
  -- Our trench line: the ground the Legion must not reach, from the ruins down to the road.
  ScriptManager:addOnEnterTileTrigger(-2, -2, missionlib.COMPUTER, -1, -1, false, "onTrenchReached", TRENCH)
  ScriptManager:addTriggerLine(TRENCH, 8, 6, 8, 12)
  ScriptManager:addTriggerRadius(TRENCH, 7, 9, 1)
  ScriptManager:addTriggerTile(TRENCH, 9, 9)
  ScriptManager:addOnSmokeTrigger(missionlib.HUMAN, -1, MORTAR, -1, -1, "onSmokeLaid", "smoke")
  missionlib.playOpening(14, 9, 6, 9)
end

-- The engineers creep into the ruins west of the crossroads and dig in there.
function creepIntoTheRuins()
  missionlib.moment("creep", function()
    ScriptManager:moveCameraEx(12, 9, 1, 1, true)
    if Unit:getUnitById(ENGINEERS) ~= nil and Unit:getUnitAt(12, 9) == nil then
      ScriptManager:moveUnitEx(ENGINEERS, 12, 9, true)
      -- Digging in takes what the walk left of their action points.
      local engineers = Unit:getUnitById(ENGINEERS)
      if engineers ~= nil and engineers:getActionPoints() > 0 then ScriptManager:fortifyUnit(ENGINEERS, true) end
    end
  end, "T_M94003_SUB_2")
end

-- A lorry of flamethrowers drives up from the rear and sets them down behind the trench;
-- bringing them up is the second objective.
function flamethrowersArrive()
  missionlib.moment("flamers", function()
    local x, y = missionlib.freeTile(LORRY_ENTRY)
    if x == nil then return end
    ScriptManager:moveCameraEx(3, 9, 1, 1, true)
    local lorry = ScriptManager:spawnUnitWithTransporter(missionlib.HUMAN, L_LORRY, L_FLAMETHROWER, x, y, 0)
    if lorry == nil then return end
    local id = lorry:getId()
    local tx, ty = missionlib.freeTile(LORRY_STOPS)
    if tx ~= nil then ScriptManager:moveUnitEx(id, tx, ty, true) end
    local cargo = ScriptManager:getUnitIdFromTransporterByIndex(id, 0)
    local here = Unit:getUnitById(id)
    if cargo == -1 or here == nil then return end
    -- The stops lie in open ground well inside the map, so every tile round them will do.
    local ux, uy = missionlib.freeTile(missionlib.neighbours(here:getX(), here:getY()))
    if ux ~= nil then ScriptManager:unloadUnitFromTransporterEx(id, cargo, ux, uy, true) end
    if ScriptManager:getUnitIdFromTransporterByIndex(id, 0) == -1 then missionlib.complete(2) end
  end, "T_M94003_SUB_3")
end

function missionBriefed() creepIntoTheRuins() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == FLAMERS_ROUND then flamethrowersArrive() end
end

-- Our mortar's smoke over Legion guns blinds them: the crew is paid for each one it covers.
function onSmokeLaid(unit, x, y, covered, count)
  ScriptManager:gainXP(missionlib.HUMAN, 10 * count)
end

function onBunkerDown(unit)
  missionlib.complete(3)
end

-- The Legion at the wire: said once, with the spot marked, and said only when the engineers in
-- the ruins are no longer dug in to stop them.
function onTrenchReached(x, y)
  -- Through our own smoke they come unseen.
  if ScriptManager:hasSmoke(x, y) then return end
  local engineers = Unit:getUnitById(ENGINEERS)
  if engineers ~= nil and engineers:getIsEntrenched() then return end
  ScriptManager:removeTrigger(TRENCH)
  ScriptManager:showMarkerAt(x, y)
  ScriptManager:displaySubtitleAutoWithCallback("T_M94003_SUB_4", "")
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 4) end

-- Squad 0 armour counter-attacks at our line, squad 1 holds the crossroads, squad 2 the
-- headquarters and squad 3, the aircraft, strikes at ours.
function missionOrders(squad)
  -- Once the flamethrowers are up the armour looks for them first, and for nothing else.
  if missionlib.played("flamers") and ScriptManager:getAiAttackPriorityTemplateId(L_FLAMETHROWER) == 0 then
    ScriptManager:clearAiAttackPriorities()
    ScriptManager:setAiAttackPriority(L_FLAMETHROWER, 10, true)
  end
  missionlib.standingOrders(squad, {
    [0] = {9, 9, -1, 5, missionlib.ORDER_ATTACK},
    [1] = {14, 9, -1, 3, missionlib.ORDER_DEFEND},
    [2] = {26, 9, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  })
end
