/*
 * Stands in for the match service by registering a connector with the multiplayer manager and
 * logging what the game sends through it. The manager builds the connector through a factory, so
 * it shares the chosen answer, the pending match and the two logs with the static methods through
 * function-local statics. Answers travel through the native message queue and arrive when the
 * director's update hook runs, while the describe methods call the manager directly and take
 * effect at once. The constructor resets the statics and builds a new manager, and the destructor
 * takes both down again.
 */
#include "FakeMatchService.h"

#include <cstring>
#include <memory>

#include "base/Director.h"
#include "qzinternal/MultiplayerConnector.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerManager.h"

namespace battlefield {

namespace {

// One value for the whole process, since the connector has no pointer back to the FakeMatchService
// object. The initial value hardly matters, because the constructor sets the answer before it
// creates the module.
FakeMatchService::Answer& currentAnswer() {
  static FakeMatchService::Answer answer = FakeMatchService::Answer::kSuccess;
  return answer;
}

std::string& pendingMatch() {
  static std::string matchId;
  return matchId;
}

class FakeMatchConnector : public qzinternal::MultiplayerBackendDummy {
 public:
  using MultiplayerBackendDummy::MultiplayerBackendDummy;

  void sendTurnData(const std::string& matchId, const std::string& participantId, unsigned long size,
                    const char* data) override {
    // Logged before the answer is looked at, so failed and unanswered turns are in the list too.
    // The explicit size keeps zero bytes inside the data.
    FakeMatchService::sentTurns().push_back({matchId, participantId, std::string(data, size)});
    if (currentAnswer() == FakeMatchService::Answer::kSilence) return;
    const int message = currentAnswer() == FakeMatchService::Answer::kSuccess
                            ? qzutil::MultiplayerManager::kSendTurndataSuccess
                            : qzutil::MultiplayerManager::kSendTurndataFailure;
    // Only a success queues a record; after a failure no new data for the match is sent to the
    // manager.
    if (message == qzutil::MultiplayerManager::kSendTurndataSuccess) record(matchId, data, size);
    answer(message, matchId);
  }

  void finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                           const std::vector<qzutil::MultiplayerParticipantResult*>& results) override {
    FakeMatchService::FinishedMatch finished{matchId, std::string(data, size), {}};
    // Ids and results are copied out, so the log does not depend on how long the caller keeps the
    // result objects.
    for (auto* result : results) finished.results.emplace_back(result->getParticipantId(), result->getResult());
    FakeMatchService::finishedMatches().push_back(std::move(finished));
    if (currentAnswer() == FakeMatchService::Answer::kSilence) return;
    if (currentAnswer() == FakeMatchService::Answer::kSuccess) {
      record(matchId, data, size);
      answer(qzutil::MultiplayerManager::kFinishMatchSuccess, matchId);
    } else {
      answer(qzutil::MultiplayerManager::kFinishMatchFailure, matchId);
    }
  }

  // Read at the moment of the call, so setPendingMatch also works after the connector has been
  // created.
  std::string getPendingMatch() override { return pendingMatch(); }

 private:
  void answer(int message, const std::string& matchId) {
    const int receiver = qzutil::MultiplayerManager::sharedInstance()->getReceiverId();
    qzinternal::NativeMessageHandler::fireNativeCallback(receiver, message, getModuleIdentifier(), {matchId}, 0,
                                                         nullptr);
  }
  // The match as the service now holds it: what it knew of it, with the data just handed over.
  void record(const std::string& matchId, const char* data, unsigned long size) {
    // The texts are match id, active participant index, game state, "0", then the participant ids.
    // A match the manager does not know goes out with index 0, state 1 and no participants. A
    // known match "m" with index 1, state 2 and participants "a" and "b" gives "m", "1", "2", "0",
    // "a", "b".
    std::vector<std::string> texts{matchId, "0", "1", "0"};
    if (const qzutil::TurnbasedMatch* known = qzutil::MultiplayerManager::sharedInstance()->getMatch(matchId)) {
      texts = {matchId, std::to_string(known->getActiveParticipantIndex()), std::to_string(known->getGameState()),
               "0"};
      texts.insert(texts.end(), known->getParticipantsIDs().begin(), known->getParticipantsIDs().end());
    }
    // The message is delivered later, when the caller's buffer may be gone, so it carries its own
    // copy. At least one byte is allocated, which keeps the pointer non-null for empty data while
    // the size passed on stays 0.
    char* copy = new char[size > 0 ? size : 1];
    if (size > 0) std::memcpy(copy, data, size);
    const int receiver = qzutil::MultiplayerManager::sharedInstance()->getReceiverId();
    qzinternal::NativeMessageHandler::fireNativeCallback(receiver, qzutil::MultiplayerManager::kCreateTurnbasedMatch,
                                                         getModuleIdentifier(), texts, size, copy);
  }
};

}  // namespace

FakeMatchService::FakeMatchService(Answer answer) {
  using Manager = qzutil::MultiplayerManager;
  setAnswer(answer);
  // The statics outlive every instance, so whatever an earlier test left in them is dropped here.
  pendingMatch().clear();
  sentTurns().clear();
  finishedMatches().clear();
  qzinternal::NativeMessageHandler::startup();
  // Answers are queued for the frame; a stepped director delivers them at its next frame.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // The type name "fake" ties this factory to the createModule call below, so the registration has
  // to come first.
  Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
      "fake", [](const std::string& id, const std::string&) { return new FakeMatchConnector(id); }));
  // Drops the manager of an earlier test; the next sharedInstance call starts from a new one.
  Manager::purgeInstance();
  Manager::setConfigurationReader(nullptr);
  // Created before init, so that the manager initialises with the fake already in place.
  Manager::sharedInstance()->createModule("fakematch", "fake", Manager::kEveryPlatform);
  Manager::sharedInstance()->init();
}

FakeMatchService::~FakeMatchService() {
  // The manager goes before the logs are cleared, so nothing it still does on its way out can
  // leave entries for the next test.
  qzutil::MultiplayerManager::purgeInstance();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  pendingMatch().clear();
  sentTurns().clear();
  finishedMatches().clear();
}

// Takes effect for later sends only: the connector reads the answer while sending, so a message
// already queued keeps its outcome.
void FakeMatchService::setAnswer(Answer answer) { currentAnswer() = answer; }

void FakeMatchService::setPendingMatch(const std::string& matchId) { pendingMatch() = matchId; }

qzutil::TurnbasedMatch* FakeMatchService::describeMatch(const std::string& matchId,
                                                        const std::vector<std::string>& participantIds,
                                                        int activeIndex, int gameState, const std::string& data) {
  std::vector<std::string> texts{matchId, std::to_string(activeIndex), std::to_string(gameState), "0"};
  texts.insert(texts.end(), participantIds.begin(), participantIds.end());
  char* bytes = nullptr;
  // Empty data goes over as a null pointer with size 0, unlike in the connector's record, which
  // passes a one-byte buffer.
  if (!data.empty()) {
    bytes = new char[data.size()];
    std::memcpy(bytes, data.data(), data.size());
  }
  auto* manager = qzutil::MultiplayerManager::sharedInstance();
  // A direct call instead of a queued one, so getMatch can look the match up on the next line
  // without a frame in between.
  manager->onNativeCallback(qzutil::MultiplayerManager::kCreateTurnbasedMatch, "", texts, data.size(), bytes);
  return manager->getMatch(matchId);
}

void FakeMatchService::describeParticipant(const std::string& matchId, const std::string& playerId,
                                           const std::string& participantId, const std::string& playerName) {
  // All five texts are strings, so the compiler would not notice a swap: match, player,
  // participant, name, and a last one passed empty.
  qzutil::MultiplayerManager::sharedInstance()->onNativeCallback(
      qzutil::MultiplayerManager::kCreateMultiplayerParticipant, "",
      {matchId, playerId, participantId, playerName, ""}, 0, nullptr);
}

// The reference is to the live list, so a test may clear it between steps; a later constructor or
// destructor empties it as well.
std::vector<FakeMatchService::SentTurn>& FakeMatchService::sentTurns() {
  static std::vector<SentTurn> sent;
  return sent;
}

std::vector<FakeMatchService::FinishedMatch>& FakeMatchService::finishedMatches() {
  static std::vector<FinishedMatch> finished;
  return finished;
}

}  // namespace battlefield
