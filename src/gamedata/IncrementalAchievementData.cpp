/*
 * Counts progress towards a target and unlocks the achievement once it is reached.
 */
#include "gamedata/IncrementalAchievementData.h"

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"

namespace dunefront {

void IncrementalAchievementData::setCurrentValue(int value) {
  current_ = value;
  if (value < target_) return;
  // With a target of 10, setting 12 stores 10.
  current_ = target_;
  unlock();
}

void IncrementalAchievementData::incrementValue() { setCurrentValue(current_ + 1); }

void IncrementalAchievementData::save(DataOutputStream* stream) {
  BaseAchievementData::save(stream);
  stream->writeInt32(current_);
}

void IncrementalAchievementData::load(DataInputStream* stream, int version) {
  BaseAchievementData::load(stream, version);
  // Assigned directly, so restoring a count does not itself call unlock().
  current_ = stream->readInt32();
}

}  // namespace dunefront
