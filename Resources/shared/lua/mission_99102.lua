require "lua.missionlib"
-- Sidi Marun: the river with a bridge in the north and a mined ford in the south, the Lion camp
-- beyond. Destroy their headquarters; clear the mine at the ford. After the briefing the armoured
-- car scouts the bridge and the engineers go looking for the mine; on the third round a lorry of
-- riflemen comes up from the rear.

local HQ, ENEMY_HQ = 1, 2
local SCOUT_CAR, ENGINEERS = 3, 4
local RELIEF_ROUND = 3
local X_LORRY, X_RIFLEMEN = 48, 34
local RELIEF_STOPS = {{3, 16}, {4, 16}, {2, 16}}
local RELIEF_DROP = {
  ["3,16"] = {{3, 17}, {4, 17}, {2, 17}},
  ["4,16"] = {{4, 17}, {5, 17}, {3, 17}},
  ["2,16"] = {{2, 17}, {1, 16}, {3, 17}},
}

function startMission()
  missionlib.setUp(99102, 25, {
    {id = 1, primary = true, key = "T_M99102_OBJ_1", xp = 350},
    {id = 2, primary = false, key = "T_M99102_OBJ_2", xp = 90},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  missionlib.playOpening(20, 6, 5, 12)
end

function scouts()
  missionlib.moment("scouts", function()
    ScriptManager:moveCameraEx(17, 8, 1, 1, true)
    if Unit:getUnitById(SCOUT_CAR) ~= nil then ScriptManager:moveUnitEx(SCOUT_CAR, 17, 6, true) end
    if Unit:getUnitById(ENGINEERS) ~= nil then
      ScriptManager:moveUnitEx(ENGINEERS, 15, 20, true)
      ScriptManager:detectMines(ENGINEERS)
    end
  end, "T_M99102_SUB_2")
end

function reliefSpawns()
  if missionlib.value("relief.lorry", 0) ~= 0 then return end
  local x, y = missionlib.freeTile({{0, 15}, {0, 16}, {0, 14}})
  if x == nil then return end
  local lorry = ScriptManager:spawnUnitWithTransporter(missionlib.HUMAN, X_LORRY, X_RIFLEMEN, x, y, 0)
  if lorry ~= nil then missionlib.store("relief.lorry", lorry:getId()) end
end

function reliefArrives()
  local id = missionlib.value("relief.lorry", 0)
  if id == 0 or Unit:getUnitById(id) == nil then return end
  missionlib.moment("relief", function()
    local lorry = Unit:getUnitById(id)
    ScriptManager:moveCameraEx(lorry:getX(), lorry:getY(), 1, 1, true)
    local tx, ty = missionlib.freeTile(RELIEF_STOPS)
    if tx ~= nil then ScriptManager:moveUnitEx(id, tx, ty, true) end
    local cargo = ScriptManager:getUnitIdFromTransporterByIndex(id, 0)
    local ux, uy = missionlib.freeTile(RELIEF_DROP[lorry:getX() .. "," .. lorry:getY()] or {})
    if cargo ~= -1 and ux ~= nil then ScriptManager:unloadUnitFromTransporterEx(id, cargo, ux, uy, true) end
  end, "T_M99102_SUB_3")
end

function missionBriefed() scouts() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == RELIEF_ROUND - 1 then reliefSpawns() end
    return
  end
  if round == RELIEF_ROUND then reliefArrives() end
end

function onMineCleared(x, y, disarmer)
  ScriptManager:removeTrigger("ford")
  missionlib.complete(2)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp, squad 1 the bridge, squad 2 the ford, squad 3 the rocks in the north.
function missionOrders(squad)
  if squad == 1 then
    ScriptManager:addOrder(1, 24, 7, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 23, 21, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 3 then
    ScriptManager:addOrder(3, 30, 4, -1, 3, missionlib.ORDER_DEFEND)
  else
    ScriptManager:addOrder(squad, 35, 12, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
