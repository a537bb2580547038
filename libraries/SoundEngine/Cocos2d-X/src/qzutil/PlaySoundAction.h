#pragma once

#include <string>

#include "actions/ActionInstant.h"

namespace qzutil {

// Plays a sound of a pool at a volume when the action runs.
class PlaySoundAction : public cocos2d::ActionInstant {
 public:
  static PlaySoundAction* action(const std::string& pool, const std::string& file, float volume);

  void startWithTarget(cocos2d::Node* target) override;

 private:
  PlaySoundAction() = default;

  std::string pool_;
  std::string file_;
  float volume_ = 1.0f;
};

}  // namespace qzutil
