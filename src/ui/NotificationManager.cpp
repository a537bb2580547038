#include "ui/NotificationManager.h"

namespace {
NotificationManager* instance = nullptr;
}  // namespace

NotificationManager* NotificationManager::sharedInstance() {
  if (instance == nullptr) instance = new NotificationManager();
  return instance;
}

void NotificationManager::purgeInstance() {
  delete instance;
  instance = nullptr;
}
