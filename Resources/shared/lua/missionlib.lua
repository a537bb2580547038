-- What every mission shares: its objectives, the opening, victory and defeat, the side whose turn
-- it is and the computer's standing orders. A mission requires this module first and defines:
--   missionOrders(squad, lastOrder)  orders for a computer squad that has none left (required);
--                                    lastOrder, its finished main order or nil, lasts for the call
--   missionTurnStarted(side, turn, round), missionBriefed(), missionResumed()   (optional)
-- Everything that must outlive a savegame is kept in the host's stores under "ml." names; the
-- module's own table holds no match state, since the script runs again from the start on resume.
missionlib = missionlib or {}
local M = missionlib

M.NOT_STARTED, M.OPEN, M.FAILED, M.DONE = 0, 1, 2, 3
M.HUMAN, M.COMPUTER = 0, 1
M.HUMAN_HQ, M.COMPUTER_HQ = 32, 62
-- Far enough to reach any unit of the largest shipped map from its squad.
M.WHOLE_MAP = 80
M.ORDER_ATTACK, M.ORDER_DEFEND, M.ORDER_MOVE = 0, 1, 2

-- The host answers -1 for a name it does not hold; no store of ours keeps -1 itself.
local function value(name, default)
  local v = ScriptManager:getValue(name)
  if v == nil or v == -1 then return default end
  return v
end
M.value = value

function M.store(name, v) ScriptManager:storeValue(name, v) end

-- objectives: a list of {id, primary, key, xp, max = n, reverse = bool, faction = f}; every one
-- starts open; one with a faction is shown only to the player of that faction.
-- rounds: the primaries must be done by the end of that round, or the mission is lost; the
-- objectives' texts may name it as {ROUNDS}. headquarters: the templates of the person's and the
-- computer's headquarters, {human = t, computer = t}, where the person does not play the Lions.
function M.setUp(level, rounds, objectives, headquarters)
  M.store("ml.level", level)
  M.store("ml.rounds", rounds)
  local hq = headquarters or {}
  M.store("ml.hq.human", hq.human or M.HUMAN_HQ)
  M.store("ml.hq.computer", hq.computer or M.COMPUTER_HQ)
  ScriptManager:prepareMissionText()
  ScriptManager:addMissionTextParameter("ROUNDS", tostring(rounds))
  local primaries = {}
  for _, o in ipairs(objectives) do
    if o.faction ~= nil then
      ScriptManager:createMissionForFaction(o.id, o.primary, o.key, o.faction)
    else
      ScriptManager:createMission(o.id, o.primary, o.key)
    end
    ScriptManager:setMissionXp(o.id, o.xp or 0)
    if o.max ~= nil then ScriptManager:setMaxMissionProgress(o.id, o.max) end
    if o.reverse then
      ScriptManager:setMissionReverseCount(o.id, true)
      ScriptManager:setMissionProgress(o.id, o.max)
    end
    ScriptManager:setMissionStatus(o.id, M.OPEN)
    if o.primary then primaries[#primaries + 1] = o.id end
  end
  ScriptManager:storeIntArray("ml.primaries", #primaries, primaries)
  ScriptManager:addOnTurnStartTrigger(-1, -1, -1, "missionlib_onTurnStarted", "ml.turn")
  ScriptManager:addOnAiCalculationTrigger(true, "missionlib_onOrdersStart", "ml.orders")
  ScriptManager:addOnGameResumeTrigger("missionlib_onGameResume", "ml.resume")
end

function M.isOver() return value("ml.over", 0) ~= 0 end

function M.isOpen(id)
  local s = ScriptManager:getMissionStatus(id)
  return s ~= -1 and s ~= M.NOT_STARTED and s ~= M.FAILED and s ~= M.DONE
end

function M.fail(id)
  if M.isOpen(id) then ScriptManager:setMissionStatus(id, M.FAILED) end
end

-- Completing the last open primary objective wins the match.
function M.complete(id)
  if M.isOver() or not M.isOpen(id) then return end
  ScriptManager:setMissionStatus(id, M.DONE)
  for _, p in ipairs(ScriptManager:readIntArray("ml.primaries") or {}) do
    if ScriptManager:getMissionStatus(p) ~= M.DONE then return end
  end
  M.victory()
end

-- Counts toward max; the objective completes when the count reaches it.
function M.advance(id, by)
  if not M.isOpen(id) then return end
  local n = ScriptManager:getMissionProgress(id) + (by or 1)
  ScriptManager:setMissionProgress(id, n)
  ScriptManager:showMissionStatus(id)
  local max = ScriptManager:getMaxMissionProgress(id)
  if max > 0 and n >= max then M.complete(id) end
end

-- Counts a reverse counter down; it completes at 0.
function M.countDown(id)
  if not M.isOpen(id) then return end
  local n = ScriptManager:getMissionProgress(id) - 1
  ScriptManager:setMissionProgress(id, n)
  ScriptManager:showMissionStatus(id)
  if n <= 0 then M.complete(id) end
end

-- Secondary objectives still open when the primaries are done are kept ones ("keep ... alive").
function M.victory()
  if M.isOver() then return end
  M.store("ml.over", 1)
  for _, p in ipairs(ScriptManager:readIntArray("ml.primaries") or {}) do
    if ScriptManager:getMissionStatus(p) ~= M.DONE then ScriptManager:setMissionStatus(p, M.DONE) end
  end
  for _, k in ipairs(ScriptManager:readIntArray("ml.kept") or {}) do
    if M.isOpen(k) then ScriptManager:setMissionStatus(k, M.DONE) end
  end
  -- Settled: nothing keeps them open any more.
  ScriptManager:deleteIntArray("ml.kept")
  ScriptManager:endGame()
end

-- The game's end fails whatever is still open.
function M.defeat()
  if M.isOver() then return end
  M.store("ml.over", 1)
  ScriptManager:endGame()
end

-- Objectives that hold as long as nothing fails them; victory completes them.
function M.keep(ids) ScriptManager:storeIntArray("ml.kept", #ids, ids) end

-- The level's own record: any unit destroyed. Answers which headquarters it was.
function M.headquartersDestroyed(unit, hqObjective)
  if unit == nil then return end
  local template = unit:getTemplateId()
  if template == value("ml.hq.human", M.HUMAN_HQ) then
    M.defeat()
  elseif template == value("ml.hq.computer", M.COMPUTER_HQ) and hqObjective ~= nil then
    M.complete(hqObjective)
  end
end

-- For a mission whose enemy headquarters fallen wins at once: completes `objective` and wins;
-- any other headquarters goes as headquartersDestroyed says.
function M.headquartersDestroyedWins(unit, objective)
  if unit ~= nil and unit:getTemplateId() == value("ml.hq.computer", M.COMPUTER_HQ) then
    M.complete(objective)
    M.victory()
    return
  end
  M.headquartersDestroyed(unit)
end

function M.activeSide() return value("ml.side", -1) end

-- The opening, a cut scene that may be skipped: the subtitle over the player's own lines, a
-- camera glide to the objective (x, y) and back to where the player starts (homeX, homeY); then
-- the briefing popup. Runs in the game-start coroutine.
function M.playOpening(x, y, homeX, homeY)
  local level = value("ml.level", 0)
  ScriptManager:startCutscene()
  ScriptManager:displaySubtitleAutoEx("T_M" .. level .. "_SUB_1", true)
  ScriptManager:moveCameraEx(x, y, 1, 1.5, true)
  ScriptManager:moveCameraEx(homeX, homeY, 1, 1.5, true)
  ScriptManager:stopCutscene()
  ScriptManager:continueAfterCutscene("missionlib_afterOpening")
end

-- A scripted moment: `run` plays inside a cut scene, which the player may skip (every blocking
-- action then ends at once, in the same state); "moment.<name>" is 1 once it has played to its
-- end, so a resumed match does not play it twice. The subtitle key, if any, shows after the cut
-- scene without holding the turn. Runs in the calling coroutine. Unit actions of a moment stay
-- within the units' own reach: the turn's replay moves them with what they have.
function M.moment(name, run, subtitle)
  local key = "moment." .. name
  if value(key, 0) ~= 0 or M.isOver() then return end
  ScriptManager:startCutscene()
  run()
  ScriptManager:stopCutscene()
  M.store(key, 1)
  if subtitle ~= nil then ScriptManager:displaySubtitleAutoWithCallback(subtitle, "") end
end

function M.played(name) return value("moment." .. name, 0) ~= 0 end

-- The six tiles round (x, y); odd rows sit half a tile to the right.
function M.neighbours(x, y)
  local p = y % 2
  return {{x - 1, y}, {x + p - 1, y + 1}, {x + p, y + 1}, {x + 1, y}, {x + p, y - 1}, {x + p - 1, y - 1}}
end

-- The id of the first unit of `side` next to (x, y), or nil: what a scripted attack from there
-- can reach whatever the turns before did.
function M.unitNextTo(x, y, side)
  for _, t in ipairs(M.neighbours(x, y)) do
    local unit = Unit:getUnitAt(t[1], t[2])
    if unit ~= nil and unit:getPlayerId() == side then return unit:getId() end
  end
  return nil
end

-- The first tile of the list {{x, y}, ...} that no unit stands on; nil when all are taken. The
-- mission names the tiles, since only it knows which of them the unit may enter.
function M.freeTile(tiles)
  for _, t in ipairs(tiles) do
    if Unit:getUnitAt(t[1], t[2]) == nil then return t[1], t[2] end
  end
  return nil
end

-- The briefing may name the mission's round limit as {ROUNDS}, as its objectives do.
function missionlib_afterOpening()
  local level = value("ml.level", 0)
  ScriptManager:preparePopupText()
  ScriptManager:addPopupTextParameter("ROUNDS", tostring(value("ml.rounds", 0)))
  ScriptManager:displayPopup("T_M" .. level .. "_POPUP_1", "missionlib_onBriefed", "missionlib_onBriefed")
end

function missionlib_onBriefed()
  M.store("ml.briefed", 1)
  if type(missionBriefed) == "function" then missionBriefed() end
end

-- Runs on every side's turn start, the computer's too: no waiting here.
function missionlib_onTurnStarted(side, turn, round)
  M.store("ml.side", side)
  if M.isOver() then return end
  if side == M.HUMAN and (ScriptManager:noUnitsLeft(M.HUMAN) or round > value("ml.rounds", round)) then
    M.defeat()
    return
  end
  if type(missionTurnStarted) == "function" then missionTurnStarted(side, turn, round) end
end

-- The computer asks for each squad's orders as its turn starts; a squad whose last order still
-- runs keeps it.
function missionlib_onOrdersStart(squad, mainOrder, orders)
  if M.isOver() or M.activeSide() ~= M.COMPUTER then return end
  if mainOrder ~= nil and not mainOrder:getIsCompleted() then return end
  ScriptManager:removeAllOrders(squad)
  missionOrders(squad, mainOrder)
end

function missionlib_onGameResume()
  if type(missionResumed) == "function" then missionResumed() end
end

require "lua.missionlib.guide"
require "lua.missionlib.moments"

return M
