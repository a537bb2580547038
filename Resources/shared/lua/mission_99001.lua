require "lua.missionlib"
-- Ras Kanai: the harbour town on the coast road, its beach road mined. Destroy the Lion Corps
-- headquarters in the town; clear the mines on the beach road and keep the engineers alive.
-- After the briefing the engineers go up to the beach road and find the mines while the
-- anti-tank riflemen take the dunes; on the third round paratroopers land before the trenches.

local HQ, ENEMY_HQ = 1, 2
local AT_RIFLEMEN, ENGINEERS = 4, 5
local MINES = 4
local X_INFANTRY_AT = 35
local DROP_ROUND = 3
local DROP_ZONE = {{19, 10}, {20, 10}, {19, 11}, {20, 9}}

function startMission()
  missionlib.setUp(99001, 25, {
    {id = 1, primary = true, key = "T_M99001_OBJ_1", xp = 300},
    {id = 2, primary = false, key = "T_M99001_OBJ_2", xp = 120, max = MINES},
    {id = 3, primary = false, key = "T_M99001_OBJ_3", xp = 80},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({3})
  ScriptManager:addOnMineDisamedTrigger(-1, "onMineCleared", "mines")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, ENGINEERS, "onEngineersLost", "engineers")
  missionlib.playOpening(29, 7, 4, 16)
end

function sweepTheBeachRoad()
  missionlib.sendUnits("sweep", {9, 9}, {{ENGINEERS, 9, 9, detect = true}, {AT_RIFLEMEN, 10, 16}}, "T_M99001_SUB_2")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M99001_SUB_3")
end

-- After the sweep the finger shows the player the mined road, then the engineers who clear it.
function missionBriefed()
  sweepTheBeachRoad()
  ScriptManager:moveFingerToTile(9, 9)
  ScriptManager:sleep(2, "pointAtTheEngineers")
end

function pointAtTheEngineers()
  if Unit:getUnitById(ENGINEERS) ~= nil then ScriptManager:moveFingerToUnit(ENGINEERS) end
  ScriptManager:sleep(2, "fingerAway")
end

-- Whatever single tap the pointing held back is the player's again.
function fingerAway()
  ScriptManager:hideFinger()
  ScriptManager:unblockInputOnce()
end

function missionTurnStarted(side, turn, round)
  if side == missionlib.HUMAN and round == DROP_ROUND then paratroopers() end
end

function onMineCleared(x, y, disarmer)
  missionlib.advance(2)
end

function onEngineersLost(unit)
  missionlib.fail(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the town, squad 1 the trench line, squad 3 the dunes in the south.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {22, 12, -1, 3, missionlib.ORDER_DEFEND},
    [3] = {26, 18, -1, 3, missionlib.ORDER_DEFEND},
  }, {29, 7, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
