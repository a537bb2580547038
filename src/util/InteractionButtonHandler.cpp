#include "util/InteractionButtonHandler.h"

InteractionButtonHandler* InteractionButtonHandler::instance_ = nullptr;

InteractionButtonHandler* InteractionButtonHandler::create(GlobalHud* hud) {
  if (instance_ == nullptr) instance_ = new InteractionButtonHandler(hud);
  return instance_;
}

InteractionButtonHandler* InteractionButtonHandler::sharedInstance() { return instance_; }

void InteractionButtonHandler::purgeInstance() {
  if (instance_ == nullptr) return;
  InteractionButtonHandler* gone = instance_;
  instance_ = nullptr;
  gone->release();
}
