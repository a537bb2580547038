#include "qzutil/SocialGamingPlayer.h"

#include <new>

namespace qzutil {

SocialGamingPlayer* SocialGamingPlayer::createWithName(const std::string& identifier, const std::string& name,
                                                       const std::string& imageReference) {
  auto* player = new (std::nothrow) SocialGamingPlayer(identifier, name, imageReference);
  if (player) player->autorelease();
  return player;
}

}  // namespace qzutil
