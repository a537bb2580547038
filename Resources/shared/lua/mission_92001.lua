require "lua.missionlib"
-- Desert Raid: the Scorpion Legion's first mission. A Lion Corps supply column drives along the
-- coast road to its camp. Destroy the camp's headquarters; on the way, destroy the three trucks
-- (a count down to none left) and take the wells. The track up to the coast is mined: the
-- engineers sweep it while the armoured car scouts ahead, and a lorry of riflemen joins on the
-- third round.

local HQ, ENEMY_HQ = 1, 6
local SCOUT_CAR, ENGINEERS = 2, 12
local SUPPLY_TRUCK = 20
local COLUMN = 3
local WELLS_X, WELLS_Y = 14, 10
local RELIEF_ROUND = 3
local X_LORRY, X_RIFLEMEN = 48, 34
-- Where the lorry may stop, and where it may set its riflemen down by where it stopped.
local RELIEF_STOPS = {{4, 12}, {5, 12}, {4, 13}}
local RELIEF_DROP = {
  ["4,12"] = {{5, 12}, {3, 12}, {4, 13}, {5, 11}},
  ["5,12"] = {{6, 12}, {5, 13}, {6, 11}, {4, 13}},
  ["4,13"] = {{4, 14}, {5, 13}, {3, 13}, {5, 14}},
}

function startMission()
  missionlib.setUp(92001, 25, {
    {id = 1, primary = true, key = "T_M92001_OBJ_1", xp = 200},
    {id = 2, primary = false, key = "T_M92001_OBJ_2", xp = 100, max = COLUMN, reverse = true},
    {id = 3, primary = false, key = "T_M92001_OBJ_3", xp = 50},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, SUPPLY_TRUCK, -1, "onTruckDestroyed", "column")
  ScriptManager:addOnMovedToTileTrigger(WELLS_X, WELLS_Y, missionlib.HUMAN, -1, 1, false, "onWellsTaken", "wells")
  ScriptManager:showMarkerAt(WELLS_X, WELLS_Y)
  missionlib.playOpening(11, 3, 3, 8)
end

-- The engineers walk up the track and find the mines; the armoured car runs out ahead of them.
function sweepTheTrack()
  missionlib.sendUnits("sweep", {5, 8}, {{ENGINEERS, 5, 8, detect = true}, {SCOUT_CAR, 8, 10}}, "T_M92001_SUB_4")
end

-- The lorry stands at the west edge from the computer's turn before, so the person's turn starts
-- with it on the map.
function reliefSpawns()
  missionlib.spawnCarried("relief.lorry", missionlib.HUMAN, X_LORRY, X_RIFLEMEN, {{0, 12}, {0, 13}, {0, 14}, {1, 14}})
end

function reliefArrives()
  missionlib.carriedArrives("relief", "relief.lorry", RELIEF_STOPS, RELIEF_DROP, "T_M92001_SUB_5")
end

function missionBriefed() sweepTheTrack() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == RELIEF_ROUND - 1 then reliefSpawns() end
    return
  end
  if round == RELIEF_ROUND then reliefArrives() end
end

function onTruckDestroyed(unit)
  missionlib.countDown(2)
  if not missionlib.isOpen(2) then
    ScriptManager:removeTrigger("column")
    if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M92001_SUB_3", "") end
  end
end

function onWellsTaken(x, y, squad, unitId)
  missionlib.reached(3, {"wells"}, {WELLS_X, WELLS_Y}, "T_M92001_SUB_2")
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp; squad 1, the column, drives on to it; squad 2 guards the wells.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {24, 6, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
    [1] = {23, 4, ENEMY_HQ, 1, missionlib.ORDER_MOVE},
    [2] = {WELLS_X, WELLS_Y, -1, 2, missionlib.ORDER_DEFEND},
  })
end
