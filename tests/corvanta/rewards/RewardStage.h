#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiStage.h"
#include "WritableDir.h"
#include "base/Ref.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"

class Popup;

namespace rewardtest {

// The time zone for one test, put back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadValue_ = false;
  std::string saved_;
};

// Seconds since 1970 of a local date and time.
int64_t localTime(int year, int month, int day, int hour, int minute);

// The opener of a popup content: counts its callbacks.
class Opener : public cocos2d::Ref {
 public:
  void first() { ++firsts; }
  void second() { ++seconds; }
  static cocos2d::SEL_CallFunc firstSelector() { return static_cast<cocos2d::SEL_CallFunc>(&Opener::first); }
  static cocos2d::SEL_CallFunc secondSelector() { return static_cast<cocos2d::SEL_CallFunc>(&Opener::second); }
  int firsts = 0;
  int seconds = 0;
};

// The menus' stage for the reward popups: the interface and menu sheets at a phone's frame size,
// the notification node, a profile in a fresh writable folder on a clock the test sets, and,
// on demand, the shipped interstitial configuration with the daily video on the ad-network
// stand-in, every request the game sends to the network noted.
class RewardStage {
 public:
  RewardStage(float width = 480.0f, float height = 320.0f, bool offscreenGL = false);
  ~RewardStage();
  RewardStage(const RewardStage&) = delete;
  RewardStage& operator=(const RewardStage&) = delete;

  dftest::UiStage& ui() { return *ui_; }
  void seconds(float s);
  // A tap in the middle of a button, where a player would put a finger.
  void tapCentre(const cocos2d::Node* button);

  // The profile's clock; the profile itself is the game's shared one.
  int64_t now = 1700000000;
  std::string writablePath() const { return writable_.path(); }
  std::string savedProfilePath() const { return writable_.path() + "/user.sav"; }

  // The stand-in's answers: "fill", "nofill" or "silent" for loads; "complete", "skip" or "fail"
  // for shows. Then the game's library delegate starts the interstitial manager.
  void startVideo(const std::string& load, const std::string& show = "complete");
  // Requests for the daily video that reached the platform so far.
  static int dailyRequests();

  // Wraps the content the way the main menu does: a large popup over the greyed scene.
  Popup* showLarge(cocos2d::Node* content);
  Popup* showSmall(cocos2d::Node* content);
  bool isShown(const Popup* popup) const;

  // The shared profile read again from its file in the writable folder, on the test's clock.
  void reloadProfile();
  // What the profile file in the writable folder holds now.
  dunefront::PlayerProfile savedProfile();

 private:
  dunefront::ProfileEnvironment environment();

  std::unique_ptr<dftest::UiStage> ui_;
  dftest::WritableDir writable_;
  std::vector<Popup*> held_;
  bool video_ = false;
};

}  // namespace rewardtest
