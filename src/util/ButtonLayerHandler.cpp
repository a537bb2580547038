/*
 * Moves one counter down by two per push and up by two per pop, so the calls must pair: -2, pushed
 * to -4, popped to -2.
 */
#include "util/ButtonLayerHandler.h"

ButtonLayerHandler* ButtonLayerHandler::instance_ = nullptr;

ButtonLayerHandler* ButtonLayerHandler::sharedInstance() {
  if (instance_ == nullptr) instance_ = new ButtonLayerHandler();
  return instance_;
}

void ButtonLayerHandler::purgeInstance() {
  delete instance_;
  instance_ = nullptr;
}

int ButtonLayerHandler::pushLayer() {
  topLayer_ -= 2;
  return topLayer_;
}

void ButtonLayerHandler::popLayer() {
  if (topLayer_ < BASE_LAYER) topLayer_ += 2;
}
