#pragma once

#include "base/Ref.h"

// One objective of the running map's mission script. Only its id so far; the objective's
// texts, status and experience come with mission scripting.
class ScriptMission : public cocos2d::Ref {
 public:
  // Autoreleased.
  static ScriptMission* create(int id);

  int getId() const { return id_; }

 protected:
  ScriptMission() = default;

 private:
  int id_ = 0;
};
