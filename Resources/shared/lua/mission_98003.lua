require "lua.missionlib"
-- The Fortress of Qasr el-Harir: the Lion Corps' last stronghold in the hills, behind a water
-- ditch with two causeways, each covered by a bunker. Destroy the headquarters in the fortress
-- town; on the way, knock out both bunkers and cut the wire on the northern causeway. After the
-- briefing the engineers cut the wire and the riflemen take the supply dump; on the third round
-- paratroopers land behind the ditch. The fighter that covered the approach comes back to the
-- airfield with its tank holed.

local HQ, ENEMY_HQ = 1, 2
local BUNKER_NORTH, BUNKER_SOUTH, WIRE, ENGINEERS = 3, 4, 5, 6
local CRATES, RIFLEMEN, FIGHTER = 9, 10, 64
local X_INFANTRY_AT = 35
local DROP_ROUND = 3
local DROP_ZONE = {{29, 23}, {30, 23}, {28, 24}, {29, 24}, {31, 23}}

function startMission()
  missionlib.setUp(98003, 25, {
    {id = 1, primary = true, key = "T_M98003_OBJ_1", xp = 400},
    {id = 2, primary = false, key = "T_M98003_OBJ_2", xp = 150, max = 2},
    {id = 3, primary = false, key = "T_M98003_OBJ_3", xp = 60},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_NORTH, "onBunkerDown", "bunker.north")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.COMPUTER, -1, BUNKER_SOUTH, "onBunkerDown", "bunker.south")
  -- Cut wire is gone at once, without a wreck left on the causeway.
  ScriptManager:setInstantDestroyed(WIRE, true)
  -- One round of flight left to land on, and the holed tank holds four once refuelled.
  local fighter = Unit:getUnitById(FIGHTER)
  if fighter ~= nil then
    fighter:setMaxPlaneTurns(4)
    fighter:setPlaneTurns(1)
  end
  missionlib.playOpening(32, 10, 5, 12)
end

function wireAndDump()
  missionlib.clearAndCapture("wire", {20, 9}, ENGINEERS, {21, 8}, WIRE, RIFLEMEN, CRATES, "T_M98003_SUB_2")
end

function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M98003_SUB_3")
end

function missionBriefed() wireAndDump() end

-- The cut wire counts from the next turn on, once the engineers are through.
function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if Unit:getUnitById(WIRE) == nil then
    missionlib.closeGap("wire")
    missionlib.complete(3)
  end
  if round == DROP_ROUND then paratroopers() end
end

function onBunkerDown(unit)
  missionlib.advance(2)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 1)
end

-- Squad 0 holds the town, squad 1 the ditch line, squad 2 the harbour, squad 3 the south.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {28, 12, -1, 5, missionlib.ORDER_DEFEND},
    [2] = {36, 4, -1, 3, missionlib.ORDER_DEFEND},
    [3] = {30, 20, -1, 4, missionlib.ORDER_DEFEND},
  }, {32, 10, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
