/*
 * Plays the hand-over from one scene to another as a scene of its own, holding a reference to both
 * from init until destruction. onEnter switches the event dispatcher off and enters the new scene;
 * a subclass then animates and calls finish(), which schedules the swap with the director. onExit
 * switches events on again and tells both scenes that the change is over. The fade drives these
 * steps from an action sequence on a coloured layer that it owns as a child.
 */
#include "2d/Transition.h"

#include "2d/LayerColor.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "platform/GLView.h"

namespace cocos2d {

namespace {

const char* const kSetNewSceneKey = "TransitionScene::setNewScene";

}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  auto* transition = new TransitionScene();
  if (!transition->initWithDuration(duration, scene)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

TransitionScene::~TransitionScene() {
  if (_inScene) {
    _inScene->release();
  }
  if (_outScene) {
    _outScene->release();
  }
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    log("TransitionScene: refused, no scene to go to");
    return false;
  }
  if (!Scene::init()) {
    return false;
  }
  Scene* running = Director::getInstance()->getRunningScene();
  // The refusals here and above return before anything is retained, so the destructor finds two
  // null pointers and has nothing to release.
  if (scene == running) {
    log("TransitionScene: refused, the new scene is the running one");
    return false;
  }
  _duration = duration < 0.0f ? 0.0f : duration;
  _inScene = scene;
  _inScene->retain();
  // With no scene running yet, an empty one stands in, so the later steps can use _outScene
  // without a null check.
  _outScene = running ? running : Scene::create();
  _outScene->retain();
  sceneOrder();
  return true;
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Scene::draw(renderer, transform, flags);
  // Neither scene is added as a child, so they are visited by hand; the one visited last covers
  // the other.
  Scene* below = _isInSceneOnTop ? _outScene : _inScene;
  Scene* above = _isInSceneOnTop ? _inScene : _outScene;
  below->visit(renderer, transform, flags);
  above->visit(renderer, transform, flags);
}

namespace {

Size frameSize() {
  GLView* view = Director::getInstance()->getOpenGLView();
  return view != nullptr ? view->getFrameSize() : Size::ZERO;
}

}  // namespace

void TransitionScene::onEnter() {
  Scene::onEnter();
  _frameAtStart = frameSize();
  // Nobody may tap into either scene halfway.
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  _outScene->onExitTransitionDidStart();
  _inScene->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  EventDispatcher* events = Director::getInstance()->getEventDispatcher();
  // Must come before the resize event below, which a dispatcher that is still off would not
  // deliver.
  events->setEnabled(true);
  _outScene->onExit();
  // A resize while the dispatcher was off reached nobody: the new scene hears of it now, before
  // it starts anything that reads its layout.
  if (!frameSize().equals(_frameAtStart)) {
    events->dispatchCustomEvent(GLView::EVENT_WINDOW_RESIZED, Director::getInstance()->getOpenGLView());
  }
  _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // Stays false until setNewScene copies the director's answer, so a cleanup before that point
  // leaves the old scene's actions and timers alone.
  if (_isSendCleanupToScene) {
    _outScene->cleanup();
  }
}

void TransitionScene::finish() {
  // Undoes whatever position, scale or rotation a subclass animated, on both scenes, since the old
  // one may be shown again later.
  _inScene->setVisible(true);
  _inScene->setPosition(0.0f, 0.0f);
  _inScene->setScale(1.0f);
  _inScene->setRotation(0.0f);
  _outScene->setVisible(false);
  _outScene->setPosition(0.0f, 0.0f);
  _outScene->setScale(1.0f);
  _outScene->setRotation(0.0f);
  // finish() can be called from inside an action's step, as the fade does; going through the
  // scheduler keeps the swap out of that step.
  scheduleOnce([this](float) { setNewScene(); }, 0.0f, kSetNewSceneKey);
}

void TransitionScene::setNewScene() {
  Director* director = Director::getInstance();
  // Whether the old scene is cleaned up follows how this transition was started: a pushed
  // transition keeps the covered scene for popScene.
  _isSendCleanupToScene = director->isSendCleanupToScene();
  director->replaceScene(_inScene);
  // Reverts the hiding done in finish(), so a scene that is kept for later does not come back
  // invisible.
  _outScene->setVisible(true);
}

void TransitionScene::hideOutShowIn() {
  _inScene->setVisible(true);
  _outScene->setVisible(false);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  auto* transition = new TransitionFade();
  if (!transition->initWithDuration(duration, scene, color)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
  return initWithDuration(duration, scene, Color3B::BLACK);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, scene)) {
    return false;
  }
  _color = color;
  return true;
}

// The cast is unchecked, so no other child may use this tag.
LayerColor* TransitionFade::getFadeLayer() const { return static_cast<LayerColor*>(getChildByTag(FADE_LAYER_TAG)); }

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  LayerColor* layer = LayerColor::create(Color4B(_color.r, _color.g, _color.b, 0));
  // The new scene is drawn on top by default; hidden, it leaves the old one in view for the first
  // half.
  _inScene->setVisible(false);
  addChild(layer, 2, FADE_LAYER_TAG);
  // With a duration of 1, the layer is opaque at 0.5, where the scenes swap, and transparent again
  // at 1, where finish() runs.
  const float half = _duration / 2.0f;
  layer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                    FadeOut::create(half), CallFunc::create([this] { finish(); }), nullptr));
}

void TransitionFade::onExit() {
  TransitionScene::onExit();
  // Removing with cleanup also stops the layer's actions, whose callbacks hold a bare pointer to
  // this transition.
  removeChildByTag(FADE_LAYER_TAG, true);
}

}  // namespace cocos2d
