/*
 * Provides the recording delegate and the fixture on which the social-gaming tests are built.
 * Messages enter through fire() and come out as text lines in the delegate's events, while
 * requests() shows what the manager asked of the bridge. Because delivery waits for a step, a test
 * declares its modules if it needs others, gets the manager, fires, steps and then compares.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "qzinternal/SocialGamingBridge.h"
#include "RecordingBridge.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/SocialGamingBridge.h"
#include "qzinternal/SocialGamingConnectorObjC.h"
#include "qzutil/Framework.h"
#include "qzutil/SocialGamingManager.h"

namespace dftest {

// Writes one line per delegate operation: the operation, the module id and what it was handed
// (players by name, requests and quests by id, "null" for a null pointer).
class RecordingSocialDelegate : public qzutil::SocialGamingDelegate, public cocos2d::Ref {
 public:
  void onLogin(const std::string& m, qzutil::SocialGamingPlayer* player) override;
  // Without a detail the line is just operation and module, as in "onLoginFailed
  // SocialGamingPlugin".
  void onLoginFailed(const std::string& m) override { add("onLoginFailed", m); }
  void onLogout(const std::string& m) override { add("onLogout", m); }
  // The score is printed unsigned, so the largest value appears as 18446744073709551615 and not as
  // a negative number.
  void onScoreSubmitted(const std::string& m, const std::string& board, uint64_t score) override {
    add("onScoreSubmitted", m, board + " " + std::to_string(score));
  }
  void onFailedToSubmitScore(const std::string& m, const std::string& board, uint64_t score) override {
    add("onFailedToSubmitScore", m, board + " " + std::to_string(score));
  }
  void onScoresReceived(const std::string& m, const std::string& board,
                        const std::vector<qzutil::SocialGamingScore*>& scores) override;
  void onFailedToReceiveScores(const std::string& m, const std::string& board) override {
    add("onFailedToReceiveScores", m, board);
  }
  void onAchievementsReceived(const std::string& m,
                              const std::vector<qzutil::SocialGamingAchievement*>& achievements) override;
  void onFailedToReceiveAchievements(const std::string& m) override { add("onFailedToReceiveAchievements", m); }
  void onAchievementEarned(const std::string& m, const std::string& id) override { add("onAchievementEarned", m, id); }
  void onAchievementSubmitted(const std::string& m, const std::string& id) override {
    add("onAchievementSubmitted", m, id);
  }
  void onFailedToSubmitAchievement(const std::string& m, const std::string& id) override {
    add("onFailedToSubmitAchievement", m, id);
  }
  void onSocialGamingGUIFinished(const std::string& m) override { add("onSocialGamingGUIFinished", m); }
  void onRequestSent(const std::string& m) override { add("onRequestSent", m); }
  // The flag picks the bool overload of add() and is spelled out as true or false.
  void onFailedToSendRequest(const std::string& m, bool flag) override { add("onFailedToSendRequest", m, flag); }
  // The request is null when the message named an unknown id, so it goes through name() and is not
  // dereferenced here. The same holds for the other operations that take a single request.
  void onRequestAccepted(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onRequestAccepted", m, name(r));
  }
  void onFailedToAcceptRequest(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onFailedToAcceptRequest", m, name(r));
  }
  void onRequestDismissed(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onRequestDismissed", m, name(r));
  }
  void onFailedToDismissRequest(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onFailedToDismissRequest", m, name(r));
  }
  // Here the flag is written as 1 or 0 directly against the list, as in "1[r1 null r2]", unlike
  // the operations that spell out true or false. Expected lines in the tests depend on this form.
  void onReceivedRequests(const std::string& m, bool flag,
                          const std::vector<qzutil::SocialGamingRequest*>& requests) override {
    add("onReceivedRequests", m, std::string(flag ? "1" : "0") + names(requests));
  }
  void onFailedToReceiveRequests(const std::string& m, bool flag) override {
    add("onFailedToReceiveRequests", m, flag);
  }
  void onRequestReceived(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onRequestReceived", m, name(r));
  }
  void onRequestRemoved(const std::string& m, qzutil::SocialGamingRequest* r) override {
    add("onRequestRemoved", m, name(r));
  }
  void onRequestsSelected(const std::string& m, const std::vector<qzutil::SocialGamingRequest*>& requests) override {
    add("onRequestsSelected", m, names(requests));
  }
  void onQuestsReceived(const std::string& m, const std::vector<qzutil::SocialGamingQuest*>& quests) override;
  void onFailedToReceiveQuests(const std::string& m) override { add("onFailedToReceiveQuests", m); }
  void onQuestAccepted(const std::string& m, qzutil::SocialGamingQuest* q) override {
    add("onQuestAccepted", m, name(q));
  }
  // A failure carries the bare identifier, so it can be reported for a quest that has no object;
  // the successful counterpart receives the quest itself.
  void onFailedToAcceptQuest(const std::string& m, const std::string& id) override {
    add("onFailedToAcceptQuest", m, id);
  }
  void onQuestCompleted(const std::string& m, qzutil::SocialGamingQuest* q) override {
    add("onQuestCompleted", m, name(q));
  }
  void onQuestClaimed(const std::string& m, qzutil::SocialGamingQuest* q) override {
    add("onQuestClaimed", m, name(q));
  }
  void onFailedToClaimQuest(const std::string& m, const std::string& id) override {
    add("onFailedToClaimQuest", m, id);
  }

  // Lines in order of arrival. Nothing in this class empties the list, so a test that checks
  // several messages in turn clears it between them.
  std::vector<std::string> events;

 private:
  // Single place where lines are appended; the bool overload below ends here too.
  void add(const std::string& operation, const std::string& moduleId, const std::string& detail = "");
  void add(const std::string& operation, const std::string& moduleId, bool flag) {
    // The std::string is essential. A bare character pointer converts to bool by a built-in
    // conversion, which C++ prefers over constructing a string, so the call would choose this same
    // overload and recurse without end. For the same reason a caller with a literal detail must
    // wrap it in std::string.
    add(operation, moduleId, std::string(flag ? "true" : "false"));
  }
  // The name helpers accept null and print the word null, which lets a test expect a failed lookup
  // as ordinary text.
  static std::string name(qzutil::SocialGamingRequest* request);
  static std::string name(qzutil::SocialGamingQuest* quest);
  // Keeps the order and the null entries of the list, so positions can be compared as well as ids.
  static std::string names(const std::vector<qzutil::SocialGamingRequest*>& requests);
};

// The social-gaming manager on a stepped director, its bridge replaced by the recording
// bridge. The shipped configuration declares the game-centre module "SocialGamingPlugin"; a
// test may declare its own modules before the first manager() call.
class SocialGamingTest : public ManagerFixture<qzutil::SocialGamingManager, RecordingSocialDelegate, qzinternal::SocialGamingBridge> {
 protected:
  // The default module of fire(), and therefore the module id in most expected event lines. A test
  // that declares other modules has to pass their id explicitly.
  static constexpr const char* kModule = "SocialGamingPlugin";
  // Recorded bridge lines begin with this name and an underscore, as in
  // "SocialGamingManager_initModule One".
  static constexpr const char* kService = "SocialGamingManager";

  // A message from the bridge, delivered at the next step.
  void fire(int messageId, const std::vector<std::string>& arguments, const std::vector<char>& bytes = {},
            const std::string& moduleId = kModule);
  // Bridge lines of the social-gaming service, without the lifecycle.
  std::vector<std::string> requests() const;
};

}  // namespace dftest
