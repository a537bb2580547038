#pragma once

#include "base/Macros.h"

namespace cocos2d {

class Node;

// An intrusively counted engine object. It starts with one reference held by its creator and
// is deleted the moment the count reaches zero. autorelease() hands one reference to the
// frame's pool, which gives it back at the end of the frame.
class Ref {
 public:
  virtual ~Ref();

  // Inline: every node visit retains and releases itself.
  void retain() {
    CCASSERT(_referenceCount > 0, "retain of an object whose count already reached zero");
    ++_referenceCount;
  }
  void release() {
    CCASSERT(_referenceCount > 0, "release of an object whose count already reached zero");
    if (--_referenceCount == 0) delete this;
  }
  // Queues one release for the end of the frame; the object may be queued several times.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return _referenceCount; }

  // The script bridge voids the script values of an object when it is freed; only objects
  // that were handed to a script are reported.
  using ScriptObjectFreedHook = void (*)(Ref*);
  static void setScriptObjectFreedHook(ScriptObjectFreedHook hook) { _scriptObjectFreedHook = hook; }
  void markAsScriptObject() { _scriptObject = true; }

 protected:
  Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

 private:
  friend class AutoreleasePool;

  unsigned int _referenceCount = 1;
  // Releases owed by the pool, so that deleting an object outright also cancels them.
  unsigned int _pendingAutoreleases = 0;
  bool _scriptObject = false;
  static ScriptObjectFreedHook _scriptObjectFreedHook;
};

typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(Node*);
typedef void (Ref::*SEL_CallFuncND)(Node*, void*);
typedef void (Ref::*SEL_CallFuncO)(Ref*);
typedef void (Ref::*SEL_MenuHandler)(Ref*);
typedef void (Ref::*SEL_SCHEDULE)(float);

}  // namespace cocos2d
