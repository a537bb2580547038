require "lua.missionlib"
-- Dust and Shadows: find the enemy headquarters hidden behind the palms, destroy it, and hold out
-- for twelve of your turns. The dune disc between the lines lies open to view from the start.

local HQ, ENEMY_HQ = 1, 2
local HOLD_TURNS = 12
local DUNES_X, DUNES_Y, DUNES_RADIUS = 7, 5, 2

function startMission()
  missionlib.setUp(90004, 25, {
    {id = 1, primary = true, key = "T_M90004_OBJ_1", xp = 100},
    {id = 2, primary = true, key = "T_M90004_OBJ_2", xp = 250},
    {id = 3, primary = false, key = "T_M90004_OBJ_3", xp = 120, max = HOLD_TURNS, reverse = true},
  })
  ScriptManager:addOnUnitSightedTrigger(missionlib.COMPUTER, missionlib.COMPUTER_HQ, -1, false, "onHeadquartersSighted", "sighted")
  -- Before the first turn, so that turn starts with the dunes in view.
  ScriptManager:revealFogOfWar(DUNES_X, DUNES_Y, DUNES_RADIUS + 1, true)
  -- The storm stands over the dunes for the whole match: it hides who fights inside it.
  ScriptManager:spawnSandstorm(DUNES_X, DUNES_Y, DUNES_RADIUS)
  missionlib.playOpening(DUNES_X, DUNES_Y, 1, 6)
end

-- Only the objective and a subtitle: what the sides see stays as the turn's own actions left it,
-- so the turn replays as it was played.
function onHeadquartersSighted(spotter, sighted)
  ScriptManager:removeTrigger("sighted")
  missionlib.complete(1)
  ScriptManager:displaySubtitleAutoWithCallback("T_M90004_SUB_2", "")
end

function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN and round >= 2 then missionlib.countDown(3) end
end

function onHeadquartersDestroyed(unit)
  if unit ~= nil and unit:getTemplateId() == missionlib.COMPUTER_HQ then missionlib.complete(1) end
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 armour attacks; squad 1 snipers, guns and infantry hold the headquarters.
function missionOrders(squad)
  if squad == 0 then
    ScriptManager:addOrder(0, 1, 6, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  elseif squad == 1 then
    ScriptManager:addOrder(1, 14, 6, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
