#pragma once

#include "2d/Node.h"

// The match's recorder of turns, a scene node created on first use. So far it only answers
// whether a recorded turn is being replayed or skipped; recording and replay fill it in.
class ActionRecorder : public cocos2d::Node {
 public:
  static ActionRecorder* sharedInstance();
  static void purgeInstance();

  bool isReplaying() const { return replaying_; }
  bool isSkipping() const { return skipping_; }
  // The replay raises and lowers these.
  void setReplaying(bool replaying) { replaying_ = replaying; }
  void setSkipping(bool skipping) { skipping_ = skipping; }

 private:
  ActionRecorder() = default;

  bool replaying_ = false;
  bool skipping_ = false;
};
