require "lua.missionlib"
-- The Oasis Road: the road through the oases feeds the Legion's whole advance, and the Lion
-- Corps comes down from the hills to cut it. Keep the road open for eight rounds and bring all
-- three supply trucks through; their headquarters destroyed ends it at once. The trucks drive up
-- and top up the leading tank after the briefing; on the third round Lion engineers come down from
-- the hills and mine the road.

local HQ, ENEMY_HQ = 1, 2
local TRUCKS = {3, 4, 5}
local LEAD_TANK = 6
local HOLD_ROUNDS = 8
local MINING_ROUND = 3
local L_ENGINEERS, MINE = 8, 65

function startMission()
  missionlib.setUp(98001, 12, {
    {id = 1, primary = true, key = "T_M98001_OBJ_1", xp = 250, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M98001_OBJ_2", xp = 120},
    {id = 3, primary = false, key = "T_M98001_OBJ_3", xp = 300},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({2})
  for _, id in ipairs(TRUCKS) do
    ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, id, "onConvoyHit", "convoy." .. id)
  end
  missionlib.playOpening(17, 12, 5, 15)
end

function convoyArrives()
  missionlib.convoy("convoy", {8, 15}, {{3, 8, 15}, {4, 7, 15}, {5, 6, 15}}, 3, LEAD_TANK, "T_M98001_SUB_2")
end

-- The engineers stand at the foot of the hills from the computer's turn before.
function engineersSpawn()
  if missionlib.value("engineers", 0) ~= 0 then return end
  local x, y = missionlib.freeTile({{14, 7}, {15, 7}, {13, 7}})
  if x == nil then return end
  local unit = ScriptManager:spawnUnit(missionlib.COMPUTER, L_ENGINEERS, x, y, 0)
  if unit ~= nil then missionlib.store("engineers", unit:getId()) end
end

-- They walk down to the road and leave a mine on it.
function engineersMineTheRoad()
  local id = missionlib.value("engineers", 0)
  if id == 0 or Unit:getUnitById(id) == nil then return end
  missionlib.moment("mining", function()
    ScriptManager:moveCameraEx(14, 11, 1, 1, true)
    local x, y = missionlib.freeTile({{14, 11}, {15, 11}, {13, 11}})
    if x ~= nil then ScriptManager:moveUnitEx(id, x, y, true) end
    local mx, my = missionlib.freeTile({{14, 12}, {15, 12}, {16, 12}})
    if mx ~= nil then ScriptManager:spawnUnit(missionlib.COMPUTER, MINE, mx, my, 0) end
    -- Their work done, the engineers slip back into the dunes.
    if Unit:getUnitById(id) ~= nil then ScriptManager:removeUnit(id, "", false) end
  end, "T_M98001_SUB_3")
end

function missionBriefed() convoyArrives() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == MINING_ROUND - 1 then engineersSpawn() end
    return
  end
  if round >= 2 then missionlib.countDown(1) end
  if round == MINING_ROUND then engineersMineTheRoad() end
end

function onConvoyHit(unit)
  missionlib.fail(2)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyedWins(unit, 3)
end

-- Squad 0 holds the camp; squads 1 and 2 come down from the hills onto the road; squad 3, the
-- armour, goes for the Legion's headquarters.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {33, 20, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 16, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  }, {17, 12, -1, 4, missionlib.ORDER_ATTACK})
end
