/*
 * Connects game code with the social-gaming modules in both directions. Requests from the game
 * look up a module and are forwarded to it; answers come back as numbered messages in
 * onNativeCallback, which checks the argument count, updates the shared tables and calls the
 * delegates. Describing messages must come before those that refer to them: a player before the
 * login or request naming it, a request before its recipients, a quest before its state changes.
 * The manager holds a reference on each player, game request and pending request it stores, and
 * Held protects records while delegates run.
 */
#include "qzutil/SocialGamingManager.h"

#include <memory>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "qzinternal/SocialGamingBackendDummy.h"
#include "qzutil/Convert.h"
#include "renderer/Texture2D.h"

namespace qzutil {
namespace {

using Callbacks = qzinternal::SocialGamingCallbacks;

// The largest picture side a backend may deliver.
constexpr int kMaxPictureSide = 4096;

// Returns a reference, so the fallback has to be a static string. A result for an existing index
// is valid just as long as the argument list itself.
const std::string& argumentAt(const std::vector<std::string>& arguments, size_t index) {
  static const std::string kMissing;
  return index < arguments.size() ? arguments[index] : kMissing;
}

// The fewest arguments each message needs to mean anything; a shorter message is ignored.
size_t requiredArguments(int messageId) {
  // The handlers index their arguments directly up to these counts, so a handler that starts to
  // read a further argument needs its count raised here as well.
  switch (messageId) {
    case Callbacks::kCreatePlayer:
      return 3;
    case Callbacks::kImageLoaded:
    case Callbacks::kAddNativeRequestRecipient:
      return 4;
    case Callbacks::kScoreSubmitted:
    case Callbacks::kFailedToSubmitScore:
      return 2;
    case Callbacks::kCreateNativeRequest:
      return 3;
    // receiveQuest reads up to index 10, which makes eleven arguments.
    case Callbacks::kQuestReceived:
      return 11;
    // These messages carry nothing that must be present. For kAchievementsReceived, no arguments
    // simply means an empty list.
    case Callbacks::kLoginFailed:
    case Callbacks::kLogout:
    case Callbacks::kUIClosed:
    case Callbacks::kAchievementsReceived:
    case Callbacks::kFailedToReceiveAchievements:
    case Callbacks::kRequestSent:
    case Callbacks::kQuestsLoaded:
    case Callbacks::kFailedToLoadQuests:
      return 0;
    // The remaining messages start with an id or a flag that is read from index 0.
    default:
      return 1;
  }
}

// Holds the records handed to delegates for one delivery, so that a delegate purging the
// manager cannot free one the next delegate still gets.
template <class T>
class Held {
 public:
  // Null items are allowed and stay in their place, so the list a delegate gets has one entry for
  // each id in the message.
  explicit Held(std::vector<T*> items) : items_(std::move(items)) {
    for (T* item : items_) {
      if (item) item->retain();
    }
  }
  explicit Held(T* item) : Held(std::vector<T*>{item}) {}
  ~Held() {
    for (T* item : items_) {
      if (item) item->release();
    }
  }
  // A copy would release the items a second time without having retained them.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  const std::vector<T*>& items() const { return items_; }
  // Null both for an empty list and for a single null record, so callers need no separate test.
  T* first() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  std::vector<T*> items_;
};

// A picture from the backend's pixels, or null when they cannot be one. The sizes come from
// the backend's text, so they are checked against the buffer before it is read.
cocos2d::Texture2D* makePicture(int width, int height, unsigned long dataLength, const char* data) {
  if (!data || dataLength == 0) return nullptr;
  // Has to come before the size calculation: with both sides limited to 4096 the product is at
  // most 67108864, which fits even a 32-bit unsigned long, and negative sides never reach the
  // unsigned conversion.
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  // Four bytes per pixel, so a 2 x 2 picture needs at least 16 bytes. A longer buffer is accepted.
  if (dataLength < static_cast<unsigned long>(width) * static_cast<unsigned long>(height) * 4u) {
    cocos2d::log("Warning: SocialGamingManager: %lu bytes are too few for a %d x %d picture", dataLength, width,
                 height);
    return nullptr;
  }
  auto* texture = new (std::nothrow) cocos2d::Texture2D();
  if (!texture) return nullptr;
  const cocos2d::Size size(static_cast<float>(width), static_cast<float>(height));
  if (!texture->initWithData(data, static_cast<ptrdiff_t>(dataLength), cocos2d::Texture2D::PixelFormat::RGBA8888, width,
                             height, size)) {
    texture->release();
    return nullptr;
  }
  // The caller gets no reference of its own; a receiver that wants to keep the picture has to
  // retain it.
  texture->autorelease();
  return texture;
}

}  // namespace

SocialGamingManager::SocialGamingManager() : AbstractManager("SocialGamingManager") { readConfiguration(); }

// Gives back every reference the manager took. The active player is counted separately from its
// entry in the player table, so both have to be released.
SocialGamingManager::~SocialGamingManager() {
  setActivePlayer(nullptr);
  for (auto& entry : players_) entry.second->release();
  players_.clear();
  for (auto& entry : gameRequests_) entry.second->release();
  gameRequests_.clear();
  setPendingRequests({});
}

// The pattern of the forwarding methods that follow: without a module the request is dropped and
// no delegate hears of it. Results do not come back as return values but as messages to
// onNativeCallback.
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

void SocialGamingManager::showRequests(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showRequests();
}

void SocialGamingManager::sendRequest(SocialGamingRequest::Type type, const char* payload, uint64_t payloadLength,
                                      const std::string& filePath, const std::string& text,
                                      const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  if (!module) return;
  // Read after the module is known, so no file is loaded for a request that cannot be sent. The
  // local object owns the bytes and must stay alive until sendRequest returns.
  const cocos2d::Data file = cocos2d::FileUtils::getInstance()->getDataFromFile(filePath);
  // An unreadable file does not stop the request; it goes out with a null pointer and size 0 in
  // place of the file's content.
  const unsigned char* bytes = file.isNull() ? nullptr : file.getBytes();
  module->sendRequest(type, payload, payloadLength, bytes, bytes ? file.getSize() : 0, text);
}

void SocialGamingManager::getRequests(bool flag, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->getRequests(flag);
}

void SocialGamingManager::acceptRequest(const std::string& requestId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->acceptRequest(requestId);
}

void SocialGamingManager::dismissRequest(const std::string& requestId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->dismissRequest(requestId);
}

void SocialGamingManager::showQuest(const std::string& questId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showQuest(questId);
}

void SocialGamingManager::showQuests(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showQuests();
}

// Asks the module to fetch the quests, while the manager's own getQuests just returns those
// already known. The answer is the kQuestsLoaded or kFailedToLoadQuests message.
void SocialGamingManager::loadQuests(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->getQuests();
}

void SocialGamingManager::acceptQuest(const std::string& questId, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->acceptQuest(questId);
}

void SocialGamingManager::claimQuest(const std::string& questId, const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  if (!module) return;
  // The claim needs a second identifier that came with the quest's description, so a quest can be
  // claimed only after kQuestReceived has described it. For an unknown quest nothing is sent and
  // no failure is reported.
  if (SocialGamingQuest* quest = module->getQuest(questId)) module->claimQuest(questId, quest->getClaimIdentifier());
}

void SocialGamingManager::sendQuestEvent(const std::string& eventId, int amount, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->sendQuestEvent(eventId, amount);
}

// The module id is ignored, because the manager keeps one active player for all modules. The
// result is null before a login and after a logout or failed login.
SocialGamingPlayer* SocialGamingManager::getActivePlayer(const std::string&) const { return activePlayer_; }

SocialGamingPlayer* SocialGamingManager::getPlayer(const std::string& playerId) const {
  auto found = players_.find(playerId);
  return found == players_.end() ? nullptr : found->second;
}

SocialGamingRequest* SocialGamingManager::getGameRequest(const std::string& requestId) const {
  auto found = gameRequests_.find(requestId);
  return found == gameRequests_.end() ? nullptr : found->second;
}

const std::vector<SocialGamingQuest*>& SocialGamingManager::getQuests(const std::string& moduleId) {
  // Static because the method returns a reference, which must stay valid when there is no module
  // to ask.
  static const std::vector<SocialGamingQuest*> kNone;
  if (!isInitialized()) return kNone;
  auto* module = getModule(moduleId, false);
  return module ? module->getKnownQuests() : kNone;
}

// The first request with an id stays; a later one with the same id is ignored, so pointers already
// given out keep their meaning. The table takes its own reference and leaves the caller's alone.
void SocialGamingManager::addGameRequest(SocialGamingRequest* request) {
  if (!request) return;
  const std::string id = request->getIdentifier();
  if (gameRequests_.count(id) > 0) return;
  request->retain();
  gameRequests_[id] = request;
}

void SocialGamingManager::setPendingRequests(const std::vector<SocialGamingRequest*>& requests) {
  // The new ones first: the new list may hold requests of the old one.
  for (SocialGamingRequest* request : requests) {
    if (request) request->retain();
  }
  // The old list is moved out before anything is released, so the member already holds the new
  // list if a release destroys a request. Going from {A, B} to {B, C}, B is retained first and
  // then released once, and so survives the change.
  std::vector<SocialGamingRequest*> old;
  old.swap(pendingRequests_);
  pendingRequests_ = requests;
  for (SocialGamingRequest* request : old) {
    if (request) request->release();
  }
}

qzinternal::SocialGamingConnector* SocialGamingManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::SocialGamingBackendDummy(moduleId);
}

void SocialGamingManager::setActivePlayer(SocialGamingPlayer* player) {
  // Retaining first matters when the same player logs in again: releasing first could destroy the
  // object that is about to be stored.
  if (player) player->retain();
  if (activePlayer_) activePlayer_->release();
  activePlayer_ = player;
}

void SocialGamingManager::createPlayer(const std::vector<std::string>& arguments) {
  const std::string& id = argumentAt(arguments, 0);
  // A player described twice keeps the first record, including its name, so pointers held by
  // delegates or requests do not go stale.
  if (players_.count(id) > 0) return;
  SocialGamingPlayer* player =
      SocialGamingPlayer::createWithName(id, argumentAt(arguments, 1), argumentAt(arguments, 2));
  if (!player) return;
  // This reference belongs to the table and is given back in the destructor.
  player->retain();
  players_[id] = player;
}

// The arguments are the identifier, the kind of picture, the width and the height. The kind
// decides whether the identifier is looked up among the players or among the module's quests.
void SocialGamingManager::imageLoaded(const std::string& moduleId, const std::vector<std::string>& arguments,
                                      unsigned long dataLength, const char* data) {
  if (!moduleForRequest(moduleId)) return;
  const std::string& identifier = arguments[0];
  const int type = convertOrZero<int>(arguments[1]);
  // May be null when the pixels do not fit the sizes. The null is still passed on, so the receiver
  // learns that its request has ended without a picture.
  cocos2d::Texture2D* picture =
      makePicture(convertOrZero<int>(arguments[2]), convertOrZero<int>(arguments[3]), dataLength, data);
  switch (type) {
    case SocialGamingTypes::IMAGE_REQUEST_PLAYER:
      if (SocialGamingPlayer* player = getPlayer(identifier)) player->receivedTextureData(picture);
      break;
    case SocialGamingTypes::IMAGE_REQUEST_QUEST_ICON:
      if (SocialGamingQuest* quest = knownQuest(moduleId, identifier)) quest->receivedIconImageData(picture);
      break;
    case SocialGamingTypes::IMAGE_REQUEST_QUEST_BANNER:
      if (SocialGamingQuest* quest = knownQuest(moduleId, identifier)) quest->receivedBannerImageData(picture);
      break;
    default:
      break;
  }
}

// Returns true once the data buffer has been handed to SocialGamingRequest::create, and false when
// the message is dropped because there is no module or the id is already known.
bool SocialGamingManager::createRequest(const std::string& moduleId, const std::vector<std::string>& arguments,
                                        unsigned long dataLength, char* data) {
  if (!moduleForRequest(moduleId)) return false;
  const std::string& id = arguments[0];
  if (gameRequests_.count(id) > 0) return false;
  // The sender is looked up now and not again later, so its kCreatePlayer message has to arrive
  // first; otherwise the request is created with a null sender.
  SocialGamingRequest* request =
      SocialGamingRequest::create(id, getPlayer(arguments[1]), convertOrZero<int>(arguments[2]), data, dataLength);
  addGameRequest(request);
  return true;
}

void SocialGamingManager::addRecipient(const std::string& moduleId, const std::vector<std::string>& arguments) {
  if (!moduleForRequest(moduleId)) return;
  // Recipients arrive one message at a time after their request. One that names an unknown request
  // is dropped, as there is nothing to attach it to.
  if (SocialGamingRequest* request = getGameRequest(arguments[0])) {
    request->updateRecipient(arguments[1], convertOrZero<int>(arguments[2]), isFlagSet(arguments[3]));
  }
}

// Unpacks the quest's positional arguments and leaves storing it to the module. As in
// createRequest, true means that the data buffer was passed on; without a module it is false.
bool SocialGamingManager::receiveQuest(const std::string& moduleId, const std::vector<std::string>& arguments,
                                       unsigned long dataLength, char* data) {
  auto* module = moduleForRequest(moduleId);
  if (!module) return false;
  SocialGamingQuest::Fields fields;
  fields.firstText = arguments[1];
  fields.secondText = arguments[2];
  fields.claimIdentifier = arguments[3];
  fields.firstTime = convertOrZero<int64_t>(arguments[4]);
  fields.secondTime = convertOrZero<int64_t>(arguments[5]);
  // Arguments 8 and 9 are two further times that the quest does not keep.
  fields.state = convertOrZero<int>(arguments[10]);
  module->createQuest(arguments[0], fields, arguments[6], arguments[7], dataLength, data);
  return true;
}

// Null when either the module or the quest is missing, so callers test just once.
SocialGamingQuest* SocialGamingManager::knownQuest(const std::string& moduleId, const std::string& questId) {
  auto* module = moduleForRequest(moduleId);
  return module ? module->getQuest(questId) : nullptr;
}

std::vector<SocialGamingRequest*> SocialGamingManager::lookUpRequests(const std::vector<std::string>& arguments,
                                                                      size_t first) const {
  std::vector<SocialGamingRequest*> requests;
  // Unknown ids become null entries and are not skipped. With first = 1, the arguments {"1", "a",
  // "b"} give two entries even if "b" is unknown.
  for (size_t i = first; i < arguments.size(); ++i) requests.push_back(getGameRequest(arguments[i]));
  return requests;
}

void SocialGamingManager::deliverScores(const std::string& moduleId, const std::vector<std::string>& arguments,
                                        const std::vector<SocialGamingDelegate*>& delegates) {
  const std::string leaderboard = argumentAt(arguments, 0);
  // Three parallel lists: records owns the scores, view is what the delegates see, and players
  // feeds Held. The scores are not reference counted, so they must outlive the delivery below.
  std::vector<std::unique_ptr<SocialGamingScore>> records;
  std::vector<SocialGamingScore*> view;
  std::vector<SocialGamingPlayer*> players;
  // Pairs of player id and score; an unpaired trailing player id is not a score.
  for (size_t i = 1; i + 1 < arguments.size(); i += 2) {
    auto record = std::make_unique<SocialGamingScore>();
    // Null for a player who has not been described; the score is delivered all the same.
    record->player = getPlayer(arguments[i]);
    record->score = convertOrZero<unsigned long long>(arguments[i + 1]);
    players.push_back(record->player);
    view.push_back(record.get());
    records.push_back(std::move(record));
  }
  const Held<SocialGamingPlayer> held(players);
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onScoresReceived(moduleId, leaderboard, view); });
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
  // Runs for an empty list as well, so delegates learn that the request was answered.
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onAchievementsReceived(moduleId, view); });
}

// Handles messages that need no stored player, request or quest, just their own text. The return
// value tells onNativeCallback whether the message belonged here, not whether a delegate was
// called.
bool SocialGamingManager::deliverPlainMessage(int messageId, const std::string& moduleId,
                                              const std::vector<std::string>& arguments,
                                              const std::vector<SocialGamingDelegate*>& delegates) {
  // Empty when the message has no arguments, which is allowed for several messages here; those
  // cases do not use it.
  const std::string first = argumentAt(arguments, 0);
  const bool flag = isFlagSet(first);
  auto deliver = [&](auto call) { deliverToDelegates(delegates, call); };
  switch (messageId) {
    case Callbacks::kUIClosed:
      deliver([&](SocialGamingDelegate* d) { d->onSocialGamingGUIFinished(moduleId); });
      return true;
    case Callbacks::kScoreSubmitted:
    // Both messages have the same arguments, leaderboard and score, so they share the parsing and
    // differ just in the callback chosen.
    case Callbacks::kFailedToSubmitScore: {
      const unsigned long long score = convertOrZero<unsigned long long>(argumentAt(arguments, 1));
      const bool ok = messageId == Callbacks::kScoreSubmitted;
      deliver([&](SocialGamingDelegate* d) {
        ok ? d->onScoreSubmitted(moduleId, first, score) : d->onFailedToSubmitScore(moduleId, first, score);
      });
      return true;
    }
    case Callbacks::kFailedToReceiveScores:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToReceiveScores(moduleId, first); });
      return true;
    case Callbacks::kAchievementsReceived:
      deliverAchievements(moduleId, arguments, delegates);
      return true;
    case Callbacks::kFailedToReceiveAchievements:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToReceiveAchievements(moduleId); });
      return true;
    case Callbacks::kAchievementUnlocked:
      deliver([&](SocialGamingDelegate* d) { d->onAchievementEarned(moduleId, first); });
      return true;
    case Callbacks::kAchievementSubmitted:
      deliver([&](SocialGamingDelegate* d) { d->onAchievementSubmitted(moduleId, first); });
      return true;
    case Callbacks::kFailedToSubmitAchievement:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToSubmitAchievement(moduleId, first); });
      return true;
    case Callbacks::kRequestSent:
      deliver([&](SocialGamingDelegate* d) { d->onRequestSent(moduleId); });
      return true;
    case Callbacks::kFailedToSendRequest:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToSendRequest(moduleId, flag); });
      return true;
    case Callbacks::kFailedToReceiveRequests:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToReceiveRequests(moduleId, flag); });
      return true;
    case Callbacks::kFailedToAcceptQuest:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToAcceptQuest(moduleId, first); });
      return true;
    case Callbacks::kFailedToClaimQuest:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToClaimQuest(moduleId, first); });
      return true;
    case Callbacks::kFailedToLoadQuests:
      deliver([&](SocialGamingDelegate* d) { d->onFailedToReceiveQuests(moduleId); });
      return true;
    default:
      return false;
  }
}

// Handles messages about requests. Those about a single request just choose a delegate method in
// the switch and share the lookup and delivery at the end; the two list messages deliver on their
// own and return early.
bool SocialGamingManager::deliverRequestMessage(int messageId, const std::string& moduleId,
                                                const std::vector<std::string>& arguments,
                                                const std::vector<SocialGamingDelegate*>& delegates) {
  using Call = void (SocialGamingDelegate::*)(const std::string&, SocialGamingRequest*);
  Call single = nullptr;
  switch (messageId) {
    case Callbacks::kRequestAccepted:
      single = &SocialGamingDelegate::onRequestAccepted;
      break;
    case Callbacks::kFailedToAcceptRequest:
      single = &SocialGamingDelegate::onFailedToAcceptRequest;
      break;
    case Callbacks::kRequestDismissed:
      single = &SocialGamingDelegate::onRequestDismissed;
      break;
    case Callbacks::kFailedToDismissRequest:
      single = &SocialGamingDelegate::onFailedToDismissRequest;
      break;
    case Callbacks::kRequestReceived:
      single = &SocialGamingDelegate::onRequestReceived;
      break;
    case Callbacks::kRequestRemoved:
      single = &SocialGamingDelegate::onRequestRemoved;
      break;
    // The first argument is a flag and the ids start at index 1, so a message with the flag alone
    // delivers an empty list.
    case Callbacks::kReceivedRequests: {
      const bool flag = isFlagSet(arguments[0]);
      const Held<SocialGamingRequest> held(lookUpRequests(arguments, 1));
      deliverToDelegates(delegates,
                         [&](SocialGamingDelegate* d) { d->onReceivedRequests(moduleId, flag, held.items()); });
      return true;
    }
    case Callbacks::kRequestsSelected: {
      const std::vector<SocialGamingRequest*> requests = lookUpRequests(arguments, 1);
      // With the flag set, the selection replaces the pending requests and no delegate is called.
      // Otherwise it goes straight to the delegates and is not stored.
      if (isFlagSet(arguments[0])) {
        setPendingRequests(requests);
        return true;
      }
      const Held<SocialGamingRequest> held(requests);
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onRequestsSelected(moduleId, held.items()); });
      return true;
    }
    default:
      return false;
  }
  // An unknown id still reaches the delegates, with a null request. Quest messages differ: they
  // are dropped in that case.
  const Held<SocialGamingRequest> held(getGameRequest(arguments[0]));
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { (d->*single)(moduleId, held.first()); });
  return true;
}

bool SocialGamingManager::deliverQuestMessage(int messageId, const std::string& moduleId,
                                              const std::vector<std::string>& arguments,
                                              const std::vector<SocialGamingDelegate*>& delegates) {
  using Call = void (SocialGamingDelegate::*)(const std::string&, SocialGamingQuest*);
  Call single = nullptr;
  switch (messageId) {
    case Callbacks::kQuestAccepted:
      single = &SocialGamingDelegate::onQuestAccepted;
      break;
    case Callbacks::kQuestClaimed:
      single = &SocialGamingDelegate::onQuestClaimed;
      break;
    case Callbacks::kQuestCompleted:
      single = &SocialGamingDelegate::onQuestCompleted;
      break;
    case Callbacks::kQuestsLoaded: {
      auto* module = moduleForRequest(moduleId);
      // True although nothing was delivered: the message was recognised, and there is no module to
      // take the quests from.
      if (!module) return true;
      // Held works on its own copy of the list, so a delegate that causes the module's quests to
      // change does not disturb the delivery in progress.
      const Held<SocialGamingQuest> held(module->getKnownQuests());
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onQuestsReceived(moduleId, held.items()); });
      return true;
    }
    default:
      return false;
  }
  SocialGamingQuest* quest = knownQuest(moduleId, arguments[0]);
  // The message ends here for an unknown quest, so delegates can rely on a quest that is not null.
  if (!quest) return true;
  const Held<SocialGamingQuest> held(quest);
  deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { (d->*single)(moduleId, quest); });
  return true;
}

// Entry point for the service's messages. State is changed before delegates are called, so a
// delegate that asks the manager during a callback sees the new situation. The result is true just
// when createRequest or receiveQuest has passed the data buffer on; every other message returns
// false, even after a successful delivery.
bool SocialGamingManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                           const std::vector<std::string>& arguments, unsigned long dataLength,
                                           char* data) {
  // Relies on kLogin and kQuestCompleted being the lowest and highest message numbers. A message
  // added outside these bounds would be turned away here.
  if (messageId < Callbacks::kLogin || messageId > Callbacks::kQuestCompleted) return false;
  // This one check lets the handlers index their required arguments without testing again, so it
  // has to stay ahead of the switch.
  if (arguments.size() < requiredArguments(messageId)) {
    cocos2d::log("Warning: SocialGamingManager: message %d has %zu of its %zu arguments and is ignored", messageId,
                 arguments.size(), requiredArguments(messageId));
    return false;
  }
  // Copies, because a delegate may purge this manager while it is being called.
  const std::string moduleId = moduleIdentifier;
  const std::vector<SocialGamingDelegate*> delegates = getDelegates(moduleId);
  switch (messageId) {
    case Callbacks::kLogin: {
      // The player must have been described by kCreatePlayer. If not, the active player becomes
      // null and onLogin still runs, with null. Held keeps the player alive even if a delegate
      // logs out or purges the manager during delivery.
      const Held<SocialGamingPlayer> held(getPlayer(arguments[0]));
      setActivePlayer(held.first());
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLogin(moduleId, held.first()); });
      return false;
    }
    case Callbacks::kLoginFailed:
      // A failed login also ends an earlier session: the previous active player is cleared before
      // the delegates hear of it.
      setActivePlayer(nullptr);
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLoginFailed(moduleId); });
      return false;
    case Callbacks::kLogout:
      setActivePlayer(nullptr);
      deliverToDelegates(delegates, [&](SocialGamingDelegate* d) { d->onLogout(moduleId); });
      return false;
    case Callbacks::kCreatePlayer:
      createPlayer(arguments);
      return false;
    case Callbacks::kImageLoaded:
      imageLoaded(moduleId, arguments, dataLength, data);
      return false;
    case Callbacks::kScoresReceived:
      deliverScores(moduleId, arguments, delegates);
      return false;
    case Callbacks::kCreateNativeRequest:
      return createRequest(moduleId, arguments, dataLength, data);
    case Callbacks::kAddNativeRequestRecipient:
      addRecipient(moduleId, arguments);
      return false;
    case Callbacks::kQuestReceived:
      return receiveQuest(moduleId, arguments, dataLength, data);
    default:
      break;
  }
  // Each handler returns false for numbers it does not know, and the next one is tried. No message
  // number appears in more than one of them, so the order does not affect the result. A number
  // known to none is ignored silently.
  if (!deliverPlainMessage(messageId, moduleId, arguments, delegates) &&
      !deliverRequestMessage(messageId, moduleId, arguments, delegates)) {
    deliverQuestMessage(messageId, moduleId, arguments, delegates);
  }
  return false;
}

}  // namespace qzutil
