#include "qzinternal/manager/MultiplayerManager/MultiplayerParticipantResult.h"

#include <utility>

namespace qzbridge {

std::shared_ptr<MultiplayerParticipantResult> MultiplayerParticipantResult::createWithParticipantId(
    const std::string& participantId, uint64_t result, int32_t rank) {
  return std::make_shared<MultiplayerParticipantResult>(participantId, result, rank);
}

MultiplayerParticipantResult::MultiplayerParticipantResult(std::string participantId, uint64_t result, int32_t rank)
    : mParticipantId(std::move(participantId)), mResult(result), mRank(rank) {}

}  // namespace qzbridge
