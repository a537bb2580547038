require "lua.missionlib"
-- The Far Bank: the Corps is over the river and must hold its bridgehead against the Legion's
-- guns on the hill road. After the briefing our howitzer shells the Legion's forward post and the
-- supply truck fills its racks again, and the post's machine-gunners cannot pin anyone down until
-- fresh belts reach them on the third round; on the fourth round the Legion's gun crews, cut off,
-- leave their battery. Hold the bridgehead for eight rounds; the Legion headquarters fallen wins at once.

local HQ, TRUCK, HOWITZER, ENEMY_HQ = 1, 2, 4, 22
local BATTERY = {24, 25, 26}
local HOLD_ROUNDS, ABANDON_ROUND = 8, 4
local POST_X, POST_Y = 14, 9
local LIONS, L_MORTAR = 0, 25
-- The post's two machine-gunners and their suppressing fire (component type 24, the first of its kind).
local POST_GUNNERS = {27, 28}
local SUPPRESSION, FIRST = 24, 0
local BELTS_ROUND = 3
-- The shop's button for a template is the template id + 1000.
local MORTAR_BUTTON = 1000 + L_MORTAR

function startMission()
  missionlib.setUp(95003, 12, {
    {id = 1, primary = true, key = "T_M95003_OBJ_1", xp = 250, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M95003_OBJ_2", xp = 120, max = #BATTERY},
    {id = 3, primary = false, key = "T_M95003_OBJ_3", xp = 300},
  })
  for i, gun in ipairs(BATTERY) do
    ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, gun, "onGunSilenced", "battery." .. i)
  end
  -- The Legion's battery commands the crossing: no mortar crew is brought over on this front.
  ScriptManager:removeReinforcementsFromBase(HQ, L_MORTAR)
  ScriptManager:disableInteractionButton(MORTAR_BUTTON, HQ)
  ScriptManager:addOnUnitCreatedTrigger(ScriptManager:getPlayerByFactionID(LIONS), -1, "onReinforcementsUp", "bought")
  ScriptManager:addOnOrderDefendHelpTrigger("onLegionCallsForHelp")
  ScriptManager:addOnOrderCantCaptureTrigger("onLegionCaptureBlocked")
  missionlib.playOpening(21, 6, 8, 9)
end

-- The howitzer shells the Legion's forward post; the truck beside it fills it up again after.
function shellThePost()
  local shellsBefore
  missionlib.moment("shelling", function()
    local howitzer = Unit:getUnitById(HOWITZER)
    if howitzer == nil or not howitzer:hasAttacksLeft() then return end
    shellsBefore = howitzer:getAmmo()
    ScriptManager:moveCameraEx(POST_X, POST_Y, 1, 1, true)
    ScriptManager:attackUnitAOE(HOWITZER, POST_X, POST_Y)
    ScriptManager:wait(1.5)
  end, "T_M95003_SUB_2")
  -- The shells bury the post's ammunition: its machine-gunners fire without pinning anyone down
  -- until fresh belts come up the hill road.
  for _, gunner in ipairs(POST_GUNNERS) do ScriptManager:disableComponent(gunner, SUPPRESSION, FIRST) end
  -- The truck refills what the shelling spent (all of it, when this is a resumed match).
  local howitzer = Unit:getUnitById(HOWITZER)
  if Unit:getUnitById(TRUCK) ~= nil and howitzer ~= nil and (shellsBefore == nil or howitzer:getAmmo() < shellsBefore) then
    ScriptManager:supplyUnit(TRUCK, HOWITZER, "onHowitzerSupplied")
  end
end

function onHowitzerSupplied() missionlib.store("howitzer.supplied", 1) end

-- The crews leave their guns: each gun still standing is left as a wreck.
function batteryAbandoned()
  missionlib.moment("abandon", function()
    ScriptManager:moveCameraEx(21, 5, 1, 1, true)
    for _, gun in ipairs(BATTERY) do
      if Unit:getUnitById(gun) ~= nil then ScriptManager:removeUnitEx(gun, true, true) end
    end
  end, "T_M95003_SUB_3")
  -- With the guns gone the crossing is safe for mortar crews again.
  ScriptManager:addReinforcementsToBase(HQ, L_MORTAR)
  ScriptManager:enableInteractionButton(MORTAR_BUTTON, HQ)
  countSilencedGuns()
end

-- Destroyed or abandoned, a gun counts once: the count is taken afresh each time.
function countSilencedGuns()
  if not missionlib.isOpen(2) then return end
  local silenced = 0
  for _, gun in ipairs(BATTERY) do
    if Unit:getUnitById(gun) == nil or missionlib.value("battery.gone." .. gun, 0) ~= 0 then
      silenced = silenced + 1
    end
  end
  local counted = ScriptManager:getMissionProgress(2)
  if silenced > counted then missionlib.advance(2, silenced - counted) end
end

-- A unit bought at the headquarters is met on the bank with a word of welcome.
function onReinforcementsUp(unit)
  if unit ~= nil then ScriptManager:gainXP(missionlib.HUMAN, 10) end
end

-- A Legion squad calling for help at one of its positions gets the aircraft over it when they
-- next take orders.
function onLegionCallsForHelp(squad, targetUnit, x, y, radius)
  if x == -1 then return end
  missionlib.store("help.x", x)
  missionlib.store("help.y", y)
end

-- What a Legion squad could not get next to and capture, it shoots at instead.
function onLegionCaptureBlocked(squad, targetUnit)
  if targetUnit ~= -1 and ScriptManager:getAiAttackPriorityUnitId(targetUnit) == 0 then
    ScriptManager:setAiAttackPriority(targetUnit, 5, false)
  end
end

function missionBriefed() shellThePost() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == BELTS_ROUND then beltsArrive() end
    return
  end
  if round >= 2 then missionlib.countDown(1) end
  if round == ABANDON_ROUND then batteryAbandoned() end
end

function beltsArrive()
  for _, gunner in ipairs(POST_GUNNERS) do ScriptManager:enableComponent(gunner, SUPPRESSION, FIRST) end
end

-- A gun being destroyed may still be on the map as its trigger runs.
function onGunSilenced(unit)
  if unit ~= nil then missionlib.store("battery.gone." .. unit:getId(), 1) end
  countSilencedGuns()
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 counter-attacks the bridgehead, squad 1 holds the hill road and the battery, squad 2
-- the headquarters and squad 3, the aircraft, strikes at ours or where the Legion called for help.
function missionOrders(squad)
  if squad == 0 then
    -- On to the headquarters only behind an accepted attack on the bridgehead.
    ScriptManager:addOrder(0, 8, 9, -1, 5, missionlib.ORDER_ATTACK)
    if ScriptManager:getSquadOrderCount(0) == 1 then
      ScriptManager:addOrder(0, 5, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
    end
  elseif squad == 1 then
    ScriptManager:addOrder(1, 19, 8, -1, 4, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 26, 11, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  elseif squad == 3 and missionlib.value("help.x", -1) ~= -1 then
    ScriptManager:addOrder(3, missionlib.value("help.x", 0), missionlib.value("help.y", 0), -1, 3, missionlib.ORDER_ATTACK)
    ScriptManager:deleteValue("help.x")
    ScriptManager:deleteValue("help.y")
  elseif squad == 3 then
    ScriptManager:addOrder(3, 5, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  end
end
