/*
 * Binds each hook of the profile's environment to the system clock or a qzutil service, so that
 * code holding the struct reaches them through replaceable functions. The service singletons are
 * looked up inside the hooks, when one is called, and not while the struct is being filled.
 */
#include "gamedata/ProfileEnvironment.h"

#include <chrono>

#include "qzutil/AnalyticsManager.h"
#include "qzutil/CCSingleton.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/Rand.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/SocialGamingPlayer.h"

namespace dunefront {

namespace {

qzutil::SocialGamingManager* socialGaming() {
  return qzutil::CCSingleton<qzutil::SocialGamingManager, false>::sharedInstance();
}

}  // namespace

ProfileEnvironment ProfileEnvironment::systemDefaults() {
  ProfileEnvironment env;
  env.nowMicros = [] {
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
  };
  env.localise = [](const std::string& key) { return qzutil::Language::getString(key); };
  env.newUuid = [] { return qzutil::Framework::getRandomUUID(); };
  env.vibraSupported = [] { return qzutil::Framework::isVibraSupported(); };
  env.socialPlayerName = [] {
    // Having no active player is a normal state and gives an empty name.
    qzutil::SocialGamingPlayer* player = socialGaming()->getActivePlayer("");
    return player ? player->getPlayerName() : std::string();
  };
  env.requestServiceAchievements = [] { socialGaming()->requestAchievements(""); };
  env.initAnalytics = [] { qzutil::CCSingleton<qzutil::AnalyticsManager, false>::sharedInstance()->init(); };
  env.sendQuestEvent = [](const std::string& eventId, int amount) {
    socialGaming()->sendQuestEvent(eventId, amount, "");
  };
  // Borrowed, not owned: draws through this pointer advance the one shared generator.
  env.random = &qzutil::Rand::instance;
  return env;
}

}  // namespace dunefront
