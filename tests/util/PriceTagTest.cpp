// Price tags: the factory's types, the look against what can be paid, which tags each event
// re-evaluates, the system's priorities around the other receivers, and a tag that goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/LabelAtlas.h"
#include "2d/SpriteFrameCache.h"
#include "base/AutoreleasePool.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "util/pricetag/PriceTag.h"
#include "util/pricetag/PriceTagFactory.h"
#include "util/pricetag/PriceTagSystem.h"

namespace {

// Shipped templates: infantry fights and carries no supplies; the supply truck carries and does
// not fight.
constexpr int kInfantry = 4;
constexpr int kSupplyTruck = 20;

// Merely occupies a place in the dispatcher's order, so that the price tag system's place can be
// compared with it.
class NullReceiver : public IGameEventReceiver {
 public:
  void handleEvent(const Message&) override {}
};

// A map with two players, a fresh price tag registry and helpers that read a tag's look from the
// sprite frame it displays. Player 0 is the watching player, so player 1 serves as the stranger
// whose gold or units should not matter to tags without a player.
class PriceTagTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Tags can register only while the system exists, so it is created before any test makes one.
    PriceTagSystem::create();
    players_ = CCPlayerList::create();
    // The list comes from create and belongs to the autorelease pool; this reference keeps it
    // alive until TearDown releases it.
    players_->retain();
    for (int i = 0; i < 2; ++i) players_->addPlayer(battlefield::TestPlayer::create(i, i));
    setPlayers(players_, player(0), player(0));
  }
  void TearDown() override {
    // The registry goes first, and the context lets go of the players before the list is released,
    // so neither is left pointing at freed players.
    PriceTagSystem::purgeInstance();
    setPlayers(nullptr, nullptr, nullptr);
    players_->release();
    MapFixture::TearDown();
  }

  Player* player(int i) const { return players_->getPlayer(i); }
  static bool shows(PriceTag* tag, const std::string& frame) {
    return tag->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }
  // Asks for the frame the tag itself names, so the same check works for gold, ammunition and
  // supplies.
  static bool lit(PriceTag* tag) { return shows(tag, tag->getData().frameName); }
  static bool gray(PriceTag* tag) { return shows(tag, tag->getData().grayFrameName); }
  // The tests set gold and then call this, because tags are weighed on the event. The message
  // names the player, which decides the tags that are weighed.
  void goldChanged(Player* p) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_GOLD_CHANGED, 0, 0, p));
  }

  CCPlayerList* players_ = nullptr;
};

TEST_F(PriceTagTest, TheFactoryMakesATagPerResourceAndRegistersOnlyWhenAsked) {
  // No resource means no tag, even though registration is asked for; the count checked after the
  // loop stays 0.
  EXPECT_EQ(PriceTagFactory::createPriceTag(PRICE_TAG_NONE, 10, nullptr, true), nullptr);
  struct Case {
    PriceTagRessourceType type;
    const char* frame;
    const char* grayFrame;
  };
  for (const Case c :
       {Case{PRICE_TAG_GOLD, "costGold", "costGoldGray"}, Case{PRICE_TAG_AMMO, "costAmmo", "costAmmoGray"},
        Case{PRICE_TAG_SUPPLIES, "costSupplies", "costSuppliesGray"}}) {
    SCOPED_TRACE(c.frame);
    PriceTagSystem* system = PriceTagSystem::getInstance();
    // The two tags differ only in the last argument, so a count of 1 below shows that the loose
    // one stayed out of the registry.
    PriceTag* kept = PriceTagFactory::createPriceTag(c.type, 35, player(0), true);
    PriceTag* loose = PriceTagFactory::createPriceTag(c.type, 35, player(0), false);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(kept->getData().frameName, c.frame);
    EXPECT_EQ(kept->getData().grayFrameName, c.grayFrame);
    EXPECT_TRUE(lit(kept));
    EXPECT_EQ(system->countOf(c.type), 1u) << "only the tag asked to register";
    ASSERT_NE(kept->getPriceLabel(), nullptr);
    EXPECT_EQ(kept->getPriceLabel()->getString(), "35");
    EXPECT_EQ(kept->getChildByTag(PriceTag::kPriceLabelTag), kept->getPriceLabel());
  }
  EXPECT_EQ(PriceTagSystem::getInstance()->countOf(PRICE_TAG_NONE), 0u);
  // Outside a match there is no registry: the tag is made all the same.
  PriceTagSystem::purgeInstance();
  // Registration is asked for here too, but a missing registry must not keep the tag from being
  // made.
  EXPECT_NE(PriceTagFactory::createPriceTag(PRICE_TAG_GOLD, 35, player(0), true), nullptr);
}

TEST_F(PriceTagTest, AGoldTagIsLitExactlyWhileItsPlayerCanPay) {
  // The tag belongs to player 1, who is not the watching player, so its own player's gold has to
  // be the one compared.
  PriceTag* tag = PriceTagFactory::createPriceTag(PRICE_TAG_GOLD, 500, player(1), true);
  ASSERT_NE(tag, nullptr);
  struct Case {
    int gold;
    bool affordable;
  };
  // At a price of 500, 499 gold is too little and exactly 500 is enough. Ending on 0 after 501
  // shows that a lit tag turns gray again.
  for (const Case c : {Case{499, false}, Case{500, true}, Case{501, true}, Case{0, false}}) {
    SCOPED_TRACE(c.gold);
    player(1)->setGold(c.gold);
    goldChanged(player(1));
    EXPECT_EQ(lit(tag), c.affordable);
    EXPECT_EQ(gray(tag), !c.affordable);
  }
  // The price alone changes no look until the next evaluation.
  tag->setPrice(1);
  EXPECT_TRUE(gray(tag));
  EXPECT_EQ(tag->getPriceLabel()->getString(), "1");
}

TEST_F(PriceTagTest, AGoldTagWithoutPlayerFollowsOnlyTheWatchingPlayer) {
  PriceTag* tag = PriceTagFactory::createPriceTag(PRICE_TAG_GOLD, 300, nullptr, true);
  player(0)->setGold(100);
  goldChanged(player(0));
  ASSERT_TRUE(gray(tag));
  // 900 would pay the price of 300, so the tag would turn lit if it followed this player.
  player(1)->setGold(900);
  goldChanged(player(1));
  EXPECT_TRUE(gray(tag)) << "another player's gold leaves it alone";
  player(0)->setGold(300);
  goldChanged(player(0));
  EXPECT_TRUE(lit(tag));
}

// The system must come ahead of a receiver at priority 0 for the two gold events and behind it for
// the other four, by which time the ordinary receivers have already handled the event.
TEST_F(PriceTagTest, GoldIsWeighedBeforeTheOtherReceiversAndTheSelectionAfterThem) {
  NullReceiver other;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  PriceTagSystem* system = PriceTagSystem::getInstance();
  struct Case {
    GameEvent event;
    bool systemFirst;
  };
  for (const Case c : {Case{EVENT_GOLD_CHANGED, true}, Case{EVENT_LOCAL_GOLD_CHANGED, true},
                       Case{EVENT_SELECTION_CHANGED, false}, Case{EVENT_SUPPLY_FINISHED, false},
                       Case{EVENT_INSTANT_SUPPLY, false}, Case{EVENT_INTERACTION_BUTTONS_UPDATE, false}}) {
    SCOPED_TRACE(c.event);
    dispatcher->registerEventReceiver(&other, c.event, 0);
    const std::vector<IGameEventReceiver*> order = dispatcher->receiversOf(c.event);
    const auto mine = std::find(order.begin(), order.end(), static_cast<IGameEventReceiver*>(system));
    const auto theirs = std::find(order.begin(), order.end(), static_cast<IGameEventReceiver*>(&other));
    // A receiver that was not found would sit at the end and still give an answer to the order
    // comparison, so both must be present first.
    ASSERT_NE(mine, order.end());
    ASSERT_NE(theirs, order.end());
    EXPECT_EQ(mine < theirs, c.systemFirst);
  }
  // The receiver is a local object and has to leave the shared dispatcher before it goes out of
  // scope.
  dispatcher->unregisterEventReceiver(&other);
}

TEST_F(PriceTagTest, AmmunitionAndSuppliesFollowTheSelectedUnitThatHasThem) {
  buildTinyMap(4, 4);
  UnitFactory* factory = UnitFactory::sharedInstance();
  Unit* infantry = factory->createPlayerUnitWithUnitTemplate(1, kInfantry, 0, 1, 1, 0, nullptr);
  Unit* truck = factory->createPlayerUnitWithUnitTemplate(2, kSupplyTruck, 0, 2, 2, 0, nullptr);
  ASSERT_NE(infantry, nullptr);
  ASSERT_NE(truck, nullptr);
  // The rest of the test relies on each unit having exactly one of the two components; these
  // checks stop it before a null component is used if the templates change.
  ASSERT_NE(infantry->getAttackHandlerComp(), nullptr);
  ASSERT_EQ(infantry->getSupplyComp(), nullptr);
  ASSERT_EQ(truck->getAttackHandlerComp(), nullptr);
  ASSERT_NE(truck->getSupplyComp(), nullptr);
  const int ammunition = infantry->getAttackHandlerComp()->getCurrentAmmunition();
  const int supplies = truck->getSupplyComp()->getCurrentSupplyLoad();
  // The prices are one above what the units have, so a tag turns gray as soon as it is weighed:
  // with 10 rounds the price would be 11. A tag that stays lit was therefore not weighed.
  PriceTag* ownAmmo = PriceTagFactory::createPriceTag(PRICE_TAG_AMMO, ammunition + 1, player(0), true);
  PriceTag* anyAmmo = PriceTagFactory::createPriceTag(PRICE_TAG_AMMO, ammunition + 1, nullptr, true);
  PriceTag* anySupplies = PriceTagFactory::createPriceTag(PRICE_TAG_SUPPLIES, supplies + 1, nullptr, true);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();

  // The truck has no weapon: the ammunition tags stay as they are; its load is too small.
  context()->set("active.selection", truck);
  dispatcher->sendMessage(Message(EVENT_SELECTION_CHANGED, 0, 0));
  EXPECT_TRUE(lit(ownAmmo));
  EXPECT_TRUE(gray(anySupplies));
  // The infantry carries nothing: the supply tag stays gray; its player's ammunition tag is weighed.
  context()->set("active.selection", infantry);
  dispatcher->sendMessage(Message(EVENT_SUPPLY_FINISHED, 0, 0));
  EXPECT_TRUE(gray(ownAmmo));
  EXPECT_TRUE(lit(anyAmmo)) << "an ammunition tag without player is the button's to dress";
  EXPECT_TRUE(gray(anySupplies));
  // Another player's unit is not the watching player's to weigh.
  context()->set("watching.player", player(1));
  // Lights the tag by hand. The truck's load is still one short, so weighing it now would turn it
  // gray again; staying lit shows that player 0's truck was skipped.
  anySupplies->onAffordable();
  context()->set("active.selection", truck);
  dispatcher->sendMessage(Message(EVENT_INSTANT_SUPPLY, 0, 0));
  EXPECT_TRUE(lit(anySupplies));
  // Takes the unit out of the context, so no selection outlives this test.
  context()->set("active.selection", nullptr);
}

TEST_F(PriceTagTest, ASecondCreateKeepsTheRegistryAndATagThatGoesLeavesIt) {
  PriceTag* tag = PriceTagFactory::createPriceTag(PRICE_TAG_GOLD, 10, player(0), true);
  // Holds the tag through the steps below, so that the test decides when it is destroyed.
  tag->retain();
  PriceTagSystem* system = PriceTagSystem::getInstance();
  PriceTagSystem::create();
  EXPECT_EQ(PriceTagSystem::getInstance(), system);
  EXPECT_EQ(system->countOf(PRICE_TAG_GOLD), 1u);
  // Twice listed, twice weighed, alike.
  system->registerPriceTag(tag);
  EXPECT_EQ(system->countOf(PRICE_TAG_GOLD), 2u);
  player(0)->setGold(5);
  goldChanged(player(0));
  EXPECT_TRUE(gray(tag));
  // Removes one listing per call: of the two entries one stays, and it is the tag's own end that
  // must clear it.
  system->unregisterPriceTag(tag);
  EXPECT_EQ(system->countOf(PRICE_TAG_GOLD), 1u) << "the first listing only";
  // A shop button rebuilt mid-match takes its tag with it; the next gold change must not reach it.
  tag->release();
  // Drops the reference still held by the pool. With the test's own reference already released,
  // the tag is destroyed here and takes its last listing along.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(system->countOf(PRICE_TAG_GOLD), 0u);
  // With a stale listing this would call into a destroyed tag.
  goldChanged(player(0));
}

}  // namespace
