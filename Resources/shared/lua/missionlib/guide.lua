-- The guided turn: a table of steps, each waiting for one action of the player. A step opens
-- with a popup (cancel ends the guide and frees everything), then points the finger, lets only
-- the step's tiles and button react, and waits for its trigger. The mission defines
-- guideSteps(), answering the list; a step is one of
--   {kind = "select", unit = id}                   the unit selected
--   {kind = "move", unit = id, x = x, y = y}       the unit moved onto the tile
--   {kind = "attack", unit = id, target = id}      the unit has attacked
--   {kind = "buy", base = id, button = tag, gold = n}  a unit bought at the base (n gold given
--                                                  once for it); button may list several tags
--   {kind = "capture", unit = id, target = id}     the target captured
--   {kind = "supply", unit = id, target = id}      the target supplied
--   {kind = "unload", unit = id, x = x, y = y, button = tag}  the transporter's cargo unloaded
--                                                  onto the tile, through the bar's button tag
--   {kind = "ability", ability = id, x = x, y = y} the global ability (a radar) aimed at the tile
--   {kind = "endTurn"}                             the turn ended
-- and may name popup, the text of its popup. When the last step is done (not when a popup is
-- cancelled) the mission's missionGuideCompleted() runs, if it defines one. The step number is stored ("ml.guide": 0 before
-- the guide starts, -1 when it is over) and its trigger travels in the savegame; a resumed match
-- arms the restrictions again.
local M = missionlib
local G = {}
M.guide = G

local TRIGGER = "ml.guide.step"

local function stepAt(i)
  local steps = guideSteps()
  return steps[i], #steps
end

function G.current() return ScriptManager:getValue("ml.guide") end

function G.isRunning() return G.current() > 0 end

local function unitTile(id)
  local unit = Unit:getUnitById(id)
  if unit == nil then return nil end
  return unit:getX(), unit:getY()
end

local function release()
  local ability = ScriptManager:getValue("ml.guide.ability")
  if ability ~= nil and ability ~= -1 then
    ScriptManager:stopHighlightingGlobalAbilityButton(ability)
    ScriptManager:storeValue("ml.guide.ability", -1)
  end
  ScriptManager:removeTrigger(TRIGGER)
  ScriptManager:stopFingerClicks()
  ScriptManager:hideFinger()
  ScriptManager:removeAllMarkers()
  ScriptManager:enableAllTiles()
  ScriptManager:enableAllInteractionButtons()
  ScriptManager:enableEndTurnButton()
  ScriptManager:stopHighlightingEndTurnButton()
end

-- The interaction bar's buttons a step needs, lit and enabled: a tag, a list of tags or none.
local function offerButtons(button)
  if button == nil then return end
  local buttons = type(button) == "table" and button or {button}
  for _, tag in ipairs(buttons) do
    ScriptManager:enableInteractionButton(tag)
    ScriptManager:startHighlightingInteractionButton(tag)
  end
end

-- Glides the camera to the tile the step's finger points at, so that the person sees it; the
-- callback, when given, runs once the camera is there.
local function bringIntoView(x, y, callback)
  if x ~= nil and y ~= nil then ScriptManager:moveCamera(x, y, 1, 0.5, callback or "") end
end

-- The tile the step's finger will point at, or nil for a step without one.
local function targetTile(step)
  local kind = step.kind
  if kind == "select" or kind == "buy" then return unitTile(kind == "select" and step.unit or step.base) end
  if kind == "attack" or kind == "capture" or kind == "supply" then return unitTile(step.target) end
  if kind == "move" or kind == "unload" or kind == "ability" then return step.x, step.y end
  return nil
end

-- The restrictions and the trigger of step i; the popup has been answered.
local function arm(i)
  local step = stepAt(i)
  release()
  ScriptManager:disableAllInteractionButtons()
  ScriptManager:disableEndTurnButton()
  local kind = step.kind
  if kind == "select" then
    local x, y = unitTile(step.unit)
    if x == nil then return G.finish() end
    ScriptManager:disableAllTilesExcept(x, y)
    bringIntoView(x, y)
    ScriptManager:showFingerAtUnit(step.unit, 0)
    ScriptManager:addOnUnitSelectedTrigger(M.HUMAN, -1, step.unit, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "move" then
    ScriptManager:disableAllTilesExcept(step.x, step.y)
    bringIntoView(step.x, step.y)
    ScriptManager:showMarkerAt(step.x, step.y)
    ScriptManager:showFingerAtTile(step.x, step.y, 0)
    ScriptManager:addOnEnterTileTrigger(step.x, step.y, M.HUMAN, -1, step.unit, false, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "attack" then
    local x, y = unitTile(step.target)
    if x == nil then return G.finish() end
    ScriptManager:disableAllTilesExcept(x, y)
    bringIntoView(x, y)
    ScriptManager:showFingerAtUnit(step.target, 0)
    ScriptManager:addOnUnitHasAttackedTrigger(M.HUMAN, -1, step.unit, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "buy" then
    local x, y = unitTile(step.base)
    if x == nil then return G.finish() end
    -- The base and the tiles round it, where the bought unit is placed.
    ScriptManager:disableAllTilesExcept(x, y)
    for dy = -1, 1 do
      for dx = -1, 1 do
        if x + dx >= 0 and y + dy >= 0 then ScriptManager:enableAdditionalTile(x + dx, y + dy) end
      end
    end
    if step.gold ~= nil and missionlib.value("ml.guide.gold", 0) == 0 then
      missionlib.store("ml.guide.gold", 1)
      ScriptManager:gainGold(missionlib.HUMAN, step.gold)
    end
    -- The bar stays dark but for the buttons of the purchase: a category and its unit, say.
    offerButtons(step.button)
    bringIntoView(x, y)
    ScriptManager:showFingerAtUnit(step.base, 0)
    ScriptManager:addOnUnitPurchasedTrigger(M.HUMAN, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "capture" or kind == "supply" then
    local x, y = unitTile(step.unit)
    local tx, ty = unitTile(step.target)
    if x == nil or tx == nil then return G.finish() end
    ScriptManager:disableAllTilesExcept(x, y)
    ScriptManager:enableAdditionalTile(tx, ty)
    bringIntoView(tx, ty)
    ScriptManager:showFingerAtUnit(step.target, 0)
    if kind == "capture" then
      ScriptManager:addOnUnitCapturedTrigger(-1, -1, step.target, "missionlib_guideStepDone", TRIGGER)
    else
      ScriptManager:addOnUnitSuppliedTrigger(-1, -1, step.target, "missionlib_guideStepDone", TRIGGER)
    end
  elseif kind == "unload" then
    local x, y = unitTile(step.unit)
    if x == nil then return G.finish() end
    ScriptManager:disableAllTilesExcept(x, y)
    ScriptManager:enableAdditionalTile(step.x, step.y)
    -- The cargo's unload button, without which the lorry would only drive to the tile.
    offerButtons(step.button)
    bringIntoView(step.x, step.y)
    ScriptManager:showMarkerAt(step.x, step.y)
    ScriptManager:showFingerAtTile(step.x, step.y, 0)
    ScriptManager:addOnUnitUnloadedTrigger(M.HUMAN, -1, -1, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "ability" then
    ScriptManager:disableAllTilesExcept(step.x, step.y)
    bringIntoView(step.x, step.y)
    ScriptManager:showMarkerAt(step.x, step.y)
    ScriptManager:showFingerAtTile(step.x, step.y, 0)
    ScriptManager:storeValue("ml.guide.ability", step.ability)
    ScriptManager:enableGlobalAbilityButton(step.ability)
    ScriptManager:startHighlightingGlobalAbilityButton(step.ability)
    ScriptManager:addOnRadarTrigger(step.ability, M.HUMAN, -1, -1, "missionlib_guideStepDone", TRIGGER)
  elseif kind == "endTurn" then
    ScriptManager:disableAllTilesExcept(-1, -1)
    ScriptManager:enableEndTurnButton()
    ScriptManager:startHighlightingEndTurnButton()
    ScriptManager:addOnTurnEndTrigger(M.HUMAN, -1, -1, "missionlib_guideStepDone", TRIGGER)
  end
  ScriptManager:loopFingerClicks(0.5)
end

local function open(i)
  local step, count = stepAt(i)
  if step == nil or i > count then
    G.finish()
    if type(missionGuideCompleted) == "function" then missionGuideCompleted() end
    return
  end
  ScriptManager:storeValue("ml.guide", i)
  if step.popup == nil then return arm(i) end
  local x, y = targetTile(step)
  if x == nil then
    ScriptManager:displayPopup(step.popup, "missionlib_guideArm", "missionlib_guideCancel")
    return
  end
  -- The popup waits until the camera has brought the target into view, then stands clear of it:
  -- the camera rests a row above the target, which leaves the target below the middle of the
  -- screen and the upper part free for the popup's plate.
  bringIntoView(x, math.max(y - 1, 0), "missionlib_guidePopup")
end

-- The step's popup, once the camera rests on its target.
function missionlib_guidePopup()
  if not G.isRunning() then return end
  local step = stepAt(G.current())
  local x, y = targetTile(step)
  if x == nil then return end
  ScriptManager:displayPopupClearOf(step.popup, "missionlib_guideArm", "missionlib_guideCancel", x, y)
end

function G.start()
  if G.current() ~= -1 and G.current() ~= 0 then return end
  if G.current() == -1 and ScriptManager:getValue("ml.guide.done") == 1 then return end
  open(1)
end

-- Ends the guide for good and gives the player back every tile and button.
function G.finish()
  release()
  ScriptManager:storeValue("ml.guide", -1)
  ScriptManager:storeValue("ml.guide.done", 1)
end

-- After a resume: the popup is gone, the trigger is back; the restrictions are armed again.
function G.resume()
  if G.isRunning() then arm(G.current()) end
end

function missionlib_guideArm()
  if G.isRunning() then arm(G.current()) end
end

function missionlib_guideCancel()
  G.finish()
end

function missionlib_guideStepDone()
  if not G.isRunning() then return end
  local i = G.current()
  release()
  open(i + 1)
end

return G
