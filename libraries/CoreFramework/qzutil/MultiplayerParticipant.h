#pragma once

#include <string>

#include "base/Ref.h"

namespace qzutil {

// One player of a turn-based match as the match service described it.
class MultiplayerParticipant : public cocos2d::Ref {
 public:
  // Autoreleased.
  static MultiplayerParticipant* create(const std::string& matchId, const std::string& moduleId,
                                        const std::string& playerId, const std::string& playerName,
                                        const std::string& avatarSource);

  const std::string& getMatchIdentifier() const { return matchId_; }
  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getPlayerIdentifier() const { return playerId_; }
  const std::string& getPlayerName() const { return playerName_; }
  const std::string& getAvatarSource() const { return avatarSource_; }

 private:
  MultiplayerParticipant() = default;

  std::string matchId_;
  std::string moduleId_;
  std::string playerId_;
  std::string playerName_;
  std::string avatarSource_;
};

}  // namespace qzutil
