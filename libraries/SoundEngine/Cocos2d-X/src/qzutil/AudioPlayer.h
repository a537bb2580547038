#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "qzutil/AudioType.h"

namespace qzutil {

class SoundPool;
class SoundResource;

// One playable instance of one sound. Players are made per play and never reused for another
// sound; the engine keeps a started player alive until it stops or finishes.
class AudioPlayer : public cocos2d::Ref {
 public:
  using FinishCallback = std::function<void(AudioPlayer*)>;

  template <class T>
  static T* createAudioPlayer(SoundPool* pool, const std::string& file) {
    T* player = new T();
    if (!player->initAudioPlayer(pool, file)) {
      delete player;
      return nullptr;
    }
    player->autorelease();
    return player;
  }

  ~AudioPlayer() override;

  virtual bool initAudioPlayer(SoundPool* pool, const std::string& file);
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  virtual float getDuration();
  virtual void setVolume(float volume);
  virtual void setStereoPosition(float position);
  // State 0, then the finish callback.
  virtual void onFinished();
  virtual void update() {}
  // The queued end of a sound that ended by itself; gives back the reference the backend took
  // when it posted the report.
  virtual void onAudioPlayerFinished();
  virtual void cleanupAfterPlay() {}

  float getVolume() const { return volume_; }
  float getStereoPosition() const { return stereoPosition_; }
  bool getIsLooping() const { return looping_; }
  void setIsLooping(bool looping) { looping_ = looping; }
  AudioType getAudioType() const { return audioType_; }
  const std::string& getSoundFile() const { return fileName_; }
  const std::string& getSoundPool() const { return poolName_; }
  void setFinishCallback(const FinishCallback& callback) { finishCallback_ = callback; }
  void setSoundResource(SoundResource* resource);
  SoundResource* getSoundResource() const { return resource_; }
  int getCurrentState() const { return state_; }

  // Frame time the current play has sounded: zero at its start, advanced by the engine's
  // per-frame update while it plays.
  float getPlayedTime() const { return playedTime_; }
  // At the start of a play; its length is taken now, so the end does not ask the device again.
  void restartPlayedTime() {
    playedTime_ = 0.0f;
    playLength_ = getDuration();
  }
  void advancePlayedTime(float dt) {
    if (state_ == AUDIO_PLAYER_PLAYING) playedTime_ += dt;
  }

 protected:
  AudioPlayer() = default;

  void setCurrentState(int state) { state_ = state; }
  // For backends that see the end on the main thread: takes a reference and posts
  // onAudioPlayerFinished to the framework's queue.
  void postFinishReport();
  // For players whose device ends a sound in real time. In a run of fixed frame steps the
  // device's timing must decide nothing (a replay would part from its recording wherever an
  // end lands on another frame), so there a play ends when the frames' time reaches its length
  // and the device's own report is ignored.
  static bool framesDecideEnds();
  // Whether a playing, not looping play has sounded its length in frame time.
  bool isPlayTimeUp() const;
  // The end the frames decided: state 0 and the finish report, as a device's end gives.
  void endByFrames();
  // Leaves the pool's count and the engine's playing list after a stop; when the pool was freed
  // meanwhile only the count is skipped, so the player does not linger in the list.
  void notifyStopped();

 private:
  std::string fileName_;
  std::string poolName_;
  float volume_ = 1.0f;
  float stereoPosition_ = 0.0f;
  bool looping_ = false;
  int state_ = AUDIO_PLAYER_STOPPED;
  float playedTime_ = 0.0f;
  float playLength_ = 0.0f;
  AudioType audioType_ = AUDIO_TYPE_SFX;
  SoundResource* resource_ = nullptr;
  FinishCallback finishCallback_;
};

}  // namespace qzutil
