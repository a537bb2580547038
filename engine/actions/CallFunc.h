#pragma once

#include <functional>

#include "actions/ActionInstant.h"

namespace cocos2d {

// Calls a function when stepped. A selector form keeps its target object alive for the
// action's life.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& func);
  static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
  ~CallFunc() override;

  virtual void execute();
  void update(float t) override;
  CallFunc* clone() const override;
  CallFunc* reverse() const override;

  Ref* getTargetCallback() const { return _selectorTarget; }

 protected:
  CallFunc() = default;

  std::function<void()> _function;
  Ref* _selectorTarget = nullptr;
  SEL_CallFunc _selector = nullptr;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& func);
  static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);
  ~CallFuncN() override;

  void update(float t) override;
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override;

 private:
  CallFuncN() = default;

  std::function<void(Node*)> _function;
  Ref* _selectorTarget = nullptr;
  SEL_CallFuncN _selector = nullptr;
};

// Calls selector(object) on a target; keeps both target and object alive for the action's life.
class CallFuncO : public ActionInstant {
 public:
  static CallFuncO* create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object);
  ~CallFuncO() override;

  void update(float t) override;
  CallFuncO* clone() const override;
  CallFuncO* reverse() const override;

  Ref* getObject() const { return _object; }

 private:
  CallFuncO() = default;

  Ref* _selectorTarget = nullptr;
  SEL_CallFuncO _selector = nullptr;
  Ref* _object = nullptr;
};

}  // namespace cocos2d
