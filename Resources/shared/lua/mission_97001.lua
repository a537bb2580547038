require "lua.missionlib"
-- The Escarpment: a cliff wall runs the length of the front and one road climbs it through a
-- pass, with two machine-gun nests on top. Destroy the Lion Corps headquarters beyond; on the
-- way, silence both nests and keep the command car alive. The prime mover brings the anti-tank
-- gun up after the briefing; on the third round a heavy column comes up the southern wadi and
-- rolls over the Lion outpost there.

local HQ, ENEMY_HQ = 1, 2
local NEST_NORTH, NEST_SOUTH = 3, 4
local COMMAND_CAR, PRIME_MOVER, AT_GUN, OUTPOST = 5, 6, 7, 8
local X_HEAVY, X_DESTROYER = 45, 46
local ROUNDS, COLUMN_ROUND = 25, 3
-- Where each tank of the column comes on and where it stops, in reach of the outpost.
local COLUMN = {
  {template = X_HEAVY, from = {{8, 19}, {9, 19}}, to = {10, 17}},
  {template = X_DESTROYER, from = {{7, 19}, {6, 19}}, to = {11, 18}},
}

function startMission()
  missionlib.setUp(97001, ROUNDS, {
    {id = 1, primary = true, key = "T_M97001_OBJ_1", xp = 300},
    {id = 2, primary = false, key = "T_M97001_OBJ_2", xp = 120, max = 2},
    {id = 3, primary = false, key = "T_M97001_OBJ_3", xp = 80},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({3})
  -- The assault's box counts the rounds left, a number with no target of its own to reach.
  ScriptManager:setMissionInfinitCount(1, true)
  ScriptManager:setMissionProgress(1, ROUNDS)
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, NEST_NORTH, "onNestDown", "nest.north")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, NEST_SOUTH, "onNestDown", "nest.south")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, COMMAND_CAR, "onCommandCarLost", "car")
  -- Units bought at the headquarters come up on the road behind the escarpment.
  ScriptManager:setReinforcementPoints(HQ, 3, 9, 3, 10)
  missionlib.playOpening(17, 9, 3, 9)
end

-- The gun goes up on the prime mover and is set down facing the pass.
function gunsForward()
  missionlib.towForward("guns", {8, 11}, PRIME_MOVER, AT_GUN, {10, 11}, {11, 11}, "T_M97001_SUB_2")
end

-- The column stands at the south edge from the computer's turn before.
function columnSpawns() missionlib.spawnColumn("column", missionlib.HUMAN, COLUMN) end

function columnAttacks()
  missionlib.columnAttacks("column", "column", COLUMN, {10, 17}, OUTPOST, "T_M97001_SUB_3")
end

function missionBriefed() gunsForward() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == COLUMN_ROUND - 1 then columnSpawns() end
    return
  end
  ScriptManager:setMissionProgress(1, ROUNDS - round + 1)
  if round == COLUMN_ROUND then columnAttacks() end
end

function onNestDown(unit)
  missionlib.advance(2)
end

function onCommandCarLost(unit)
  missionlib.fail(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the camp, squad 1 the top of the pass, squad 2 the rocks in the north and squad 3
-- goes for the Legion's headquarters by the southern track.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {19, 10, -1, 3, missionlib.ORDER_DEFEND},
    [2] = {23, 4, -1, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 9, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  }, {28, 10, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
