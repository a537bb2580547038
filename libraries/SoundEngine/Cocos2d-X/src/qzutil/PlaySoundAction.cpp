/*
 * Starts one sound through the shared engine when a cocos2d action begins, using the pool, file
 * and volume stored when the action was built.
 */
#include "qzutil/PlaySoundAction.h"

#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundEngine.h"

namespace qzutil {

PlaySoundAction* PlaySoundAction::action(const std::string& pool, const std::string& file, float volume) {
  auto* created = new PlaySoundAction();
  created->pool_ = pool;
  created->file_ = file;
  created->volume_ = volume;
  created->autorelease();
  return created;
}

void PlaySoundAction::startWithTarget(cocos2d::Node* target) {
  cocos2d::ActionInstant::startWithTarget(target);
  // No player, for instance because the pool does not exist, leaves the action silent.
  if (AudioPlayer* player = SoundEngine::sharedInstance()->createAudioPlayer(pool_, file_)) {
    player->setVolume(volume_);
    player->play();
  }
}

}  // namespace qzutil
