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
    ScriptManager:moveCameraEx(FORD_X, FORD_Y, 1, 1, true)
    local x, y = missionlib.freeTile({{13, 15}, {13, 14}, {13, 16}, {12, 15}})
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

function onMineCleared(x, y, disarmer)
  missionlib.advance(2)
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 counter-attacks over the bridge, squad 1 holds the line behind the village and the
-- ford, squad 2 the headquarters.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 3, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 22, 9, -1, 4, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 27, 9, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
