/*
 * Calls the Framework facade with the platform wrappers scripted or recorded, and checks what
 * comes back through callbacks, the recorded links and the info text. Answers are delivered from
 * processFrameworkUpdates(), so a test issues its requests, checks that nothing has been heard
 * yet, runs frames and then looks at the results. Platform state, user defaults and recorded links
 * are shared by the whole process, which is why the fixture resets them around a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WritableDir.h"
#include "base/AutoreleasePool.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/Platform.h"
#include "qzutil/CCData.h"
#include "qzutil/Framework.h"
#include "qzutil/PluginRegistry.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace {

using qzinternal::Platform;
using qzutil::Framework;

class FacadeServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::resetForTesting();
    dfplatform::UserDefaults::resetStandard();
    dfplatform::UrlOpener::clearRecorded();
    // The comma expression runs startup() as part of a static's initializer, so it happens once
    // per process however many tests use the fixture.
    static const bool messagesRunning = (qzinternal::NativeMessageHandler::startup(), true);
    (void)messagesRunning;
    Platform::onStartApplication();
  }
  void TearDown() override {
    // Work still queued gets its frames before the platform state is reset underneath it.
    runFrames(3);
    Platform::resetForTesting();
    dfplatform::UserDefaults::resetStandard();
  }
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) Framework::processFrameworkUpdates();
  }

  dftest::WritableDir dataDir;
};

TEST_F(FacadeServicesTest, HttpAnswerHandsItsBodyToTheCallback) {
  std::vector<std::string> asked;
  // The handler calls done at once, inside the request. The callbacks must still stay silent until
  // a frame runs, which the heard.empty() check below proves.
  dfplatform::WrapperHooks::setHttpHandler([&](const dfplatform::HttpExchange& exchange, dfplatform::HttpDone done) {
    asked.push_back(exchange.url);
    if (exchange.url == "https://example.org/ok") {
      done(200, std::vector<char>{'h', 'i'});
    } else {
      done(0, {});
    }
  });
  std::vector<std::pair<int, std::string>> heard;
  auto record = [&](int status, qzutil::CCData* data) {
    // A missing data object or one without bytes is recorded as an empty string, so the failed
    // request compares as {0, ""}.
    heard.emplace_back(status, data && data->getData() ? std::string(data->getData(), data->getSize()) : "");
  };
  Framework::httpGetRequest("example.org/ok", record);
  Framework::httpGetRequest("http://example.org/down", record);
  EXPECT_EQ(asked, (std::vector<std::string>{"https://example.org/ok", "http://example.org/down"}));
  EXPECT_TRUE(heard.empty());
  runFrames(1);
  EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{200, "hi"}, {0, ""}}));
  // No director loop runs here to drain the autorelease pool, so the test empties it by hand.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(FacadeServicesTest, NewsAndConsentAnswerOnALaterFrame) {
  std::vector<std::string> events;
  Framework::showNewsPage([&] { events.push_back("closed"); }, "", "https://news.example/");
  Framework::checkNewsItems(
      [&](int news, int updates) { events.push_back(std::to_string(news) + "/" + std::to_string(updates)); }, "", "");
  Framework::displayGDPRDialog(true, false, [&](bool consent) { events.push_back(consent ? "consent" : "refused"); });
  // A null callback has to be accepted and adds no event to the list.
  Framework::displayGDPRDialog(true, false, nullptr);
  EXPECT_TRUE(events.empty());
  runFrames(3);
  // The page was opened first but its closing is reported last, after the news counts and the
  // consent answer.
  EXPECT_EQ(events, (std::vector<std::string>{"0/0", "consent", "closed"}));
  ASSERT_EQ(dfplatform::UrlOpener::recorded().size(), 1u);
}

TEST_F(FacadeServicesTest, LinksAndFireAndForgetServicesReachThePlatform) {
  Framework::openURL("https://example.org/help");
  Framework::scheduleNotification("a", "Come back", 60, "data", true);
  Framework::removeAllNotifications();
  Framework::setKeepScreenOn(true);
  Framework::vibrate(0.5f);
  Framework::share("Title", "Text", "");
  runFrames(1);
  EXPECT_EQ(dfplatform::UrlOpener::recorded(), std::vector<std::string>{"https://example.org/help"});
  EXPECT_FALSE(Framework::hasPendingNotification());
  EXPECT_EQ(Framework::getNotificationData(), "");
  EXPECT_TRUE(Framework::hasTrackingAuth());
  EXPECT_FALSE(Framework::hasRequestedTrackingAuth());
  EXPECT_EQ(Framework::compareSDKVersion("0"), 1);
}

TEST_F(FacadeServicesTest, InfoTextEndsWithTheVersionWhenNoPluginHasADisclaimer) {
  // The registry is shared by the process, so it is emptied first and again at the end. In between
  // it holds one plugin whose last argument is empty.
  qzutil::PluginRegistry::unregisterPlugins();
  qzutil::PluginRegistry::registerPlugin(new qzutil::PluginDescriptor("CoreFramework", "3.3.0", ""));
  const std::string plain = Framework::getDefaultInfoText("");
  const std::string suffix = "v.1.3.8\n\n";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap round and
  // substr would throw.
  ASSERT_GE(plain.size(), suffix.size());
  EXPECT_EQ(plain.substr(plain.size() - suffix.size()), suffix);
  EXPECT_EQ(Framework::getDefaultInfoText("Thanks"), plain + "Thanks\n\n");
  qzutil::PluginRegistry::unregisterPlugins();
}

}  // namespace
