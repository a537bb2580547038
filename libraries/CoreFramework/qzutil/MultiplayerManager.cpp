#include "qzutil/MultiplayerManager.h"

namespace qzutil {

MultiplayerManager::MultiplayerManager() : AbstractManager("MultiplayerManager") { readConfiguration(); }

MultiplayerManager::~MultiplayerManager() {
  setActivePlayer(nullptr);
  matchParticipants_.clear();
  for (auto& entry : matches_) entry.second->release();
  matches_.clear();
  for (auto& entry : players_) entry.second->release();
  players_.clear();
}

void MultiplayerManager::login(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->login();
}

void MultiplayerManager::logout(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logout();
}

void MultiplayerManager::checkGames(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->checkGames();
}

void MultiplayerManager::startTurnBasedGame(bool flag, int minPlayers, int maxPlayers, uint64_t group, int variant,
                                            const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId))
    module->startTurnBasedGame(flag, minPlayers, maxPlayers, group, variant);
}

void MultiplayerManager::requestResumableMatches(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestResumableMatches();
}

void MultiplayerManager::cancelTurnBasedGame(const std::string& matchId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->cancelTurnBasedGame(matchId);
}

void MultiplayerManager::leaveTurnBasedGame(const std::string& matchId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->leaveTurnBasedGame(matchId);
}

void MultiplayerManager::sendTurnData(const std::string& matchId, const std::string& nextParticipantId,
                                      unsigned long size, const char* data, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->sendTurnData(matchId, nextParticipantId, size, data);
}

void MultiplayerManager::requestRematch(const std::string& matchId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestRematch(matchId);
}

void MultiplayerManager::finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                                             const std::vector<MultiplayerParticipantResult*>& results,
                                             const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->finishTurnBasedGame(matchId, size, data, results);
}

MultiplayerParticipant* MultiplayerManager::getActivePlayer(const std::string&) const { return activePlayer_; }

MultiplayerParticipant* MultiplayerManager::getPlayer(const std::string& playerId) const {
  auto found = players_.find(playerId);
  return found == players_.end() ? nullptr : found->second;
}

MultiplayerParticipant* MultiplayerManager::getPlayerFromParticipantId(const std::string& matchId,
                                                                       const std::string& participantId) const {
  auto found = matchParticipants_.find(matchId + participantId);
  return found == matchParticipants_.end() ? nullptr : found->second;
}

int MultiplayerManager::getParticipantState(const std::string& moduleId, const std::string& matchId,
                                            const std::string& participantId) {
  auto* module = moduleForRequest(moduleId);
  return module ? module->getParticipantState(matchId, participantId)
                : qzinternal::MultiplayerConnector::kUnknownParticipantState;
}

bool MultiplayerManager::canRematch(const std::string& matchId, const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  return module && module->canRematch(matchId);
}

void MultiplayerManager::addParticipant(MultiplayerParticipant* participant, const std::string& participantId) {
  if (!participant) return;
  const std::string& playerId = participant->getPlayerIdentifier();
  auto known = players_.find(playerId);
  if (known == players_.end()) {
    participant->retain();
    known = players_.emplace(playerId, participant).first;
  }
  matchParticipants_[participant->getMatchIdentifier() + participantId] = known->second;
}

void MultiplayerManager::addMatch(TurnbasedMatch* match) {
  if (!match) return;
  match->retain();
  auto known = matches_.find(match->getMatchIdentifier());
  if (known != matches_.end()) {
    known->second->release();
    known->second = match;
    return;
  }
  matches_.emplace(match->getMatchIdentifier(), match);
}

TurnbasedMatch* MultiplayerManager::getMatch(const std::string& matchId) const {
  auto found = matches_.find(matchId);
  return found == matches_.end() ? nullptr : found->second;
}

TurnbasedMatch* MultiplayerManager::matchForReport(const std::string& matchId) const {
  if (TurnbasedMatch* known = getMatch(matchId)) return known;
  return TurnbasedMatch::create(matchId, {}, "", "", 0);
}

qzinternal::MultiplayerConnector* MultiplayerManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::MultiplayerBackendDummy(moduleId);
}

void MultiplayerManager::setActivePlayer(MultiplayerParticipant* player) {
  if (player) player->retain();
  if (activePlayer_) activePlayer_->release();
  activePlayer_ = player;
}

bool MultiplayerManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                          const std::vector<std::string>& arguments, unsigned long, char*) {
  // Copies, because a delegate may purge this manager while it is being called.
  const std::string moduleId = moduleIdentifier;
  const std::vector<MultiplayerDelegate*> delegates = getDelegates(moduleId);
  const std::string matchId = arguments.empty() ? std::string() : arguments.front();
  switch (messageId) {
    case kLoginSuccess: {
      MultiplayerParticipant* player = arguments.empty() ? nullptr : getPlayer(arguments.front());
      if (!player) {
        deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onLoginFailed(moduleId); });
        break;
      }
      setActivePlayer(player);
      player->retain();
      deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onLoginSuccess(moduleId, player); });
      player->release();
      break;
    }
    case kLoginFailure:
      deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onLoginFailed(moduleId); });
      break;
    case kLogoutSuccess:
      deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onLogout(moduleId); });
      break;
    case kTurnDataSent:
    case kMatchFinished: {
      TurnbasedMatch* match = matchForReport(matchId);
      // Held: a delegate may purge this manager, and with it the record, while it is being called.
      match->retain();
      if (messageId == kTurnDataSent) {
        deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onTurnDataSent(moduleId, match); });
      } else {
        deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onFinishedMatch(moduleId, match); });
      }
      match->release();
      break;
    }
    case kTurnDataFailed:
      deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onFailedToSendTurnData(moduleId, matchId); });
      break;
    case kMatchFinishFailed:
      deliverToDelegates(delegates, [&](MultiplayerDelegate* d) { d->onFailedToFinishMatch(moduleId, matchId); });
      break;
    default:
      break;
  }
  return false;
}

}  // namespace qzutil
