#pragma once

#include "actions/ActionInterval.h"

namespace qzutil {
class AudioPlayer;
}

namespace velmora {

// Fades one player in (optionally starting it on the first step) or out (optionally stopping
// it on the last step and running its finish callback). The action holds the player.
class SoundFadeAction : public cocos2d::ActionInterval {
 public:
  static SoundFadeAction* createFadeInAction(qzutil::AudioPlayer* player, float duration, bool play);
  static SoundFadeAction* createFadeOutAction(qzutil::AudioPlayer* player, float duration, bool stop);

  ~SoundFadeAction() override;

  bool initFadeInAction(qzutil::AudioPlayer* player, float duration, bool play);
  bool initFadeOutAction(qzutil::AudioPlayer* player, float duration, bool stop);

  void update(float t) override;

 private:
  SoundFadeAction() = default;
  bool initFade(qzutil::AudioPlayer* player, float duration, bool fadeOut, bool control);

  qzutil::AudioPlayer* player_ = nullptr;
  bool fadeOut_ = false;
  bool control_ = true;
};

}  // namespace velmora
