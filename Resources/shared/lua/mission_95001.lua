require "lua.missionlib"
-- The Mined Ford: the Corps holds a foothold in the village at the east end of the bridge. Hold
-- it while the Legion counter-attacks; a lorry carries riflemen across after the briefing and
-- they dig in, and on the third round the engineers sweep the mined ford in the south as the
-- wind drives the sandstorm off it. Destroying the Scorpion headquarters ends it at once.

local HQ, ENEMY_HQ = 1, 3
local RIFLEMEN, LORRY, ENGINEERS = 4, 5, 6
local MINES = 2
local HOLD_ROUNDS = 6
local SWEEP_ROUND, CALM_ROUND = 3, 5
local FORD_X, FORD_Y = 14, 15

function startMission()
  missionlib.setUp(95001, 10, {
    {id = 1, primary = true, key = "T_M95001_OBJ_1", xp = 200, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M95001_OBJ_2", xp = 90, max = MINES},
    {id = 3, primary = false, key = "T_M95001_OBJ_3", xp = 250},
  })
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  ScriptManager:addOnMineDetectedTrigger(missionlib.COMPUTER, -1, -1, "onMineFound", "ford.found")
  ScriptManager:addOnMineTriggeredTrigger(missionlib.COMPUTER, -1, -1, "onMineSetOff", "ford.blast")
  ScriptManager:addOnBridgeDetonateTrigger(-1, -1, -1, "onBridgeBlown", "bridge.blown")
  ScriptManager:addOnBridgeRepairTrigger(missionlib.HUMAN, -1, -1, "onBridgeRepaired", "bridge.repaired")
  missionlib.store("storm", ScriptManager:spawnSandstorm(FORD_X, FORD_Y, 2))
  missionlib.playOpening(18, 9, 6, 9)
end

-- The riflemen climb into the lorry, cross the bridge, get down in the village and dig in.
function crossingByLorry()
  missionlib.moment("crossing", function()
    if Unit:getUnitById(RIFLEMEN) == nil or Unit:getUnitById(LORRY) == nil then return end
    ScriptManager:moveCameraEx(14, 9, 1, 1, true)
    ScriptManager:loadUnitIntoTransporterEx(RIFLEMEN, LORRY, true)
    ScriptManager:moveUnitEx(LORRY, 16, 10, true)
    ScriptManager:unloadUnitFromTransporterEx(LORRY, RIFLEMEN, 17, 10, true)
    ScriptManager:fortifyUnit(RIFLEMEN, true)
  end, "T_M95001_SUB_2")
end

-- The engineers walk down to the ford and find the mines; the storm lifts off to the east.
function sweepTheFord()
  missionlib.moment("sweep", function()
    local engineers = Unit:getUnitById(ENGINEERS)
    if engineers == nil then return end
    -- The camera follows the engineers down until the ford itself is in sight.
    if ScriptManager:canSeeTile(missionlib.HUMAN, FORD_X, FORD_Y) then
      ScriptManager:moveCameraEx(FORD_X, FORD_Y, 1, 1, true)
    else
      local at = engineers:getCurrentHexTile()
      ScriptManager:moveCameraEx(at:getMapPositionX(), at:getMapPositionY(), 1, 1, true)
    end
    local x, y = missionlib.freeTile(clearOfSmoke({{13, 15}, {13, 14}, {13, 16}, {12, 15}}))
    if x ~= nil then ScriptManager:moveUnitEx(ENGINEERS, x, y, true) end
    ScriptManager:detectMines(ENGINEERS)
    local storm = missionlib.value("storm", -1)
    ScriptManager:moveSandstorm(storm, 20, 16)
    ScriptManager:changeSandstormSize(storm, 1)
  end, "T_M95001_SUB_3")
end

function missionBriefed() crossingByLorry() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == SWEEP_ROUND then sweepTheFord() end
  if round == CALM_ROUND and missionlib.value("storm.gone", 0) == 0 then
    missionlib.store("storm.gone", 1)
    ScriptManager:deleteSandstorm(missionlib.value("storm", -1))
  end
end

-- The tiles of the list that no smoke lies on: the engineers search by eye.
function clearOfSmoke(tiles)
  local clear = {}
  for _, t in ipairs(tiles) do
    local tile = HexTile:getTileAt(t[1], t[2])
    if tile ~= nil and not tile:hasSmoke() then clear[#clear + 1] = t end
  end
  return clear
end

function onMineCleared(x, y, disarmer)
  ScriptManager:hideMarkerAt(x, y)
  missionlib.advance(2)
end

-- A mine found is marked on the map for the drivers until it is lifted.
function onMineFound(x, y, mineId)
  if Unit:getMineAt(x, y) ~= nil then ScriptManager:showMarkerAt(x, y) end
end

-- A mine that goes off under one of ours can no longer be lifted: the ford is not cleared.
function onMineSetOff(x, y, unitId, mineId)
  missionlib.fail(2)
end

function onBridgeBlown(engineer, bridge)
  ScriptManager:displaySubtitleAutoWithCallback("T_M95001_SUB_4", "")
end

function onBridgeRepaired(engineer, bridge)
  ScriptManager:gainXP(missionlib.HUMAN, 50)
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 counter-attacks over the bridge, squad 1 holds the line behind the village and the
-- ford, squad 2 the headquarters.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {3, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
    [1] = {22, 9, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {27, 9, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
  })
end
