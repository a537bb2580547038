#include "ui/NotificationManager.h"

#include "2d/Node.h"
#include "base/Director.h"

namespace {
NotificationManager* instance = nullptr;

// The director's node above the scenes, made on first use; a new director starts without one.
cocos2d::Node* notificationNode() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Node* node = director->getNotificationNode();
  if (!node) {
    node = cocos2d::Node::create();
    director->setNotificationNode(node);
  }
  return node;
}
}  // namespace

NotificationManager* NotificationManager::sharedInstance() {
  if (instance == nullptr) instance = new NotificationManager();
  return instance;
}

void NotificationManager::purgeInstance() {
  delete instance;
  instance = nullptr;
}

NotificationManager::~NotificationManager() {
  if (overlayNode_) overlayNode_->release();
}

void NotificationManager::setOverlayNode(cocos2d::Node* overlay) {
  if (overlay == overlayNode_) return;
  removeOverlayNode();
  if (!overlay) return;
  overlay->retain();
  overlayNode_ = overlay;
  notificationNode()->addChild(overlay);
}

void NotificationManager::removeOverlayNode() {
  if (!overlayNode_) return;
  cocos2d::Node* overlay = overlayNode_;
  overlayNode_ = nullptr;
  // Kept actions stay with the node: whoever ran them on it decides when they end.
  overlay->removeFromParentAndCleanup(false);
  overlay->release();
}
