require "lua.missionlib"
-- First Contact: the guided first mission. Take the crossroads town, destroy the enemy
-- headquarters, and keep the leader tank alive. The guide walks the player through select, move,
-- buy and end turn on the first turn.

local TOWN_X, TOWN_Y = 9, 5
local LEADER = 17
local TANK = 5
local HQ = 1
local INFANTRY = 123
local RIFLES = 1004

function startMission()
  missionlib.setUp(90001, 20, {
    {id = 1, primary = true, key = "T_M90001_OBJ_1", xp = 100},
    {id = 2, primary = true, key = "T_M90001_OBJ_2", xp = 200},
    {id = 3, primary = false, key = "T_M90001_OBJ_3", xp = 50},
  })
  missionlib.keep({3})
  ScriptManager:addOnMovedToTileTrigger(TOWN_X, TOWN_Y, missionlib.HUMAN, -1, 1, false, "onTownEntered", "town")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, LEADER, "onLeaderLost", "leader")
  ScriptManager:showMarkerAt(TOWN_X, TOWN_Y)
  missionlib.playOpening(TOWN_X, TOWN_Y, 2, 6)
end

function guideSteps()
  return {
    {kind = "select", unit = TANK, popup = "T_M90001_POPUP_2"},
    -- Within the tank's reach on the first turn, so a tap can take it there.
    {kind = "move", unit = TANK, x = 7, y = 6, popup = "T_M90001_POPUP_3"},
    -- The infantry tab and its rifle squad, the only bar buttons the step lights.
    {kind = "buy", base = HQ, button = {INFANTRY, RIFLES}, gold = 300, popup = "T_M90001_POPUP_5"},
    {kind = "endTurn", popup = "T_M90001_POPUP_6"},
  }
end

function missionBriefed()
  missionlib.guide.start()
end

function missionResumed()
  missionlib.guide.resume()
end

function onTownEntered(x, y, squad, unitId)
  ScriptManager:removeTrigger("town")
  ScriptManager:hideMarkerAt(TOWN_X, TOWN_Y)
  missionlib.complete(1)
  if not missionlib.isOver() then
    ScriptManager:displaySubtitleAutoWithCallback("T_M90001_SUB_2", "")
  end
end

function onLeaderLost(unit)
  missionlib.fail(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- The armour comes for the headquarters; the rest holds its own.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 1, 6, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 14, 6, 8, 3, missionlib.ORDER_DEFEND)
  end
end
