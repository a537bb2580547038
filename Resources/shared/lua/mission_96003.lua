require "lua.missionlib"
-- The Citadel: the war on this front ends at the Legion's citadel, a wall of cliffs with two
-- gates and the old town inside. After the briefing heavy armour comes up for the assault; on
-- the fifth round the crews of the two gun nests give up and walk away. Hold the siege line for nine rounds, break the gate bunkers, or end the war at once with
-- the Legion headquarters fallen.

local HQ, ENEMY_HQ = 1, 40
local L_TANK_HEAVY = 15
local ARMOUR_ENTRY = {{0, 14}, {0, 13}, {0, 15}}
local NEST_NORTH, NEST_SOUTH = 45, 46
local BUNKER_NORTH, BUNKER_SOUTH = 58, 59
local HOLD_ROUNDS, SURRENDER_ROUND = 9, 5
local AIRSTRIKE = 400017114

function startMission()
  missionlib.setUp(96003, 14, {
    {id = 1, primary = true, key = "T_M96003_OBJ_1", xp = 300, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M96003_OBJ_2", xp = 150, max = 2},
    {id = 3, primary = false, key = "T_M96003_OBJ_3", xp = 500},
  })
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_NORTH, "onBunkerDown", "bunker.north")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_SOUTH, "onBunkerDown", "bunker.south")
  ScriptManager:addOnUnitOccupiedTrigger(missionlib.HUMAN, -1, -1, "onPositionManned", "manned")
  ScriptManager:addOnPlayerSquadDestroyedTrigger(-1, "onSectionLost", "section.lost")
  missionlib.playOpening(33, 14, 14, 14)
end

-- Heavy armour comes up the road from the rear for the assault; the first tank drives on.
-- While the tanks come up no airstrike may be called down on the road they use, and the
-- abilities menu stays shut.
function armourArrives()
  missionlib.moment("armour", function()
    local x, y = missionlib.freeTile(ARMOUR_ENTRY)
    if x == nil then return end
    ScriptManager:closeGlobalAbilityMenu()
    ScriptManager:disableGlobalAbilityMenu()
    ScriptManager:blockGlobalAbilityButton(AIRSTRIKE)
    ScriptManager:disableGlobalAbilityButton(AIRSTRIKE)
    ScriptManager:moveCameraEx(x, y, 1, 1, true)
    ScriptManager:spawnUnits(missionlib.HUMAN, L_TANK_HEAVY, x, y, 0, 2)
    local tank = Unit:getUnitAt(x, y)
    if tank ~= nil then
      ScriptManager:showFingerAtUnit(tank:getId(), 0)
      ScriptManager:clickFinger()
      if Unit:getUnitAt(x + 3, y) == nil then ScriptManager:moveUnitEx(tank:getId(), x + 3, y, true) end
      ScriptManager:hideFinger()
    end
    ScriptManager:enableGlobalAbilityButton(AIRSTRIKE)
    ScriptManager:unblockGlobalAbilityButton(AIRSTRIKE)
    ScriptManager:enableGlobalAbilityMenu()
  end, "T_M96003_SUB_2")
end

-- The nest crews give up and walk away; the empty nests are left as wrecks.
-- The war's last surrender is watched to its end: it cannot be skipped from the button, and no
-- tap reaches the map while the white flags go up.
function surrender()
  missionlib.moment("surrender", function()
    ScriptManager:disableSkipCutsceneButton()
    ScriptManager:blockUI(true)
    ScriptManager:blockInputOnce()
    ScriptManager:displaySubtitle("T_M96003_SUB_4")
    ScriptManager:moveCameraEx(23, 14, 1, 1, true)
    for _, nest in ipairs({NEST_NORTH, NEST_SOUTH}) do
      if Unit:getUnitById(nest) ~= nil then ScriptManager:removeUnitEx(nest, true, true) end
    end
    ScriptManager:dismissSubtitle()
    ScriptManager:unblockInputOnce()
    ScriptManager:blockUI(false)
    ScriptManager:enableSkipCutsceneButton()
  end, "T_M96003_SUB_3")
end

-- The Legion's turn before the surrender is its last real one: its replay is shown whole, and
-- the button to skip it comes back with our next turn.
function holdTheLastReplay()
  ScriptManager:disableSkipReplayButton()
  missionlib.store("replay.held", ScriptManager:getCurrentTurn())
end

function releaseTheReplay()
  if missionlib.value("replay.held", -1) == -1 then return end
  ScriptManager:deleteValue("replay.held")
  ScriptManager:enableSkipReplayButton()
end

function missionBriefed() armourArrives() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == SURRENDER_ROUND - 1 then holdTheLastReplay() end
    return
  end
  releaseTheReplay()
  if round >= 2 then missionlib.countDown(1) end
  if round == SURRENDER_ROUND then surrender() end
end

function onBunkerDown(unit)
  missionlib.advance(2)
end

-- Our infantry in a captured nest or bunker: the siege line holds there.
function onPositionManned(transport, unit) ScriptManager:gainXP(missionlib.HUMAN, 15) end

function onSectionLost(squad)
  ScriptManager:removeTrigger("section.lost")
  ScriptManager:displaySubtitleAutoWithCallback("T_M96003_SUB_5", "")
end

-- The citadel's headquarters fallen ends the war on this front: no more strikes are called.
function onHeadquartersDestroyed(unit)
  if unit ~= nil and unit:getId() == ENEMY_HQ then ScriptManager:blockGlobalAbilityMenu() end
  missionlib.headquartersDestroyedWins(unit, 3)
end

-- Squad 0, the armour in the gate field, counter-attacks our line; squad 1 holds the outer line,
-- squad 2 the citadel and squad 3, the last aircraft, strikes at ours.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {17, 14, -1, 6, missionlib.ORDER_ATTACK},
    [1] = {23, 14, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {34, 14, ENEMY_HQ, 5, missionlib.ORDER_DEFEND},
    [3] = {3, 14, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  })
end
