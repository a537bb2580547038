-- Scripted moments that several missions play alike, each a missionlib.moment of its own name:
-- units sent to tiles, a convoy that drives up and supplies, a gun towed forward, engineers that
-- clear an obstacle while riflemen take a dump, a column that spawns and attacks, a carried
-- relief that drives in and unloads, paratroopers dropped by the ability. Units that are gone
-- when a moment plays are left out of it. Every value kept across turns stays in the host's
-- stores under the names the caller gives, so a resumed match picks the moment up where it was.
local M = missionlib

M.PARATROOPER_DROP = 82221529

-- steps: a list of {unit, x, y, detect = bool, fortify = bool}; each unit still on the map drives
-- to its tile and then sweeps it for mines or digs in there. camera: {x, y}.
function M.sendUnits(name, camera, steps, subtitle)
  M.moment(name, function()
    ScriptManager:moveCameraEx(camera[1], camera[2], 1, 1, true)
    for _, step in ipairs(steps) do
      local id = step[1]
      if Unit:getUnitById(id) ~= nil then
        ScriptManager:moveUnitEx(id, step[2], step[3], true)
        if step.detect then ScriptManager:detectMines(id) end
        if step.fortify then ScriptManager:fortifyUnit(id, true) end
      end
    end
  end, subtitle)
end

-- moves: a list of {truck, x, y}; then the supplier, if it and the supplied unit are still there,
-- supplies it.
function M.convoy(name, camera, moves, supplier, supplied, subtitle)
  M.moment(name, function()
    ScriptManager:moveCameraEx(camera[1], camera[2], 1, 1, true)
    for _, move in ipairs(moves) do
      if Unit:getUnitById(move[1]) ~= nil then ScriptManager:moveUnitEx(move[1], move[2], move[3], true) end
    end
    if Unit:getUnitById(supplier) ~= nil and Unit:getUnitById(supplied) ~= nil then
      ScriptManager:supplyUnitEx(supplier, supplied, true)
    end
  end, subtitle)
end

-- The gun boards its mover, the mover drives to `to` and sets it down on `drop` ({x, y} each);
-- nothing happens unless both are there.
function M.towForward(name, camera, mover, gun, to, drop, subtitle)
  M.moment(name, function()
    if Unit:getUnitById(mover) == nil or Unit:getUnitById(gun) == nil then return end
    ScriptManager:moveCameraEx(camera[1], camera[2], 1, 1, true)
    ScriptManager:loadUnitIntoTransporterEx(gun, mover, true)
    ScriptManager:moveUnitEx(mover, to[1], to[2], true)
    ScriptManager:unloadUnitFromTransporterEx(mover, gun, drop[1], drop[2], true)
  end, subtitle)
end

-- The engineers drive to `at` ({x, y}) and take the obstacle away, a small marker left where it
-- stood (closeGap fades it); the riflemen capture the dump.
function M.clearAndCapture(name, camera, engineers, at, obstacle, riflemen, dump, subtitle)
  M.moment(name, function()
    ScriptManager:moveCameraEx(camera[1], camera[2], 1, 1, true)
    if Unit:getUnitById(engineers) ~= nil and Unit:getUnitById(obstacle) ~= nil then
      ScriptManager:moveUnitEx(engineers, at[1], at[2], true)
      -- Held through its removal, so that its value still tells where the gap opens.
      ScriptManager:retainUnit(obstacle)
      local gap = Unit:getUnitById(obstacle)
      local x, y = gap:getX(), gap:getY()
      ScriptManager:removeUnitEx(obstacle, true)
      ScriptManager:releaseUnit(obstacle)
      ScriptManager:showScaledMarkerAt(x, y, 0.6)
      M.store(name .. ".gap.x", x)
      M.store(name .. ".gap.y", y)
    end
    if Unit:getUnitById(riflemen) ~= nil and Unit:getUnitById(dump) ~= nil then
      ScriptManager:captureUnitEx(riflemen, dump, true)
    end
  end, subtitle)
end

-- Fades the marker that the moment `name` of clearAndCapture left, if it left one.
function M.closeGap(name)
  local x, y = M.value(name .. ".gap.x", -1), M.value(name .. ".gap.y", -1)
  if x >= 0 and y >= 0 then ScriptManager:hideMarkerAt(x, y) end
end

-- column: a list of {template = t, from = {{x, y}, ...}, to = {x, y}}. Spawned once for `side`
-- on the first free tile of each `from`; the ids stay under "<key>.<i>".
function M.spawnColumn(key, side, column)
  if M.value(key .. ".spawned", 0) ~= 0 then return end
  M.store(key .. ".spawned", 1)
  for i, tank in ipairs(column) do
    local x, y = M.freeTile(tank.from)
    if x ~= nil then
      local unit = ScriptManager:spawnUnit(side, tank.template, x, y, 0)
      if unit ~= nil then M.store(key .. "." .. i, unit:getId()) end
    end
  end
end

-- Each tank of the column spawned under `key` still alive drives to its tile, if free, and
-- attacks the target while it stands.
function M.columnAttacks(name, key, column, camera, target, subtitle)
  M.moment(name, function()
    ScriptManager:moveCameraEx(camera[1], camera[2], 1, 1, true)
    for i, tank in ipairs(column) do
      local id = M.value(key .. "." .. i, 0)
      if id ~= 0 and Unit:getUnitById(id) ~= nil then
        local x, y = M.freeTile({tank.to})
        if x ~= nil then ScriptManager:moveUnitEx(id, x, y, true) end
        if Unit:getUnitById(target) ~= nil then ScriptManager:attackUnitEx(id, target, true) end
      end
    end
  end, subtitle)
end

-- A transporter with its cargo spawned once for `side` on the first free tile of `tiles`; its id
-- stays under `key`.
function M.spawnCarried(key, side, transporter, cargo, tiles)
  if M.value(key, 0) ~= 0 then return end
  local x, y = M.freeTile(tiles)
  if x == nil then return end
  local unit = ScriptManager:spawnUnitWithTransporter(side, transporter, cargo, x, y, 0)
  if unit ~= nil then M.store(key, unit:getId()) end
end

-- The transporter spawned under `key` drives to the first free tile of `stops` and unloads its
-- first cargo onto the first free tile that drops["x,y"] lists for where it stopped.
function M.carriedArrives(name, key, stops, drops, subtitle)
  local id = M.value(key, 0)
  if id == 0 or Unit:getUnitById(id) == nil then return end
  M.moment(name, function()
    local transporter = Unit:getUnitById(id)
    ScriptManager:moveCameraEx(transporter:getX(), transporter:getY(), 1, 1, true)
    local tx, ty = M.freeTile(stops)
    if tx ~= nil then ScriptManager:moveUnitEx(id, tx, ty, true) end
    local cargo = ScriptManager:getUnitIdFromTransporterByIndex(id, 0)
    local ux, uy = M.freeTile(drops[transporter:getX() .. "," .. transporter:getY()] or {})
    if cargo ~= -1 and ux ~= nil then ScriptManager:unloadUnitFromTransporterEx(id, cargo, ux, uy, true) end
  end, subtitle)
end

-- Paratroopers of `template` for `side` on the first free tile of `zone`; `after`, if given, runs
-- in the same moment whether they could land or not.
function M.paratroopers(name, side, template, zone, subtitle, after)
  M.moment(name, function()
    local x, y = M.freeTile(zone)
    if x ~= nil then
      ScriptManager:moveCameraEx(x, y, 1, 1, true)
      ScriptManager:runAbility(side, template, 0, M.PARATROOPER_DROP, x, y, 0)
    end
    if after ~= nil then after() end
  end, subtitle)
end

-- Standing orders by squad: bySquad[squad] or, for any other squad, `otherwise` (none when nil),
-- each {x, y, target unit, radius, order type}. Answers the order's id, -1 when none was given.
function M.standingOrders(squad, bySquad, otherwise)
  local o = bySquad[squad] or otherwise
  if o == nil then return -1 end
  return ScriptManager:addOrder(squad, o[1], o[2], o[3], o[4], o[5])
end

-- An objective reached: its triggers go, its marker ({x, y}) fades, it completes, and the
-- subtitle tells of it unless that ended the match.
function M.reached(objective, triggers, marker, subtitle)
  for _, id in ipairs(triggers) do ScriptManager:removeTrigger(id) end
  if marker ~= nil then ScriptManager:hideMarkerAt(marker[1], marker[2]) end
  M.complete(objective)
  if subtitle ~= nil and not M.isOver() then ScriptManager:displaySubtitleAutoWithCallback(subtitle, "") end
end
