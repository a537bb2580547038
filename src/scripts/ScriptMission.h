#pragma once

#include "base/Ref.h"

// One objective of the running map's mission script. Only its id and status so far; the
// objective's texts and experience come with mission scripting.
class ScriptMission : public cocos2d::Ref {
 public:
  // Autoreleased.
  static ScriptMission* create(int id);

  int getId() const { return id_; }
  // Any value other than these is a started objective that is still open.
  enum Status { kNotStarted = 0, kFailed = 2, kCompleted = 3 };
  int getStatus() const { return status_; }
  void setStatus(int status) { status_ = status; }

 protected:
  ScriptMission() = default;

 private:
  int id_ = 0;
  int status_ = kNotStarted;
};
