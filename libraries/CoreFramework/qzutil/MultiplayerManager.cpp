#include "qzutil/MultiplayerManager.h"

namespace qzutil {

MultiplayerManager::MultiplayerManager() : AbstractManager("MultiplayerManager") { readConfiguration(); }

MultiplayerManager::~MultiplayerManager() {
  setActivePlayer(nullptr);
  matchParticipants_.clear();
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
    default:
      break;
  }
  return false;
}

}  // namespace qzutil
