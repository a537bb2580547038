/*
 * Turns a successful login into a scene change through one handler, which init registers with the
 * multiplayer manager and purgeInstance removes and releases.
 */
#include "util/DeepLinkHandler.h"

#include "base/Director.h"
#include "qzutil/MultiplayerManager.h"
#include "scenes/SplashScene.h"
#include "util/OnlineMatchLaunch.h"

DeepLinkHandler* DeepLinkHandler::instance_ = nullptr;

bool DeepLinkHandler::init() {
  if (instance_) return false;
  instance_ = new DeepLinkHandler();
  qzutil::MultiplayerManager::sharedInstance()->addDelegate(instance_, "");
  return true;
}

void DeepLinkHandler::purgeInstance() {
  if (!instance_) return;
  DeepLinkHandler* handler = instance_;
  // Cleared first, so sharedInstance gives null during the removal and init could make a new
  // handler afterwards.
  instance_ = nullptr;
  // A manager purged first has let go of the handler already; none is made just to be told.
  if (qzutil::MultiplayerManager::hasInstance()) {
    qzutil::MultiplayerManager::sharedInstance()->removeDelegate(handler, "");
  }
  handler->release();
}

void DeepLinkHandler::onLoginSuccess(const std::string&, qzutil::MultiplayerParticipant*) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  if (dynamic_cast<SplashScene*>(director->getRunningScene())) return;
  qzutil::TurnbasedMatch* match = qzutil::MultiplayerManager::sharedInstance()->getPendingMatch("");
  if (!match) return;
  // When no loading scene can be made for the match, the running scene stays.
  if (cocos2d::Scene* scene = createOnlineMatchLoadingScene(match)) director->replaceScene(scene);
}
