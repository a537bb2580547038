/*
 * Stores the unlocked flag as a single byte; any value other than 1 loads as locked.
 */
#include "gamedata/BaseAchievementData.h"

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"

namespace dunefront {

void BaseAchievementData::save(DataOutputStream* stream) { stream->writeInt8(unlocked_ ? 1 : 0); }

void BaseAchievementData::load(DataInputStream* stream, int) { unlocked_ = stream->readInt8() == 1; }

}  // namespace dunefront
