/*
 * Sends scores to the service and builds the score lists the game receives. Each call checks the
 * sign-in first and answers with a failure or closed event when the player is not signed in. A
 * list request takes two trips: the scores are loaded and turned into entries, then the players'
 * names are looked up before the list is reported. The callbacks capture copies and not the
 * helper, so their events still reach the game after dispose.
 */
#include "qzinternal/SocialGaming/ScoreHelper.h"

#include <memory>
#include <vector>

#include "gameservices/GameServicesStandIn.h"
#include "qzinternal/SocialGaming/SocialGamingBackendGameCenter.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace {

using dfplatform::GameServicesStandIn;

// Names the players of a received list, then reports the players and the list, in that order.
void namePlayersAndReport(const std::string& module, const std::string& localId,
                          std::shared_ptr<std::vector<SocialGamingScore>> entries, std::vector<std::string> ids) {
  // The entries are shared with the callback because names are written into them after this
  // function has returned.
  GameServicesStandIn::shared().loadPlayers(
      ids, [module, localId, entries](const std::vector<dfplatform::GamePlayer>& players, const std::string&) {
        // A failed name lookup keeps the ids as names; the list is still received.
        for (SocialGamingScore& entry : *entries) {
          for (const dfplatform::GamePlayer& player : players) {
            if (player.playerId == entry.playerIdentifier()) entry.setPlayerName(player.displayName);
          }
          // Each entry's player is announced before the list, so the game knows the players when
          // the scores arrive.
          SocialGamingManager::fireOnCreatePlayer(module, entry.playerIdentifier(), entry.playerName(), "GC");
        }
        SocialGamingManager::fireOnScoresReceived(module, localId, *entries);
      });
}

}  // namespace

ScoreHelper::ScoreHelper(std::shared_ptr<SocialGamingBackendGameCenter> backend, const BackendData& data,
                         bool debugLogs)
    : mEnableDebugLogs(debugLogs), mBackend(std::move(backend)) {
  std::string entry;
  // Reading stops at the first missing number, so entries after a gap are ignored. A repeated game
  // id keeps the last remote id.
  for (int n = 0;; ++n) {
    const std::string prefix = "gamecenter.leaderboard." + std::to_string(n);
    auto id = data.find(prefix + ".gameId");
    if (id == data.end()) break;
    const std::string remote = dfplatform::BackendDictionary::getString(prefix + ".storeId", data, id->second);
    mLeaderboardMappings[id->second] = remote;
    entry += "\n    Local Identifier: " + id->second + "\n    Remote Identifier: " + remote;
  }
  if (mEnableDebugLogs && mBackend) {
    dfplatform::WrapperHooks::log(1, "SocialGamingBackendGameCenter(" + mBackend->moduleIdentifier() +
                                         "): Leaderboard Data:" + entry);
  }
}

std::string ScoreHelper::getLeaderboardFromLocalId(const std::string& localId) const {
  auto found = mLeaderboardMappings.find(localId);
  return found == mLeaderboardMappings.end() ? std::string() : found->second;
}

int ScoreHelper::serviceTimeScope(int64_t timeScope) {
  if (timeScope == 0 || timeScope == 1) return static_cast<int>(timeScope);
  // The framework's 2, 3 and 4 all become 2. Anything else, such as 7 or a negative value, falls
  // through to -1.
  if (timeScope >= 2 && timeScope <= 4) return 2;
  return -1;
}

void ScoreHelper::sendScore(const std::string& localId, int64_t score) {
  if (!mBackend) return;
  mBackend->debugLog("sendScore");
  const std::string module = mBackend->moduleIdentifier();
  if (!mBackend->isAuthenticated()) {
    SocialGamingManager::fireOnFailedToSubmitScore(module, localId, score);
    return;
  }
  const std::string remote = getLeaderboardFromLocalId(localId);
  // An id that is not configured has no remote leaderboard, so it fails here without asking the
  // service.
  if (remote.empty()) {
    SocialGamingManager::fireOnFailedToSubmitScore(module, localId, score);
    return;
  }
  const bool debug = mEnableDebugLogs;
  // The event repeats the game's own id and score, not the remote name, so the game can match it
  // to its call.
  GameServicesStandIn::shared().reportScore(remote, score, [module, localId, score, debug](const std::string& error) {
    if (error.empty()) {
      SocialGamingManager::fireOnScoreSubmitted(module, localId, score);
      return;
    }
    if (debug) {
      dfplatform::WrapperHooks::log(4, "SocialGamingBackendGameCenter(" + module + "): sendScore()\n    Error sending score: " +
                                           error);
    }
    SocialGamingManager::fireOnFailedToSubmitScore(module, localId, score);
  });
}

void ScoreHelper::requestScores(const std::string& localId, int64_t context, int64_t timeScope,
                                bool includeLocalPlayer) {
  if (!mBackend) return;
  mBackend->debugLog("requestScores");
  const std::string module = mBackend->moduleIdentifier();
  if (!mBackend->isAuthenticated()) {
    SocialGamingManager::fireOnFailedToReceiveScores(module, localId);
    return;
  }
  dfplatform::ScoreQuery query;
  query.leaderboard = getLeaderboardFromLocalId(localId);
  // Only context 0 uses player scope 0; every other value uses 1.
  query.playerScope = context == 0 ? 0 : 1;
  // Context 2 needs the local player's score alone. That comes beside the rows, so the range is
  // cut to one row and the rows are skipped later.
  if (context == 2) {
    query.rangeLocation = 1;
    query.rangeLength = 1;
  }
  const int scope = serviceTimeScope(timeScope);
  // A scope of -1 leaves the query's own default in place.
  if (scope >= 0) query.timeScope = scope;
  // Taken at request time, so the answer names the player who asked even if the sign-in changes
  // meanwhile.
  const dfplatform::GamePlayer local = GameServicesStandIn::shared().localPlayer();
  const bool debug = mEnableDebugLogs;
  GameServicesStandIn::shared().loadScores(query, [module, localId, context, includeLocalPlayer, local, debug](
                                                      const dfplatform::ScoreList& list, const std::string& error) {
    if (!error.empty()) {
      if (debug) {
        dfplatform::WrapperHooks::log(4, "SocialGamingBackendGameCenter(" + module +
                                             "): requestScores()\n    Error loading scores: " + error);
      }
      SocialGamingManager::fireOnFailedToReceiveScores(module, localId);
      return;
    }
    auto entries = std::make_shared<std::vector<SocialGamingScore>>();
    std::vector<std::string> ids;
    bool found = false;
    // Empty when the service gave no local score; then no row counts as the local player's.
    const std::string localScoreId = list.localPlayerScore ? list.localPlayerScore->playerId : std::string();
    if (context != 2) {
      for (const dfplatform::GameScore& s : list.scores) {
        const bool isLocal = !localScoreId.empty() && s.playerId == localScoreId;
        // The local player's row is dropped when the caller did not ask for it.
        if (isLocal && !includeLocalPlayer) continue;
        entries->push_back(SocialGamingScore::createWithPlayerIdentifier(s.playerId, s.playerId, s.value));
        ids.push_back(s.playerId);
        found = found || isLocal;
      }
    }
    // The local player is wanted but was not among the rows, so an entry is added at the end, with
    // 0 if there is no score. Ten rows of other players become eleven entries.
    if (includeLocalPlayer && !found) {
      SocialGamingManager::fireOnCreatePlayer(module, local.playerId, local.displayName, "GC");
      entries->push_back(SocialGamingScore::createWithPlayerIdentifier(
          local.playerId, local.displayName, list.localPlayerScore ? list.localPlayerScore->value : 0));
    }
    // Adds the local player's id when no row brought it in. If the player was left out on purpose,
    // the name found matches no entry and has no effect.
    if (!found && list.localPlayerScore) ids.push_back(list.localPlayerScore->playerId);
    // The service is asked from the main thread only.
    dfplatform::WrapperHooks::later(
        [module, localId, entries, ids] { namePlayersAndReport(module, localId, entries, ids); });
  });
}

void ScoreHelper::showLeaderboard(const std::string& localId, int64_t /*context*/, int64_t timeScope) {
  if (!mBackend) return;
  const std::string module = mBackend->moduleIdentifier();
  if (!mBackend->isAuthenticated()) {
    // The view does not open without a sign-in, so it is reported closed at once and the game is
    // not left waiting.
    SocialGamingManager::fireOnSocialGamingUIClosed(module);
    return;
  }
  // Unlike serviceTimeScope there is no default here: 3 and 9 both give 2.
  const int scope = timeScope == 0 || timeScope == 1 ? static_cast<int>(timeScope) : 2;
  GameServicesStandIn::shared().showLeaderboard(getLeaderboardFromLocalId(localId), scope,
                                                [module] { SocialGamingManager::fireOnSocialGamingUIClosed(module); });
}

}  // namespace qzbridge
