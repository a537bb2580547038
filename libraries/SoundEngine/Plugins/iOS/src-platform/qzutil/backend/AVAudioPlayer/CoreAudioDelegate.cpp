/*
 * Carries the platform's end report to the GL thread, where the player is looked up and asked
 * whether the report still applies.
 */
#include "qzutil/backend/AVAudioPlayer/CoreAudioDelegate.h"

#include "qzutil/Framework.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"

namespace qzutil {

std::shared_ptr<CoreAudioDelegate> CoreAudioDelegate::createDelegateWithAudioPlayer(AudioPlayerAVAudioPlayer* player) {
  return std::shared_ptr<CoreAudioDelegate>(new CoreAudioDelegate(player));
}

void CoreAudioDelegate::audioPlayerDidFinishPlaying(bool, unsigned playId) {
  // The task holds the delegate itself and reads player_ only when it runs, so a player cleared in
  // the meantime is seen as null.
  Framework::runOnGLThread([self = shared_from_this(), playId] {
    AudioPlayerAVAudioPlayer* player = self->player_;
    if (!player || !player->acceptsFinishReport(playId)) return;
    player->retain();
    player->onAudioPlayerFinished();
  });
}

}  // namespace qzutil
