/*
 * Saves and loads the start settings through the one field list in fields(), so writing and
 * reading keep the same order.
 */
#include "scenes/StartSettings.h"

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/BinaryFieldReader.h"
#include "scenes/SavegameFieldWriter.h"

bool StartSettings::write(DataOutputStream* out, int /*version*/) const {
  if (out == nullptr) return false;
  SavegameFieldWriter writer(*out);
  // fields() takes its members by mutable reference, so this const method hands a copy to the
  // writer.
  StartSettings copy = *this;
  copy.fields(writer);
  if (writer.failed()) cocos2d::log("StartSettings: %s", writer.error().c_str());
  return !writer.failed();
}

bool StartSettings::read(DataInputStream* in, int /*version*/) {
  if (in == nullptr) return false;
  dunefront::BinaryFieldReader::Limits limits;
  dunefront::BinaryFieldReader reader(*in, limits);
  // Reading into a copy means that a section failing halfway leaves this object untouched.
  StartSettings read = *this;
  reader.record("startSettings", read);
  if (reader.failed()) {
    cocos2d::log("Start settings refused: %s", reader.error().c_str());
    return false;
  }
  // The text and the number are not part of the file: they keep what they held.
  mode = read.mode;
  settingsFlag = read.settingsFlag;
  faction = read.faction;
  startGold = read.startGold;
  return true;
}
