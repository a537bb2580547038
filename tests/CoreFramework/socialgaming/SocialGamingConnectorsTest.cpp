/*
 * Exercises the request object on its own, then the quest and achievement tables behind the
 * manager. The first two tests work directly on reference-counted objects; the others use the
 * fixture, where modules have to be declared before the first manager() call and a fired message
 * takes effect at the next step(). The achievement tests build a connector by hand and read its
 * table after create().
 */
#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/AutoreleasePool.h"
#include "SocialGamingFixture.h"
#include "qzinternal/SocialGamingBackendDummy.h"
#include "qzinternal/SocialGamingBackendOffline.h"
#include "qzinternal/SocialGamingConnectorCpp.h"

namespace dftest {
namespace {

using Callbacks = qzinternal::SocialGamingCallbacks;
using Lines = std::vector<std::string>;

// updateRecipient() inserts or overwrites: "zed" goes from status 2 and consumed to status 4 and
// not consumed, yet is listed once. An unknown recipient reads as status 0 and not consumed, so
// these getters cannot tell whether a recipient exists.
TEST(SocialGamingRequestTest, RecipientsAreOneEntryEachInIdentifierOrder) {
  auto* request = qzutil::SocialGamingRequest::create("r", nullptr, 1, nullptr, 0);
  request->retain();
  request->updateRecipient("zed", 2, true);
  request->updateRecipient("amy", 1, false);
  request->updateRecipient("zed", 4, false);
  EXPECT_EQ(request->getRecipients(), (Lines{"amy", "zed"}));
  EXPECT_EQ(request->getRecipientStatus("zed"), 4);
  EXPECT_FALSE(request->isConsumed("zed"));
  EXPECT_FALSE(request->isConsumed("nobody"));
  EXPECT_EQ(request->getRecipientStatus("nobody"), 0);
  request->release();
}

TEST(SocialGamingRequestTest, TheSenderIsHeldForTheRequestsLife) {
  auto* sender = qzutil::SocialGamingPlayer::createWithName("p", "Anna", "");
  sender->retain();
  // The array comes from new[] and passes to the request; the test must not delete it.
  auto* request = qzutil::SocialGamingRequest::create("r", sender, 0, new char[3]{'a', 'b', 'c'}, 3);
  request->retain();
  // Draining the pool drops the references that the create calls left there, so only explicit
  // retains are counted. For the sender that is 1 from creation, plus ours, plus the request's,
  // minus the pool's, which makes 2.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(sender->getReferenceCount(), 2u);  // ours and the request's
  // This is the last reference to the request, so it is destroyed here and gives back its hold on
  // the sender.
  request->release();
  EXPECT_EQ(sender->getReferenceCount(), 1u);
  sender->release();
}

using SocialGamingQuestTableTest = SocialGamingTest;

// A second record with a known identifier changes the existing object, so pointers handed out
// earlier stay valid. Texts, claim identifier, times, state and payload are replaced; the loaded
// icon and both image references stay as they were.
TEST_F(SocialGamingQuestTableTest, ASecondRecordUpdatesTheQuestAndKeepsItsImages) {
  manager();
  // "b" is sent before "a" so that the final check can tell identifier order from arrival order.
  fire(Callbacks::kQuestReceived, {"b", "B", "", "", "0", "0", "", "", "0", "0", "0"});
  fire(Callbacks::kQuestReceived, {"a", "first", "text", "c1", "10", "20", "icon", "banner", "30", "40", "1"},
       {'o', 'l', 'd'});
  step();
  qzutil::SocialGamingQuest* quest = manager()->getModule("", false)->getQuest("a");
  ASSERT_NE(quest, nullptr);
  cocos2d::Node* waiting = quest->getIconImage(nullptr, nullptr);
  // Keeps the node alive across the following steps, until the release at the end of the test.
  waiting->retain();
  fire(Callbacks::kImageLoaded, {"a", "1", "1", "1"}, {'\1', '\2', '\3', '\4'});
  step();
  cocos2d::Texture2D* icon = quest->getIcon();
  ASSERT_NE(icon, nullptr);

  // Both image names differ from the first record and the payload grows from 3 to 4 bytes, so a
  // stale size or a replaced reference would show.
  fire(Callbacks::kQuestReceived, {"a", "second", "more", "c2", "11", "21", "other", "other", "0", "0", "2"},
       {'n', 'e', 'w', '!'});
  step();
  EXPECT_EQ(manager()->getModule("", false)->getQuest("a"), quest);
  EXPECT_EQ(quest->getFirstText(), "second");
  EXPECT_EQ(quest->getSecondText(), "more");
  EXPECT_EQ(quest->getClaimIdentifier(), "c2");
  EXPECT_EQ(quest->getFirstTime(), 11);
  EXPECT_EQ(quest->getSecondTime(), 21);
  EXPECT_EQ(quest->getState(), 2);
  ASSERT_EQ(quest->getPayloadSize(), 4u);
  // The payload has a length and no promised terminator, so the size is passed to the string.
  EXPECT_EQ(std::string(quest->getPayload(), 4), "new!");
  EXPECT_EQ(quest->getIcon(), icon);
  EXPECT_EQ(quest->getIconImageReference(), "icon");
  EXPECT_EQ(quest->getBannerImageReference(), "banner");

  const std::vector<qzutil::SocialGamingQuest*> known = manager()->getQuests("");
  ASSERT_EQ(known.size(), 2u);
  EXPECT_EQ(known[0]->getQuestIdentifier(), "a");
  EXPECT_EQ(known[1]->getQuestIdentifier(), "b");
  waiting->release();
}

TEST_F(SocialGamingQuestTableTest, ADummyModuleAnswersNothing) {
  // A type the program does not know yields the "dummy" module.
  declare({{"Quiet", "unknowntype", {}}});
  manager();
  EXPECT_EQ(manager()->getModuleType(""), "dummy");
  manager()->showAchievements("");
  manager()->login("");
  manager()->requestAchievements("");
  manager()->getRequests(true, "");
  manager()->loadQuests("");
  // Several steps give any deferred answer time to arrive before the silence is checked.
  step(3);
  EXPECT_TRUE(delegate->events.empty());
  EXPECT_TRUE(requests().empty());
}

// Configuration happens once for the whole bridge, while initialising and disposing happen once
// per module, here in the order of declaration.
TEST_F(SocialGamingQuestTableTest, TwoBridgeModulesConfigureTheBridgeOnce) {
  declare({{"One", "gamecenter", {}}, {"Two", "gamecenter", {}}});
  manager();
  EXPECT_EQ(bridge.lines("SocialGamingManager_configure").size(), 1u);
  EXPECT_EQ(bridge.lines("SocialGamingManager_initModule"),
            (Lines{"SocialGamingManager_initModule One", "SocialGamingManager_initModule Two"}));
  qzutil::SocialGamingManager::purgeInstance();
  EXPECT_EQ(bridge.lines("SocialGamingManager_disposeModule").size(), 2u);
}

// An in-program connector of type "gamecenter", to read the achievement table it builds.
std::unique_ptr<qzinternal::SocialGamingConnectorCpp> tableOf(const std::string& moduleId) {
  // The type name matches the prefix of the declared keys, as in
  // "gamecenter.achievement.0.gameId". The table is filled by create(), which the caller still has
  // to call.
  return std::make_unique<qzinternal::SocialGamingBackendOffline>(moduleId, "gamecenter");
}

// Indices 0 to 3 are read; 4 is missing, so 5 is not reached. Index 3 repeats "first" and wins
// over index 0, giving 9 steps instead of 5 and leaving three entries. Steps of "abc" read as 0,
// whereas absent steps, or an absent achievement, count as 1.
TEST_F(SocialGamingQuestTableTest, TheAchievementTableReadsConsecutiveIndicesFromZero) {
  declare({{"Table",
            "gamecenter",
            {{"gamecenter.achievement.0.gameId", "first"},
             {"gamecenter.achievement.0.storeId", "store.first"},
             {"gamecenter.achievement.0.steps", "5"},
             {"gamecenter.achievement.1.gameId", "text"},
             {"gamecenter.achievement.1.steps", "abc"},
             {"gamecenter.achievement.2.gameId", "nosteps"},
             {"gamecenter.achievement.3.gameId", "first"},
             {"gamecenter.achievement.3.storeId", "store.again"},
             {"gamecenter.achievement.3.steps", "9"},
             {"gamecenter.achievement.5.gameId", "beyond the gap"}}}});
  manager();
  auto table = tableOf("Table");
  ASSERT_TRUE(table->create());
  const auto& all = table->getAllAchievements();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.at("first").storeIdentifier, "store.again");
  EXPECT_EQ(table->getAchievementRequiredSteps("first"), 9);
  EXPECT_EQ(table->getAchievementRequiredSteps("text"), 0);
  EXPECT_EQ(table->getAchievementRequiredSteps("nosteps"), 1);
  EXPECT_EQ(table->getAchievementRequiredSteps("absent"), 1);
  EXPECT_EQ(table->getAchievementNativeItemIdentifier("first"), "store.again");
  EXPECT_EQ(table->getAchievementNativeItemIdentifier("text"), "");
  // An identifier without an entry comes back unchanged, in this direction and in the reverse
  // lookup of "store.none" below.
  EXPECT_EQ(table->getAchievementNativeItemIdentifier("absent"), "absent");
  EXPECT_EQ(table->getAchievementGameItemIdentifier("store.again"), "first");
  EXPECT_EQ(table->getAchievementGameItemIdentifier(""), "nosteps");
  EXPECT_EQ(table->getAchievementGameItemIdentifier("store.none"), "store.none");
}

// Index 0 is read and index 1 has no entry, so reading stops and "two" at index 2 is left out.
TEST_F(SocialGamingQuestTableTest, AGapAtIndexOneEndsTheTable) {
  declare({{"Table",
            "gamecenter",
            {{"gamecenter.achievement.0.gameId", "zero"}, {"gamecenter.achievement.2.gameId", "two"}}}});
  manager();
  auto table = tableOf("Table");
  table->create();
  ASSERT_EQ(table->getAllAchievements().size(), 1u);
  EXPECT_EQ(table->getAllAchievements().count("zero"), 1u);
}

}  // namespace
}  // namespace dftest
