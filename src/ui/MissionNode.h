#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Vector.h"
#include "gameevents/IGameEventReceiver.h"

class MissionLog;
class ScriptMission;

// The HUD's mission notifications: a box slides in below the menu button for each changed or
// announced mission, shines, stays two seconds and fades. Two boxes at most are on screen; the
// rest wait. Missions announced while the computer moves wait for the human's next turn.
class MissionNode : public cocos2d::Node, public IGameEventReceiver {
 public:
  static MissionNode* create();
  ~MissionNode() override;

  void handleEvent(const Message& message) override;
  void showMissedMissions();
  void showMissionsQueued();
  void missionBoxShine(cocos2d::Ref* box);
  void missionBoxRemove(cocos2d::Ref* box);

  int getBoxCount() const { return boxCount_; }
  const std::vector<MissionLog*>& getQueuedBoxes() const { return queuedBoxes_; }
  const std::vector<MissionLog*>& getShownBoxes() const { return shownBoxes_; }
  const cocos2d::Vector<ScriptMission*>& getMissedMissions() const { return missedMissions_; }

 protected:
  MissionNode() = default;
  bool init() override;

 private:
  void notify(ScriptMission* mission);
  MissionLog* buildBox(ScriptMission* mission) const;
  void present(MissionLog* box, int index);

  std::vector<MissionLog*> queuedBoxes_;
  // Queued boxes the queue still holds a reference to; a presented one gives it up.
  std::vector<MissionLog*> heldBoxes_;
  std::vector<MissionLog*> shownBoxes_;
  // Held: a script may remove a mission before the human's turn shows it.
  cocos2d::Vector<ScriptMission*> missedMissions_;
  int boxCount_ = 0;
  bool gameRunning_ = false;
  bool popupOpen_ = false;
};
