#pragma once

#include <string>

#include "scripts/tasks/AbstractScriptTask.h"

namespace cocos2d {
class Action;
}

class HexMap;
class HexTile;
class ScriptManager;

// A camera glide to a tile with a zoom; map input stays blocked while the camera moves.
class ScriptMoveCamera : public AbstractScriptTask {
 public:
  using Report = void (ScriptManager::*)(int cameraNumber);

  // Autoreleased, or null for a tile off the map.
  static ScriptMoveCamera* createWithCoords(int x, int y, float zoom, float duration, ScriptManager* host,
                                            Report report, const std::string& callbackName, int cameraNumber,
                                            int handle);
  ~ScriptMoveCamera() override;

  // Starts the glide; during a cut-scene skip it never starts and takes no input block.
  void runCameraAction();
  void onActionFinished();
  // Puts the camera in place at the next frame.
  void instantFinish() override;

 private:
  ScriptMoveCamera(ScriptManager* host, const std::string& callbackName, int handle)
      : AbstractScriptTask(callbackName, handle), host_(host) {}
  bool initWithCoords(int x, int y, float zoom, float duration, Report report, int cameraNumber);

  cocos2d::Action* sequence_ = nullptr;
  ScriptManager* host_;
  Report report_ = nullptr;
  HexMap* map_ = nullptr;
  HexTile* tile_ = nullptr;
  float zoom_ = 1;
  int cameraNumber_ = 0;
  bool blockHeld_ = false;
};
