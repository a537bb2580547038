require "lua.missionlib"
-- The Jebel: the Lion Corps watches the whole plain from a post on the hill massif. Take the
-- observation post and destroy the headquarters behind the hill; keep both howitzers. After the
-- briefing the sniper climbs the rocks below the post and digs in; on the fourth
-- round paratroopers land in the sandstorm over the southern road.

local HQ, ENEMY_HQ, POST = 1, 2, 3
local HOWITZER_A, HOWITZER_B, SNIPER = 4, 5, 7
local SNIPER_RANGE = 4
local POST_X, POST_Y = 24, 12
local DROP_ROUND = 4
local X_INFANTRY_AT = 35
local DROP_ZONE = {{20, 17}, {21, 17}, {20, 18}, {19, 17}}

function startMission()
  missionlib.setUp(98002, 25, {
    {id = 1, primary = true, key = "T_M98002_OBJ_1", xp = 200},
    {id = 2, primary = true, key = "T_M98002_OBJ_2", xp = 300},
    {id = 3, primary = false, key = "T_M98002_OBJ_3", xp = 100},
  }, {human = missionlib.COMPUTER_HQ, computer = missionlib.HUMAN_HQ})
  missionlib.keep({3})
  ScriptManager:addOnBunkerClearedTrigger(-1, -1, POST, "onPostTaken", "post")
  ScriptManager:addOnUnitDestroyedTrigger(-1, -1, POST, "onPostTaken", "post.down")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, HOWITZER_A, "onGunLost", "gun.a")
  ScriptManager:addOnUnitDestroyedTrigger(missionlib.HUMAN, -1, HOWITZER_B, "onGunLost", "gun.b")
  ScriptManager:showMarkerAt(POST_X, POST_Y)
  ScriptManager:spawnSandstorm(20, 19, 2)
  missionlib.playOpening(POST_X, POST_Y, 5, 13)
end

-- The sniper climbs onto the rocks below the post and digs in there.
function climb()
  missionlib.sendUnits("climb", {16, 13}, {{SNIPER, 18, 11, fortify = true}}, "T_M98002_SUB_2")
  sniperInTheRocks()
end

-- Up in the rocks the sniper reaches a tile further, takes one shot a turn and does not give
-- its place away by firing back. The savegame does not carry these, so a resumed match sets them
-- again.
function sniperInTheRocks()
  local sniper = Unit:getUnitById(SNIPER)
  if sniper == nil or not missionlib.played("climb") then return end
  sniper:setFiringRange(SNIPER_RANGE)
  sniper:setMaxAttacks(1)
  sniper:setAllowCounterAttack(false)
end

function missionResumed() sniperInTheRocks() end

-- Paratroopers come down south of the hill, where the storm hides their landing.
function paratroopers()
  missionlib.paratroopers("drop", missionlib.HUMAN, X_INFANTRY_AT, DROP_ZONE, "T_M98002_SUB_3")
end

function missionBriefed() climb() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round == DROP_ROUND then paratroopers() end
end

function onPostTaken(first, second)
  missionlib.reached(1, {"post", "post.down"}, {POST_X, POST_Y}, "T_M98002_SUB_4")
end

function onGunLost(unit)
  missionlib.fail(3)
end

function onHeadquartersDestroyed(unit)
  missionlib.headquartersDestroyed(unit, 2)
end

-- Squad 0 holds the camp, squad 1 the hill; squads 2 and 3, the armour, come round the hill by
-- the northern and the southern road.
function missionOrders(squad)
  missionlib.standingOrders(squad, {
    [1] = {POST_X, POST_Y, POST, 3, missionlib.ORDER_DEFEND},
    [2] = {2, 13, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
    [3] = {2, 13, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK},
  }, {34, 13, ENEMY_HQ, 3, missionlib.ORDER_DEFEND})
end
