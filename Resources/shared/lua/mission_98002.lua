require "lua.missionlib"
-- The Jebel: the Lion Corps watches the whole plain from a post on the hill massif. Take the
-- observation post and destroy the headquarters behind the hill; keep both howitzers. After the
-- briefing the sniper climbs the rocks below the post and digs in; on the fourth
-- round paratroopers land in the sandstorm over the southern road.

local HQ, ENEMY_HQ, POST = 1, 2, 3
local HOWITZER_A, HOWITZER_B, SNIPER = 4, 5, 7
local POST_X, POST_Y = 24, 12
local DROP_ROUND = 4
local DROP = 82221529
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
  missionlib.moment("climb", function()
    ScriptManager:moveCameraEx(16, 13, 1, 1, true)
    if Unit:getUnitById(SNIPER) ~= nil then
      ScriptManager:moveUnitEx(SNIPER, 18, 11, true)
      ScriptManager:fortifyUnit(SNIPER, true)
    end
  end, "T_M98002_SUB_2")
end

-- Paratroopers come down south of the hill, where the storm hides their landing.
function paratroopers()
  missionlib.moment("drop", function()
    local x, y = missionlib.freeTile(DROP_ZONE)
    if x == nil then return end
    ScriptManager:moveCameraEx(x, y, 1, 1, true)
    ScriptManager:runAbility(missionlib.HUMAN, X_INFANTRY_AT, 0, DROP, x, y, 0)
  end, "T_M98002_SUB_3")
end

function missionBriefed() climb() end

function missionTurnStarted(side, turn, round)
  if side ~= missionlib.HUMAN then return end
  if round == DROP_ROUND then paratroopers() end
end

function onPostTaken(first, second)
  ScriptManager:removeTrigger("post")
  ScriptManager:removeTrigger("post.down")
  ScriptManager:hideMarkerAt(POST_X, POST_Y)
  missionlib.complete(1)
  if not missionlib.isOver() then ScriptManager:displaySubtitleAutoWithCallback("T_M98002_SUB_4", "") end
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
  if squad == 1 then
    ScriptManager:addOrder(1, POST_X, POST_Y, POST, 3, missionlib.ORDER_DEFEND)
  elseif squad == 2 or squad == 3 then
    ScriptManager:addOrder(squad, 2, 13, HQ, missionlib.WHOLE_MAP, missionlib.ORDER_ATTACK)
  else
    ScriptManager:addOrder(squad, 34, 13, ENEMY_HQ, 3, missionlib.ORDER_DEFEND)
  end
end
