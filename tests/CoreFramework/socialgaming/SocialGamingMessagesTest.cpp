/*
 * Sends the manager its native messages and checks the delegate events and the players, requests
 * and quests that result. Most tests fire messages, step once to deliver them in order and compare
 * the whole event list. Players and requests have to be announced before another message names
 * them, otherwise the lookup gives null. Where the handler's answer matters, onNativeCallback() is
 * called directly, because fire() does not return it.
 */
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SocialGamingFixture.h"

namespace dftest {
namespace {

using Callbacks = qzinternal::SocialGamingCallbacks;
using Lines = std::vector<std::string>;

class SocialGamingMessagesTest : public SocialGamingTest {
 protected:
  // Players p1 "Anna" and p2 "Bert", requests r1 and r2.
  void announce() {
    // Players go first, since a request looks up its sender by id when it is created.
    fire(Callbacks::kCreatePlayer, {"p1", "Anna", ""});
    fire(Callbacks::kCreatePlayer, {"p2", "Bert", ""});
    fire(Callbacks::kCreateNativeRequest, {"r1", "p1", "3"});
    // "ghost" is never announced, so r2 exists with a null sender.
    fire(Callbacks::kCreateNativeRequest, {"r2", "ghost", "0"});
    step();
    // Leaves the tests with only the events that their own messages cause.
    delegate->events.clear();
  }
};

// A login naming an unknown player still reaches the delegate, with null, and leaves no active
// player. After a proper login, both a failed login and a logout clear the active player and give
// back its reference.
TEST_F(SocialGamingMessagesTest, LoginNeedsAnAnnouncedPlayerAndFailureOrLogoutReleasesIt) {
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);
  fire(Callbacks::kLogin, {"ghost"});
  step();
  EXPECT_EQ(delegate->events, Lines{"onLogin SocialGamingPlugin null"});
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);

  for (int ending : {Callbacks::kLoginFailed, Callbacks::kLogout}) {
    fire(Callbacks::kCreatePlayer, {"p1", "Anna", ""});
    fire(Callbacks::kLogin, {"p1"});
    step();
    qzutil::SocialGamingPlayer* player = manager()->getActivePlayer("");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getPlayerName(), "Anna");
    // The active player does not depend on the module id: a name that was never declared gives the
    // same player.
    EXPECT_EQ(manager()->getActivePlayer("AnyOtherModule"), player);
    // Others may hold the player too, so the count is compared with its earlier value and not with
    // a fixed number.
    const unsigned held = player->getReferenceCount();
    fire(ending, {});
    step();
    EXPECT_EQ(manager()->getActivePlayer(""), nullptr) << ending;
    EXPECT_EQ(player->getReferenceCount(), held - 1) << "the active player's retain is given back";
  }
}

// Scores are a board followed by pairs: "x" reads as 0 and the last "p1" has no score, so it is
// dropped. Achievements come in groups of four: id, current, total, unlocked. The 19 arguments
// make four groups and a rest of three, which is dropped, and only "1" means unlocked, so "true"
// and "yes" do not.
TEST_F(SocialGamingMessagesTest, ScoresAndAchievementsReadTheirNumbersAndDropAnIncompleteTrailingGroup) {
  announce();
  fire(Callbacks::kScoresReceived, {"lb", "p1", "12", "p2", "x", "p1"});
  fire(Callbacks::kAchievementsReceived,
       {"a", "1", "2", "1", "b", "0", "2", "true", "c", "0", "2", "yes", "d", "0", "2", "", "cut", "1", "1"});
  step();
  EXPECT_EQ(delegate->events, (Lines{"onScoresReceived SocialGamingPlugin lb Anna=12 Bert=0",
                                     "onAchievementsReceived SocialGamingPlugin 4 a:1/2+ b:0/2- c:0/2- d:0/2-"}));
}

// An unknown id does not suppress the event; the delegate gets null instead. In a list the null
// stays where the id stood, so "r1", "unknown", "r2" gives three entries. As a flag only "1" is
// true, which is why "yes" arrives as false.
TEST_F(SocialGamingMessagesTest, RequestMessagesLookTheirRequestsUpAndKeepNullsInPlace) {
  announce();
  struct Case {
    int message;
    std::vector<std::string> arguments;
    std::string event;
  };
  const Case cases[] = {
      {Callbacks::kRequestAccepted, {"r1"}, "onRequestAccepted SocialGamingPlugin r1"},
      {Callbacks::kFailedToAcceptRequest, {"nope"}, "onFailedToAcceptRequest SocialGamingPlugin null"},
      {Callbacks::kRequestDismissed, {"r2"}, "onRequestDismissed SocialGamingPlugin r2"},
      {Callbacks::kFailedToDismissRequest, {"r1"}, "onFailedToDismissRequest SocialGamingPlugin r1"},
      {Callbacks::kRequestReceived, {"r1"}, "onRequestReceived SocialGamingPlugin r1"},
      {Callbacks::kRequestRemoved, {"x"}, "onRequestRemoved SocialGamingPlugin null"},
      {Callbacks::kReceivedRequests,
       {"1", "r1", "unknown", "r2"},
       "onReceivedRequests SocialGamingPlugin 1[r1 null r2]"},
      {Callbacks::kReceivedRequests, {"0"}, "onReceivedRequests SocialGamingPlugin 0[]"},
      {Callbacks::kRequestSent, {}, "onRequestSent SocialGamingPlugin"},
      {Callbacks::kFailedToSendRequest, {"1"}, "onFailedToSendRequest SocialGamingPlugin true"},
      {Callbacks::kFailedToReceiveRequests, {"yes"}, "onFailedToReceiveRequests SocialGamingPlugin false"},
  };
  for (const Case& c : cases) {
    // Events accumulate, so each case starts from an empty list.
    delegate->events.clear();
    fire(c.message, c.arguments);
    step();
    // Printing the message id shows which case of the table failed.
    EXPECT_EQ(delegate->events, Lines{c.event}) << c.message;
  }
  qzutil::SocialGamingRequest* r1 = manager()->getGameRequest("r1");
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->getSender(), manager()->getPlayer("p1"));
  EXPECT_EQ(r1->getType(), 3);
  EXPECT_EQ(manager()->getGameRequest("r2")->getSender(), nullptr);
}

// Flag "1" stores the list for getPendingRequests() and calls no delegate. The other values tried,
// "0" and "x", do the reverse: the delegate is told and the stored list stays as it was.
TEST_F(SocialGamingMessagesTest, SelectedRequestsWithFlagOneBecomeThePendingListSilently) {
  announce();
  fire(Callbacks::kRequestsSelected, {"1", "r2", "missing", "r1"});
  step();
  EXPECT_TRUE(delegate->events.empty());
  const std::vector<qzutil::SocialGamingRequest*> pending = manager()->getPendingRequests();
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0], manager()->getGameRequest("r2"));
  // The unknown id is stored as null, so whoever walks the pending list has to expect null
  // entries.
  EXPECT_EQ(pending[1], nullptr);
  EXPECT_EQ(pending[2], manager()->getGameRequest("r1"));

  for (const std::string flag : {"0", "x"}) {
    delegate->events.clear();
    fire(Callbacks::kRequestsSelected, {flag, "r1"});
    step();
    EXPECT_EQ(delegate->events, Lines{"onRequestsSelected SocialGamingPlugin [r1]"}) << flag;
    EXPECT_EQ(manager()->getPendingRequests(), pending) << flag;
  }

  // Replacing the list gives back exactly the retains it took, nulls aside.
  qzutil::SocialGamingRequest* r1 = manager()->getGameRequest("r1");
  // This count includes the reference held by the pending list. The next list does not contain r1,
  // so the count must fall by exactly one.
  const unsigned before = r1->getReferenceCount();
  fire(Callbacks::kRequestsSelected, {"1", "missing"});
  step();
  EXPECT_EQ(r1->getReferenceCount(), before - 1);
  // A list of unknown ids is not an empty list: one missing request leaves one null entry.
  EXPECT_EQ(manager()->getPendingRequests(), std::vector<qzutil::SocialGamingRequest*>{nullptr});
}

// The first message wins: the request keeps type 7 and the five bytes of "first", and the second
// message's type 8 and three bytes have no effect on it.
TEST_F(SocialGamingMessagesTest, ANewRequestKeepsItsBufferAndASecondOneOfTheSameIdIsFreed) {
  manager();
  fire(Callbacks::kCreatePlayer, {"p1", "Anna", ""});
  fire(Callbacks::kCreateNativeRequest, {"r1", "p1", "7"}, {'f', 'i', 'r', 's', 't'});
  fire(Callbacks::kCreateNativeRequest, {"r1", "p1", "8"}, {'s', 'e', 'c'});
  step();
  qzutil::SocialGamingRequest* request = manager()->getGameRequest("r1");
  ASSERT_NE(request, nullptr);
  ASSERT_EQ(request->getDataSize(), 5u);
  EXPECT_EQ(std::string(request->getData(), 5), "first");
  EXPECT_EQ(request->getType(), 7);

  // The answers themselves, as the handler sees them.
  std::vector<char> bytes = {'x'};
  // False means the buffer was not taken, here because r1 already exists. The memory belongs to
  // the vector, so a handler that kept or deleted it would cause a double free.
  EXPECT_FALSE(
      manager()->onNativeCallback(Callbacks::kCreateNativeRequest, kModule, {"r1", "p1", "0"}, 1, bytes.data()));
  // True means the request now owns the buffer, so it has to come from new[] and the test must not
  // delete it. The pointer check below shows that the bytes are taken over, not copied.
  char* kept = new char[2]{'o', 'k'};
  EXPECT_TRUE(manager()->onNativeCallback(Callbacks::kCreateNativeRequest, kModule, {"r2", "", "0"}, 2, kept));
  EXPECT_EQ(manager()->getGameRequest("r2")->getData(), kept);
  // A module id that is not known refuses the message, and no request is created.
  EXPECT_FALSE(
      manager()->onNativeCallback(Callbacks::kCreateNativeRequest, "NoSuchModule", {"r3", "", "0"}, 0, nullptr));
  EXPECT_EQ(manager()->getGameRequest("r3"), nullptr);
}

// The arguments are request, recipient, status and consumed flag. The second message for "friend"
// overwrites status 2 with 5 and clears the flag; "x" reads as status 0, and "yes" is not "1", so
// it leaves the flag false.
TEST_F(SocialGamingMessagesTest, RecipientsAreAddedToKnownRequestsOnly) {
  announce();
  fire(Callbacks::kAddNativeRequestRecipient, {"r1", "friend", "2", "1"});
  fire(Callbacks::kAddNativeRequestRecipient, {"r1", "friend", "5", "0"});
  fire(Callbacks::kAddNativeRequestRecipient, {"r1", "another", "x", "yes"});
  fire(Callbacks::kAddNativeRequestRecipient, {"unknown", "friend", "2", "1"});
  step();
  qzutil::SocialGamingRequest* request = manager()->getGameRequest("r1");
  EXPECT_EQ(request->getRecipients(), (Lines{"another", "friend"}));
  EXPECT_EQ(request->getRecipientStatus("friend"), 5);
  EXPECT_FALSE(request->isConsumed("friend"));
  EXPECT_EQ(request->getRecipientStatus("another"), 0);
  EXPECT_FALSE(request->isConsumed("another"));
}

// Accepted, claimed and completed messages for an unknown quest produce no event, unlike the
// request messages, which deliver null. The two failure messages pass their id on without a
// lookup, so "z" is reported although no such quest exists.
TEST_F(SocialGamingMessagesTest, QuestMessagesNeedAKnownQuestOrNameTheirId) {
  manager();
  fire(Callbacks::kQuestAccepted, {"unknown"});
  fire(Callbacks::kQuestClaimed, {"unknown"});
  fire(Callbacks::kQuestCompleted, {"unknown", "m"});
  step();
  EXPECT_TRUE(delegate->events.empty());

  // The record must come before the messages that name it, though all can share one step. It
  // causes no event itself, so eight messages give seven lines.
  fire(Callbacks::kQuestReceived, {"q", "Title", "Text", "claim", "1", "2", "icon", "banner", "3", "4", "1"});
  fire(Callbacks::kQuestAccepted, {"q"});
  fire(Callbacks::kQuestClaimed, {"q"});
  fire(Callbacks::kQuestCompleted, {"q", "m"});
  fire(Callbacks::kFailedToAcceptQuest, {"z"});
  fire(Callbacks::kFailedToClaimQuest, {"z"});
  // This message carries no quests; the delegate receives those already in the table, hence "1 q".
  fire(Callbacks::kQuestsLoaded, {});
  fire(Callbacks::kFailedToLoadQuests, {});
  step();
  EXPECT_EQ(delegate->events,
            (Lines{"onQuestAccepted SocialGamingPlugin q", "onQuestClaimed SocialGamingPlugin q",
                   "onQuestCompleted SocialGamingPlugin q", "onFailedToAcceptQuest SocialGamingPlugin z",
                   "onFailedToClaimQuest SocialGamingPlugin z", "onQuestsReceived SocialGamingPlugin 1 q",
                   "onFailedToReceiveQuests SocialGamingPlugin"}));
  qzutil::SocialGamingQuest* quest = manager()->getQuests("")[0];
  EXPECT_EQ(quest->getClaimIdentifier(), "claim");
  EXPECT_EQ(quest->getFirstTime(), 1);
  EXPECT_EQ(quest->getSecondTime(), 2);
  EXPECT_EQ(quest->getState(), 1);
  EXPECT_EQ(quest->getModuleIdentifier(), kModule);
}

TEST_F(SocialGamingMessagesTest, OtherMessagesReachTheirDelegateOperation) {
  manager();
  struct Case {
    int message;
    std::vector<std::string> arguments;
    std::string event;
  };
  // The largest 64-bit score has to pass unchanged. "-1" becomes 0, where a plain strtoull() would
  // wrap it round to that same largest value.
  const Case cases[] = {
      {Callbacks::kUIClosed, {}, "onSocialGamingGUIFinished SocialGamingPlugin"},
      {Callbacks::kScoreSubmitted,
       {"lb", "18446744073709551615"},
       "onScoreSubmitted SocialGamingPlugin lb 18446744073709551615"},
      {Callbacks::kFailedToSubmitScore, {"lb", "-1"}, "onFailedToSubmitScore SocialGamingPlugin lb 0"},
      {Callbacks::kFailedToReceiveScores, {"lb"}, "onFailedToReceiveScores SocialGamingPlugin lb"},
      {Callbacks::kFailedToReceiveAchievements, {}, "onFailedToReceiveAchievements SocialGamingPlugin"},
      {Callbacks::kAchievementUnlocked, {"a"}, "onAchievementEarned SocialGamingPlugin a"},
      {Callbacks::kAchievementSubmitted, {"a"}, "onAchievementSubmitted SocialGamingPlugin a"},
      {Callbacks::kFailedToSubmitAchievement, {"a"}, "onFailedToSubmitAchievement SocialGamingPlugin a"},
  };
  for (const Case& c : cases) {
    delegate->events.clear();
    fire(c.message, c.arguments);
    step();
    EXPECT_EQ(delegate->events, Lines{c.event}) << c.message;
  }
}

// An unknown id or a list that is too short is refused before anything changes: the answer is
// false, no event is sent and no quest or request appears.
TEST_F(SocialGamingMessagesTest, UnknownIdsAndShortListsAreIgnored) {
  manager();
  // Has to exist before the calls whose log text is checked at the end.
  LogCapture log;
  std::vector<char> bytes = {'x'};
  EXPECT_FALSE(manager()->onNativeCallback(36, kModule, {"a"}, 0, nullptr));
  EXPECT_FALSE(manager()->onNativeCallback(-1, kModule, {"a"}, 0, nullptr));
  // Two of the eleven arguments are given, which is what the log line below counts. The byte stays
  // with the vector, since a refused message does not take its buffer.
  EXPECT_FALSE(manager()->onNativeCallback(Callbacks::kQuestReceived, kModule, {"q", "t"}, 1, bytes.data()));
  EXPECT_FALSE(manager()->onNativeCallback(Callbacks::kCreateNativeRequest, kModule, {"r"}, 1, bytes.data()));
  EXPECT_FALSE(manager()->onNativeCallback(Callbacks::kAchievementUnlocked, kModule, {}, 0, nullptr));
  EXPECT_TRUE(delegate->events.empty());
  EXPECT_TRUE(manager()->getQuests("").empty());
  EXPECT_EQ(manager()->getGameRequest("r"), nullptr);
  EXPECT_TRUE(log.contains("message 32 has 2 of its 11 arguments and is ignored"));
}

// The manager is destroyed while it is still telling its delegates about a request. The delegate
// after the purging one must get the same event with a usable request, so both the request and the
// list being walked have to outlive the manager for the rest of the dispatch.
TEST_F(SocialGamingMessagesTest, ADelegatePurgingTheManagerLeavesTheRequestForTheNextOne) {
  announce();
  struct Purging : RecordingSocialDelegate {
    void onRequestAccepted(const std::string& m, qzutil::SocialGamingRequest* r) override {
      // Records first and purges second, so the manager disappears in the middle of its own
      // callback.
      RecordingSocialDelegate::onRequestAccepted(m, r);
      qzutil::SocialGamingManager::purgeInstance();
    }
  };
  // new gives the test its own reference to each delegate, which keeps last readable after the
  // manager is gone and is given back at the end.
  auto* purging = new Purging();
  auto* last = new RecordingSocialDelegate();
  manager()->removeDelegate(delegate, "");
  // The purging delegate is added first so that the other one is still waiting when the manager
  // goes.
  manager()->addDelegate(purging, "");
  manager()->addDelegate(last, "");
  fire(Callbacks::kRequestAccepted, {"r1"});
  step();
  EXPECT_FALSE(qzutil::SocialGamingManager::hasInstance());
  // Writing "r1" reads the identifier from the request, so this line also depends on the request
  // being alive after the purge.
  EXPECT_EQ(last->events, Lines{"onRequestAccepted SocialGamingPlugin r1"});
  purging->release();
  last->release();
}

}  // namespace
}  // namespace dftest
