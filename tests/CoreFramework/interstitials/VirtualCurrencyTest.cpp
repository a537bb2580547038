#include <gtest/gtest.h>

#include "InterstitialFixture.h"

namespace dftest {
namespace {

using qzinternal::VirtualCurrencyBackendMetaConfig;
using qzutil::VirtualCurrencyManager;

class VirtualCurrencyTest : public InterstitialTest {
 protected:
  VirtualCurrencyBackendMetaConfig* startMeta() {
    declare<VirtualCurrencyManager>({{"A", kPlatformType, {}},
                                     {"B", kPlatformType, {}},
                                     {"Offerwall", "dummy", {}},
                                     {"Meta",
                                      "metaconfig",
                                      {{"backend.0", "A"},
                                       {"backend.1", "Offerwall"},
                                       {"backend.2", "Gone"},
                                       {"backend.3", "B"},
                                       {"A.weight", "2"},
                                       {"B.weight", "1"},
                                       {"Gone.weight", "3"}}}});
    VirtualCurrencyManager* manager = VirtualCurrencyManager::sharedInstance();
    manager->addDelegate(&global, "");
    manager->init();
    return dynamic_cast<VirtualCurrencyBackendMetaConfig*>(manager->getModule("Meta", false));
  }

  CurrencyListener global;
};

// The game never starts this manager, so the shop's request is dropped before any module.
TEST_F(VirtualCurrencyTest, BeforeInitNothingIsCalledAndNothingAnswers) {
  declare<VirtualCurrencyManager>({{"Offerwall", kPlatformType, {}}});
  VirtualCurrencyManager* manager = VirtualCurrencyManager::sharedInstance();
  manager->addDelegate(&global, "");
  manager->requestOffers("Offerwall");
  manager->requestCurrencyUpdate("Offerwall");
  step(2);
  EXPECT_TRUE(bridge.lines("VirtualCurrencyManager_").empty());
  EXPECT_TRUE(global.heard.empty());
}

TEST_F(VirtualCurrencyTest, TheShippedModulesAreSilentDummies) {
  VirtualCurrencyManager* manager = VirtualCurrencyManager::sharedInstance();
  manager->addDelegate(&global, "");
  manager->init();
  for (const char* module : {"SponsorpayOfferwall", "SuperSonicOfferwall", "Offerwall"}) {
    EXPECT_EQ(manager->getModuleType(module), "dummy") << module;
    manager->requestOffers(module);
    manager->requestCurrencyUpdate(module);
  }
  step(2);
  EXPECT_TRUE(global.heard.empty());
  EXPECT_TRUE(bridge.lines("VirtualCurrencyManager_").empty());
}

TEST_F(VirtualCurrencyTest, TheMetaTakesEntriesInTurnAndAsksEveryEntryForTheCurrency) {
  VirtualCurrencyBackendMetaConfig* meta = startMeta();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->getModuleList(), std::vector<std::string>({"A", "B"})) << "dummy and missing members left out";
  VirtualCurrencyManager* manager = VirtualCurrencyManager::sharedInstance();
  for (int i = 0; i < 3; ++i) manager->requestOffers("Meta");
  const auto offers = modulesCalled("VirtualCurrencyManager_requestOffers");
  EXPECT_EQ(offers, meta->getPool()) << "each entry once, in pool order";
  EXPECT_EQ(count(offers, "A"), 2u);
  EXPECT_EQ(count(offers, "B"), 1u);
  manager->requestOffers("Meta");
  EXPECT_EQ(modulesCalled("VirtualCurrencyManager_requestOffers").back(), meta->getPool().front()) << "round again";

  manager->requestCurrencyUpdate("Meta");
  const auto updates = modulesCalled("VirtualCurrencyManager_requestCurrencyUpdate");
  EXPECT_EQ(count(updates, "A"), 2u);
  EXPECT_EQ(count(updates, "B"), 1u);
}

TEST_F(VirtualCurrencyTest, MembersAnswersComeAgainUnderTheMetasId) {
  ASSERT_NE(startMeta(), nullptr);
  VirtualCurrencyManager::postMessage(VirtualCurrencyManager::kMessageCurrencyUpdate, "B", {"25"});
  VirtualCurrencyManager::postMessage(VirtualCurrencyManager::kMessageOfferwallClosed, "A", {});
  step(3);
  EXPECT_EQ(global.heard, std::vector<std::string>({"currency Meta 25", "closed Meta"}));
}

TEST_F(VirtualCurrencyTest, MessagesReadTheirAmountAndIgnoreOtherIds) {
  VirtualCurrencyManager* manager = VirtualCurrencyManager::sharedInstance();
  manager->addDelegate(&global, "");
  manager->init();
  struct Case {
    int id;
    std::vector<std::string> arguments;
    const char* heard;
  };
  const Case cases[] = {
      {1, {"40"}, "currency Offerwall 40"},
      {1, {"forty"}, "currency Offerwall 0"},
      {1, {}, "currency Offerwall 0"},
      {0, {}, "closed Offerwall"},
      {2, {"40"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    global.heard.clear();
    VirtualCurrencyManager::postMessage(c.id, "Offerwall", c.arguments);
    step();
    if (c.heard) {
      EXPECT_EQ(global.heard, std::vector<std::string>({c.heard}));
    } else {
      EXPECT_TRUE(global.heard.empty());
    }
  }
}

}  // namespace
}  // namespace dftest
