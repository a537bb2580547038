#include "qzutil/MultiplayerManager.h"

#include "platform/Image.h"
#include "qzutil/Convert.h"
#include "renderer/Texture2D.h"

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
  auto found = matchParticipants_.find({matchId, participantId});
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

void MultiplayerManager::requestAvatar(const std::string& playerId, const std::string& avatarSource, bool flag,
                                       const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestAvatar(playerId, avatarSource, flag ? 1 : 0);
}

TurnbasedMatch* MultiplayerManager::getPendingMatch(const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  if (!module) return nullptr;
  // The empty id is the service's "none", even when some record carries it.
  const std::string pending = module->getPendingMatch();
  return pending.empty() ? nullptr : getMatch(pending);
}

TurnbasedMatch* MultiplayerManager::getMatch(const std::string& matchId) const {
  auto found = matches_.find(matchId);
  return found == matches_.end() ? nullptr : found->second;
}

qzinternal::MultiplayerConnector* MultiplayerManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::MultiplayerBackendDummy(moduleId);
}

void MultiplayerManager::setActivePlayer(MultiplayerParticipant* player) {
  if (player) player->retain();
  if (activePlayer_) activePlayer_->release();
  activePlayer_ = player;
}

void MultiplayerManager::receiveMatch(const std::string& moduleId, const std::vector<std::string>& arguments,
                                      unsigned long dataLength, char* data) {
  const std::string& matchId = arguments[0];
  const int activeIndex = convertOrZero<int>(arguments[1]);
  const int gameState = convertOrZero<int>(arguments[2]);
  const bool previousData = isFlagSet(arguments[3]);
  const std::vector<std::string> participants(arguments.begin() + 4, arguments.end());
  if (TurnbasedMatch* known = getMatch(matchId)) {
    known->updateMatch(participants, gameState, data, dataLength, activeIndex, previousData);
    return;
  }
  matches_.emplace(matchId, TurnbasedMatch::create(moduleId, matchId, participants, activeIndex, gameState, data,
                                                   dataLength, previousData));
}

void MultiplayerManager::receiveParticipant(const std::string& moduleId, const std::vector<std::string>& arguments) {
  const std::string& matchId = arguments[0];
  const std::string& playerId = arguments[1];
  const MatchParticipantKey key{matchId, arguments[2]};
  if (!playerId.empty()) {
    auto known = players_.find(playerId);
    if (known != players_.end()) {
      matchParticipants_[key] = known->second;
      return;
    }
  }
  MultiplayerParticipant* participant =
      MultiplayerParticipant::create(moduleId, matchId, playerId, arguments[3], arguments[4]);
  if (!players_.emplace(playerId, participant).second) {
    // Only the empty player id can be taken already; such a participant is not kept.
    participant->release();
    return;
  }
  if (!playerId.empty()) matchParticipants_[key] = participant;
}

void MultiplayerManager::receiveAvatar(const std::vector<std::string>& arguments, unsigned long dataLength,
                                       const char* data) {
  MultiplayerParticipant* player = getPlayer(arguments[0]);
  if (!player || !data) return;
  auto* image = new cocos2d::Image();
  const bool decoded =
      image->initWithImageData(reinterpret_cast<const unsigned char*>(data), static_cast<ssize_t>(dataLength));
  if (!decoded) {
    image->release();
    return;
  }
  auto* texture = new cocos2d::Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    texture = nullptr;
  }
  image->release();
  player->receivedTextureData(texture);
  if (texture) texture->release();
}

void MultiplayerManager::deliverMatchReport(int messageId, const std::string& moduleId, const std::string& matchId,
                                            const std::vector<MultiplayerDelegate*>& delegates) {
  TurnbasedMatch* match = getMatch(matchId);
  if (!match) {
    deliverToDelegates(delegates, [&](MultiplayerDelegate* d) {
      switch (messageId) {
        case kStartTurnbasedGameSuccess: d->onFailedToInitializeTurnBasedMatch(moduleId, false); break;
        case kSendTurndataSuccess: d->onFailedToSendTurnData(moduleId, matchId); break;
        case kResumeMatchSuccess: d->onFailedToResumeTurnBasedGame(moduleId, false); break;
        case kRequestRematchSuccess: d->onFailedToInitializeRematch(moduleId, matchId); break;
        case kFinishMatchSuccess: d->onFailedToFinishMatch(moduleId, matchId); break;
        case kLeaveMatchSuccess: d->onFailedToLeaveMatch(moduleId, matchId); break;
        case kCancelMatchSuccess: d->onFailedToCancelMatch(moduleId, matchId); break;
        default: break;  // an unknown received match is dropped
      }
    });
    return;
  }
  // Held: a delegate may purge this manager, and with it the record, while it is being called.
  match->retain();
  deliverToDelegates(delegates, [&](MultiplayerDelegate* d) {
    switch (messageId) {
      case kStartTurnbasedGameSuccess: d->onTurnBasedMatchInitialized(moduleId, match); break;
      case kSendTurndataSuccess: d->onTurnDataSent(moduleId, match); break;
      case kResumeMatchSuccess: d->onResumeTurnBasedGame(moduleId, match); break;
      case kRequestRematchSuccess: d->onRematchInitialized(moduleId, match); break;
      case kFinishMatchSuccess: d->onFinishedMatch(moduleId, match); break;
      case kLeaveMatchSuccess: d->onLeftMatch(moduleId, match); break;
      case kCancelMatchSuccess: d->onCancelledMatch(moduleId, match); break;
      case kMatchReceived: d->onTurnbasedMatchReceived(moduleId, match); break;
      default: break;
    }
  });
  match->release();
}

namespace {

// How many texts each message needs; a shorter one is ignored.
size_t argumentsNeeded(int messageId) {
  switch (messageId) {
    case MultiplayerManager::kLoginFailure:
    case MultiplayerManager::kLogoutSuccess:
    case MultiplayerManager::kCloseUI:
    case MultiplayerManager::kRequestResumableMatchesFailure:
      return 0;
    case MultiplayerManager::kCreateTurnbasedMatch:
      return 4;
    case MultiplayerManager::kCreateMultiplayerParticipant:
      return 5;
    default:
      return 1;
  }
}

}  // namespace

bool MultiplayerManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                          const std::vector<std::string>& arguments, unsigned long dataLength,
                                          char* data) {
  if (messageId < kLoginSuccess || messageId > kCreateAvatar || arguments.size() < argumentsNeeded(messageId)) {
    return false;
  }
  // Copies, because a delegate may purge this manager while it is being called.
  const std::string moduleId = moduleIdentifier;
  const std::vector<MultiplayerDelegate*> delegates = getDelegates(moduleId);
  const std::string first = arguments.empty() ? std::string() : arguments.front();
  auto tell = [&](auto call) { deliverToDelegates(delegates, call); };
  switch (messageId) {
    case kLoginSuccess: {
      MultiplayerParticipant* player = getPlayer(first);
      if (!player) {
        tell([&](MultiplayerDelegate* d) { d->onLoginFailed(moduleId); });
        break;
      }
      setActivePlayer(player);
      player->retain();
      tell([&](MultiplayerDelegate* d) { d->onLoginSuccess(moduleId, player); });
      player->release();
      break;
    }
    case kLoginFailure:
      tell([&](MultiplayerDelegate* d) { d->onLoginFailed(moduleId); });
      break;
    case kLogoutSuccess:
      tell([&](MultiplayerDelegate* d) { d->onLogout(moduleId); });
      break;
    case kCloseUI:
      break;
    case kStartTurnbasedGameFailure: {
      const bool flag = isFlagSet(first);
      tell([&](MultiplayerDelegate* d) { d->onFailedToInitializeTurnBasedMatch(moduleId, flag); });
      break;
    }
    case kRequestResumableMatchesSuccess: {
      const int count = convertOrZero<int>(first);
      tell([&](MultiplayerDelegate* d) { d->onResumableMatchesLoaded(moduleId, count); });
      break;
    }
    case kRequestResumableMatchesFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToLoadResumableMatches(moduleId); });
      break;
    case kSendTurndataFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToSendTurnData(moduleId, first); });
      break;
    case kResumeMatchFailure: {
      const bool flag = isFlagSet(first);
      tell([&](MultiplayerDelegate* d) { d->onFailedToResumeTurnBasedGame(moduleId, flag); });
      break;
    }
    case kRequestRematchFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToInitializeRematch(moduleId, first); });
      break;
    case kFinishMatchFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToFinishMatch(moduleId, first); });
      break;
    case kLeaveMatchFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToLeaveMatch(moduleId, first); });
      break;
    case kCancelMatchFailure:
      tell([&](MultiplayerDelegate* d) { d->onFailedToCancelMatch(moduleId, first); });
      break;
    case kMatchRemoved:
      tell([&](MultiplayerDelegate* d) { d->onTurnbasedMatchRemoved(moduleId, first); });
      break;
    case kInvitationReceived: {
      MultiplayerParticipant* player = getPlayer(first);
      if (!player) break;
      player->retain();
      tell([&](MultiplayerDelegate* d) { d->onInvitationReceived(moduleId, player); });
      player->release();
      break;
    }
    case kInvitationRemoved:
      tell([&](MultiplayerDelegate* d) { d->onInvitationRemoved(moduleId, first); });
      break;
    case kCreateTurnbasedMatch:
      receiveMatch(moduleId, arguments, dataLength, data);
      return true;
    case kCreateMultiplayerParticipant:
      receiveParticipant(moduleId, arguments);
      break;
    case kCreateAvatar:
      receiveAvatar(arguments, dataLength, data);
      break;
    default:
      deliverMatchReport(messageId, moduleId, first, delegates);
      break;
  }
  return false;
}

}  // namespace qzutil
