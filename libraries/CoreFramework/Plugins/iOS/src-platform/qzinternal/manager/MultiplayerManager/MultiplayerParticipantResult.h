#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qzbridge {

// One participant's result of a finished match as the bridge hands it to a match service; not
// the framework's record of the same name.
class MultiplayerParticipantResult {
 public:
  static std::shared_ptr<MultiplayerParticipantResult> createWithParticipantId(const std::string& participantId,
                                                                               uint64_t result, int32_t rank);
  MultiplayerParticipantResult(std::string participantId, uint64_t result, int32_t rank);

  const std::string& participantId() const { return mParticipantId; }
  uint64_t result() const { return mResult; }
  int32_t rank() const { return mRank; }

 private:
  std::string mParticipantId;
  uint64_t mResult;
  int32_t mRank;
};

}  // namespace qzbridge
