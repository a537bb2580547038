#pragma once

#include <functional>
#include <optional>

#include "scenes/LoadingScene.h"

namespace cocos2d {
class EventListenerCustom;
class Ref;
}  // namespace cocos2d

// The first scene: behind a white screen with the start-up picture it brings up the service
// managers, reads the game configuration into the profile, allocates the global and menu sounds,
// loads the menu sheets and the level data, and after a minimum display time fades over to the
// menus, or into the loading scene of an online match that waits to be opened.
class SplashScene : public LoadingScene {
 public:
  ~SplashScene() override;
  enum State {
    kStateEntered = 0,
    kStateLabel = 1,
    kStateServices = 2,
    kStateMenuSounds = 4,
    kStateGlobalSounds = 5,
    kStateSheets = 7,
    kStateStartupWork = 8,
    kStateNextScene = 9,
    kStateDone = 13,
  };
  static constexpr float kMinimumTime = 3.0f;
  static constexpr const char* kPicture = "gfx/menu/qz_logo.png";

  // The text is not used. Autoreleased, or null when the scene cannot be set up.
  static SplashScene* create(const char* text);
  using LoadingScene::init;
  using LoadingScene::initLoadingUi;
  virtual bool init(const char* text);
  virtual void initLoadingUi(const char* text);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void resizeScreen() override;

  // Applies "config.plist": a dictionary of dictionaries of integer strings. Null or anything
  // but a dictionary changes nothing; a missing key is skipped; a value that is not a number
  // reads as 0.
  static void receiveGameConfigData(cocos2d::Ref* data);
  // Takes the service managers the splash brought up down again, in the reverse order, so their
  // platform modules are disposed of before the process ends.
  static void stopServices();
  // Campaign achievements for profiles written before they were counted.
  static void migrateAchievements();

  float getSplashTimer() const { return splashTimer_; }

  // A match asked for at start-up (the command line): opened in place of the menus.
  struct StartRequest {
    int levelId = 0;
    bool continueSavegame = false;
    // When set, the scene it makes opens in place of the level.
    std::function<cocos2d::Scene*()> makeScene;
  };
  static void setStartRequest(std::optional<StartRequest> request) { startRequest_ = request; }
  static std::optional<StartRequest> getStartRequest() { return startRequest_; }

 protected:
  SplashScene() = default;

 private:
  void startServices();
  void runStartupWork();
  void openNextScene();
  void addWhiteLayer();

  static std::optional<StartRequest> startRequest_;

  cocos2d::EventListenerCustom* splashResizeListener_ = nullptr;
  float splashTimer_ = 1.0f;
  bool startupWorkDone_ = false;
};
