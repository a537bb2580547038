require "lua.missionlib"
-- The Iron Gate: the Legion's outer line is a cliff wall with one gate, held by two bunkers.
-- After the briefing the crews of the gun nests before the gate run as our guns come up; on the
-- third round the hybrid gun turns to face the Legion's bombers. Hold the ground before the gate
-- until the main offensive is up, or take the fortress and its headquarters.

local HQ, ENEMY_HQ = 1, 3
local BUNKER_NORTH, BUNKER_SOUTH = 5, 6
local HYBRID_GUN = 9
local NESTS = {36, 37}
-- Squad 3, the Legion's aircraft.
local AIRCRAFT = {58, 59, 60, 61, 62}
local HOLD_ROUNDS = 7
local SKYWARDS_ROUND = 3
-- The shop's button for a template is the template id + 1000.
local TANK_DESTROYER_BUTTON = 1000 + 16
local BOMBERS = "T_M96001_SUB_4"

function startMission()
  missionlib.setUp(96001, 12, {
    {id = 1, primary = true, key = "T_M96001_OBJ_1", xp = 250, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M96001_OBJ_2", xp = 120, max = 2},
    {id = 3, primary = false, key = "T_M96001_OBJ_3", xp = 400},
  })
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_NORTH, "onBunkerDown", "bunker.north")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_SOUTH, "onBunkerDown", "bunker.south")
  -- The gate is too narrow for the tank destroyers while its bunkers stand.
  ScriptManager:blockInteractionButton(TANK_DESTROYER_BUTTON)
  ScriptManager:addOnTransformedTrigger(missionlib.COMPUTER, -1, -1, "onLegionGunSkywards", "legion.skywards")
  ScriptManager:addOnSwitchTrigger(missionlib.HUMAN, -1, -1, "onOurGunSwitched", "our.switch")
  missionlib.playOpening(24, 12, 10, 12)
end

-- The Legion's gun nests before the gate are abandoned as our guns come up: left as wrecks.
function nestsAbandoned()
  missionlib.moment("nests", function()
    ScriptManager:moveCameraEx(22, 12, 1, 1, true)
    for _, nest in ipairs(NESTS) do
      if Unit:getUnitById(nest) ~= nil then ScriptManager:removeUnitEx(nest, true, true) end
    end
  end, "T_M96001_SUB_2")
end

-- Bombers reported: the hybrid gun turns to its anti-aircraft mount.
function gunSkywards()
  missionlib.moment("skywards", function()
    if Unit:getUnitById(HYBRID_GUN) == nil then return end
    ScriptManager:moveCameraEx(14, 14, 1, 1, true)
    ScriptManager:switchUnit(HYBRID_GUN, 0, true)
    -- From now on the crew turns the mount as the person asks.
    ScriptManager:activateSwitchButton(HYBRID_GUN)
  end, "T_M96001_SUB_3")
end

function missionBriefed() nestsAbandoned() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == SKYWARDS_ROUND then gunSkywards() end
end

function onBunkerDown(unit)
  missionlib.advance(2)
  if not missionlib.isOpen(2) then ScriptManager:unblockInteractionButton(TANK_DESTROYER_BUTTON) end
end

-- A gun of the gate garrison turned skywards means our aircraft are expected: said once.
function onLegionGunSkywards(unit)
  if unit == nil or unit:getSquadId() ~= 1 then return end
  ScriptManager:removeTrigger("legion.skywards")
  ScriptManager:displaySubtitleAutoWithCallback(BOMBERS, "")
end

-- The crew's own switch of the hybrid gun earns them their drill.
function onOurGunSwitched(unit)
  if unit ~= nil and unit:getId() == HYBRID_GUN then ScriptManager:gainXP(missionlib.HUMAN, 20) end
end

-- The Legion's aircraft with fuel for two turns or less strike at the gate's attackers, not at
-- our headquarters far behind.
function aircraftShortOfFuel()
  for _, id in ipairs(AIRCRAFT) do
    local plane = Unit:getUnitById(id)
    if plane ~= nil and plane:getPlaneTurns() <= 2 then return true end
  end
  return false
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 counter-attacks through the gate, squad 1 holds the gate, squad 2 the fortress and
-- squad 3, the aircraft, strikes at the Corps' headquarters.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 3, 12, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 23, 12, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 32, 12, ENEMY_HQ, 4, missionlib.ORDER_DEFEND)
  elseif squad == 3 and aircraftShortOfFuel() then
    ScriptManager:addOrder(3, 20, 12, -1, 5, missionlib.ORDER_ATTACK)
  elseif squad == 3 then
    ScriptManager:addOrder(3, 3, 12, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  end
end
