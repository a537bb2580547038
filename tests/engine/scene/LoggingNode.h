/*
 * Provides a node that appends its callbacks to a log owned by the test, so that several nodes
 * sharing one log show their order relative to each other. The lifecycle overrides call the base
 * first, so whatever the base triggers in children is logged before the parent's own entry.
 */
#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"

namespace scenetest {

// A node that writes "name.callback" for each lifecycle callback and draw, after calling the
// base, as game overrides do.
class LoggingNode : public cocos2d::Node {
 public:
  // Returns an autoreleased node; a caller that needs it beyond the pool must retain it or add it
  // to a parent.
  static LoggingNode* create(const std::string& name, std::vector<std::string>* log) {
    auto* node = new LoggingNode();
    node->_label = name;
    node->_log = log;
    node->autorelease();
    return node;
  }
  void onEnter() override {
    Node::onEnter();
    write("onEnter");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    write("onEnterTransitionDidFinish");
  }
  void onExitTransitionDidStart() override {
    Node::onExitTransitionDidStart();
    write("onExitTransitionDidStart");
  }
  void onExit() override {
    Node::onExit();
    write("onExit");
  }
  void cleanup() override {
    Node::cleanup();
    write("cleanup");
  }
  void draw(cocos2d::Renderer*, const cocos2d::Mat4& transform, uint32_t) override {
    write("draw");
    lastDrawTransform = transform;
  }

  cocos2d::Mat4 lastDrawTransform;

 private:
  void write(const char* what) { _log->push_back(_label + "." + what); }

  std::string _label;
  // Borrowed, and used without a null check, so the vector must outlive every callback.
  std::vector<std::string>* _log = nullptr;
};

}  // namespace scenetest
