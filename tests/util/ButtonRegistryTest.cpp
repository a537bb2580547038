/*
 * Checks two shared registries: the list of blocked button tags and the stack of button layers.
 * Both are singletons that outlive a test, so the fixture purges them before and after each one,
 * and every test starts from an empty list and the scene's layer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/BlockButtonManager.h"
#include "util/ButtonLayerHandler.h"

namespace {

class ButtonRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BlockButtonManager::purgeInstance();
    ButtonLayerHandler::purgeInstance();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(ButtonRegistryTest, BlockedTagsAreASetInBlockingOrder) {
  BlockButtonManager* blocked = BlockButtonManager::sharedInstance();
  blocked->addBlockedButton(17);
  blocked->addBlockedButton(5);
  blocked->addBlockedButton(17);
  EXPECT_EQ(blocked->getBlockedButtonTags(), (std::vector<int>{17, 5}));
  // Blocking 17 a second time added no entry, so a single removal clears it.
  blocked->removeBlockedButton(17);
  EXPECT_FALSE(blocked->isInBlockedList(17)) << "blocked twice, unblocked once";
  // Removing a tag that was not blocked leaves the list as it was.
  blocked->removeBlockedButton(99);
  EXPECT_EQ(blocked->getBlockedButtonTags(), (std::vector<int>{5}));

  blocked->setBlockedButtonTags({3, 1, 2});
  blocked->removeBlockedButton(1);
  EXPECT_EQ(blocked->getBlockedButtonTags(), (std::vector<int>{3, 2}));
}

TEST_F(ButtonRegistryTest, PurgedListStartsEmpty) {
  BlockButtonManager::sharedInstance()->addBlockedButton(4);
  BlockButtonManager::purgeInstance();
  EXPECT_TRUE(BlockButtonManager::sharedInstance()->getBlockedButtonTags().empty());
}

TEST_F(ButtonRegistryTest, LayersNestAndNeverPopBelowTheScene) {
  ButtonLayerHandler* layers = ButtonLayerHandler::sharedInstance();
  EXPECT_EQ(layers->getTopLayer(), -2);
  // Each push goes two lower: -2, then -4, then -6.
  EXPECT_EQ(layers->pushLayer(), -4);
  EXPECT_EQ(layers->pushLayer(), -6);
  layers->popLayer();
  layers->popLayer();
  EXPECT_EQ(layers->getTopLayer(), -2);
  layers->popLayer();
  EXPECT_EQ(layers->getTopLayer(), -2) << "an extra pop keeps the scene's layer";
}

}  // namespace
