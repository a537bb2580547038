/*
 * Holds the selected state of one unit and keeps it in step with the active selection in the
 * context. Taps arrive as TASK_TAP and toggle the state through handleTap, which first offers a
 * newly tapped unit to the one selected before; select and unselect then update the context and
 * inform the unit's components and the event listeners. While selected, the unit forwards touches
 * on the map to HandleNewMapSelection. The component holds one reference to the sound it started
 * last, and that sound's finish callback leads back here.
 */
#include "gameobjects/components/logic/selection/UnitSelection.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Rand.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"

using dunefront::Utility;

// Shared by all units, so the pause between voices counts selections across the whole army.
int UnitSelection::playCount = 0;

namespace {

const char* const kTouchFlagKey = "touch.from.player";
const char* const kHandledKey = "selection.handled";
constexpr int kVoicePause = 5;
// As the first parameter of TASK_TAP this marks a deselection whose EVENT_SELECTION_CHANGED
// carries 1 instead of 0.
constexpr int kQuietDeselect = -2;
constexpr int kPlaying = 1;
constexpr float kSoundFadeSeconds = 0.25f;

constexpr TaskIdentifier kHandledTasks[] = {TASK_TAP,
                                            TASK_LONG_PRESS,
                                            TASK_LONG_PRESS_RELEASED,
                                            TASK_TOUCH_MOVED,
                                            TASK_CARGO_LOADING_FINISHED,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            TASK_START_MOVEMENT};

Player* activePlayer() {
  Context* root = Utility::getApplicationContext();
  return root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
}

// A unit without data counts as not selectable.
bool isSelectable(const Unit* unit) {
  const dunefront::UnitData* data = unit->getUnitData();
  return data != nullptr && !data->notSelectable;
}

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

UnitSelection::~UnitSelection() {
  if (currentSound == nullptr) return;
  // The finish callback points at this component; a sound outliving it must not call it.
  qzutil::AudioPlayer* sound = currentSound;
  // Cleared before the stop, so that stopSound, should it run meanwhile, finds no current sound to
  // release a second time.
  currentSound = nullptr;
  sound->setFinishCallback(nullptr);
  sound->stop();
  sound->release();
}

bool UnitSelection::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* ownerUnit = dynamic_cast<Unit*>(owner);
  if (ownerUnit == nullptr) return false;
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit = ownerUnit;
  for (TaskIdentifier task : kHandledTasks) owner->addTaskHandler(task, this);
  return true;
}

void UnitSelection::handleTask(const TaskData& task) {
  switch (task.getTaskIdentifier()) {
    case TASK_TAP:
      handleTap(task.getParam1(), task.getParam2());
      break;
    case TASK_LONG_PRESS:
      handleLongPress();
      break;
    case TASK_LONG_PRESS_RELEASED:
      if (selected) unit->scheduleTask(TaskData(TASK_HIDE_FIRE_RANGE));
      break;
    case TASK_TOUCH_MOVED:
      if (selected) {
        // HandleNewMapSelection ignores a tap while this flag is set, so the mark of the previous
        // tap has to go first.
        unit->getContext()->set(kHandledKey, nullptr);
        unit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, task.getParam1(), task.getParam2()));
      }
      break;
    case TASK_START_MOVEMENT:
      // The fade only starts here. The reference stays held until stopSound, the next playSound or
      // the destructor drops it.
      if (currentSound != nullptr && velmora::SoundSystem::hasInstance()) {
        velmora::SoundSystem::sharedInstance()->runAction(
            velmora::SoundFadeAction::createFadeOutAction(currentSound, kSoundFadeSeconds, true));
      }
      break;
    case TASK_CARGO_LOADING_FINISHED:
      handleCargoLoadingFinished();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      unmarkPath();
      break;
    default:
      break;
  }
}

// Removes the marks only; the path itself stays in the context.
void UnitSelection::unmarkPath() {
  if (auto* path = dynamic_cast<Path*>(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH))) path->unmarkPath();
}

// A tap on the selected unit deselects it. Otherwise the previous selection gets the first say,
// and this unit is selected only if no active selection remains afterwards.
void UnitSelection::handleTap(int param1, int param2) {
  if (selected) {
    unselect(param1 != kQuietDeselect);
    return;
  }
  Context* context = unit->getContext();
  auto* previous = dynamic_cast<GameObject*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  if (previous != nullptr && previous != unit && previous->getContext() != nullptr) {
    // Kept alive: the offer may deselect it and drop the last reference the selection held.
    previous->retain();
    previous->getContext()->set(kHandledKey, nullptr);
    previous->scheduleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, unit, param1, param2));
    // A flag that is still empty means the previous unit had no use for the offer. It is then
    // tapped itself, which deselects it; param1 travels along, so a quiet -2 stays quiet.
    if (previous->getContext()->get(kHandledKey) == nullptr && isSelectable(unit)) {
      previous->scheduleTask(TaskData(TASK_TAP, param1, param2));
    }
    previous->release();
  }
  // Read again because the offer and the tap may have changed it. If the previous unit is still
  // active, for instance after taking this one as its target, this unit stays unselected.
  if (dynamic_cast<GameObject*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) != nullptr) return;
  if (isSelectable(unit)) select();
}

void UnitSelection::select() {
  selected = true;
  Player* active = activePlayer();
  // Set before the task and the events go out, so that their receivers already find this unit as
  // the active selection.
  unit->getContext()->modify(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit);
  // Sounds need the active player's own unit and a touch by the player; selections made by the
  // program stay silent.
  if (unit->getPlayer() != nullptr && unit->getPlayer() == active &&
      (unit->getContext()->getInt(kTouchFlagKey) == 1 || longPressed)) {
    playSound(getDefaultSelectionSound());
    if (!selectionSounds.empty()) {
      // The framework's generator: the game's own travels with replays and must not move here.
      const int index = qzutil::Rand::instance.random(static_cast<int>(selectionSounds.size()));
      // The index is not checked again, so the generator must return a value below the size it was
      // given.
      const std::string& voice = selectionSounds[static_cast<size_t>(index)];
      if (!voice.empty()) {
        // With the count at 0 a voice plays and the count becomes 5; the next five selections
        // lower it to 0 in silence, and the one after that speaks again. Selections that fail the
        // checks above do not count.
        if (playCount < 1) {
          playSound(voice);
          playCount = kVoicePause;
        } else {
          --playCount;
        }
      }
    }
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
  send(UnitMessage(EVENT_UNIT_SELECTED, 0, 0, unit));
  send(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, unit));
}

void UnitSelection::unselect(bool notify) {
  // Sent while the unit is still the active selection, for receivers that need the old state;
  // EVENT_UNIT_DESELECTED follows once it is cleared.
  send(UnitMessage(EVENT_UNIT_UNSELECTING, 0, 0, unit));
  selected = false;
  unit->getContext()->modify(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_UNSELECTED));
  send(UnitMessage(EVENT_UNIT_DESELECTED, 0, 0, unit));
  send(Message(EVENT_SELECTION_CHANGED, notify ? 0 : 1, 0));
}

void UnitSelection::handleLongPress() {
  // Set before handleTap, because select takes it as a touch by the player and plays the sound.
  longPressed = true;
  if (!Utility::isUnitVisisble(unit) || unit->isMarkedForInteraction()) return;
  HexTile* tile =
      HexMap::currentMap ? HexMap::currentMap->getTile(unit->getMapPositionX(), unit->getMapPositionY()) : nullptr;
  // Only a unit alone on its tile is selected this way; with several units there the press would
  // not say which one is meant.
  if (!selected && tile != nullptr && tile->getUnits().size() == 1) handleTap(-1, -1);
  // HandleNewMapSelection reacts to the same task by dropping a planned path.
  if (selected) unit->scheduleTask(TaskData(TASK_SHOW_FIRE_RANGE));
  TouchTimer::sharedInstance()->registerDelegatedTouchReceiver(unit);
}

// Selects the unit again after loading, by a tap, but only in its own turn, for a human owner and
// outside cutscenes. In a lobby multiplayer game the owner must also be the profile's player.
void UnitSelection::handleCargoLoadingFinished() {
  Player* owner = unit->getPlayer();
  if (!unit->getIsMyTurn() || selected || owner == nullptr || owner->getIsAI()) return;
  Context* context = unit->getContext();
  if (context->getInt("cutscene.mode") == 1) return;
  if (context->getInt("game.mode") == dunefront::GAME_MODE_LOBBY_MULTIPLAYER && owner != Utility::getProfilePlayer())
    return;
  unit->scheduleTask(TaskData(TASK_TAP, -1, -1));
}

std::string UnitSelection::getDefaultSelectionSound() const {
  const dunefront::UnitData* data = unit ? unit->getUnitData() : nullptr;
  return data ? data->defaultSelectionSound : std::string();
}

// Lets go of the former sound without stopping it, even when the new name is empty or no sound
// system exists.
void UnitSelection::playSound(const std::string& name) {
  if (currentSound != nullptr) {
    currentSound->setFinishCallback(nullptr);
    currentSound->release();
    currentSound = nullptr;
  }
  if (!velmora::SoundSystem::hasInstance() || name.empty()) return;
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str());
  if (player == nullptr) return;
  player->setVolume(dunefront::PlayerProfile::sharedInstance()->getSoundVolume());
  // The callback captures this component, so whoever gives up the player has to clear the callback
  // first.
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
  player->play();
  // Only a player that really started is retained. One that did not is left without a callback,
  // since the destructor would not know of it.
  if (player->getCurrentState() == kPlaying) {
    player->retain();
    currentSound = player;
  } else {
    player->setFinishCallback(nullptr);
  }
}

// Stops whichever player it is given, but releases only the current one, as no reference is held
// on others.
void UnitSelection::stopSound(qzutil::AudioPlayer* player) {
  if (player == nullptr) return;
  player->stop();
  if (player != currentSound) return;
  currentSound->setFinishCallback(nullptr);
  currentSound->release();
  currentSound = nullptr;
}

// Replaces the former list. A name ending in "_1" or "_12" is kept, one ending in "_3" is dropped;
// duplicates stay and are drawn more often.
void UnitSelection::addSounds(const std::vector<std::string>& sounds) {
  selectionSounds.clear();
  for (const std::string& name : sounds) {
    // back() on an empty string is undefined, so empty names must be skipped before it.
    if (name.empty()) continue;
    const char last = name.back();
    if (last == '0' || last == '1' || last == '2') selectionSounds.push_back(name);
  }
}
