#pragma once

#include <string>

#include "base/Ref.h"

namespace qzutil {

// The outcome of one participant, handed to the service when a match is finished.
class MultiplayerParticipantResult : public cocos2d::Ref {
 public:
  enum Result { kNone = 0, kLost = 1, kTied = 2, kWon = 3 };

  // Autoreleased.
  static MultiplayerParticipantResult* create(const std::string& participantId, int result);

  const std::string& getParticipantId() const { return participantId_; }
  int getResult() const { return result_; }

 private:
  MultiplayerParticipantResult() = default;

  std::string participantId_;
  int result_ = kNone;
};

}  // namespace qzutil
