/*
 * Holds at most one retained player and gives that retain back once, through stop or forget.
 */
#include "gameobjects/components/AbilitySound.h"

#include "qzutil/AudioPlayer.h"
#include "sound/SoundSystem.h"

namespace {

constexpr int kPlaying = 1;

}  // namespace

void AbilitySound::play(const std::string& name, float volume) {
  forget();
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str());
  if (!player) return;
  player->setVolume(volume);
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stop(finished); });
  player->play();
  // A player that did not start is not held, so its callback, which captures this, is removed at
  // once.
  if (player->getCurrentState() == kPlaying) {
    player->retain();
    player_ = player;
  } else {
    player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  }
}

void AbilitySound::stop(qzutil::AudioPlayer* player) {
  if (!player) return;
  player->stop();
  // A player replaced or dropped earlier has already been released by forget; releasing it again
  // would unbalance the count.
  if (player != player_) return;
  player_ = nullptr;
  player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  player->release();
}

void AbilitySound::forget() {
  if (!player_) return;
  player_->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  player_->release();
  player_ = nullptr;
}
