/*
 * Instant actions that make a call whenever they are updated. CallFunc passes nothing, CallFuncN
 * passes the node it runs on, and CallFuncO passes an object fixed at creation. The selector
 * factories retain what they will use and the destructors release it. Clones go through the same
 * factories, so each copy holds references of its own.
 */
#include "actions/CallFunc.h"

#include "base/Log.h"

namespace cocos2d {

// An empty function is accepted; execute then finds no callback of either form and does nothing.
CallFunc* CallFunc::create(const std::function<void()>& func) {
  auto* action = new CallFunc();
  action->_function = func;
  action->autorelease();
  return action;
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector) {
  // Refusing null here lets execute treat a non-null target as proof that the selector is set too.
  if (selectorTarget == nullptr || selector == nullptr) {
    log("CallFunc: refused a call without target or selector");
    return nullptr;
  }
  auto* action = new CallFunc();
  action->_selectorTarget = selectorTarget;
  action->_selector = selector;
  selectorTarget->retain();
  action->autorelease();
  return action;
}

CallFunc::~CallFunc() {
  if (_selectorTarget != nullptr) {
    _selectorTarget->release();
  }
}

void CallFunc::execute() {
  if (_function) {
    _function();
  } else if (_selectorTarget != nullptr) {
    (_selectorTarget->*_selector)();
  }
}

// Progress is ignored and each update is a call, so a parent action must update this once per run.
void CallFunc::update(float) { execute(); }

CallFunc* CallFunc::clone() const {
  return _selectorTarget != nullptr ? create(_selectorTarget, _selector) : create(_function);
}

// A call has no direction, so a reversed Sequence still makes it, at its mirrored place.
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
  auto* action = new CallFuncN();
  action->_function = func;
  action->autorelease();
  return action;
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
  if (selectorTarget == nullptr || selector == nullptr) {
    log("CallFuncN: refused a call without target or selector");
    return nullptr;
  }
  auto* action = new CallFuncN();
  action->_selectorTarget = selectorTarget;
  action->_selector = selector;
  selectorTarget->retain();
  action->autorelease();
  return action;
}

CallFuncN::~CallFuncN() {
  if (_selectorTarget != nullptr) {
    _selectorTarget->release();
  }
}

void CallFuncN::update(float) {
  if (_function) {
    // _target is the node the action was started on; _selectorTarget is the object whose method
    // gets called.
    _function(_target);
  } else if (_selectorTarget != nullptr) {
    (_selectorTarget->*_selector)(_target);
  }
}

CallFuncN* CallFuncN::clone() const {
  return _selectorTarget != nullptr ? create(_selectorTarget, _selector) : create(_function);
}

CallFuncN* CallFuncN::reverse() const { return clone(); }

CallFuncO* CallFuncO::create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object) {
  if (selectorTarget == nullptr || selector == nullptr) {
    log("CallFuncO: refused a call without target or selector");
    return nullptr;
  }
  auto* action = new CallFuncO();
  action->_selectorTarget = selectorTarget;
  action->_selector = selector;
  action->_object = object;
  selectorTarget->retain();
  // The object is optional: null is stored and handed to the selector as it is.
  if (object != nullptr) {
    object->retain();
  }
  action->autorelease();
  return action;
}

CallFuncO::~CallFuncO() {
  if (_object != nullptr) {
    _object->release();
  }
  if (_selectorTarget != nullptr) {
    _selectorTarget->release();
  }
}

// No check is needed, since create is the only way to make one and refuses a null target or
// selector.
void CallFuncO::update(float) { (_selectorTarget->*_selector)(_object); }

CallFuncO* CallFuncO::clone() const { return create(_selectorTarget, _selector, _object); }

CallFuncO* CallFuncO::reverse() const { return clone(); }

}  // namespace cocos2d
