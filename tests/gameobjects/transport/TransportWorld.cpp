/*
 * Sets up a battlefield for transport tests and writes down, as text lines, which tasks watched
 * units get and which transport events are sent. A test spawns units, hands them to the journal,
 * taps or selects them, steps time and then looks up lines by exact text or prefix. The journal
 * holds references and registrations on objects of the world, so it has to let go before the base
 * fixture tears that world down. Speed, selection and sound backend are shared state, set or
 * cleared around each test.
 */
#include "TransportWorld.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransportable.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace transport {

namespace {

// Tasks with other ids leave no line in the journal, so a test that expects a new id needs it
// added here.
constexpr TaskIdentifier kWatchedTasks[] = {TASK_TAP,
                                            TASK_HUD_MARK_BOARD_TARGET,
                                            TASK_HUD_UNMARK_BOARD_TARGET,
                                            TASK_START_MOVEMENT,
                                            TASK_LOAD_START,
                                            TASK_LOADING_STARTED,
                                            TASK_LOADING_FINISHED,
                                            TASK_CARGO_LOADING_STARTED,
                                            TASK_CARGO_LOADING_FINISHED,
                                            TASK_UNLOAD_START,
                                            TASK_UNLOADING_STARTED,
                                            TASK_UNLOADING_FINISHED,
                                            TASK_CARGO_UNLOADING_STARTED,
                                            TASK_CARGO_UNLOADING_FINISHED,
                                            OBJECT_TASK_SKIP,
                                            TASK_UNFORTIFY,
                                            TASK_UNCAMOUFLAGE,
                                            TASK_AIRPLANE_TAKE_OFF};

// These are heard from the dispatcher and not from a unit, so events about units nobody watches
// are written down too, with "?" as the label.
constexpr GameEvent kWatchedEvents[] = {EVENT_UNIT_MARKED_AS_TARGET,   EVENT_UNIT_UNMARKED_AS_TARGET,
                                        EVENT_TILE_SELECTED,           EVENT_TILE_DESELECTED,
                                        EVENT_LOADING_STARTED,         EVENT_LOADING_FINISHED,
                                        EVENT_UNLOADING_STARTED,       EVENT_UNLOADING_FINISHED,
                                        EVENT_UNIT_UNLOADED_ONTO_TILE, EVENT_UNIT_LOADED};

}  // namespace

// Watching the same unit again replaces its label but takes no second reference, which keeps the
// single release per unit in detach balanced.
void TransportJournal::watch(Unit* unit, const std::string& label) {
  if (labels_.count(unit) == 0) {
    unit->retain();
    watched_.push_back(unit);
  }
  labels_[unit] = label;
  for (TaskIdentifier task : kWatchedTasks) unit->addTaskCatcher(task, this);
  // Event registration belongs to the whole journal. Registering again for a second unit could
  // write each event twice.
  if (listening_) return;
  listening_ = true;
  for (GameEvent event : kWatchedEvents) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
}

// May run twice, since both TearDown and the destructor call it: after the first run the list is
// empty and listening_ is false, so nothing is released again.
void TransportJournal::detach() {
  for (Unit* unit : watched_) {
    // The catcher goes before the reference, because the release may destroy the unit.
    unit->removeTaskCatcher(this);
    unit->release();
  }
  watched_.clear();
  labels_.clear();
  if (listening_) GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  listening_ = false;
}

// "-" stands for a null unit and "?" for one that was never watched. The pointer is just a map key
// and is not dereferenced.
std::string TransportJournal::labelOf(const void* unit) const {
  if (!unit) return "-";
  const auto it = labels_.find(unit);
  return it == labels_.end() ? "?" : it->second;
}

// param2 is not written, so two tasks that differ only there give equal lines.
bool TransportJournal::catchTask(const TaskData& task, GameObject* object) {
  std::string line = labelOf(object) + " " + std::to_string(task.getTaskIdentifier());
  if (task.getParam1() != 0) line += " " + std::to_string(task.getParam1());
  lines.push_back(line);
  return false;
}

void TransportJournal::handleEvent(const Message& message) {
  std::string line = "e" + std::to_string(message.getEventID());
  // The pair type is tried first and the targeted type inside it, so the tile is added to a full
  // pair line: event 61 from T to c with meta 1 at tile 4,5 gives "e61 T c 1 @4,5".
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) {
    line += " " + labelOf(pair->getActiveUnit()) + " " + labelOf(pair->getPassiveUnit()) + " " +
            std::to_string(pair->getMeta());
    if (const auto* targeted = dynamic_cast<const TargetedUnitInteractionMessage*>(&message)) {
      line += " @" + std::to_string(targeted->getTargetTileX()) + "," + std::to_string(targeted->getTargetTileY());
    }
  } else if (const auto* single = dynamic_cast<const UnitMessage*>(&message)) {
    line += " " + labelOf(single->getUnit());
  } else {
    // A message without units falls back to its two raw arguments, which for tile events are the
    // coordinates.
    line += " " + std::to_string(message.getArg1()) + "," + std::to_string(message.getArg2());
  }
  lines.push_back(line);
}

// Matches whole lines: "T 100" does not count "T 100 1".
int TransportJournal::count(const std::string& entry) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), entry));
}

// Gives the first match, or -1. As -1 is below each real index, check that an entry exists before
// comparing positions to prove an order.
int TransportJournal::indexOf(const std::string& entry) const {
  const auto it = std::find(lines.begin(), lines.end(), entry);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

std::vector<std::string> TransportJournal::starting(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    // The prefix is plain text, so "T 10" also finds "T 100"; end it with a space to match a whole
    // number.
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  }
  return found;
}

void TransportWorld::SetUp() {
  FactoryWorld::SetUp();
  // A fatal assertion in the base SetUp returns from that function alone, so without this check
  // the steps below would run on a half-built world.
  if (HasFatalFailure()) return;
  dunefront::Utility::resetBlockCount();
  ActionRecorder::sharedInstance()->setReplaying(false);
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // The backend is in place before the game sounds are allocated, so they are created on the
  // scripted one.
  dftest::ScriptedSoundBackend::install();
  clearSounds();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  setSpeed(1.0f);
  revealAll();
}

void TransportWorld::TearDown() {
  // Comes first, while the units and the dispatcher the journal is registered with still exist.
  journal.detach();
  ActionRecorder::sharedInstance()->setReplaying(false);
  context()->set("animation.speed", nullptr);
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  dunefront::Utility::resetBlockCount();
  FactoryWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  // The sound system goes before its backend is uninstalled, in the reverse order of SetUp.
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
}

// Each edit changes the first match in the text left by the edits before it: on "a b", the pairs
// (a, b) and (b, c) give "b b" and then "c b".
void TransportWorld::loadShippedUnitsWith(const std::vector<std::pair<std::string, std::string>>& edits) {
  const char* root = std::getenv("DF_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/data/level_units.json");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  for (const auto& edit : edits) {
    const size_t at = source.find(edit.first);
    // A text that is not found fails the test instead of quietly loading an unedited table. The
    // assertion leaves this method before loadUnitTable, but the caller runs on.
    ASSERT_NE(at, std::string::npos) << edit.first;
    source.replace(at, edit.first.size(), edit.second);
  }
  loadUnitTable(source);
}

void TransportWorld::revealAll() {
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int p = 0; p < 2; ++p) map()->getTile(x, y)->setHasFogOfWar(player(p), false, false);
    }
  }
}

void TransportWorld::setSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void TransportWorld::select(Unit* unit) {
  // Set before the task is scheduled, so a handler that reads the active selection finds this
  // unit.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit);
  unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
}

void TransportWorld::tapUnit(Unit* selected, Unit* tapped) {
  // Clears the mark of an earlier tap before the new one is scheduled. The task goes to the
  // selected unit and carries the tapped one.
  selected->getContext()->set("selection.handled", nullptr);
  selected->scheduleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, tapped));
}

void TransportWorld::tapTile(Unit* selected, int x, int y) {
  selected->getContext()->set("selection.handled", nullptr);
  selected->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, x, y));
}

void TransportWorld::run(float seconds) { stepSeconds(seconds); }

// A unit that is idle at the start returns true without a single frame being stepped.
bool TransportWorld::runUntilIdle(Unit* owner, float seconds) {
  auto busy = [owner]() {
    for (UnitTransport* side :
         {static_cast<UnitTransport*>(cargoSideOf(owner)), static_cast<UnitTransport*>(carrierSideOf(owner))}) {
      // A unit may lack one of the two sides; a null side counts as idle.
      if (side && (side->isLoading() || side->isUnloading())) return true;
    }
    return false;
  };
  for (float t = 0; t < seconds && busy(); t += kFrameSeconds) stepSeconds(kFrameSeconds);
  // Asks again rather than looking at the time, so a cycle that ends in the last allowed frame
  // still counts as finished.
  return !busy();
}

UnitTransportable* TransportWorld::cargoSideOf(Unit* unit) {
  return dynamic_cast<UnitTransportable*>(unit->getObjectComponent("transportable"));
}

UnitTransporter* TransportWorld::carrierSideOf(Unit* unit) {
  return dynamic_cast<UnitTransporter*>(unit->getObjectComponent("transporter"));
}

TransportComponent* TransportWorld::holdOf(Unit* unit) { return unit->getTransportComp(); }

// Counts since the last clearSounds, by the exact entry "play " plus the name.
int TransportWorld::plays(const std::string& sound) {
  const auto& entries = dftest::ScriptedSoundBackend::journal();
  return static_cast<int>(std::count(entries.begin(), entries.end(), "play " + sound));
}

void TransportWorld::clearSounds() { dftest::ScriptedSoundBackend::journal().clear(); }

HexTile* TransportWorld::tile(int x, int y) const { return map()->getTile(x, y); }

}  // namespace transport
