/*
 * Checks how answers to turn and finish requests come back: later than the request, in the order
 * the requests were made, and to the delegate registered with the shared manager. Requests enter
 * through the manager, the fake service answers them, and a log turns each callback into a string.
 * One comparison of that list therefore covers kind, match and order together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMatchService.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "util/MyMultiplayerDelegate.h"

namespace {

using battlefield::FakeMatchService;

class AnswerLog : public MyMultiplayerDelegate {
 public:
  void onTurnDataSent(const std::string&, qzutil::TurnbasedMatch* match) override {
    // The number is the game state of the match record, so "sent known 4" shows the 4 given to
    // describeMatch coming back with the answer.
    heard.push_back("sent " + match->getMatchIdentifier() + " " + std::to_string(match->getGameState()));
  }
  void onFailedToSendTurnData(const std::string&, const std::string& matchId) override {
    heard.push_back("send failed " + matchId);
  }
  void onFinishedMatch(const std::string&, qzutil::TurnbasedMatch* match) override {
    heard.push_back("finished " + match->getMatchIdentifier());
  }
  void onFailedToFinishMatch(const std::string&, const std::string& matchId) override {
    heard.push_back("finish failed " + matchId);
  }
  std::vector<std::string> heard;
};

// The service's answers come through the native queue, one frame after the request, and name the
// match the manager knows (or a bare record of an id it does not).
TEST(OnlineMatchServiceTest, AnswersReachTheDelegatesOnTheNextFrame) {
  cocos2d::HeadlessDriver driver;
  FakeMatchService service;
  auto* manager = qzutil::MultiplayerManager::sharedInstance();
  FakeMatchService::describeMatch("known", {"a", "b"}, 0, 4);
  AnswerLog log;
  manager->addDelegate(&log, "");
  const char bytes[] = "xyz";

  manager->sendTurnData("known", "b", 3, bytes, "");
  manager->finishTurnBasedGame("stranger", 3, bytes, {qzutil::MultiplayerParticipantResult::create("a", 3)}, "");
  // The answer is fixed when a request is made, not when it is delivered: the two requests above
  // still succeed, although the setting changes before any frame is stepped.
  FakeMatchService::setAnswer(FakeMatchService::Answer::kFailure);
  manager->sendTurnData("known", "b", 3, bytes, "");
  manager->finishTurnBasedGame("known", 3, bytes, {}, "");
  EXPECT_TRUE(log.heard.empty()) << "nothing is answered inside the request";
  driver.step(1);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"sent known 4", "finished stranger", "send failed known",
                                                 "finish failed known"}));
  // The refused finish of "known" is recorded as well, which makes two; index 0 is the earlier
  // finish of "stranger".
  ASSERT_EQ(FakeMatchService::finishedMatches().size(), 2u);
  EXPECT_EQ(FakeMatchService::finishedMatches()[0].bytes, "xyz");
  EXPECT_EQ(FakeMatchService::finishedMatches()[0].results, (std::vector<std::pair<std::string, int>>{{"a", 3}}));
  // The log is a local while the manager is shared, so it must be removed before the test returns.
  manager->removeDelegate(&log, "");
}

}  // namespace
