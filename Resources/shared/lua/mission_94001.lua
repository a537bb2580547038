require "lua.missionlib"
-- The Salt Road: hold the road through the salt works country until the relief is up. A supply
-- convoy drives in after the briefing and tops up the lead cruiser; on the fourth round a lorry
-- brings anti-tank infantry forward. Destroying the Scorpion headquarters ends it at once.

local HQ, ENEMY_HQ = 1, 17
local CRUISER, TRUCK_A, TRUCK_B = 10, 15, 16
local HOLD_ROUNDS = 6
-- Below this the lead cruiser had better come back to the trucks.
local CRUISER_LOW_FUEL, CRUISER_LOW_HEALTH = 6, 30
local RELIEF_ROUND = 4
local L_LORRY, L_INFANTRY_AT = 18, 5
-- Where the relief may set its infantry down, by where the lorry stopped: open ground beside it.
local RELIEF_STOPS = {{5, 10}, {6, 10}, {5, 11}}
local RELIEF_DROP = {
  ["5,10"] = {{6, 10}, {4, 10}, {5, 11}, {4, 11}},
  ["6,10"] = {{7, 10}, {5, 10}, {5, 11}, {6, 9}},
  ["5,11"] = {{5, 12}, {6, 12}, {5, 10}, {6, 10}},
}

function startMission()
  missionlib.setUp(94001, 10, {
    {id = 1, primary = true, key = "T_M94001_OBJ_1", xp = 150, max = HOLD_ROUNDS, reverse = true},
    {id = 2, primary = false, key = "T_M94001_OBJ_2", xp = 80},
    {id = 3, primary = false, key = "T_M94001_OBJ_3", xp = 200},
  })
  missionlib.keep({2})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_A, "onConvoyHit", "convoy.a")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, TRUCK_B, "onConvoyHit", "convoy.b")
  -- The salt works' crates along the road: whoever of ours drives over one is paid for the find.
  ScriptManager:addOnUnitInstantSuppliedTrigger(missionlib.HUMAN, -1, -1, "onCratePickedUp", "crates")
  ScriptManager:addOnUnitMovedTrigger(missionlib.HUMAN, -1, CRUISER, "onCruiserMoved", "cruiser.moved")
  missionlib.playOpening(12, 8, 3, 8)
end

-- The convoy comes up the road to the trench line; the lead truck tops up the cruiser beside it.
function convoyArrives()
  missionlib.moment("convoy", function()
    ScriptManager:moveCameraEx(3, 8, 1, 1, true)
    for _, move in ipairs({{TRUCK_A, 6, 8}, {TRUCK_B, 5, 8}}) do
      local truck = Unit:getUnitById(move[1])
      if truck ~= nil then ScriptManager:moveUnitEx(move[1], move[2], move[3], true) end
    end
    local truck, cruiser = Unit:getUnitById(TRUCK_A), Unit:getUnitById(CRUISER)
    if truck ~= nil and cruiser ~= nil and truck:getSupplyLoad() > 0 then
      ScriptManager:supplyUnitEx(TRUCK_A, CRUISER, true)
    end
  end, "T_M94001_SUB_2")
end

-- The lorry stands at the west edge from the computer's turn before, so the person's turn starts
-- with it on the map: a lorry of anti-tank infantry that drives up and sets them down.
function reliefSpawns()
  if missionlib.value("relief.lorry", 0) ~= 0 then return end
  local x, y = missionlib.freeTile({{0, 11}, {0, 10}, {0, 12}})
  if x == nil then return end
  local lorry = ScriptManager:spawnUnitWithTransporter(missionlib.HUMAN, L_LORRY, L_INFANTRY_AT, x, y, 0)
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
    -- The infantry still aboard: the lorry's own cargo list, seen from both ends.
    local cargo = lorry:getLoadedUnitAt(0)
    local ux, uy = missionlib.freeTile(RELIEF_DROP[lorry:getX() .. "," .. lorry:getY()] or {})
    if cargo ~= nil and cargo:getTransporterUnit() ~= nil and ux ~= nil then
      ScriptManager:unloadUnitFromTransporterEx(id, cargo:getId(), ux, uy, true)
    end
  end, "T_M94001_SUB_3")
  -- Landed, the lorry is one truck among the others; nothing asks for it by name again.
  if missionlib.played("relief") then ScriptManager:deleteValue("relief.lorry") end
end

function missionBriefed() convoyArrives() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == RELIEF_ROUND - 1 then reliefSpawns() end
    return
  end
  if round >= 2 then missionlib.countDown(1) end
  if round == RELIEF_ROUND then reliefArrives() end
end

function onConvoyHit(unit)
  missionlib.fail(2)
end

-- The lead cruiser, run dry or shot up out in front, is called back to the convoy once.
function onCruiserMoved(unit)
  if unit == nil or (unit:getFuel() > CRUISER_LOW_FUEL and unit:getHealth() > CRUISER_LOW_HEALTH) then return end
  ScriptManager:removeTrigger("cruiser.moved")
  ScriptManager:displaySubtitleAutoWithCallback("T_M94001_SUB_4", "")
end

-- A crate found on the road pays the finder's crew a little experience, more the later it is.
function onCratePickedUp(unit)
  ScriptManager:gainXP(missionlib.HUMAN, 5 * ScriptManager:getCurrentRound())
end

function onHeadquartersDestroyed(unit) missionlib.headquartersDestroyedWins(unit, 3) end

-- Squad 0 armour goes for the headquarters, squad 1 holds the salt works, squad 2 its own camp.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [0] = {2, 7, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
    [1] = {13, 8, -1, 3, missionlib.ORDER_DEFEND},
    [2] = {21, 8, ENEMY_HQ, 3, missionlib.ORDER_DEFEND},
  })
end
