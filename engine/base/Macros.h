/*
 * Gathers the engine's shared macros: namespace brackets, assertions, pointer cleanup, callback
 * binding, selector casts, factories and accessors, plus a global draw counter. The macros are
 * plain text substitution, so several evaluate an argument more than once, and arguments with side
 * effects do not belong in them. The selector casts name types declared in base/Ref.h, which a
 * user of those macros must include.
 */
#pragma once

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "base/Log.h"

// Opens a brace that NS_CC_END has to close in the same file.
#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d
#define CC_DLL

#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
// Logs before assert(), so the message reaches the log history even if the process then aborts.
// With NDEBUG defined, assert() does nothing and execution goes on after the log line.
#define CCASSERT(cond, msg)                                                              \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      ::cocos2d::log("Assert failed: %s (%s:%d): %s", #cond, __FILE__, __LINE__, (msg)); \
      assert(cond);                                                                      \
    }                                                                                    \
  } while (0)
#else
// The condition is not evaluated at all here, so it must not do work the program needs.
#define CCASSERT(cond, msg) \
  do {                      \
  } while (0)
#endif
#define CC_ASSERT(cond) CCASSERT(cond, "")

#define CC_UNUSED_PARAM(unusedparam) (void)(unusedparam)
// Not wrapped in do/while like its neighbours, because break would then leave only the wrapper. An
// else written after it would attach to this if.
#define CC_BREAK_IF(cond) \
  if (cond) break

// Needs no null test, as deleting null does nothing. The argument must be assignable, since it is
// set to null afterwards.
#define CC_SAFE_DELETE(p) \
  do {                    \
    delete (p);           \
    (p) = nullptr;        \
  } while (0)
#define CC_SAFE_DELETE_ARRAY(p) \
  do {                          \
    delete[](p);                \
    (p) = nullptr;              \
  } while (0)
// For malloc-style memory only; no destructor runs.
#define CC_SAFE_FREE(p) \
  do {                  \
    if (p) {            \
      free(p);          \
      (p) = nullptr;    \
    }                   \
  } while (0)
// Leaves the pointer as it was, possibly dangling if that was the last reference. Use
// CC_SAFE_RELEASE_NULL for a pointer that will be read again.
#define CC_SAFE_RELEASE(p) \
  do {                     \
    if (p) (p)->release(); \
  } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
  do {                          \
    if (p) {                    \
      (p)->release();           \
      (p) = nullptr;            \
    }                           \
  } while (0)
#define CC_SAFE_RETAIN(p) \
  do {                    \
    if (p) (p)->retain(); \
  } while (0)

// Binds a member function to an object as a std::function taking 0, 1, 2 or 3 arguments;
// extra macro arguments are bound after the placeholders.
#define CC_CALLBACK_0(selector, target, ...) std::bind(&selector, target, ##__VA_ARGS__)
// The selector is written with its class, as in Class::method. The target is bound as a plain
// pointer and not retained, so it must outlive the callback. std::bind drops surplus call
// arguments, so a method taking fewer arguments still fits a longer signature.
#define CC_CALLBACK_1(selector, target, ...) std::bind(&selector, target, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(selector, target, ...) \
  std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(selector, target, ...) \
  std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, ##__VA_ARGS__)

// Casts a method of a derived class to a Ref method pointer. The class must derive from Ref, the
// signature must match the typedef, and the pointer may only be called on an object that really
// has that method.
#define CC_SCHEDULE_SELECTOR(selector) static_cast<::cocos2d::SEL_SCHEDULE>(&selector)
#define CC_CALLFUNC_SELECTOR(selector) static_cast<::cocos2d::SEL_CallFunc>(&selector)
#define CC_CALLFUNCN_SELECTOR(selector) static_cast<::cocos2d::SEL_CallFuncN>(&selector)
#define CC_CALLFUNCND_SELECTOR(selector) static_cast<::cocos2d::SEL_CallFuncND>(&selector)
#define CC_CALLFUNCO_SELECTOR(selector) static_cast<::cocos2d::SEL_CallFuncO>(&selector)
// Lower-case spellings of the same casts, for code that uses the older names.
#define schedule_selector(selector) CC_SCHEDULE_SELECTOR(selector)
#define callfunc_selector(selector) CC_CALLFUNC_SELECTOR(selector)
#define callfuncN_selector(selector) CC_CALLFUNCN_SELECTOR(selector)
#define callfuncND_selector(selector) CC_CALLFUNCND_SELECTOR(selector)
#define callfuncO_selector(selector) CC_CALLFUNCO_SELECTOR(selector)

// The two-phase factory: new, init(), autorelease; null when init() refuses.
#define CREATE_FUNC(__TYPE__)        \
  static __TYPE__* create() {        \
    __TYPE__* pRet = new __TYPE__(); \
    if (pRet->init()) {              \
      pRet->autorelease();           \
      return pRet;                   \
    }                                \
    delete pRet;                     \
    return nullptr;                  \
  }

// The float factor makes integer input work too: 180 gives about 3.14159.
#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__)*0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__)*57.29577951f)

// Leaves the class in a public section, so members declared after it are public until another
// access label. The setter is a plain assignment: a Ref pointer stored through it is not retained.
#define CC_SYNTHESIZE(varType, varName, funName)           \
 protected:                                                \
  varType varName;                                         \
                                                           \
 public:                                                   \
  virtual varType get##funName() const { return varName; } \
  virtual void set##funName(varType var) { varName = var; }

// Without a setter, the class itself has to fill the protected field.
#define CC_SYNTHESIZE_READONLY(varType, varName, funName) \
 protected:                                               \
  varType varName;                                        \
                                                          \
 public:                                                  \
  virtual varType get##funName() const { return varName; }

namespace cocos2d {

// Draw calls and vertices submitted since the last reset. Custom-drawn nodes count themselves
// through the macro below; the renderer reads and resets it once per frame.
struct GLDrawCounter {
  uint64_t batches = 0;
  uint64_t vertices = 0;
};

inline GLDrawCounter& glDrawCounter() {
  // A static inside an inline function is one object for the whole program, so all source files
  // add to the same totals.
  static GLDrawCounter counter;
  return counter;
}

inline void resetGLDrawCounter() { glDrawCounter() = GLDrawCounter(); }

}  // namespace cocos2d

#define CC_INCREMENT_GL_DRAWN_BATCHES_AND_VERTICES(__drawcalls__, __vertices__) \
  do {                                                                          \
    ::cocos2d::GLDrawCounter& dfCounter_ = ::cocos2d::glDrawCounter();          \
    dfCounter_.batches += static_cast<uint64_t>(__drawcalls__);                 \
    dfCounter_.vertices += static_cast<uint64_t>(__vertices__);                 \
  } while (0)
// Counts draw calls whose vertices are not reported, so the vertex total stays unchanged.
#define CC_INCREMENT_GL_DRAWS(__n__) CC_INCREMENT_GL_DRAWN_BATCHES_AND_VERTICES(__n__, 0)
