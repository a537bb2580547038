require "lua.missionlib"
-- The Bunker Line: a ridge cuts the plain and a manned bunker covers the road through its gap.
-- Clear the bunker (objective 7), destroy the headquarters behind it and keep the flamethrowers
-- alive. After the briefing the flamethrowers dig in at the trench before the gap; on the third
-- round a prime mover brings an anti-tank gun up. The airstrike is at the player's
-- call, and reinforcements arrive on the third round.

local HQ, FLAMETHROWERS, BUNKER, ENEMY_HQ = 1, 4, 6, 7
local AIRSTRIKE = 400017114
local BUNKER_X, BUNKER_Y = 14, 10
local TRENCH_X, TRENCH_Y = 9, 10
local GUN_ROUND = 3
local X_PRIME_MOVER, X_AT_GUN = 49, 52
local GUN_STOPS = {{3, 17}, {2, 17}, {3, 16}}
local GUN_DROP = {
  ["3,17"] = {{4, 17}, {3, 18}, {2, 18}},
  ["2,17"] = {{3, 18}, {2, 18}, {1, 17}},
  ["3,16"] = {{4, 16}, {3, 15}, {4, 15}},
}

function startMission()
  missionlib.setUp(263028047, 25, {
    {id = 7, primary = true, key = "T_M263028047_OBJ_7", xp = 150},
    {id = 1, primary = true, key = "T_M263028047_OBJ_1", xp = 200},
    {id = 2, primary = false, key = "T_M263028047_OBJ_2", xp = 50},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({2})
  ScriptManager:addOnBunkerClearedTrigger(-1, -1, BUNKER, "onBunkerCleared", "bunker")
  -- A bunker shot to pieces is cleared as well.
  ScriptManager:addOnUnitDestroyedTrigger(-1, -1, BUNKER, "onBunkerCleared", "bunker.down")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, FLAMETHROWERS, "onFlamethrowersLost", "flamers")
  ScriptManager:addOnAirstrikeTrigger(AIRSTRIKE, missionlib.HUMAN, -1, -1, "onAirstrike", "airstrike")
  ScriptManager:showMarkerAt(BUNKER_X, BUNKER_Y)
  -- One strike ready at once, at its list price.
  ScriptManager:setCostGlobalAbility(AIRSTRIKE, 300)
  ScriptManager:setCurrentCooldownGlobalAbility(AIRSTRIKE, 0)
  ScriptManager:setUseCntGlobalAbility(AIRSTRIKE, 0)
  ScriptManager:unblockGlobalAbilityButton(AIRSTRIKE)
  airSupportTerms()
  ScriptManager:startHighlightingGlobalAbilityMenu()
  missionlib.playOpening(BUNKER_X, BUNKER_Y, 3, 10)
end

-- The flamethrowers run up the road and dig in at the trench before the gap.
-- The air support's terms belong to the ability, not to the savegame: set again on resume.
function airSupportTerms()
  ScriptManager:setMaxUsesGlobalAbility(AIRSTRIKE, 2)
  ScriptManager:setMaxCooldownGlobalAbility(AIRSTRIKE, 2)
  ScriptManager:setCostGrowthRateGlobalAbility(AIRSTRIKE, 1)
end

function missionResumed() airSupportTerms() end

function digIn()
  missionlib.sendUnits("trench", {TRENCH_X, TRENCH_Y}, {{FLAMETHROWERS, TRENCH_X, TRENCH_Y, fortify = true}},
    "T_M263028047_SUB_5")
end

-- The prime mover stands at the west edge from the computer's turn before, so the person's turn
-- starts with it on the map: it tows an anti-tank gun up behind the dunes and sets it down.
function gunSpawns()
  missionlib.spawnCarried("gun.mover", missionlib.HUMAN, X_PRIME_MOVER, X_AT_GUN, {{0, 17}, {0, 16}, {0, 15}})
end

function gunArrives()
  missionlib.carriedArrives("gun", "gun.mover", GUN_STOPS, GUN_DROP, "T_M263028047_SUB_6")
end

function onBunkerCleared(first, second)
  missionlib.reached(7, {"bunker", "bunker.down"}, {BUNKER_X, BUNKER_Y}, "T_M263028047_SUB_2")
end

function onFlamethrowersLost(unit)
  missionlib.fail(2)
end

function onAirstrike(x, y, player)
  ScriptManager:removeTrigger("airstrike")
  ScriptManager:stopHighlightingGlobalAbilityMenu()
  ScriptManager:displaySubtitleAutoWithCallback("T_M263028047_SUB_4", "")
end

function missionBriefed()
  digIn()
  ScriptManager:openGlobalAbilityMenu()
end

-- Spawned on the computer's turn start, so the units stand before the snapshot of the person's
-- next turn; the person hears of them when that turn starts.
function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN then
    if round == GUN_ROUND then gunArrives() end
    if missionlib.value("reinforced", 0) == 1 and missionlib.value("reinforced.told", 0) == 0 then
      missionlib.store("reinforced.told", 1)
      ScriptManager:displaySubtitleAutoWithCallback("T_M263028047_SUB_3", "")
    end
    return
  end
  if round == GUN_ROUND - 1 then gunSpawns() end
  if round ~= 3 or missionlib.value("reinforced", 0) == 1 then return end
  missionlib.store("reinforced", 1)
  local x, y = missionlib.freeTile({{0, 9}, {0, 11}, {1, 9}, {0, 8}})
  if x ~= nil then ScriptManager:spawnUnit(missionlib.HUMAN, 42, x, y, 0) end
  x, y = missionlib.freeTile({{0, 12}, {1, 12}, {0, 13}, {1, 13}})
  if x ~= nil then ScriptManager:spawnUnit(missionlib.HUMAN, 34, x, y, 0) end
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- The garrison holds the camp behind the ridge, squad 1 the trench line behind the gap, squad 2
-- the oasis in the south.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {17, 9, -1, 3, missionlib.ORDER_DEFEND},
    [2] = {20, 15, -1, 2, missionlib.ORDER_DEFEND},
  }, {25, 10, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
