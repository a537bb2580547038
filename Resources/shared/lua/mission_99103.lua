require "lua.missionlib"
-- The Last Stand: the Lion Corps' last fortress city on the coast and the airfield beside it,
-- the war's end on this side. Destroy the airfield and their headquarters; take the supply dump
-- on the way. After the briefing the engineers cut the barrier on the coast road and the riflemen
-- take the dump; on the third round a heavy column comes up from the south and rolls over the
-- Lion outpost there.

local HQ, ENEMY_HQ, ENEMY_AIRFIELD = 1, 2, 3
local BARRIER, ENGINEERS, CRATES, RIFLEMEN, OUTPOST = 4, 5, 6, 7, 8
local FIELD_X, FIELD_Y = 30, 3
local COLUMN_ROUND = 3
local WAR_MEDAL_XP = 1500
local VICTORY_GOLD = 500
local X_HEAVY, X_DESTROYER = 45, 46
local COLUMN = {
  {template = X_HEAVY, from = {{15, 29}, {14, 29}}, to = {14, 26}},
  {template = X_DESTROYER, from = {{16, 29}, {17, 29}}, to = {15, 26}},
}

function startMission()
  missionlib.setUp(99103, 25, {
    {id = 1, primary = true, key = "T_M99103_OBJ_1", xp = 300},
    {id = 2, primary = true, key = "T_M99103_OBJ_2", xp = 500},
    {id = 3, primary = false, key = "T_M99103_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, ENEMY_AIRFIELD, "onAirfieldDown", "airfield")
  ScriptManager:showMarkerAt(FIELD_X, FIELD_Y)
  -- The last headquarters is to fall, not to change hands; the barrier goes only to the engineers.
  local hq = Unit:getUnitById(ENEMY_HQ)
  if hq ~= nil then hq:setCanBeCaptured(false) end
  local barrier = Unit:getUnitById(BARRIER)
  if barrier ~= nil then barrier:setIsAttackable(false) end
  -- The heavy tanks of this battle are the column's: the depot has none left to sell.
  ScriptManager:removeReinforcementsFromBase(HQ, X_HEAVY)
  -- The war's end is worth the campaign's medal.
  ScriptManager:setMedalReward(WAR_MEDAL_XP)
  missionlib.playOpening(37, 15, 5, 15)
end

function barrierAndDump()
  missionlib.clearAndCapture("barrier", {20, 16}, ENGINEERS, {21, 15}, BARRIER, RIFLEMEN, CRATES, "T_M99103_SUB_2")
end

-- The column stands at the south edge from the computer's turn before.
function columnSpawns() missionlib.spawnColumn("column", missionlib.HUMAN, COLUMN) end

function columnAttacks()
  missionlib.columnAttacks("column", "column", COLUMN, {14, 26}, OUTPOST, "T_M99103_SUB_3")
end

function missionBriefed() barrierAndDump() end

-- The dump counts from the next turn on, once the riflemen hold it.
function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then
    if round == COLUMN_ROUND - 1 then columnSpawns() end
    return
  end
  if missionlib.played("barrier") then
    missionlib.closeGap("barrier")
    missionlib.complete(3)
  end
  if round == COLUMN_ROUND then columnAttacks() end
end

-- Won: the bells ring over the fallen headquarters and nothing of the battle fires any more.
local function warIsOver()
  if ScriptManager:getMissionStatus(1) ~= missionlib.DONE or ScriptManager:getMissionStatus(2) ~= missionlib.DONE then
    return
  end
  ScriptManager:playSound("sfx_win_gold")
  ScriptManager:showGoldAnimation(37, 15, VICTORY_GOLD)
  ScriptManager:removeAllTriggers()
end

function onAirfieldDown(unit)
  missionlib.reached(1, {"airfield"}, {FIELD_X, FIELD_Y})
  warIsOver()
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
  warIsOver()
end

-- Squad 0 holds the city, squad 1 its trench line, squad 2 the airfield and squad 3, the armour
-- in the south, goes for the Legion's headquarters.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {33, 15, -1, 4, missionlib.ORDER_DEFEND},
    [2] = {FIELD_X, FIELD_Y, ENEMY_AIRFIELD, 3, missionlib.ORDER_DEFEND},
    [3] = {2, 15, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  }, {37, 15, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
