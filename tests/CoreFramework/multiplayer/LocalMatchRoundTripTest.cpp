/*
 * Plays whole matches through the shipped bridge and the local match service, with no recording
 * bridge in between. A request goes from the manager over the bridge to the service; its answers
 * return as native messages through MessageSpy to the manager, which reports them to the delegate.
 * Answers arrive only while the director is stepped, so the tests call step() before they check
 * anything. They compare the message ids, the delegate's lines and the state held by manager and
 * service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MultiplayerFixture.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "matches/LocalMatchService.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {
namespace {

using Manager = qzutil::MultiplayerManager;
using Ids = std::vector<int>;
using Lines = std::vector<std::string>;
using Settings = dfplatform::StandInSettings;

// Stands between the bridge and the manager: keeps each message id, then hands it on.
class MessageSpy : public qzinternal::NativeMessageReceiverInterface {
 public:
  // The id is kept even when there is no manager to pass it to. In that case the answer is false,
  // which leaves the data with the caller, and sharedInstance() is avoided because it would create
  // a new manager for a late message.
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override {
    ids.push_back(messageId);
    if (!Manager::hasInstance()) return false;
    return Manager::sharedInstance()->onNativeCallback(messageId, moduleId, arguments, dataLength, data);
  }
  Ids ids;
};

// The shipped bridge with the local match service behind the module "MultiplayerPlugin".
class LocalMatchRoundTripTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "MultiplayerPlugin";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    // Work meant for the main queue is sent to the framework's own queue, which the update hook
    // empties once per frame. This makes the answers follow step().
    dfplatform::WrapperHooks::setMainQueue(
        [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
    dfplatform::UserDefaults::resetStandard();
    dfplatform::LocalMatchService::resetShared();
    qzinternal::installConfigurationReaders();
    qzbridge::registerBackendClasses();
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
    // The reader is set before start(), because init() takes the module declarations from it.
    Manager::setConfigurationReader(
        [](Manager* m) { qzinternal::applyDeclarations(m, {{kModule, "localmatch", {}}}); });
    // The spy needs its id before start() passes that id to the bridge.
    spyId_ = qzinternal::NativeMessageHandler::registerMessageReceiver(&spy);
    start();
  }
  void TearDown() override {
    // stop() steps frames, so it has to run while the driver and the update hook are still there.
    stop();
    // The fail setting outlives a test, so it is cleared even for tests that never set it.
    Settings::setFails(Settings::Service::Multiplayer, false);
    qzinternal::NativeMessageHandler::unregisterMessageReceiver(spyId_);
    qzinternal::installConfigurationReaders();
    dfplatform::LocalMatchService::resetShared();
    dfplatform::WrapperHooks::reset();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
    dfplatform::UserDefaults::resetStandard();
  }
  // The game starting: the manager initialised, the bridge answering through the spy.
  void start() {
    Manager* m = Manager::sharedInstance();
    delegate = new RecordingMultiplayerDelegate();
    // Added before init(), so that no report of the starting modules is missed.
    m->addDelegate(delegate, "");
    m->init();
    ASSERT_EQ(m->getModuleType(""), "localmatch");
    // A new receiver empties the bridge, so the module's backend is made again behind the spy.
    MultiplayerManager_configure(spyId_);
    ASSERT_TRUE(MultiplayerManager_createModule(kModule, "MultiplayerBackendLocal"));
    MultiplayerManager_initModule(kModule);
    step();
  }
  void stop() {
    // The manager goes first and two frames run out what is still queued; only then is the
    // delegate released. The null check covers a start that never made one.
    Manager::purgeInstance();
    step(2);
    if (delegate) delegate->release();
    delegate = nullptr;
  }
  // A restart of the game and of the service over the same data directory.
  void restart() {
    stop();
    dfplatform::LocalMatchService::resetShared();
    start();
  }
  Manager* manager() { return Manager::sharedInstance(); }
  void step(int frames = 3) { driver_->step(frames); }
  // Hands over the ids and empties the list, so each check sees only the messages since the
  // previous one.
  Ids heard() {
    Ids taken = spy.ids;
    spy.ids.clear();
    return taken;
  }
  // Starts a match and answers its id.
  std::string started(int variant = 7) {
    // The new match is found as the service's pending one. Its messages are discarded, but the
    // delegate's lines stay, so a test that compares them clears them itself.
    manager()->startTurnBasedGame(true, 1, 1, 1, variant, "");
    step();
    heard();
    return dfplatform::LocalMatchService::shared().pending();
  }
  static std::string bytesOf(const qzutil::TurnbasedMatch* match) {
    // The size is passed explicitly because match data may contain zero bytes.
    return match->getData() ? std::string(match->getData(), match->getDataSize()) : std::string();
  }

  MessageSpy spy;
  RecordingMultiplayerDelegate* delegate = nullptr;

 private:
  // One directory serves the whole test, which is how a match outlives restart().
  WritableDir dataDir_;
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  int spyId_ = 0;
};

// The new match's first seat is signed in before the success, so the game starting it on this
// device is the side on turn.
TEST_F(LocalMatchRoundTripTest, AStartDescribesBothSeatsAndTheMatchBeforeItsSuccess) {
  // The variant is 7 + 16 * 5 = 87, the value looked up in the service below.
  manager()->startTurnBasedGame(true, 1, 1, 2, 7 + 16 * 5, "");
  step();
  // Two participants (25), the match (24), the login (0) and the started match (4). The
  // descriptions only fill the manager's records, so five messages give two reports.
  EXPECT_EQ(heard(), (Ids{25, 25, 24, 0, 4}));
  const std::string id = dfplatform::LocalMatchService::shared().pending();
  EXPECT_EQ(delegate->events, (Lines{"onLoginSuccess MultiplayerPlugin seat-0",
                                     "onTurnBasedMatchInitialized MultiplayerPlugin " + id}));
  ASSERT_NE(manager()->getActivePlayer(""), nullptr);
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "seat-0");
  qzutil::TurnbasedMatch* match = manager()->getMatch(id);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->getParticipantsIDs(), (Lines{"seat-0", "seat-1"}));
  EXPECT_EQ(match->getActiveParticipantID(), "seat-0");
  ASSERT_NE(match->getNextParticipant(), nullptr);
  // Ids count from 0 and names from 1, so "seat-1" is called "Seat 2".
  EXPECT_EQ(match->getNextParticipant()->getPlayerName(), "Seat 2");
  EXPECT_EQ(dfplatform::LocalMatchService::shared().find(id)->variant, 87) << "the variant is kept for a rematch";
  EXPECT_EQ(match->getParticipantState("seat-0"), 1);
  EXPECT_EQ(match->getParticipantState("seat-1"), 2);
}

// Both seats on this machine: what seat 0 sends comes back as seat 1's match, the same bytes;
// seat 1 plays its turn, the match finishes, and a restart finds it as it was left.
TEST_F(LocalMatchRoundTripTest, ATwoSeatMatchPassesTurnsFinishesAndSurvivesARestart) {
  manager()->login("");
  step();
  ASSERT_NE(manager()->getActivePlayer(""), nullptr);
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "seat-0");
  const std::string id = started();
  qzutil::TurnbasedMatch* match = manager()->getMatch(id);
  delegate->events.clear();

  // The 16 bytes include a zero and a byte that is not valid UTF-8. The explicit length keeps the
  // text from ending at the zero, so a bridge that treated data as a string would be caught.
  const std::string turn1("saved\0match\xfe one", 16);
  manager()->sendTurnData(id, "seat-1", turn1.size(), turn1.data(), "");
  step();
  // After the descriptions come the sent turn (8), the login of the other seat (0) and the
  // received match (20). The login precedes the match, so the game already plays as seat-1 when
  // the turn reaches it.
  EXPECT_EQ(heard(), (Ids{25, 25, 24, 8, 0, 20}));
  EXPECT_EQ(delegate->events, (Lines{"onTurnDataSent MultiplayerPlugin " + id, "onLoginSuccess MultiplayerPlugin seat-1",
                                     "onTurnbasedMatchReceived MultiplayerPlugin " + id}));
  EXPECT_EQ(manager()->getMatch(id), match) << "the record the game holds is updated in place";
  EXPECT_EQ(bytesOf(match), turn1);
  EXPECT_EQ(match->getActiveParticipantID(), "seat-1");
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "seat-1");

  // The second turn is longer, 24 bytes against 16, so the record has to take the new size as well
  // as the new bytes.
  const std::string turn2 = turn1 + " and two";
  manager()->sendTurnData(id, "seat-0", turn2.size(), turn2.data(), "");
  step();
  EXPECT_EQ(match->getActiveParticipantID(), "seat-0");
  EXPECT_EQ(bytesOf(match), turn2);
  heard();

  // A rematch is refused while the match still runs and allowed once it is completed.
  EXPECT_FALSE(manager()->canRematch(id, ""));
  manager()->finishTurnBasedGame(id, 3, "end", {}, "");
  step();
  EXPECT_EQ(heard(), (Ids{25, 25, 24, 14}));
  EXPECT_EQ(match->getGameState(), qzutil::TurnbasedMatch::kGameStateCompleted);
  EXPECT_TRUE(manager()->canRematch(id, ""));

  // A second match is left with seat-1 on turn, so that the restart has both a finished and a
  // running match to find.
  const std::string running = started();
  const std::string sent("kept across a restart");
  manager()->sendTurnData(running, "seat-1", sent.size(), sent.data(), "");
  step();
  restart();
  manager()->login("");
  manager()->requestResumableMatches("");
  step();
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "seat-1");
  // Only the running match counts as resumable; the completed one is left out.
  EXPECT_EQ(delegate->events.back(), "onResumableMatchesLoaded MultiplayerPlugin 1");
  // restart() purged the old manager, so the match is taken from the new one and the earlier
  // pointer is not used again.
  qzutil::TurnbasedMatch* pending = manager()->getPendingMatch("");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->getMatchIdentifier(), running);
  EXPECT_EQ(bytesOf(pending), sent);
  EXPECT_EQ(pending->getActiveParticipantID(), "seat-1");
}

TEST_F(LocalMatchRoundTripTest, ARematchIsANewMatch) {
  // 7 + 16 * 2 = 39, which the rematch must carry over although requestRematch is given only the
  // old id.
  const std::string id = started(7 + 16 * 2);
  manager()->finishTurnBasedGame(id, 1, "x", {}, "");
  step();
  heard();
  delegate->events.clear();
  manager()->requestRematch(id, "");
  step();
  // The same sequence as a normal start, but ending in 12 and not 4, so the game can tell a
  // rematch from a new match.
  EXPECT_EQ(heard(), (Ids{25, 25, 24, 0, 12}));
  const std::string again = dfplatform::LocalMatchService::shared().pending();
  EXPECT_NE(again, id);
  EXPECT_EQ(delegate->events,
            (Lines{"onLoginSuccess MultiplayerPlugin seat-0", "onRematchInitialized MultiplayerPlugin " + again}));
  EXPECT_EQ(dfplatform::LocalMatchService::shared().find(again)->variant, 39);
}

TEST_F(LocalMatchRoundTripTest, TheFailSettingTurnsEveryAnswerIntoItsFailureRow) {
  // The match is made before the setting is switched on, as the requests below need an existing
  // id.
  const std::string id = started();
  Settings::setFails(Settings::Service::Multiplayer, true);
  delegate->events.clear();
  manager()->startTurnBasedGame(true, 1, 1, 1, 7, "");
  manager()->sendTurnData(id, "seat-1", 1, "x", "");
  manager()->finishTurnBasedGame(id, 1, "x", {}, "");
  manager()->requestRematch(id, "");
  manager()->login("");
  step();
  // One failure per request, in the order of the requests: start, send, finish, rematch, login. No
  // descriptions come with them.
  EXPECT_EQ(heard(), (Ids{5, 9, 15, 13, 1}));
  EXPECT_EQ(delegate->events, (Lines{"onFailedToInitializeTurnBasedMatch MultiplayerPlugin false",
                                     "onFailedToSendTurnData MultiplayerPlugin " + id,
                                     "onFailedToFinishMatch MultiplayerPlugin " + id,
                                     "onFailedToInitializeRematch MultiplayerPlugin " + id,
                                     "onLoginFailed MultiplayerPlugin"}));
}

}  // namespace
}  // namespace dftest
