#pragma once

#include <map>
#include <string>

class DataInputStream;
class DataOutputStream;

namespace dunefront {

// Values are stored in the profile file: never renumber them.
enum KeyAction : int {
  KEY_ACTION_END_TURN = 0,
  KEY_ACTION_SHOW_ATTACK_RANGE,
  KEY_ACTION_SELECT_ACTIVE,
  KEY_ACTION_CAMERA_UP,
  KEY_ACTION_CAMERA_DOWN,
  KEY_ACTION_CAMERA_LEFT,
  KEY_ACTION_CAMERA_RIGHT,
  KEY_ACTION_ZOOM_IN,
  KEY_ACTION_ZOOM_OUT,
  KEY_ACTION_SELECT_COMMANDER,
  KEY_ACTION_SELECT_BUILDING,
  KEY_ACTION_GA_PARATROOPER,
  KEY_ACTION_GA_AIRSTRIKE,
  KEY_ACTION_RADAR,
  KEY_ACTION_FORTIFY,
  KEY_ACTION_CAMOUFLAGE,
  KEY_ACTION_INSTANT_SUPPLY_SINGLE,
  KEY_ACTION_INSTANT_SUPPLY_FULL,
  KEY_ACTION_RED_BUTTON,
  KEY_ACTION_BLUE_BUTTON,
  KEY_ACTION_TRANSFORM1,
  KEY_ACTION_TRANSFORM2,
  KEY_ACTION_SET_MINES,
  KEY_ACTION_FIND_MINES,
  KEY_ACTION_DISARM_MINES,
  KEY_ACTION_WIRE_BARRICADE,
  KEY_ACTION_METAL_BARRICADE,
  KEY_ACTION_MG_NEST,
  KEY_ACTION_GRID,
  KEY_ACTION_COUNT
};

// Which key triggers each game action. Key codes are the engine's keyboard codes as int32;
// 0 means no key.
class KeyBindings {
 public:
  // Profiles of this version or older store no key for the grid action.
  static constexpr int kLastVersionWithoutGridKey = 10;

  KeyBindings() { init(); }

  void init() { setDefault(); }
  void setDefault();

  int getKeyFor(KeyAction action) const;
  // The lowest action bound to the key, or -1.
  int getActionFor(int keyCode) const;
  void setKeyForAction(KeyAction action, int keyCode);

  void save(DataOutputStream* stream) const;
  void load(DataInputStream* stream, int version);

  static std::string getStringFor(int keyCode);
  static std::string getStringFor(KeyAction action);

  bool operator==(const KeyBindings& other) const { return keys_ == other.keys_; }

 private:
  std::map<KeyAction, int> keys_;
};

}  // namespace dunefront
