#include "gameobjects/components/attack/PresentationSound.h"

#include "qzutil/AudioPlayer.h"
#include "sound/SoundSystem.h"

namespace {

constexpr int kPlaying = 1;

}  // namespace

PresentationSound::~PresentationSound() { drop(); }

void PresentationSound::drop() {
  if (!player_) return;
  // A player the engine still runs must not call back into a presentation that has moved on.
  player_->setFinishCallback(nullptr);
  player_->release();
  player_ = nullptr;
}

void PresentationSound::play(const char* name) {
  drop();
  if (!name || !velmora::SoundSystem::hasInstance()) return;
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name);
  if (!player) return;
  player->retain();
  player->setVolume(1.0f);
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stop(finished); });
  player->play();
  if (player->getCurrentState() == kPlaying) {
    player_ = player;
  } else {
    player->setFinishCallback(nullptr);
    player->release();
  }
}

void PresentationSound::stop(qzutil::AudioPlayer* player) {
  if (!player) return;
  // Let go before stopping, so a finish report raised by the stop finds nothing to stop.
  player->retain();
  if (player == player_) drop();
  player->stop();
  player->release();
}

void PresentationSound::stop() { stop(player_); }
