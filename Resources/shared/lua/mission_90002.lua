require "lua.missionlib"
-- Open Desert: the pitched battle. Destroy the enemy headquarters; hold your airfield through
-- eight of your turns; capture the supply crates. The computer attacks with armour and aircraft
-- and defends its headquarters and airfield with infantry and guns.

local OWN_AIRFIELD, ENEMY_HQ, ENEMY_AIRFIELD, HQ = 3, 2, 4, 1
local CRATES = 64
local HOLD_TURNS = 8

function startMission()
  missionlib.setUp(90002, 30, {
    {id = 1, primary = true, key = "T_M90002_OBJ_1", xp = 300},
    {id = 2, primary = false, key = "T_M90002_OBJ_2", xp = 100, max = HOLD_TURNS},
    {id = 3, primary = false, key = "T_M90002_OBJ_3", xp = 80, max = 8},
  })
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, OWN_AIRFIELD, "onAirfieldLost", "airfield.lost")
  ScriptManager:addOnUnitCapturedTrigger(-1, -1, OWN_AIRFIELD, "onAirfieldCaptured", "airfield.taken")
  ScriptManager:addOnUnitCapturedTrigger(missionlib.HUMAN, CRATES, -1, "onCrateCaptured", "crates")
  -- Headquarters first, then whatever flies.
  ScriptManager:setAiAttackPriority(missionlib.HUMAN_HQ, 10, true)
  ScriptManager:setAiAttackPriority(OWN_AIRFIELD, 5, false)
  ScriptManager:setSquadCamouCount(1, 2)
  ScriptManager:setSquadFortifyCount(1, 3)
  missionlib.playOpening(20, 15, 2, 15)
end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN or round < 2 then return end
  local airfield = Unit:getUnitById(OWN_AIRFIELD)
  if airfield ~= nil and airfield:getPlayerId() == missionlib.HUMAN then missionlib.advance(2) end
end

function onAirfieldLost(unit)
  missionlib.fail(2)
end

function onAirfieldCaptured(captor, captured)
  if captor ~= nil and captor:getPlayerId() ~= missionlib.HUMAN then missionlib.fail(2) end
end

function onCrateCaptured(captor, captured)
  missionlib.advance(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 armour and squad 3 aircraft attack; squad 1 infantry holds the headquarters, squad 2
-- guns and trucks the airfield.
function missionOrders(squad)
  if squad == 0 then
    local order = ScriptManager:addOrder(0, 2, 15, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
    ScriptManager:enableOrderFlag(order, 14)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 37, 15, ENEMY_HQ, 4, missionlib.ORDER_DEFEND)
  elseif squad == 2 then
    local order = ScriptManager:addOrder(2, 37, 3, ENEMY_AIRFIELD, 5, missionlib.ORDER_DEFEND)
    ScriptManager:enableOrderFlag(order, 15)
  elseif squad == 3 then
    ScriptManager:addOrder(3, 2, 3, OWN_AIRFIELD, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  end
end
