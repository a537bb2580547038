require "lua.missionlib"
-- The Wells: the Corps holds the oasis wells halfway up the salt road. After the briefing a rifle
-- section seizes the supply dump the Legion left north of the wells; on the third round a Legion
-- motor column comes down the northern track and strikes at whatever of ours it meets there.
-- Holding the wells for seven rounds wins; the Legion headquarters fallen wins at once.

local HQ, DUMP, CAPTOR, ENEMY_HQ = 1, 3, 4, 24
local X_ARMOURED_CAR = 39
local HOLD_ROUNDS, COLUMN_ROUND = 7, 3
local COLUMN_SQUAD = 4
local ORDER_FLAG_STACK_TOGETHER = 2
-- Each car of the column: where it may enter (the first free tile) and where it halts.
local COLUMN = {
  {enter = {{18, 1}, {17, 1}, {19, 1}}, halt = {18, 7}},
  {enter = {{18, 2}, {17, 2}, {19, 2}}, halt = {17, 7}},
}

function startMission()
  missionlib.setUp(94002, 12, {
    {id = 1, primary = true, key = "T_M94002_OBJ_1", xp = 200, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M94002_OBJ_2", xp = 60},
    {id = 3, primary = false, key = "T_M94002_OBJ_3", xp = 250},
  })
  -- The dump counts as kept as long as the Legion does not take it back or blow it up.
  missionlib.keep({2})
  ScriptManager:addOnUnitCapturedTrigger(-1, -1, DUMP, "onDumpCaptured", "dump.captured")
  ScriptManager:addOnUnitDestroyedTrigger(-1, -1, DUMP, "onDumpLost", "dump.lost")
  ScriptManager:addOnSquadDestroyedTrigger(COLUMN_SQUAD, "onColumnDestroyed", "column.gone")
  missionlib.playOpening(18, 12, 10, 12)
end

-- The riflemen beside the dump take it over. It runs on callbacks inside a cut scene of its own;
-- the last one marks it played, so a savegame from the middle of it plays it again.
function seizeTheDump()
  if missionlib.played("dump") or missionlib.isOver() then return end
  if Unit:getUnitById(CAPTOR) == nil or Unit:getUnitById(DUMP) == nil then return end
  ScriptManager:startCutscene()
  ScriptManager:moveCamera(13, 7, 1, 1, "dumpCapture")
end

function dumpCapture() ScriptManager:captureUnit(CAPTOR, DUMP, "dumpSeized") end

function dumpSeized()
  ScriptManager:stopCutscene()
  missionlib.store("moment.dump", 1)
  ScriptManager:displaySubtitleAutoWithCallback("T_M94002_SUB_2", "")
end

function onDumpCaptured(unit)
  if unit ~= nil and unit:getPlayerId() == missionlib.COMPUTER then missionlib.fail(2) end
end

function onDumpLost(unit)
  missionlib.fail(2)
end

-- The id of the unit of `side` on the tile `car` faces (its face direction is the neighbour
-- order of missionlib.neighbours), or nil.
local function unitAhead(car, side)
  local d = car:getRotation()
  if d < 0 or d > 5 then return nil end
  local t = missionlib.neighbours(car:getX(), car:getY())[d + 1]
  local unit = Unit:getUnitAt(t[1], t[2])
  if unit ~= nil and unit:getPlayerId() == side then return unit:getId() end
  return nil
end

-- The column drives down the track together, then each car fires on a unit of ours beside it,
-- the one it faces first.
function columnArrives()
  missionlib.moment("column", function()
    ScriptManager:moveCameraEx(18, 5, 1, 1, true)
    local cars, handles = {}, {}
    for _, car in ipairs(COLUMN) do
      local x, y = missionlib.freeTile(car.enter)
      local unit = x ~= nil and ScriptManager:spawnUnit(missionlib.COMPUTER, X_ARMOURED_CAR, x, y, COLUMN_SQUAD) or nil
      if unit ~= nil and Unit:getUnitAt(car.halt[1], car.halt[2]) == nil then
        cars[#cars + 1] = {id = unit:getId(), x = car.halt[1], y = car.halt[2]}
        handles[#handles + 1] = ScriptManager:moveUnitEx(unit:getId(), car.halt[1], car.halt[2], false)
      end
    end
    for _, handle in ipairs(handles) do ScriptManager:waitForCompletion(handle) end
    for _, car in ipairs(cars) do
      local unit = Unit:getUnitById(car.id)
      local target = unit ~= nil and (unitAhead(unit, missionlib.HUMAN) or missionlib.unitNextTo(car.x, car.y, missionlib.HUMAN))
      if target then ScriptManager:attackUnitEx(car.id, target, true) end
    end
  end, "T_M94002_SUB_3")
end

function missionBriefed() seizeTheDump() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round >= 2 then missionlib.countDown(1) end
  if round == COLUMN_ROUND then columnArrives() end
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- The last car of the column burnt out: the crews that stopped it are mentioned in dispatches.
function onColumnDestroyed(squad)
  ScriptManager:gainXP(missionlib.HUMAN, 100)
end

-- The column strikes at the wells while it sees a target there, else it drives on at our
-- headquarters; its cars spread out rather than queue on the track.
function columnOrders()
  if ScriptManager:getSquadUnits(COLUMN_SQUAD):count() == 0 then return end
  local order
  if ScriptManager:isVisibleTargetToAttackInArea(COLUMN_SQUAD, 18, 12, 4) then
    order = ScriptManager:addOrder(COLUMN_SQUAD, 18, 12, -1, 4, missionlib.ORDER_ATTACK)
  else
    order = ScriptManager:addOrder(COLUMN_SQUAD, 2, 12, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  end
  if order ~= -1 then ScriptManager:disableOrderFlag(order, ORDER_FLAG_STACK_TOGETHER) end
end

-- An attack on the wells that the armour could not carry through (it reported errors, the first
-- of them a real code) makes it hold the track north of the wells for a turn.
function armourBeatenBack(lastOrder)
  return lastOrder ~= nil and lastOrder:getOrderType() == missionlib.ORDER_ATTACK and lastOrder:getOrderId() >= 0
    and lastOrder:getErrorCount() > 0 and lastOrder:getError(0) ~= -1
end

-- Squad 0 armour goes for the wells, squad 1 follows on foot, squad 2 holds the headquarters,
-- squad 3, the aircraft, strikes at ours, and the column as columnOrders says.
function missionOrders(squad, lastOrder)
  if squad == 0 and armourBeatenBack(lastOrder) then
    ScriptManager:addOrder(0, 18, 7, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 0 then
    ScriptManager:addOrder(0, 18, 12, -1, 4, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 20, 12, -1, 5, missionlib.ORDER_ATTACK)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 32, 12, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  elseif squad == 3 then
    ScriptManager:addOrder(squad, 2, 12, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == COLUMN_SQUAD then
    columnOrders()
  end
end
