require "lua.missionlib"
-- Desert Raid: the Scorpion Legion's first mission. A Lion Corps supply column drives along the
-- coast road to its camp. Destroy the camp's headquarters; on the way, destroy the three trucks
-- (a count down to none left) and take the wells.

local HQ, ENEMY_HQ = 1, 6
local SUPPLY_TRUCK = 20
local COLUMN = 3
local WELLS_X, WELLS_Y = 7, 5

function startMission()
  missionlib.setUp(92001, 25, {
    {id = 1, primary = true, key = "T_M92001_OBJ_1", xp = 200},
    {id = 2, primary = false, key = "T_M92001_OBJ_2", xp = 100, max = COLUMN, reverse = true},
    {id = 3, primary = false, key = "T_M92001_OBJ_3", xp = 50},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, SUPPLY_TRUCK, -1, "onTruckDestroyed", "column")
  ScriptManager:addOnMovedToTileTrigger(WELLS_X, WELLS_Y, missionlib.HUMAN, -1, 1, false, "onWellsTaken", "wells")
  ScriptManager:showMarkerAt(WELLS_X, WELLS_Y)
  missionlib.playOpening(7, 3, 2, 3)
end

function onTruckDestroyed(unit)
  missionlib.countDown(2)
  if not missionlib.isOpen(2) then
    ScriptManager:removeTrigger("column")
    if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M92001_SUB_3", "") end
  end
end

function onWellsTaken(x, y, squad, unitId)
  ScriptManager:removeTrigger("wells")
  ScriptManager:hideMarkerAt(WELLS_X, WELLS_Y)
  missionlib.complete(3)
  if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M92001_SUB_2", "") end
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp; squad 1, the column, drives on to it.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 10, 3, ENEMY_HQ, 2, missionlib.ORDER_DEFEND)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 11, 3, ENEMY_HQ, 1, missionlib.ORDER_MOVE)
  end
end
