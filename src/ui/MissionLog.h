#pragma once

#include <map>
#include <string>

#include "2d/Node.h"

class Player;
class ScriptMission;

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

// Mission objectives drawn as framed boxes: the pause menu's list, the single box of an
// in-game notification and the end screen's boxes. A box's parts are told apart by tag ranges of
// 50 per mission id; the box passes colour and opacity to its parts itself, leaving a running
// glow to its own fade.
class MissionLog : public cocos2d::Node {
 public:
  static constexpr int kMaxMissionId = 49;
  static constexpr int kTopTag = 50;
  static constexpr int kMiddleTag = 100;
  static constexpr int kBottomTag = 150;
  static constexpr int kTextTag = 200;
  static constexpr int kCounterTag = 500;
  static constexpr int kGlowTag = 250;

  // The pause menu's list of what the player can see: primary missions, then secondary ones.
  static MissionLog* create(float frameScaleX, Player* player);
  // One box for the mission; its sound plays now when asked and the match is running.
  static MissionLog* createSingleMissionBox(ScriptMission* mission, const std::map<int, ScriptMission*>& missions,
                                            bool playSound);
  // One box showing an already localised text instead of a mission.
  static MissionLog* createSingleMissionBox(const std::string& text, bool primary, bool medal,
                                            const std::map<int, ScriptMission*>& missions);
  // "1" for a completed mission or none, "2" otherwise.
  static std::string getSpriteIdentifier(const ScriptMission* mission);

  void hideMissionStatus();
  void showMissionStatusAnimation();
  void showMissionStatus();
  void primaryBoxShine();
  void secondaryBoxShine();

  void setXp(int xp) { xp_ = xp; }
  int getXp() const { return xp_; }
  bool isMission() const { return showsMission_; }
  ScriptMission* getMissionById(int id) const;
  bool missionIsHidden(int tag) const;

  void setColor(const cocos2d::Color3B& color) override;
  const cocos2d::Color3B& getColor() const override;
  const cocos2d::Color3B& getDisplayedColor() const override { return getColor(); }
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override { return getOpacity(); }
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }
  void setCascadeOpacityEnabled(bool) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setCascadeColorEnabled(bool) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void updateDisplayedOpacity(GLubyte) override {}
  void updateDisplayedColor(const cocos2d::Color3B&) override {}

  ~MissionLog() override;

 protected:
  MissionLog() = default;

 private:
  struct BoxSpec {
    ScriptMission* mission = nullptr;
    std::string text;
    bool primary = false;
    bool medal = false;
    bool playSound = false;
    float frameScaleX = 1.0f;
    bool single = false;
  };

  bool initList(float frameScaleX, Player* player);
  // Adds one box below what the log holds; false (nothing added) when it cannot be drawn.
  bool addBox(const BoxSpec& spec);
  void addHeader(const char* key);
  void shiftChildrenUp();
  void revealStatus(bool animated);
  void shine(int id);
  // A script may remove a mission while its box is still on screen: the box keeps a reference
  // to every mission it may read until it goes.
  void holdMissions(const std::map<int, ScriptMission*>& missions);

  std::map<int, ScriptMission*> missions_;
  int xp_ = 0;
  bool showsMission_ = true;
};
