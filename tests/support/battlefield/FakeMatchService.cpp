#include "FakeMatchService.h"

#include <memory>

#include "base/Director.h"
#include "qzinternal/MultiplayerConnector.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerManager.h"

namespace battlefield {

namespace {

FakeMatchService::Answer& currentAnswer() {
  static FakeMatchService::Answer answer = FakeMatchService::Answer::kSuccess;
  return answer;
}

class FakeMatchConnector : public qzinternal::MultiplayerBackendDummy {
 public:
  using MultiplayerBackendDummy::MultiplayerBackendDummy;

  void sendTurnData(const std::string& matchId, const std::string& participantId, unsigned long size,
                    const char* data) override {
    FakeMatchService::sentTurns().push_back({matchId, participantId, std::string(data, size)});
    if (currentAnswer() == FakeMatchService::Answer::kSilence) return;
    const int message = currentAnswer() == FakeMatchService::Answer::kSuccess
                            ? qzutil::MultiplayerManager::kTurnDataSent
                            : qzutil::MultiplayerManager::kTurnDataFailed;
    answer(message, matchId);
  }

  void finishTurnBasedGame(const std::string& matchId, unsigned long size, const char* data,
                           const std::vector<qzutil::MultiplayerParticipantResult*>& results) override {
    FakeMatchService::FinishedMatch finished{matchId, std::string(data, size), {}};
    for (auto* result : results) finished.results.emplace_back(result->getParticipantId(), result->getResult());
    FakeMatchService::finishedMatches().push_back(std::move(finished));
    if (currentAnswer() == FakeMatchService::Answer::kSilence) return;
    answer(currentAnswer() == FakeMatchService::Answer::kSuccess ? qzutil::MultiplayerManager::kMatchFinished
                                                                 : qzutil::MultiplayerManager::kMatchFinishFailed,
           matchId);
  }

 private:
  void answer(int message, const std::string& matchId) {
    const int receiver = qzutil::MultiplayerManager::sharedInstance()->getReceiverId();
    qzinternal::NativeMessageHandler::fireNativeCallback(receiver, message, getModuleIdentifier(), {matchId}, 0,
                                                         nullptr);
  }
};

}  // namespace

FakeMatchService::FakeMatchService(Answer answer) {
  using Manager = qzutil::MultiplayerManager;
  setAnswer(answer);
  sentTurns().clear();
  finishedMatches().clear();
  qzinternal::NativeMessageHandler::startup();
  // Answers are queued for the frame; a stepped director delivers them at its next frame.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
      "fake", [](const std::string& id, const std::string&) { return new FakeMatchConnector(id); }));
  Manager::purgeInstance();
  Manager::setConfigurationReader(nullptr);
  Manager::sharedInstance()->createModule("fakematch", "fake", Manager::kEveryPlatform);
  Manager::sharedInstance()->init();
}

FakeMatchService::~FakeMatchService() {
  qzutil::MultiplayerManager::purgeInstance();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  sentTurns().clear();
  finishedMatches().clear();
}

void FakeMatchService::setAnswer(Answer answer) { currentAnswer() = answer; }

std::vector<FakeMatchService::SentTurn>& FakeMatchService::sentTurns() {
  static std::vector<SentTurn> sent;
  return sent;
}

std::vector<FakeMatchService::FinishedMatch>& FakeMatchService::finishedMatches() {
  static std::vector<FinishedMatch> finished;
  return finished;
}

}  // namespace battlefield
