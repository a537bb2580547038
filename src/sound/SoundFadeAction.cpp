#include "sound/SoundFadeAction.h"

#include "qzutil/AudioPlayer.h"

namespace velmora {

SoundFadeAction* SoundFadeAction::createFadeInAction(qzutil::AudioPlayer* player, float duration, bool play) {
  auto* action = new SoundFadeAction();
  if (!action->initFadeInAction(player, duration, play)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

SoundFadeAction* SoundFadeAction::createFadeOutAction(qzutil::AudioPlayer* player, float duration, bool stop) {
  auto* action = new SoundFadeAction();
  if (!action->initFadeOutAction(player, duration, stop)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

SoundFadeAction::~SoundFadeAction() {
  if (player_) player_->release();
}

bool SoundFadeAction::initFadeInAction(qzutil::AudioPlayer* player, float duration, bool play) {
  return initFade(player, duration, false, play);
}

bool SoundFadeAction::initFadeOutAction(qzutil::AudioPlayer* player, float duration, bool stop) {
  return initFade(player, duration, true, stop);
}

bool SoundFadeAction::initFade(qzutil::AudioPlayer* player, float duration, bool fadeOut, bool control) {
  // Every step talks to the player; a fade of nothing has nothing to do.
  if (!player || !initWithDuration(duration)) return false;
  fadeOut_ = fadeOut;
  control_ = control;
  player->retain();
  if (player_) player_->release();
  player_ = player;
  return true;
}

void SoundFadeAction::update(float t) {
  if (!fadeOut_) {
    player_->setVolume(t);
    if (control_) {
      player_->play();
      control_ = false;
    }
    return;
  }
  player_->setVolume(1.0f - t);
  if (t >= 1.0f && control_) {
    control_ = false;
    // A player that already ended by itself has had its finish callback; running it again
    // would report the same end twice.
    if (player_->getCurrentState() == qzutil::AUDIO_PLAYER_STOPPED) return;
    player_->stop();
    player_->onFinished();
  }
}

}  // namespace velmora
