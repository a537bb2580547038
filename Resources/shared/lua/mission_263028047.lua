require "lua.missionlib"
-- The Bunker Line: a ridge cuts the plain and a manned bunker covers the road through its gap.
-- Clear the bunker (objective 7), destroy the headquarters behind it and keep the flamethrowers
-- alive. The airstrike is at the player's call; reinforcements arrive on the third round.

local HQ, FLAMETHROWERS, BUNKER, ENEMY_HQ = 1, 4, 6, 7
local AIRSTRIKE = 400017114
local BUNKER_X, BUNKER_Y = 5, 4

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
  missionlib.playOpening(BUNKER_X, BUNKER_Y, 2, 3)
end

function onBunkerCleared(first, second)
  ScriptManager:removeTrigger("bunker")
  ScriptManager:removeTrigger("bunker.down")
  ScriptManager:hideMarkerAt(BUNKER_X, BUNKER_Y)
  missionlib.complete(7)
  if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M263028047_SUB_2", "") end
end

function onFlamethrowersLost(unit)
  missionlib.fail(2)
end

function onAirstrike(x, y, player)
  ScriptManager:removeTrigger("airstrike")
  ScriptManager:displaySubtitleAutoWithCallback("T_M263028047_SUB_4", "")
end

-- Spawned on the computer's turn start, so the units stand before the snapshot of the person's
-- next turn; the person hears of them when that turn starts.
function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN then
    if missionlib.value("reinforced", 0) == 1 and missionlib.value("reinforced.told", 0) == 0 then
      missionlib.store("reinforced.told", 1)
      ScriptManager:displaySubtitleAutoWithCallback("T_M263028047_SUB_3", "")
    end
    return
  end
  if round ~= 3 or missionlib.value("reinforced", 0) == 1 then return end
  missionlib.store("reinforced", 1)
  ScriptManager:spawnUnit(missionlib.HUMAN, 42, 1, 2, 0)
  ScriptManager:spawnUnit(missionlib.HUMAN, 34, 1, 5, 0)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- The garrison holds the camp behind the ridge.
function missionOrders(squad)
  ScriptManager:addOrder(squad, 10, 3, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
end
