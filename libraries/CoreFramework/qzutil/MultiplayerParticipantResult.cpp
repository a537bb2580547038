/*
 * Builds a participant result and hands it to the autorelease pool, so a caller that keeps it must
 * retain it.
 */
#include "qzutil/MultiplayerParticipantResult.h"

namespace qzutil {

MultiplayerParticipantResult* MultiplayerParticipantResult::create(const std::string& participantId, int result) {
  auto* made = new MultiplayerParticipantResult();
  made->participantId_ = participantId;
  made->result_ = result;
  made->autorelease();
  return made;
}

}  // namespace qzutil
