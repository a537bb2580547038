#include "qzutil/SocialGamingManager.h"

#include <memory>

#include "qzutil/Convert.h"

namespace qzutil {
namespace {

const std::string& argumentAt(const std::vector<std::string>& arguments, size_t index) {
  static const std::string kMissing;
  return index < arguments.size() ? arguments[index] : kMissing;
}

}  // namespace

SocialGamingManager::SocialGamingManager() : AbstractManager("SocialGamingManager") { readConfiguration(); }

SocialGamingManager::~SocialGamingManager() {
  setActivePlayer(nullptr);
  for (auto& entry : players_) entry.second->release();
  players_.clear();
}

void SocialGamingManager::login(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->login();
}

void SocialGamingManager::logout(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logout();
}

void SocialGamingManager::requestImage(const std::string& identifier, ImageRequestType type,
                                       const std::string& imageReference, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestImage(identifier, type, imageReference);
}

void SocialGamingManager::sendScore(const std::string& leaderboardId, unsigned long long score,
                                    const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->sendScore(leaderboardId, score);
}

void SocialGamingManager::requestScores(const std::string& leaderboardId, LeaderboardContext context,
                                        LeaderboardTimescope timescope, bool includeOwnEntry,
                                        const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId))
    module->requestScores(leaderboardId, context, timescope, includeOwnEntry);
}

void SocialGamingManager::showLeaderboard(const std::string& leaderboardId, LeaderboardContext context,
                                          LeaderboardTimescope timescope, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showLeaderboard(leaderboardId, context, timescope);
}

void SocialGamingManager::unlockAchievement(const std::string& achievementId, bool force, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->unlockAchievement(achievementId, force);
}

void SocialGamingManager::setAchievementProgress(const std::string& achievementId, unsigned int steps, bool force,
                                                 const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->setAchievementProgress(achievementId, steps, force);
}

void SocialGamingManager::showAchievements(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showAchievements();
}

void SocialGamingManager::requestAchievements(std::string moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestAchievements();
}

void SocialGamingManager::sendQuestEvent(const std::string& eventId, int amount, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->sendQuestEvent(eventId, amount);
}

SocialGamingPlayer* SocialGamingManager::getActivePlayer(const std::string&) const { return activePlayer_; }

SocialGamingPlayer* SocialGamingManager::getPlayer(const std::string& playerId) const {
  auto found = players_.find(playerId);
  return found == players_.end() ? nullptr : found->second;
}

qzinternal::SocialGamingConnector* SocialGamingManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::SocialGamingBackendDummy(moduleId);
}

void SocialGamingManager::setActivePlayer(SocialGamingPlayer* player) {
  if (player) player->retain();
  if (activePlayer_) activePlayer_->release();
  activePlayer_ = player;
}

void SocialGamingManager::createPlayer(const std::vector<std::string>& arguments) {
  const std::string& id = argumentAt(arguments, 0);
  if (players_.count(id) > 0) return;
  SocialGamingPlayer* player =
      SocialGamingPlayer::createWithName(id, argumentAt(arguments, 1), argumentAt(arguments, 2));
  if (!player) return;
  player->retain();
  players_[id] = player;
}

void SocialGamingManager::deliverScores(const std::string& moduleId, const std::vector<std::string>& arguments,
                                        const std::vector<SocialGamingDelegate*>& delegates) {
  const std::string leaderboard = argumentAt(arguments, 0);
  std::vector<std::unique_ptr<SocialGamingScore>> records;
  std::vector<SocialGamingScore*> view;
  // Pairs of player id and score; an unpaired trailing player id is not a score.
  for (size_t i = 1; i + 1 < arguments.size(); i += 2) {
    auto record = std::make_unique<SocialGamingScore>();
    record->player = getPlayer(arguments[i]);
    record->score = convertOrZero<unsigned long long>(arguments[i + 1]);
    // Held for the delivery: a delegate that purges the manager releases the player table.
    if (record->player) record->player->retain();
    view.push_back(record.get());
    records.push_back(std::move(record));
  }
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onScoresReceived(moduleId, leaderboard, view); });
  for (SocialGamingScore* record : view) {
    if (record->player) record->player->release();
  }
}

void SocialGamingManager::deliverAchievements(const std::string& moduleId, const std::vector<std::string>& arguments,
                                              const std::vector<SocialGamingDelegate*>& delegates) {
  std::vector<std::unique_ptr<SocialGamingAchievement>> records;
  std::vector<SocialGamingAchievement*> view;
  // Groups of four; an incomplete trailing group is dropped.
  for (size_t i = 0; i + 3 < arguments.size(); i += 4) {
    auto record = std::make_unique<SocialGamingAchievement>();
    record->identifier = arguments[i];
    record->currentProgress = convertOrZero<int32_t>(arguments[i + 1]);
    record->totalProgress = convertOrZero<int32_t>(arguments[i + 2]);
    record->unlocked = isFlagSet(arguments[i + 3]);
    view.push_back(record.get());
    records.push_back(std::move(record));
  }
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onAchievementsReceived(moduleId, view); });
}

bool SocialGamingManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                           const std::vector<std::string>& arguments, unsigned long, char*) {
  // Copies, because a delegate may purge this manager while it is being called.
  const std::string moduleId = moduleIdentifier;
  const std::string first = argumentAt(arguments, 0);
  const std::vector<SocialGamingDelegate*> delegates = getDelegates(moduleId);
  switch (messageId) {
    case kLogin: {
      SocialGamingPlayer* player = getPlayer(first);
      setActivePlayer(player);
      if (player) player->retain();
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLogin(moduleId, player); });
      if (player) player->release();
      break;
    }
    case kLoginFailed:
      setActivePlayer(nullptr);
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLoginFailed(moduleId); });
      break;
    case kLogout:
      setActivePlayer(nullptr);
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLogout(moduleId); });
      break;
    case kCreatePlayer:
      createPlayer(arguments);
      break;
    case kUIClosed:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onSocialGamingGUIFinished(moduleId); });
      break;
    case kScoreSubmitted:
    case kFailedToSubmitScore: {
      const unsigned long long score = convertOrZero<unsigned long long>(argumentAt(arguments, 1));
      const bool ok = messageId == kScoreSubmitted;
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) {
        ok ? d->onScoreSubmitted(moduleId, first, score) : d->onFailedToSubmitScore(moduleId, first, score);
      });
      break;
    }
    case kScoresReceived:
      deliverScores(moduleId, arguments, delegates);
      break;
    case kFailedToReceiveScores:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onFailedToReceiveScores(moduleId, first); });
      break;
    case kAchievementsReceived:
      deliverAchievements(moduleId, arguments, delegates);
      break;
    case kFailedToReceiveAchievements:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onFailedToReceiveAchievements(moduleId); });
      break;
    case kAchievementUnlocked:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onAchievementEarned(moduleId, first); });
      break;
    case kAchievementSubmitted:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onAchievementSubmitted(moduleId, first); });
      break;
    case kFailedToSubmitAchievement:
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onFailedToSubmitAchievement(moduleId, first); });
      break;
    default:
      break;
  }
  return false;
}

}  // namespace qzutil
