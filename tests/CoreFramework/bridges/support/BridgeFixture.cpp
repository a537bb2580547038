/*
 * Puts a recorder and a set of fakes at the two ends of the bridges, so a test can watch both
 * directions. Callbacks fired towards a manager end up in the recorder's deliveries, and calls
 * into a backend end up as lines in the shared journal. SetUp builds the driver, queue and
 * receiver before it configures the bridges, because they need the receiver id. TearDown runs one
 * more frame before it takes those pieces apart.
 */
#include "BridgeFixture.h"

#include "base/Director.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"
#include "qzinternal/manager/AnalyticsManager/AnalyticsManagerEntryFunctions.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageManagerEntryFunctions.h"
#include "qzinternal/manager/DialogManager/DialogManagerEntryFunctions.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManagerEntryFunctions.h"
#include "qzinternal/manager/InputManager/InputManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/TrackingAuthorization.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManagerEntryFunctions.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManagerEntryFunctions.h"
#include "qzutil/Framework.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {

// Returns false so the buffer stays with the caller. For that reason the bytes are copied here and
// the pointer is not kept.
bool CallbackRecorder::onNativeCallback(int messageId, const std::string& moduleId,
                                        const std::vector<std::string>& arguments, unsigned long dataLength,
                                        char* data) {
  // hasBuffer records whether a pointer came at all, so a null buffer can be told from one of
  // length zero.
  Delivery delivery{messageId, moduleId, arguments, data != nullptr, {}};
  if (data) delivery.bytes.assign(data, data + dataLength);
  deliveries.push_back(delivery);
  return false;
}

void BridgeTest::SetUp() {
  driver_ = std::make_unique<cocos2d::HeadlessDriver>(960.0f, 640.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
  // Without this hook a stepped frame would not run the framework's updates.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  qzinternal::NativeMessageHandler::startup();
  // Work meant for the main queue is handed to the framework's GL-thread queue, so it waits for a
  // stepped frame.
  dfplatform::WrapperHooks::setMainQueue(
      [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
  dfplatform::WrapperHooks::setLogSink([](int level, const char* text) { printNativeLog(level, text); });
  // The journal is a process-wide static, so lines and answers could otherwise carry over from an
  // earlier test.
  BackendJournal::get().clear();
  registerFakeBackends();
  receiverId_ = qzinternal::NativeMessageHandler::registerMessageReceiver(&recorder_);
  configureAll(receiverId_);
}

void BridgeTest::TearDown() {
  // Empties every table; the backends left are disposed at the next frame.
  configureAll(0);
  // Runs while the recorder, log sink and journal are still in place, since the fakes write their
  // dispose lines now.
  step();
  qzinternal::NativeMessageHandler::unregisterMessageReceiver(receiverId_);
  // Empty functions replace those a test installed, which may capture locals of a test body that
  // has ended.
  qzbridge::TrackingAuthorization::setForTesting({}, {});
  dfplatform::WrapperHooks::reset();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  driver_.reset();
  // Comes last, to drop the dispose lines as well.
  BackendJournal::get().clear();
}

void BridgeTest::configureAll(int receiverId) {
  AdManager_configure(receiverId);
  AnalyticsManager_configure(receiverId);
  BillingManager_configure(receiverId);
  CloudStorageManager_configure(receiverId);
  DialogManager_configure(receiverId);
  ExpansionFileManager_configure(receiverId);
  InputManager_configure(receiverId);
  InterstitialManager_configure(receiverId);
  MoreGamesManager_configure(receiverId);
  MultiplayerManager_configure(receiverId);
  SocialGamingManager_configure(receiverId);
  VirtualCurrencyManager_configure(receiverId);
}

// A failed ASSERT returns from this helper only. The calling test goes on unless it checks for a
// fatal failure itself.
void BridgeTest::createAll(const std::string& moduleId) {
  const char* id = moduleId.c_str();
  ASSERT_TRUE(AdManager_createModule(id, "FakeAdBackend"));
  ASSERT_TRUE(AnalyticsManager_createModule(id, "FakeAnalyticsBackend"));
  ASSERT_TRUE(BillingManager_createModule(id, "FakeBillingBackend"));
  ASSERT_TRUE(CloudStorageManager_createModule(id, "FakeCloudStorageBackend"));
  ASSERT_TRUE(DialogManager_createModule(id, "FakeDialogBackend"));
  ASSERT_TRUE(ExpansionFileManager_createModule(id, "FakeExpansionFileBackend"));
  ASSERT_TRUE(InputManager_createModule(id, "FakeInputBackend"));
  ASSERT_TRUE(InterstitialManager_createModule(id, "FakeInterstitialBackend"));
  ASSERT_TRUE(MoreGamesManager_createModule(id, "FakeMoreGamesBackend"));
  ASSERT_TRUE(MultiplayerManager_createModule(id, "FakeMultiplayerBackend"));
  ASSERT_TRUE(SocialGamingManager_createModule(id, "FakeSocialGamingBackend"));
  ASSERT_TRUE(VirtualCurrencyManager_createModule(id, "FakeVirtualCurrencyBackend"));
}

}  // namespace dftest
