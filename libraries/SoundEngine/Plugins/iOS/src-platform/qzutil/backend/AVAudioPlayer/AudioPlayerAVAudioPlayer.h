#pragma once

#include <memory>

#include "qzutil/AudioPlayer.h"

namespace dfaudio {
class MusicPlayer;
}

namespace qzutil {

class CoreAudioDelegate;

// An engine player over one music player of the platform, playing a streamed sound's file as
// it decodes it, or the in-memory CAF file of its resource. Without a platform player it stays
// silent.
class AudioPlayerAVAudioPlayer : public AudioPlayer {
 public:
  AudioPlayerAVAudioPlayer();
  ~AudioPlayerAVAudioPlayer() override;

  bool initAudioPlayer(SoundPool* pool, const std::string& file) override;
  void play() override;
  void pause() override;
  void resume() override;
  void stop() override;
  float getDuration() override;
  void setVolume(float volume) override;
  void setStereoPosition(float position) override;
  void update() override;

  // Whether an end report with this play id belongs to the play under way; none does while the
  // frames decide the ends.
  bool acceptsFinishReport(unsigned playId) const;
  dfaudio::MusicPlayer* getPlatformPlayer() const { return platform_.get(); }
  const std::shared_ptr<CoreAudioDelegate>& getDelegate() const { return delegate_; }
  float getEffectiveVolume() const { return effectiveVolume_; }

 private:
  float effectiveVolume_ = 0.0f;
  std::unique_ptr<dfaudio::MusicPlayer> platform_;
  std::shared_ptr<CoreAudioDelegate> delegate_;
};

}  // namespace qzutil
