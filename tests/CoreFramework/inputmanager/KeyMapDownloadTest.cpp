#include <string>
#include <vector>

#include "InputFixture.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"

namespace {

using inputtest::InputTest;
using inputtest::keyMapFile;
using inputtest::ScriptedPadConnector;
using qzutil::InputManager;

// The module downloads its key map from the local server; "pad" (1234:5678) connects right
// after init, while the download runs.
class KeyMapDownloadTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_TRUE(server.ok());
  }
  InputManager* startWith(const std::string& url) {
    declare({{kModule, "pads", {{"inputmanager.remote.keymap.url", url}}}});
    InputManager* manager = started();
    pads()->fireOnDeviceConnected("pad", "Pad", "1234", "5678");
    pads()->fireOnDeviceConnected("other", "Other", "4321", "8765");
    return manager;
  }
  // The download holds one reference to its connector until its answer is handled.
  bool answered() {
    return stepUntil([this] { return pads()->getReferenceCount() == 1; });
  }
  std::string kept() const { return dftest::readFile(dir.file(qzinternal::REMOTE_KEYMAP_FILE)); }

  httptest::LocalHttpServer server;
};

TEST_F(KeyMapDownloadTest, AMapServedWith200IsKeptAndRemapsTheDevicesItFits) {
  const std::string body = keyMapFile({"1234:5678"});
  server.route("/keymap.xml", 200, body);
  startWith(server.url("/keymap.xml"));
  EXPECT_EQ(pads()->getReferenceCount(), 2u);
  ASSERT_TRUE(answered());
  EXPECT_EQ(server.paths(), std::vector<std::string>{"/keymap.xml"});
  EXPECT_EQ(kept(), body);
  EXPECT_FALSE(pads()->getDeviceForIdentifier("pad")->hasDefaultKeymap());
  EXPECT_EQ(pads()->getDeviceForIdentifier("pad")->getKeyMap()->getName(), "1234:5678");
  // The generic map is still first of the list, so an unknown pad keeps it; so does the
  // default device, which is not in the cache.
  EXPECT_TRUE(pads()->getDeviceForIdentifier("other")->hasDefaultKeymap());
  EXPECT_TRUE(pads()->getDefaultDevice()->hasDefaultKeymap());
  EXPECT_EQ(pads()->replaced, std::vector<std::vector<std::string>>{{"pad"}});
  ASSERT_EQ(pads()->getKeyMaps().size(), 2u);
}

TEST_F(KeyMapDownloadTest, AFailedOrUnusableAnswerChangesNothing) {
  httptest::LocalHttpServer down;
  const std::string downUrl = down.url("/keymap.xml");
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"404", 404, keyMapFile({"1234:5678"})},
      {"empty 200", 200, ""},
      {"error page with 200", 200, "<html><body>Service unavailable</body></html>"},
      {"not XML", 200, "{\"maps\": []}"},
      {"too large", 200,
       "<keyMaps>" + std::string(qzinternal::InputConnector::kMaxRemoteKeyMapSize, ' ') +
           "<keyMap vendorId=\"1234\" productId=\"5678\"/></keyMaps>"},
      {"server down", 0, ""},
  };
  const std::string good = keyMapFile({"7777:7777"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write(qzinternal::REMOTE_KEYMAP_FILE, good);
    std::string url = downUrl;
    if (c.status != 0) {
      url = server.url(std::string("/") + std::to_string(&c - cases));
      server.route(url.substr(url.find('/', 8)), c.status, c.body);
    }
    dftest::LogCapture log;
    startWith(url);
    ASSERT_TRUE(answered());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(kept(), good);
    ASSERT_EQ(pads()->getKeyMaps().size(), 1u);
    EXPECT_EQ(pads()->getKeyMaps()[0]->getVendorId(), "7777");
    EXPECT_TRUE(pads()->replaced.empty());
    InputManager::purgeInstance();
  }
}

// A hostile server that answers without end: the download stops at the limit, so the program
// never holds more than that, and the kept copy and the maps stay as they were.
TEST_F(KeyMapDownloadTest, AnEndlessAnswerStopsAtTheLimitAndChangesNothing) {
  constexpr size_t kServed = 64 * 1024 * 1024;
  server.routeStream("/endless.xml", kServed);
  const std::string good = keyMapFile({"7777:7777"});
  dir.write(qzinternal::REMOTE_KEYMAP_FILE, good);
  startWith(server.url("/endless.xml"));
  ASSERT_TRUE(answered());
  EXPECT_LT(server.streamedBytes(), kServed / 8) << "the connection's buffers aside, nothing past the limit was taken";
  EXPECT_EQ(kept(), good);
  ASSERT_EQ(pads()->getKeyMaps().size(), 1u);
  EXPECT_EQ(pads()->getKeyMaps()[0]->getVendorId(), "7777");
}

TEST_F(KeyMapDownloadTest, ADownloadThatOutlivesItsManagerOnlyReleasesItsConnector) {
  server.route("/keymap.xml", 200, keyMapFile({"1234:5678"}));
  const int destroyedBefore = ScriptedPadConnector::destroyed();
  startWith(server.url("/keymap.xml"));
  InputManager::purgeInstance();
  EXPECT_EQ(ScriptedPadConnector::destroyed(), destroyedBefore);
  ASSERT_TRUE(stepUntil([&] { return ScriptedPadConnector::destroyed() == destroyedBefore + 1; }));
  EXPECT_FALSE(InputManager::hasInstance());
  EXPECT_EQ(kept(), "");
}

TEST_F(KeyMapDownloadTest, NoAddressNoRequest) {
  startWith("");
  EXPECT_EQ(pads()->getReferenceCount(), 1u);
  step(3);
  EXPECT_TRUE(server.paths().empty());
}

}  // namespace
