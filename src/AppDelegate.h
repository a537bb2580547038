#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/Application.h"
#include "qzutil/MoreGamesDelegate.h"

// The game's application: prepares texts, screen and search paths at launch and starts the
// first scene on the first frame, once the more-games page answers "play".
class AppDelegate : public cocos2d::Application, public qzutil::MoreGamesDelegate {
 public:
  AppDelegate();
  ~AppDelegate() override;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // Not called by the controller: the process simply ends.
  virtual void applicationWillTerminate();
  // Both texts are ignored.
  virtual void onExpansionFileAvailable(const std::string& mainFile, const std::string& patchFile);

  void onPlayButtonClicked(const std::string& moduleId) override;

  static bool checkHDSupport(bool basicOnly);
  // What the shared menus need of this game: factions, popup button frames, the watch-AI switch.
  // Once the language is known, before any menu opens.
  static void fillSharedMenuData();
  // The engine reports a new window size under its own name; popups listen for the framework's.
  static void forwardWindowResizes();
  static unsigned long getMemorySize();

  // 0 for the standard sprite-sheet lists, 2 for the high-definition ones.
  static int32_t graphicsSet_;

  // Set by the splash as it leaves; before that, going to the background shows no pause overlay.
  static void setApplicationStarted(bool started) { applicationStarted_ = started; }
  static bool isApplicationStarted() { return applicationStarted_; }

 protected:
  // Whether the trip to the background may show the pause overlay and schedule the reminder.
  bool isPauseOverlayPathOpen() const;

  // Keeps the pause overlay off in this configuration: set at creation and never cleared here.
  bool suppressPauseOverlay_ = true;
  // When the application last went to the background with the pause overlay shown, in seconds.
  std::time_t backgroundTime_ = 0;

 private:
  static bool applicationStarted_;

  void setUpScreenAndResources();
};

namespace velmora {
// Scale applied by interface code to font and element sizes (2.0 standard, 1.0 high definition).
extern float FONT_SIZE_FACTOR_NUMBER;
extern int32_t FONT_SIZE_FACTOR;
}  // namespace velmora
