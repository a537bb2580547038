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
  missionlib.sendUnits("scouts", {17, 8}, {{SCOUT_CAR, 17, 6}, {ENGINEERS, 15, 20, detect = true}}, "T_M99102_SUB_2")
  -- What the scout car sees from the rise is on the map from now on.
  if Unit:getUnitById(SCOUT_CAR) ~= nil then ScriptManager:revealBlackFog(17, 6, 3) end
end

function reliefSpawns()
  missionlib.spawnCarried("relief.lorry", missionlib.HUMAN, X_LORRY, X_RIFLEMEN, {{0, 15}, {0, 16}, {0, 14}})
end

function reliefArrives()
  missionlib.carriedArrives("relief", "relief.lorry", RELIEF_STOPS, RELIEF_DROP, "T_M99102_SUB_3")
end

function missionBriefed() scouts() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == RELIEF_ROUND - 1 then reliefSpawns() end
    return
  end
  if round == RELIEF_ROUND then reliefArrives() end
end

-- With the ford clear its guards fall back on the camp.
function onMineCleared(x, y, disarmer)
  missionlib.reached(2, {"ford"})
  ScriptManager:removeOrder(2, missionlib.value("ford.order", -1))
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp, squad 1 the bridge, squad 2 the ford, squad 3 the rocks in the north.
function missionOrders(squad)
  local ford = missionlib.isOpen(2) and {23, 21, -1, 3, missionlib.ORDER_DEFEND} or nil
  local order = missionlib.standingOrders(squad, {
    [1] = {24, 7, -1, 3, missionlib.ORDER_DEFEND},
    [2] = ford,
    [3] = {30, 4, -1, 3, missionlib.ORDER_DEFEND},
  }, {35, 12, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
  if squad == 2 and ford ~= nil then missionlib.store("ford.order", order) end
end
