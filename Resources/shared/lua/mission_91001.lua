require "lua.missionlib"
-- Basic Training: the first lesson. The guide walks the player through select, move, attack and
-- end turn; the lesson is won when the last step is done, or, for a player who cancelled the
-- guide, when the enemy headquarters falls.

local HQ, TANK, TARGET, ENEMY_HQ = 1, 2, 5, 4

function startMission()
  missionlib.setUp(91001, 30, {
    {id = 1, primary = true, key = "T_M91001_OBJ_1", xp = 50},
  })
  missionlib.playOpening(5, 3, 2, 4)
end

function guideSteps()
  return {
    {kind = "select", unit = TANK, popup = "T_M91001_POPUP_2"},
    {kind = "move", unit = TANK, x = 4, y = 3, popup = "T_M91001_POPUP_3"},
    {kind = "attack", unit = TANK, target = TARGET, popup = "T_M91001_POPUP_4"},
    {kind = "endTurn", popup = "T_M91001_POPUP_5"},
  }
end

function missionBriefed()
  missionlib.guide.start()
end

function missionResumed()
  missionlib.guide.resume()
end

function missionGuideCompleted()
  missionlib.complete(1)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- The enemy stays by its headquarters: the lesson is about the player's own orders.
function missionOrders(squad)
  ScriptManager:addOrder(squad, 8, 4, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
end
