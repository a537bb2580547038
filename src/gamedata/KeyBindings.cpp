/*
 * Maps game actions to key codes, starting from a table of defaults, and stores them as a plain
 * run of integers. The action's number is both the index into the defaults and the position in the
 * stream, so the enum, the table and the saved order must stay in step.
 */
#include "gamedata/KeyBindings.h"

#include "base/EventKeyboard.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"

namespace dunefront {

namespace {

struct ActionEntry {
  const char* textKey;
  int defaultKey;
};

// Indexed by KeyAction.
const ActionEntry kActions[KEY_ACTION_COUNT] = {
    {"T_KEY_ACTION_END_TURN", 164},
    {"T_KEY_ACTION_SHOW_ATTACK_RANGE", 59},
    {"T_KEY_ACTION_SELECT_ACTIVE", 8},
    {"T_KEY_ACTION_CAMERA_UP", 28},
    {"T_KEY_ACTION_CAMERA_DOWN", 29},
    {"T_KEY_ACTION_CAMERA_LEFT", 26},
    {"T_KEY_ACTION_CAMERA_RIGHT", 27},
    {"T_KEY_ACTION_ZOOM_IN", 149},
    {"T_KEY_ACTION_ZOOM_OUT", 147},
    {"T_KEY_ACTION_SELECT_COMMANDER", 126},
    {"T_KEY_ACTION_SELECT_BUILDING", 145},
    {"T_KEY_ACTION_GA_PARATROOPER", 47},
    {"T_KEY_ACTION_GA_AIRSTRIKE", 48},
    {"T_KEY_ACTION_RADAR", 49},
    {"T_KEY_ACTION_FORTIFY", 77},
    {"T_KEY_ACTION_CAMOUFLAGE", 78},
    {"T_KEY_ACTION_INSTANT_SUPPLY_SINGLE", 79},
    {"T_KEY_ACTION_INSTANT_SUPPLY_FULL", 80},
    {"T_KEY_ACTION_RED_BUTTON", 124},
    {"T_KEY_ACTION_BLUE_BUTTON", 142},
    {"T_KEY_ACTION_TRANSFORM1", 127},
    {"T_KEY_ACTION_TRANSFORM2", 129},
    {"T_KEY_ACTION_SET_MINES", 140},
    {"T_KEY_ACTION_FIND_MINES", 146},
    {"T_KEY_ACTION_DISARM_MINES", 128},
    {"T_KEY_ACTION_WIRE_BARRICADE", 141},
    {"T_KEY_ACTION_METAL_BARRICADE", 143},
    {"T_KEY_ACTION_MG_NEST", 148},
    {"T_OPTIONS_GRID", 130},
};

}  // namespace

void KeyBindings::setDefault() {
  for (int action = 0; action < KEY_ACTION_COUNT; ++action)
    keys_[static_cast<KeyAction>(action)] = kActions[action].defaultKey;
}

int KeyBindings::getKeyFor(KeyAction action) const {
  const auto found = keys_.find(action);
  return found == keys_.end() ? 0 : found->second;
}

int KeyBindings::getActionFor(int keyCode) const {
  // The map is ordered by action, so the lowest match is found first. Passing 0 finds the first
  // action without a key, if there is one.
  for (const auto& entry : keys_)
    if (entry.second == keyCode) return entry.first;
  return -1;
}

// Other actions keep the same key if they have it; getActionFor() then returns the lowest of them.
void KeyBindings::setKeyForAction(KeyAction action, int keyCode) { keys_[action] = keyCode; }

void KeyBindings::save(DataOutputStream* stream) const {
  for (int action = 0; action < KEY_ACTION_COUNT; ++action)
    stream->writeInt32(getKeyFor(static_cast<KeyAction>(action)));
}

void KeyBindings::load(DataInputStream* stream, int version) {
  // Version 10 reads 28 keys and version 11 reads 29. For the older profile the grid action keeps
  // the key it had before loading.
  const int stored = version > kLastVersionWithoutGridKey ? KEY_ACTION_COUNT : KEY_ACTION_GRID;
  for (int action = 0; action < stored; ++action) keys_[static_cast<KeyAction>(action)] = stream->readInt32();
}

std::string KeyBindings::getStringFor(int keyCode) {
  if (!cocos2d::EventKeyboard::isValidKeyCode(keyCode)) return "";
  return cocos2d::EventKeyboard::getKeyCodeName(static_cast<cocos2d::EventKeyboard::KeyCode>(keyCode));
}

std::string KeyBindings::getStringFor(KeyAction action) {
  // Checked first because the value indexes the table. The result is a text key, not display text.
  if (action < 0 || action >= KEY_ACTION_COUNT) return "";
  return kActions[action].textKey;
}

}  // namespace dunefront
