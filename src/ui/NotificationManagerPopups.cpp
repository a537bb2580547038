#include "Popup.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "ui/NotificationManager.h"

Popup* NotificationManager::getTopPopup() const {
  cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  Popup* top = nullptr;
  // Every popup sits at the same z-order, so the last one to arrive is drawn on top.
  for (cocos2d::Node* child : running->getChildren()) {
    if (auto* popup = dynamic_cast<Popup*>(child)) top = popup;
  }
  return top;
}
