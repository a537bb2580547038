#include "qzutil/MultiplayerParticipant.h"

#include <new>

namespace qzutil {

MultiplayerParticipant* MultiplayerParticipant::create(const std::string& matchId, const std::string& moduleId,
                                                       const std::string& playerId, const std::string& playerName,
                                                       const std::string& avatarSource) {
  auto* participant = new (std::nothrow) MultiplayerParticipant();
  if (!participant) return nullptr;
  participant->matchId_ = matchId;
  participant->moduleId_ = moduleId;
  participant->playerId_ = playerId;
  participant->playerName_ = playerName;
  participant->avatarSource_ = avatarSource;
  participant->autorelease();
  return participant;
}

}  // namespace qzutil
