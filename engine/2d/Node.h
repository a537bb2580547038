#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Scheduler.h"
#include "base/Types.h"
#include "base/Vector.h"
#include "math/AffineTransform.h"
#include "math/Mat4.h"
#include "math/Rect.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scene;
class Touch;

// The scene-graph element: a tree of children, a 2D transform, colour and opacity, a
// lifecycle, and the node's actions, timers and scene-graph listeners.
//
// Children are kept sorted by (local z, order of arrival); the sort is lazy and happens in
// visit or sortAllChildren. Lifecycle callbacks may also be called by hand on a node that
// is not in a running scene.
//
// Running rule: actions, timers and the update of a node that is not running are registered
// paused; onEnter resumes them, onExit pauses them. pause/resume touch only the node itself,
// never its children.
class Node : public Ref {
 public:
  static const int INVALID_TAG = -1;

  enum {
    FLAGS_TRANSFORM_DIRTY = (1 << 0),
    FLAGS_CONTENT_SIZE_DIRTY = (1 << 1),
    FLAGS_RENDER_AS_3D = (1 << 3),
    FLAGS_DIRTY_MASK = (FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY),
  };

  static Node* create();
  virtual bool init();
  ~Node() override;

  // --- tree ---
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // Tags are not unique: the first child in child order wins.
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  virtual Vector<Node*>& getChildren() { return _children; }
  virtual const Vector<Node*>& getChildren() const { return _children; }
  virtual ssize_t getChildrenCount() const { return _children.size(); }
  // Sets the parent pointer only (no retain, no lifecycle): for containers that are drawn
  // by their owner instead of being added as children.
  virtual void setParent(Node* parent);
  virtual Node* getParent() { return _parent; }
  virtual const Node* getParent() const { return _parent; }
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  virtual void sortAllChildren();
  Scene* getScene() const;

  // A new local z also gives the node a new arrival number, so it goes after its equals.
  virtual void setLocalZOrder(int localZOrder);
  virtual int getLocalZOrder() const { return _localZOrder; }
  void setZOrder(int localZOrder) { setLocalZOrder(localZOrder); }
  int getZOrder() const { return getLocalZOrder(); }
  virtual void setGlobalZOrder(float globalZOrder);
  virtual float getGlobalZOrder() const { return _globalZOrder; }
  unsigned int getOrderOfArrival() const { return _orderOfArrival; }

  virtual void setTag(int tag) { _tag = tag; }
  virtual int getTag() const { return _tag; }
  virtual void setName(const std::string& name) { _name = name; }
  virtual const std::string& getName() const { return _name; }
  virtual void setUserData(void* userData) { _userData = userData; }
  virtual void* getUserData() { return _userData; }
  // Retained while set.
  virtual void setUserObject(Ref* userObject);
  virtual Ref* getUserObject() { return _userObject; }

  // --- geometry ---
  virtual void setPosition(const Vec2& position);
  virtual void setPosition(float x, float y);
  virtual const Vec2& getPosition() const { return _position; }
  virtual void getPosition(float* x, float* y) const;
  virtual void setPositionX(float x);
  virtual float getPositionX() const { return _position.x; }
  virtual void setPositionY(float y);
  virtual float getPositionY() const { return _position.y; }
  virtual void setAnchorPoint(const Vec2& anchorPoint);
  virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
  virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
  virtual void setContentSize(const Size& contentSize);
  virtual const Size& getContentSize() const { return _contentSize; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual float getScale() const { return _scaleX; }
  virtual void setScaleX(float scaleX);
  virtual float getScaleX() const { return _scaleX; }
  virtual void setScaleY(float scaleY);
  virtual float getScaleY() const { return _scaleY; }
  // Degrees, clockwise positive.
  virtual void setRotation(float rotation);
  virtual float getRotation() const { return _rotationX; }
  virtual void setRotationSkewX(float rotationX);
  virtual float getRotationSkewX() const { return _rotationX; }
  virtual void setRotationSkewY(float rotationY);
  virtual float getRotationSkewY() const { return _rotationY; }
  virtual void setSkewX(float skewX);
  virtual float getSkewX() const { return _skewX; }
  virtual void setSkewY(float skewY);
  virtual float getSkewY() const { return _skewY; }
  // When set, the position places the bottom-left corner whatever the anchor.
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
  void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }
  virtual void setVisible(bool visible);
  virtual bool isVisible() const { return _visible; }
  // The content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // --- transforms ---
  virtual const Mat4& getNodeToParentTransform() const;
  // Up to, not including, the given ancestor (null = the root).
  virtual Mat4 getNodeToParentTransform(Node* ancestor) const;
  virtual AffineTransform getNodeToParentAffineTransform() const;
  virtual const Mat4& getParentToNodeTransform() const;
  virtual AffineTransform getParentToNodeAffineTransform() const;
  virtual Mat4 getNodeToWorldTransform() const;
  virtual AffineTransform getNodeToWorldAffineTransform() const;
  virtual Mat4 getWorldToNodeTransform() const;
  virtual AffineTransform getWorldToNodeAffineTransform() const;
  // Replaces the computed node-to-parent transform until a geometry setter runs again.
  virtual void setNodeToParentTransform(const Mat4& transform);
  // Applied after the node's own transform (an extra offset, as skeleton attachments use).
  void setAdditionalTransform(const AffineTransform& additionalTransform);
  void setAdditionalTransform(const Mat4* additionalTransform);
  // Lets batched children refresh their quads; the base only forwards to the children.
  virtual void updateTransform();

  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

  // --- colour and opacity ---
  // Displayed = own x parent's displayed / 255 wherever the parent cascades (off by default).
  virtual GLubyte getOpacity() const { return _realOpacity; }
  virtual GLubyte getDisplayedOpacity() const { return _displayedOpacity; }
  virtual void setOpacity(GLubyte opacity);
  virtual void updateDisplayedOpacity(GLubyte parentOpacity);
  virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  virtual const Color3B& getColor() const { return _realColor; }
  virtual const Color3B& getDisplayedColor() const { return _displayedColor; }
  virtual void setColor(const Color3B& color);
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
  virtual void setCascadeColorEnabled(bool enabled);
  virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
  virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

  // --- lifecycle ---
  // Children enter first, then the node resumes and becomes running.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  // The node pauses and stops running, then its children exit.
  virtual void onExit();
  // Stops actions and timers of the whole subtree; listeners stay.
  virtual void cleanup();
  virtual bool isRunning() const { return _running; }

  // Only this node's actions, timers and scene-graph listeners.
  virtual void pause();
  virtual void resume();

  // --- drawing ---
  // Computes this node's model-view from the given parent transform (honoured as given),
  // then draws children with z < 0, itself, and the others. Invisible nodes skip it all.
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  // From the top of the director's model-view stack.
  virtual void visit();
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
  virtual void draw();
  // Folds this node's dirty state into the parent's flags and refreshes the model-view.
  uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
  const Mat4& getModelViewTransform() const { return _modelViewTransform; }

  GLProgram* getGLProgram() const;
  virtual void setGLProgram(GLProgram* program);
  GLProgramState* getGLProgramState() const { return _glProgramState; }
  virtual void setGLProgramState(GLProgramState* state);

  EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
  virtual void setEventDispatcher(EventDispatcher* dispatcher);
  Scheduler* getScheduler() const { return _scheduler; }
  virtual void setScheduler(Scheduler* scheduler);
  ActionManager* getActionManager() const { return _actionManager; }
  virtual void setActionManager(ActionManager* actionManager);

  // --- actions ---
  // Starts the action; its first step comes with the next action pass. Returns the action.
  virtual Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  // The first action with the tag; an absent tag is ignored.
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  ssize_t getNumberOfRunningActions() const;
  ssize_t getNumberOfRunningActionsByTag(int tag) const;

  // --- scheduling ---
  virtual void update(float delta);
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  bool isUpdateScheduled() const;
  void schedule(SEL_SCHEDULE selector);
  void schedule(SEL_SCHEDULE selector, float interval);
  void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
  void scheduleOnce(SEL_SCHEDULE selector, float delay);
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(SEL_SCHEDULE selector);
  void unschedule(const std::string& key);
  bool isScheduled(SEL_SCHEDULE selector) const;
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

 protected:
  Node();

  // Colour family hooks: subclasses refresh their vertex colours here.
  virtual void updateColor() {}
  virtual void updateCascadeOpacity();
  virtual void disableCascadeOpacity();
  virtual void updateCascadeColor();
  virtual void disableCascadeColor();

  void markTransformDirty();
  // processParentFlags, inline for visit: in a still scene the check is all there is to do.
  uint32_t foldParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    uint32_t flags = parentFlags;
    if (_transformUpdated) {
      flags |= FLAGS_TRANSFORM_DIRTY;
    }
    if (_contentSizeDirty) {
      flags |= FLAGS_CONTENT_SIZE_DIRTY;
    }
    if (flags & FLAGS_DIRTY_MASK) {
      updateModelView(parentTransform);
    }
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
  }
  void updateModelView(const Mat4& parentTransform);
  // Exit callbacks, optional cleanup and the parent link cut: what every removal of a child does.
  void leaveParent(Node* child, bool cleanup);
  void detachChild(Node* child, ssize_t index, bool cleanup);
  void insertChild(Node* child, int localZOrder);

  // Read in every visit and action step, so kept together at the front.
  bool _visible = true;
  bool _transformUpdated = true;
  mutable bool _transformDirty = true;
  mutable bool _inverseDirty = true;
  bool _contentSizeDirty = true;
  bool _useAdditionalTransform = false;
  bool _ignoreAnchorPointForPosition = false;
  bool _reorderChildDirty = false;
  int _localZOrder = 0;
  float _globalZOrder = 0.0f;
  unsigned int _orderOfArrival = 0;
  // Counts the recomputations of _modelViewTransform, so what a subclass derives from it
  // can tell whether it is still current.
  uint32_t _modelViewVersion = 0;
  float _rotationX = 0.0f;
  float _rotationY = 0.0f;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  float _skewX = 0.0f;
  float _skewY = 0.0f;
  Vec2 _position;
  Vec2 _anchorPointInPoints;
  Vec2 _anchorPoint;
  Size _contentSize;
  Vector<Node*> _children;
  Node* _parent = nullptr;
  // Read by every drawing node's draw.
  GLProgramState* _glProgramState = nullptr;
  mutable Mat4 _transform;
  Mat4 _modelViewTransform;

  mutable Mat4 _inverse;
  Mat4 _additionalTransform;

  int _tag = INVALID_TAG;
  std::string _name;
  void* _userData = nullptr;
  Ref* _userObject = nullptr;

  Scheduler* _scheduler = nullptr;
  ActionManager* _actionManager = nullptr;
  EventDispatcher* _eventDispatcher = nullptr;

  bool _running = false;
  bool _isTransitionFinished = false;

  GLubyte _displayedOpacity = 255;
  GLubyte _realOpacity = 255;
  Color3B _displayedColor = Color3B(255, 255, 255);
  Color3B _realColor = Color3B(255, 255, 255);
  bool _cascadeColorEnabled = false;
  bool _cascadeOpacityEnabled = false;
  bool _opacityModifyRGB = false;
};

}  // namespace cocos2d
