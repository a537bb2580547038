require "lua.missionlib"
-- Supply Lines: bring two supply trucks to the depot in the western town, clear the mined ford in
-- the north, keep the airfield and destroy the enemy headquarters. The enemy is reinforced from
-- its headquarters on the third round.

local DEPOT_X, DEPOT_Y = 7, 6
local SUPPLY_TRUCK = 20
local OWN_AIRFIELD, HQ, ENEMY_HQ = 3, 1, 2
local TRUCKS_NEEDED = 2
local MINES = 6

function startMission()
  missionlib.setUp(90003, 30, {
    {id = 1, primary = true, key = "T_M90003_OBJ_1", xp = 150, max = TRUCKS_NEEDED},
    {id = 2, primary = true, key = "T_M90003_OBJ_2", xp = 250},
    {id = 3, primary = false, key = "T_M90003_OBJ_3", xp = 90, max = MINES},
    {id = 4, primary = false, key = "T_M90003_OBJ_4", xp = 60},
  })
  missionlib.keep({4})
  ScriptManager:addOnMovedToTileTrigger(DEPOT_X, DEPOT_Y, missionlib.HUMAN, -1, 1, false, "onAtDepot", "depot")
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "ford")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, OWN_AIRFIELD, "onAirfieldLost", "airfield")
  ScriptManager:addOnUnitUnloadedTrigger(missionlib.HUMAN, -1, -1, "onFirstUnload", "unload")
  ScriptManager:addOnUnitSuppliedTrigger(missionlib.HUMAN, -1, -1, "onFirstSupply", "supply")
  ScriptManager:showMarkerAt(DEPOT_X, DEPOT_Y)
  missionlib.playOpening(DEPOT_X, DEPOT_Y, 2, 13)
end

-- A truck counts once, however often it comes back.
function onAtDepot(x, y, squad, id)
  local unit = Unit:getUnitById(id)
  if unit == nil or unit:getTemplateId() ~= SUPPLY_TRUCK then return end
  local delivered = ScriptManager:readIntArray("depot.trucks")
  for _, seen in ipairs(delivered) do
    if seen == id then return end
  end
  delivered[#delivered + 1] = id
  ScriptManager:storeIntArray("depot.trucks", #delivered, delivered)
  missionlib.advance(1)
  if not missionlib.isOpen(1) then
    ScriptManager:removeTrigger("depot")
    ScriptManager:hideMarkerAt(DEPOT_X, DEPOT_Y)
  end
end

function onMineCleared(x, y, disarmer)
  missionlib.advance(3)
end

function onAirfieldLost(unit)
  missionlib.fail(4)
end

function onFirstUnload(transporter, cargo)
  ScriptManager:removeTrigger("unload")
  ScriptManager:displaySubtitleAutoWithCallback("T_M90003_SUB_2", "")
end

function onFirstSupply(supplier, supplied)
  ScriptManager:removeTrigger("supply")
  ScriptManager:displaySubtitleAutoWithCallback("T_M90003_SUB_3", "")
end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.COMPUTER or round ~= 3 or missionlib.value("reinforced", 0) == 1 then return end
  missionlib.store("reinforced", 1)
  ScriptManager:spawnUnit(missionlib.COMPUTER, 42, 24, 12, 0)
  ScriptManager:spawnUnit(missionlib.COMPUTER, 40, 24, 14, 0)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 armour attacks the headquarters, squad 1 infantry and trucks hold the centre crossing,
-- squad 2 guns defend the headquarters, squad 3 aircraft go for the airfield.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 2, 13, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 16, 13, -1, 3, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    ScriptManager:addOrder(2, 25, 13, ENEMY_HQ, 4, missionlib.ORDER_DEFEND)
  elseif squad == 3 then
    ScriptManager:addOrder(3, 1, 1, OWN_AIRFIELD, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  end
end
