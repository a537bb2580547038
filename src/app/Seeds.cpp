#include "app/Seeds.h"

#include <memory>

#include "gamedata/Utility.h"
#include "gameobjects/player/AiPlayer.h"
#include "lua/LuaRandom.h"
#include "plindor/audio/BackgroundAudioController.h"
#include "qzutil/Rand.h"

namespace dunefront {

void seedGenerators(uint64_t seed) {
  Utility::setRandomSeed(static_cast<unsigned long>(seed));
  qzutil::Rand::instance.seed(static_cast<unsigned long>(seed));
  // The music's picks stay apart from the traced generators but still follow the seed, so a
  // replay hears what the recording did.
  plindor::BackgroundAudioController::seedTrackPicks(static_cast<unsigned long>(seed));
  cocos2d::LuaRandom::seed(static_cast<uint32_t>(seed ^ (seed >> 32)));
  // The computer players' own generators count on from the seed instead of reading the clock.
  auto next = std::make_shared<unsigned long>(static_cast<unsigned long>(seed));
  AiPlayer::setSeedSource([next] { return (*next)++; });
}

}  // namespace dunefront
