/*
 * Sets up the world in which movement tests run: a small map in the running scene, units with a
 * movement component, and a clock stepped frame by frame. A path goes into the unit's context, the
 * move is scheduled as a task, and frames are then stepped until the movement component reports
 * that it stands still. The log hears tasks as a handler on the unit and events as a receiver on
 * the shared dispatcher, and appends both to one vector, which keeps their relative order. Shared
 * state such as the replay flag, animation speed and selection is reset around each test.
 */
#include "MovementWorld.h"

#include <algorithm>

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"

namespace movementtest {

namespace {

// The log registers once per identifier listed here, so a task or event missing from these two
// lists never gives a line.
constexpr TaskIdentifier kLoggedTasks[] = {
    OBJECT_TASK_CHANGE_VALUES,    TASK_SHOW_RANGES,  OBJECT_TASK_CLEAR_LAST_TARGET,
    OBJECT_TASK_MOVEMENT_STARTED, TASK_ENTERED_TILE, OBJECT_TASK_MOVEMENT_FINISHED};
constexpr GameEvent kLoggedEvents[] = {EVENT_MOVEMENT_STARTED, EVENT_UNIT_ENTERED_TILE, EVENT_MOVEMENT_FINISHED,
                                       EVENT_UNIT_OUT_OF_FUEL};

// For example, entry("task", 5, 3, 4) gives "task:5:3:4". Lookups compare whole strings, so an
// expected line must have exactly this form.
std::string entry(const char* kind, int id, int a, int b) {
  return std::string(kind) + ":" + std::to_string(id) + ":" + std::to_string(a) + ":" + std::to_string(b);
}

}  // namespace

// Attach to one unit at a time, because detach takes the handler only from the unit stored last.
// Events are not filtered by unit, so moves of other units show up in the log as well.
void MoveLog::attach(Unit* unit) {
  unit_ = unit;
  for (TaskIdentifier task : kLoggedTasks) unit->addTaskHandler(task, this);
  for (GameEvent event : kLoggedEvents) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
}

void MoveLog::detach() {
  // The null check lets TearDown detach even when a test never attached the log.
  if (unit_) unit_->removeTaskHandler(this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  unit_ = nullptr;
}

void MoveLog::handleTask(const TaskData& task) {
  lines.push_back(entry("task", task.getTaskIdentifier(), task.getParam1(), task.getParam2()));
}

void MoveLog::handleEvent(const Message& message) {
  lines.push_back(entry("event", message.getEventID(), message.getArg1(), message.getArg2()));
}

int MoveLog::count(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

int MoveLog::indexOf(const std::string& line) const {
  auto it = std::find(lines.begin(), lines.end(), line);
  // An absent line gives -1, which is smaller than any real position, so a test that compares the
  // order of two lines must also rule out -1.
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

void MovementWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal assertion in the base set-up only leaves that function, so the failure has to be asked
  // for here before the world is used.
  if (HasFatalFailure()) return;
  dunefront::Utility::resetBlockCount();
  ActionRecorder::sharedInstance()->setReplaying(false);
  setAnimationSpeed(1.0f);
}

void MovementWorld::TearDown() {
  // Any reveal still running has ended a second later; whatever the scenario, taps are free again.
  stepSeconds(1.2f);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0) << "the map's taps stay blocked";
  // The log holds a plain pointer to its unit, so it lets go before the base class takes the world
  // down.
  log.detach();
  ActionRecorder::sharedInstance()->setReplaying(false);
  context()->set("animation.speed", nullptr);
  // A selection left behind would outlive its unit's player into the next test.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  UnitWorld::TearDown();
}

HexMap* MovementWorld::useTinyMap(const std::vector<std::vector<int>>& rows) {
  if (map() != nullptr) map()->removeFromParent();
  const int height = static_cast<int>(rows.size());
  // The first row sets the width, so all rows should be equally long; no rows at all give a map of
  // 0 by 0.
  const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;
  HexMap* built = buildTinyMap(width, height, rows);
  if (built != nullptr) cocos2d::Director::getInstance()->getRunningScene()->addChild(built);
  // The replaced map lives on until the frame's pool is drained, and its touch input would count
  // the first move's start as well, without living to count its end.
  stepSeconds(kFrameSeconds);
  return built;
}

HexMap* MovementWorld::usePlainMap(int width, int height, int terrain) {
  // The outer vector holds the rows: width 5 and height 3 give three rows of five equal values.
  return useTinyMap(std::vector<std::vector<int>>(static_cast<size_t>(height),
                                                  std::vector<int>(static_cast<size_t>(width), terrain)));
}

Unit* MovementWorld::place(int templateId, int playerIndex, int x, int y) {
  Unit* unit = makeUnit(templateId, playerIndex, x, y);
  if (unit == nullptr) return nullptr;
  // A unit with an airplane component keeps the layer that makeUnit gave it.
  if (unit->getAirplaneComp() == nullptr) unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  // The movement as the factory gives it to templates with a movement record.
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  // Both checks matter: a template without a movement record gets no component, and a unit that
  // already has one does not get a second.
  if (!data->movementData.empty() && unit->getObjectComponent("move") == nullptr)
    unit->addObjectComponent(ObjectComponent::createComponentForObject<UnitMovement>(unit, 0, "move", 0));
  return unit;
}

Path* MovementWorld::givePath(Unit* unit, const std::vector<std::pair<int, int>>& tiles) {
  Path* path = Path::createEmptyPath(unit);
  for (const auto& t : tiles) path->addTile(t.first, t.second);
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  return path;
}

void MovementWorld::start(Unit* unit, int param1, int param2) {
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, param1, param2));
}

bool MovementWorld::runUntilFinished(Unit* unit, float seconds) {
  UnitMovement* movement = movementOf(unit);
  // Time is counted in stepped frames, not on the wall clock. A unit that is not moving at the
  // call returns true at once, so a move that never began also counts as ended.
  for (float t = 0; t < seconds && movement->isMoving(); t += kFrameSeconds) stepSeconds(kFrameSeconds);
  return !movement->isMoving();
}

UnitMovement* MovementWorld::movementOf(Unit* unit) const {
  // Gives null for a unit without a "move" component, so runUntilFinished needs a unit that has
  // one.
  return dynamic_cast<UnitMovement*>(unit->getObjectComponent("move"));
}

void MovementWorld::setAnimationSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void MovementWorld::select(Unit* unit) { context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit); }

void MovementWorld::reveal(int playerIndex) {
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y)
      map()->getTile(x, y)->setHasFogOfWar(player(playerIndex), false, false);
  }
}

Unit* MovementWorld::chargingTank(int x, int y, float multiplier) {
  // The record goes into the template itself and before the unit is made, so it is in place while
  // the tank is built. Using assign replaces earlier records, so repeated calls leave exactly one.
  auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(kTank));
  dunefront::ChargeComponentData record;
  record.costMultiplier = multiplier;
  record.additionalRange = 2;
  data->chargeData.assign(1, record);
  Unit* unit = place(kTank, 0, x, y);
  ChargeComponent* charge = ChargeComponent::createChargeComponent(unit, -1, "charge", 0);
  unit->addObjectComponent(charge);
  // The component list and the unit's direct charge pointer are filled separately, so both calls
  // are needed.
  unit->setChargeComp(charge);
  return unit;
}

}  // namespace movementtest
