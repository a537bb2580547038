/*
 * Drives the generic service manager through two small managers built on it. The probe half writes
 * each connector's create, init, ping and destroy into a shared trace, so tests can compare the
 * order of events. Modules are declared first, built by init(), and only then answer requests;
 * native callbacks are queued and reach delegates on the next framework update. The bridge half
 * swaps the platform functions for recorders and checks what is called for each module.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/Ref.h"
#include "qzinternal/AbstractBackendConnector.h"
#include "qzinternal/AbstractManager.h"
#include "qzutil/Framework.h"

namespace {

// Declared ahead because the connector's base class takes the manager as its template argument,
// while the manager in turn needs the connector.
class ProbeManager;

// Lives outside any manager, so entries written by connector destructors during a purge can still
// be read afterwards.
std::vector<std::string>& trace() {
  static std::vector<std::string> events;
  return events;
}

// Connector that does no real work and logs each step as "step id:type". With createSucceeds set
// to false it plays a backend that was constructed but could not be set up.
class ProbeConnector : public qzinternal::AbstractBackendConnector<ProbeManager> {
 public:
  ProbeConnector(const std::string& moduleId, const std::string& type, bool createSucceeds = true)
      : AbstractBackendConnector(moduleId, type, "", qzinternal::PlatformData()), createSucceeds_(createSucceeds) {}
  ~ProbeConnector() override { trace().push_back("destroy " + getModuleIdentifier() + ":" + getBackendType()); }
  bool create() override {
    trace().push_back("create " + getModuleIdentifier() + ":" + getBackendType());
    return createSucceeds_;
  }
  void init() override { trace().push_back("init " + getModuleIdentifier() + ":" + getBackendType()); }
  void ping() { trace().push_back("ping " + getModuleIdentifier()); }

 private:
  bool createSucceeds_;
};

class ProbeDelegate {
 public:
  virtual ~ProbeDelegate() {}
  virtual void onResult(const std::string& moduleId) = 0;
};

// ProbeDelegate itself carries no reference count. Deriving from Ref as well lets the tests watch
// how often the manager retains a delegate.
class RefDelegate : public ProbeDelegate, public cocos2d::Ref {
 public:
  void onResult(const std::string& moduleId) override { heard.push_back(moduleId); }
  std::vector<std::string> heard;
};

class ProbeManager : public qzinternal::AbstractManager<ProbeManager, ProbeConnector, ProbeDelegate> {
 public:
  // Reading the configuration in the constructor makes the reader run for each new manager, before
  // init() can be called on it.
  ProbeManager() : AbstractManager("ProbeManager") { readConfiguration(); }
  void ping(const std::string& moduleId) {
    // A null result means that the request cannot be served, and the ping is dropped.
    if (ProbeConnector* module = moduleForRequest(moduleId)) module->ping();
  }
  ProbeConnector* createDummyConnector(const std::string& moduleId) override {
    return new ProbeConnector(moduleId, "dummy");
  }
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>&, unsigned long,
                        char*) override {
    // Message 0 is the only one passed on to delegates.
    if (messageId != 0) return false;
    // The lambda refers to this copy, which lives until the function returns, whatever happens to
    // the string behind the parameter.
    const std::string module = moduleId;
    deliverToDelegates(getDelegates(module), [&module](ProbeDelegate* d) { d->onResult(module); });
    return false;
  }
};

using Descriptor = ProbeManager::Descriptor;

class ServiceManagerTest : public ::testing::Test {
 protected:
  // Module types are held apart from the manager instance: registered once here, they remain
  // usable after each test's purge. Besides the working types there is one whose create() fails
  // and one whose factory returns null.
  static void SetUpTestSuite() {
    ProbeManager::registerModuleType(std::make_shared<Descriptor>(
        "probe", [](const std::string& id, const std::string& type) { return new ProbeConnector(id, type); }));
    ProbeManager::registerModuleType(std::make_shared<Descriptor>(
        "metaconfig", [](const std::string& id, const std::string& type) { return new ProbeConnector(id, type); }));
    ProbeManager::registerModuleType(std::make_shared<Descriptor>(
        "broken", [](const std::string& id, const std::string& type) { return new ProbeConnector(id, type, false); }));
    ProbeManager::registerModuleType(std::make_shared<Descriptor>(
        "null", [](const std::string&, const std::string&) -> ProbeConnector* { return nullptr; }));
  }
  void SetUp() override {
    // The previous test's purge has added "destroy" entries since its last check.
    trace().clear();
    qzinternal::NativeMessageHandler::startup();
  }
  // The reader may hold references to locals of the finished test, so it is removed before another
  // manager can be made. The final update drains callbacks still queued, which would otherwise run
  // in the next test.
  void TearDown() override {
    ProbeManager::purgeInstance();
    ProbeManager::setConfigurationReader(nullptr);
    qzutil::Framework::processFrameworkUpdates();
  }
  // Creates the manager on first use, so the first call after a purge yields a new one without
  // declarations.
  static ProbeManager* manager() { return ProbeManager::sharedInstance(); }
};

TEST_F(ServiceManagerTest, FirstRegisteredTypeStays) {
  // "probe" is already registered by the suite set-up. If this second factory replaced it, module
  // A would report "impostor".
  ProbeManager::registerModuleType(std::make_shared<Descriptor>(
      "probe", [](const std::string& id, const std::string&) { return new ProbeConnector(id, "impostor"); }));
  manager()->createModule("A", "probe", 9);
  manager()->init();
  EXPECT_EQ(manager()->getModuleType("A"), "probe");
}

TEST_F(ServiceManagerTest, CreationAndInitOrder) {
  manager()->createModule("M", "metaconfig", 9);
  manager()->createModule("B", "probe", 9);
  manager()->createModule("A", "probe", 9);
  manager()->init();
  // The modules were declared as M, B, A. Creation goes down from the highest identifier but holds
  // the metaconfig module back to the end, and init() calls start only after all modules have been
  // created, going up from A.
  EXPECT_EQ(trace(), (std::vector<std::string>{"create B:probe", "create A:probe", "create M:metaconfig",
                                               "init A:probe", "init B:probe", "init M:metaconfig"}));
}

TEST_F(ServiceManagerTest, ModulesThatCannotBeBuiltBecomeDummies) {
  // Three ways to fail: a type nobody registered, a factory that returns null, and a connector
  // whose create() returns false.
  manager()->createModule("unknown", "nosuchtype", 9);
  manager()->createModule("nullfactory", "null", 9);
  manager()->createModule("failing", "broken", 9);
  manager()->init();
  // "dummy" marks a declared module that was replaced, while "null" is the answer for an
  // identifier that was never declared.
  const struct {
    const char* module;
    const char* type;
  } expected[] = {{"unknown", "dummy"}, {"nullfactory", "dummy"}, {"failing", "dummy"}, {"absent", "null"}};
  for (const auto& e : expected) EXPECT_EQ(manager()->getModuleType(e.module), e.type) << e.module;
  // The failed connector is destroyed only after its replacement was created.
  auto failed = std::find(trace().begin(), trace().end(), "create failing:broken");
  // Guards the two reads below: if the entry is not found the distance is 0, and the test stops
  // before going past the end.
  ASSERT_GE(std::distance(failed, trace().end()), 3);
  EXPECT_EQ(*(failed + 1), "create failing:dummy");
  EXPECT_EQ(*(failed + 2), "destroy failing:broken");
}

TEST_F(ServiceManagerTest, WithoutModulesADummyModuleAnswersTheEmptyId) {
  manager()->init();
  EXPECT_EQ(manager()->getModuleIdentifiers(), std::vector<std::string>{"DummyModule"});
  // With exactly one module in the list, the empty identifier resolves to it.
  manager()->ping("");
  EXPECT_EQ(trace().back(), "ping DummyModule");
}

TEST_F(ServiceManagerTest, Declarations) {
  manager()->createModule("A", "probe", 9);
  manager()->setBackendData("A", "key", "old", 9);
  // Declaring A again keeps its first type, "probe", but discards the settings collected so far,
  // so "key" is gone from the result below.
  manager()->createModule("A", "other", 9);
  // The last argument decides whether a declaration takes effect: in this test those with 9 or 2
  // do, while those with 1 or 3 leave no trace.
  manager()->setBackendData("A", "fresh", "1", 2);
  manager()->setBackendData("A", "android-only", "1", 1);
  manager()->createModule("W", "probe", 3);
  {
    dftest::LogCapture log;
    manager()->setBackendData("Q", "k", "v", 9);
    EXPECT_TRUE(log.contains("Warning: Warning: no module has been configured for the identifier Q"));
  }
  EXPECT_EQ(manager()->getBackendData("A"), (ProbeManager::Settings{{"fresh", "1"}}));
  EXPECT_TRUE(manager()->getBackendData("Q").empty());
  manager()->init();
  EXPECT_EQ(manager()->getModuleType("A"), "probe");
  EXPECT_EQ(manager()->getModuleType("W"), "null");

  dftest::LogCapture log;
  manager()->setBackendData("A", "late", "1", 9);
  manager()->createModule("Z", "probe", 9);
  EXPECT_TRUE(log.contains("Warning: Cannot set item data for key late: Backend is already initialized."));
  // Only the late setting is reported; the late createModule() is refused without a message.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(manager()->getModuleType("Z"), "null");
}

// A key is split at its first dot, after a leading platform name has been taken off.
// "ios.Ads.ios.key" thus becomes key "ios.key" of module Ads, and "Ads.a.b.c" becomes "a.b.c".
// Entries for android and linux are dropped, "module.Ads" declares the module instead of adding a
// setting, and a key without a dot is logged.
TEST_F(ServiceManagerTest, CombinedKeys) {
  const struct {
    const char* key;
    const char* value;
  } settings[] = {{"module.Ads", "probe"}, {"Ads.id", "42"},      {"ios.Ads.ios.key", "i"}, {"android.Ads.droid", "a"},
                  {"linux.Ads.lin", "l"},  {"Ads.a.b.c", "dots"}, {"nopoint", "x"}};
  dftest::LogCapture log;
  for (const auto& s : settings) manager()->setBackendData(s.key, s.value);
  EXPECT_EQ(manager()->getBackendData("Ads"),
            (ProbeManager::Settings{{"id", "42"}, {"ios.key", "i"}, {"a.b.c", "dots"}}));
  EXPECT_TRUE(log.contains("nopoint"));
}

TEST_F(ServiceManagerTest, ConfigurationReaderRunsForEveryNewManager) {
  int reads = 0;
  ProbeManager::setConfigurationReader([&reads](ProbeManager* m) {
    ++reads;
    m->createModule("Configured", "probe", 9);
  });
  // This call creates the first manager and so causes the first read. The module is declared but
  // has no settings.
  EXPECT_EQ(manager()->getBackendData("Configured"), ProbeManager::Settings());
  ProbeManager::purgeInstance();
  // The purge makes this call build a second manager, which reads the configuration again.
  manager()->init();
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(manager()->getModuleType(""), "probe");
}

TEST_F(ServiceManagerTest, InitRunsOnceAndRequestsNeedIt) {
  manager()->createModule("A", "probe", 9);
  manager()->createModule("B", "probe", 9);
  {
    dftest::LogCapture log;
    manager()->ping("A");
    // Before init() a request is dropped without an error, unlike the failed requests further
    // down.
    EXPECT_TRUE(log.lines().empty());
  }
  manager()->init();
  manager()->init();
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "init A:probe"), 1);
  trace().clear();
  dftest::LogCapture log;
  manager()->ping("A");
  manager()->ping("");
  manager()->ping("C");
  EXPECT_EQ(trace(), std::vector<std::string>{"ping A"});
  // The empty identifier is ambiguous with two modules, and C does not exist. Each failed request
  // logs one error and reaches no connector.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"Error: No module identifier given , but module list has more than on entry",
                                      "Error: Module C not found in module list"}));
}

// The count goes 1 for the test itself, 2 after the general list, and 3 after the list for X.
// Adding twice to the same list, removing twice, removing from a list that never held the delegate
// and adding null all change nothing.
TEST_F(ServiceManagerTest, DelegatesAreRetainedOncePerList) {
  auto* delegate = new RefDelegate();
  manager()->addDelegate(delegate, "");
  manager()->addDelegate(delegate, "");
  EXPECT_EQ(delegate->getReferenceCount(), 2u);
  manager()->addDelegate(delegate, "X");
  EXPECT_EQ(delegate->getReferenceCount(), 3u);
  manager()->removeDelegate(delegate, "X");
  manager()->removeDelegate(delegate, "X");
  manager()->removeDelegate(delegate, "Y");
  manager()->addDelegate(nullptr, "");
  EXPECT_EQ(delegate->getReferenceCount(), 2u);
  // X has no delegates of its own any more, so the lookup falls back to the general list.
  EXPECT_EQ(manager()->getDelegates("X"), std::vector<ProbeDelegate*>{delegate});
  manager()->removeAllDelegates();
  EXPECT_EQ(delegate->getReferenceCount(), 1u);
  EXPECT_TRUE(manager()->getDelegates("").empty());
  delegate->release();
}

// X has its own delegate, so its callback goes there and not to the general list, whereas Y falls
// back to the general one. Message 5 is ignored by the manager. Nothing is heard until the
// framework update runs.
TEST_F(ServiceManagerTest, CallbacksGoToTheModulesOwnDelegatesOneFrameLater) {
  manager()->createModule("X", "probe", 9);
  manager()->createModule("Y", "probe", 9);
  manager()->init();
  auto* everyModule = new RefDelegate();
  auto* onlyX = new RefDelegate();
  manager()->addDelegate(everyModule, "");
  manager()->addDelegate(onlyX, "X");
  const int receiver = manager()->getReceiverId();
  ASSERT_GT(receiver, 0);
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, 0, "X", {}, 0, nullptr);
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, 0, "Y", {}, 0, nullptr);
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, 5, "Y", {}, 0, nullptr);
  EXPECT_TRUE(everyModule->heard.empty());
  qzutil::Framework::processFrameworkUpdates();
  EXPECT_EQ(onlyX->heard, std::vector<std::string>{"X"});
  EXPECT_EQ(everyModule->heard, std::vector<std::string>{"Y"});
  ProbeManager::purgeInstance();
  // The purge must also give up the receiver id, so that later native calls no longer find this
  // manager.
  EXPECT_FALSE(qzinternal::NativeMessageHandler::isReceiverRegistered(receiver));
  everyModule->release();
  onlyX->release();
}

}  // namespace

namespace {

class BridgeManager;

// Records what the platform bridge of this build is asked to do.
struct BridgeLog {
  static std::vector<std::string>& calls() {
    static std::vector<std::string> entries;
    return entries;
  }
  // Static like the rest of the struct, because the bridge is a set of plain function pointers
  // with no object to carry state.
  static bool createSucceeds;
  static void configure(int receiverId) { calls().push_back("configure " + std::to_string(receiverId)); }
  static bool createModule(const char* id, const char* backendClass) {
    calls().push_back(std::string("create ") + id + " " + backendClass);
    return createSucceeds;
  }
  static void initModule(const char* id) { calls().push_back(std::string("init ") + id); }
  static void disposeModule(const char* id) { calls().push_back(std::string("dispose ") + id); }
  static void initDictionary() { calls().push_back("dictionary"); }
  // The indent shows in the log which entries belong to the "dictionary" line above them.
  static void insertInDictionary(const char* key, const char* value) {
    calls().push_back(std::string("  ") + key + "=" + value);
  }
};
bool BridgeLog::createSucceeds = true;

class BridgeConnector : public qzinternal::AbstractBackendConnector<BridgeManager> {
 public:
  static qzinternal::PlatformData bridge() {
    qzinternal::PlatformData data;
    data.bridgeKind = qzinternal::PlatformData::kBridge;
    data.configure = &BridgeLog::configure;
    data.createModule = &BridgeLog::createModule;
    data.initModule = &BridgeLog::initModule;
    data.disposeModule = &BridgeLog::disposeModule;
    data.initDictionary = &BridgeLog::initDictionary;
    data.insertInDictionary = &BridgeLog::insertInDictionary;
    return data;
  }
  // Without the bridge the connector gets default platform data holding none of the recorders, so
  // a dummy adds nothing to the log.
  BridgeConnector(const std::string& id, const std::string& type, bool viaBridge)
      : AbstractBackendConnector(id, type, viaBridge ? "BackendClass" : "",
                                 viaBridge ? bridge() : qzinternal::PlatformData()) {}
};

// Has no callbacks; it only fills the manager's delegate parameter.
class BridgeDelegate {
 public:
  virtual ~BridgeDelegate() {}
};

class BridgeManager : public qzinternal::AbstractManager<BridgeManager, BridgeConnector, BridgeDelegate> {
 public:
  BridgeManager() : AbstractManager("BridgeManager") { readConfiguration(); }
  BridgeConnector* createDummyConnector(const std::string& id) override {
    return new BridgeConnector(id, "dummy", false);
  }
  bool onNativeCallback(int, const std::string&, const std::vector<std::string>&, unsigned long, char*) override {
    return false;
  }
};

TEST(ServiceManagerBridgeTest, BridgeIsConfiguredOnceAndEachModuleHandsOverItsSettings) {
  BridgeLog::calls().clear();
  BridgeManager::registerModuleType(std::make_shared<BridgeManager::Descriptor>(
      "native", [](const std::string& id, const std::string& type) { return new BridgeConnector(id, type, true); }));
  qzinternal::NativeMessageHandler::startup();
  BridgeManager* manager = BridgeManager::sharedInstance();
  manager->createModule("A", "native", 9);
  manager->setBackendData("A", "z.key", "last", 9);
  manager->setBackendData("A", "a.key", "first", 9);
  manager->createModule("B", "native", 9);
  manager->init();
  const std::string receiver = std::to_string(manager->getReceiverId());
  // Two modules share one configure call. Each create is preceded by a fresh dictionary, even for
  // B, which has no settings, so that A's entries cannot mix with another module's. The keys
  // arrive sorted, although z.key was set first.
  EXPECT_EQ(BridgeLog::calls(),
            (std::vector<std::string>{"configure " + receiver, "dictionary", "create B BackendClass", "dictionary",
                                      "  a.key=first", "  z.key=last", "create A BackendClass", "init A", "init B"}));
  EXPECT_EQ(BridgeConnector::getLiveBridgeConnectorCount(), 2);
  BridgeLog::calls().clear();
  BridgeManager::purgeInstance();
  EXPECT_EQ(BridgeLog::calls(), (std::vector<std::string>{"dispose A", "dispose B"}));
  EXPECT_EQ(BridgeConnector::getLiveBridgeConnectorCount(), 0);
}

TEST(ServiceManagerBridgeTest, ABackendTheBridgeCannotCreateBecomesADummy) {
  BridgeLog::calls().clear();
  BridgeLog::createSucceeds = false;
  // If the test above has already registered "native", its equivalent factory stays in use;
  // registering here lets this test run alone.
  BridgeManager::registerModuleType(std::make_shared<BridgeManager::Descriptor>(
      "native", [](const std::string& id, const std::string& type) { return new BridgeConnector(id, type, true); }));
  BridgeManager* manager = BridgeManager::sharedInstance();
  manager->createModule("A", "native", 9);
  manager->init();
  // The flag is shared by all bridge connectors, so it is put back before anything else creates
  // one.
  BridgeLog::createSucceeds = true;
  EXPECT_EQ(manager->getModuleType("A"), "dummy");
  // The failed bridge connector is disposed of during init; the next one configures again.
  EXPECT_EQ(BridgeLog::calls().back(), "dispose A");
  EXPECT_EQ(BridgeConnector::getLiveBridgeConnectorCount(), 0);
  BridgeManager::purgeInstance();
}

}  // namespace
