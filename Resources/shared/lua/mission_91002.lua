require "lua.missionlib"
-- Advanced Training: the second lesson. The guide walks the player through capturing the crates,
-- supplying the tank, unloading the lorry's riflemen, the radar and the end of the turn; the
-- lesson is won when the last step is done, or when the enemy headquarters falls.

local RIFLEMEN, CRATES, SUPPLY_TRUCK, TANK, LORRY, ENEMY_HQ = 2, 3, 4, 5, 6, 7
local RADAR = 1390634067
local UNLOAD_X, UNLOAD_Y = 2, 7
local UNLOAD_FIRST_CARGO = 24
local RADAR_X, RADAR_Y = 7, 4

function startMission()
  missionlib.setUp(91002, 30, {
    {id = 1, primary = true, key = "T_M91002_OBJ_1", xp = 80},
  })
  -- The tank starts low on fuel, so that the supply truck has something to bring it.
  local tank = Unit:getUnitById(TANK)
  if tank ~= nil then tank:setFuel(10) end
  missionlib.playOpening(4, 2, 2, 4)
end

function guideSteps()
  return {
    {kind = "capture", unit = RIFLEMEN, target = CRATES, popup = "T_M91002_POPUP_2"},
    {kind = "supply", unit = SUPPLY_TRUCK, target = TANK, popup = "T_M91002_POPUP_3"},
    {kind = "unload", unit = LORRY, x = UNLOAD_X, y = UNLOAD_Y, button = UNLOAD_FIRST_CARGO,
     popup = "T_M91002_POPUP_4"},
    {kind = "ability", ability = RADAR, x = RADAR_X, y = RADAR_Y, popup = "T_M91002_POPUP_5"},
    {kind = "endTurn", popup = "T_M91002_POPUP_6"},
  }
end

function missionBriefed()
  missionlib.guide.start()
end

function missionResumed()
  missionlib.guide.resume()
end

function missionGuideCompleted()
  missionlib.complete(1)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

function missionOrders(squad)
  ScriptManager:addOrder(squad, 8, 4, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
end
