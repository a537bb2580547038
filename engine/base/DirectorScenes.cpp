// The scene stack, scene switching and the notification node.
#include "base/Director.h"

#include "2d/Node.h"
#include "2d/Scene.h"
#include "2d/Transition.h"
#include "base/Log.h"

namespace cocos2d {

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("Director: runWithScene with no scene");
    return;
  }
  if (_runningScene || !_scenes.empty()) {
    log("Director: runWithScene while a scene runs, replacing it instead");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
  startAnimation();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("Director: replaceScene with no scene");
    return;
  }
  if (_scenes.empty()) {
    runWithScene(scene);
    return;
  }
  if (scene == _nextScene) {
    return;
  }
  // A scene scheduled earlier in this frame never ran; it is dropped for the newer one.
  if (_nextScene && _nextScene != _runningScene && !_nextScene->isRunning()) {
    _nextScene->cleanup();
  }
  // Retained before the release below, since the scene may already be the top entry and that could
  // be its last reference.
  scene->retain();
  _scenes.back()->release();
  _scenes.back() = scene;
  _sendCleanupToScene = true;
  _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    log("Director: pushScene with no scene");
    return;
  }
  _sendCleanupToScene = false;
  scene->retain();
  _scenes.push_back(scene);
  _nextScene = scene;
}

void Director::popScene() {
  if (_scenes.empty()) {
    log("Director: popScene with no scene");
    return;
  }
  // A running scene survives this: setNextScene took a separate reference for _runningScene, which
  // lasts until the switch.
  _scenes.back()->release();
  _scenes.pop_back();
  if (_scenes.empty()) {
    end();
    return;
  }
  _sendCleanupToScene = true;
  _nextScene = _scenes.back();
}

void Director::end() { _purgePending = true; }

void Director::setNextScene() {
  Scene* next = _nextScene;
  // Cleared before any callback runs, so a scene requested from onEnter or onExit stays pending
  // for the next frame.
  _nextScene = nullptr;
  const bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
  const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
  // A transition takes over the old scene's exit itself, and when it finishes it has already
  // entered the new scene.
  Scene* previous = _runningScene;
  _runningScene = next;
  // Comes before previous is released, as both can be the same scene.
  next->retain();
  if (previous) {
    // Going from scene A through transition T to B: when T comes in, A isn't exited here but T is
    // entered. When B replaces T, T is exited and B isn't entered again.
    if (!nextIsTransition) {
      previous->onExitTransitionDidStart();
      previous->onExit();
      if (_sendCleanupToScene) {
        previous->cleanup();
      }
    }
    previous->release();
  }
  if (!runningIsTransition) {
    next->onEnter();
    next->onEnterTransitionDidFinish();
  }
}

void Director::setNotificationNode(Node* node) {
  if (node == _notificationNode) {
    return;
  }
  if (_notificationNode) {
    Node* old = _notificationNode;
    // Detached before the exit callbacks, so a nested call from one of them can't exit and release
    // the old node twice.
    _notificationNode = nullptr;
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    old->release();
  }
  if (!node) {
    return;
  }
  node->retain();
  _notificationNode = node;
  node->onEnter();
  node->onEnterTransitionDidFinish();
}

}  // namespace cocos2d
