/*
 * Checks the layer of nodes that lies above whichever scene runs: how it stacks, who gets the back
 * key and who keeps each node alive. The overlay, the subtitle and the pause overlay have one slot
 * each, while popups pile up or wait in a queue that moves on when a dismissal is reported. Cases
 * put nodes in, usually let a frame drain the autorelease pool, then look at parents, tags,
 * reference counts and a shared journal. The manager is a singleton, so a test that purges it
 * midway has to fetch it again. The last fixture draws real frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "OverlayJournal.h"
#include "gamedata/BaseAchievementData.h"
#include "ui/popups/AchievementPopup.h"
#include "UiStage.h"
#include "actions/ActionInterval.h"
#include "actions/Repeat.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "ui/FullscreenOverlay.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

using uitest::BackKeyPopup;
using uitest::Journal;
using uitest::OverlayTarget;

struct FrameSize {
  float width;
  float height;
};

// Gives 480x320 for {480.0, 320.0}. The cast drops the decimals, whose dot googletest would reject
// in a parameter name.
std::string frameName(const ::testing::TestParamInfo<FrameSize>& info) {
  return std::to_string(static_cast<int>(info.param.width)) + "x" + std::to_string(static_cast<int>(info.param.height));
}

// Public: the case tables reach the fixture through plain references.
class NotificationManagerTest : public ::testing::TestWithParam<FrameSize> {
 public:
  void SetUp() override {
    // The stage is built before the manager is fetched, because the manager makes itself the
    // director's notification node. The call to glStage() reaches a derived fixture's version,
    // since SetUp() runs on the finished object; from a base constructor it would not.
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height, glStage());
    manager = NotificationManager::sharedInstance();
  }
  // The order matters. A pause overlay still up is closed while the manager and the stage exist,
  // and the target goes last because overlays hold a bare pointer to it. In a test without a click
  // overlay the target is null and delete does nothing.
  void TearDown() override {
    if (PauseOverlay::getIsShown()) manager->closePauseOverlayNode();
    stage_.reset();
    dunefront::Utility::resetSoundPauseCount();
    delete target;
  }
  virtual bool glStage() const { return false; }
  // A toast on plate frames of its own; the record has no icon.
  AchievementPopup* toast() {
    stage_->addFixtureFrame("PopupLarge_01", cocos2d::Size(200, 40));
    stage_->addFixtureFrame("PopupLarge_02", cocos2d::Size(200, 40));
    // Static because create() is given its address: the record stays valid however long a toast
    // lives.
    static const dunefront::BaseAchievementData record;
    return AchievementPopup::create(&record);
  }

  FullscreenOverlay* clickOverlay() {
    // Made on first use and shared by the test's overlays, which therefore write to one journal.
    // TearDown() frees it.
    if (!target) target = new OverlayTarget(&journal);
    return FullscreenOverlay::overlayWithColor(cocos2d::Color4B(0, 0, 0, 128), target, OverlayTarget::clickedSelector(),
                                               OverlayTarget::gainedSelector(), OverlayTarget::lostSelector());
  }
  // takesBackKey is the answer the popup gives when asked. It writes its name followed by back
  // either way, so the journal shows who was asked, not who took the key.
  BackKeyPopup* popup(bool takesBackKey, const std::string& name = "p") {
    return BackKeyPopup::create(takesBackKey, &journal, name);
  }
  static Subtitle* subtitle() { return Subtitle::createWithText("line", 0, false, 14.0f, false, 0.0f); }
  // Frames drain the autorelease pool: only what the manager holds survives.
  void drain() { stage_->step(); }

  std::unique_ptr<dftest::UiStage> stage_;
  NotificationManager* manager = nullptr;
  OverlayTarget* target = nullptr;
  Journal journal;
};

// What is shown above the scene decides whether the scene may take input, whether a menu may
// open a popup of its own, and where the back key goes.
TEST_P(NotificationManagerTest, WhatIsShownDecidesActivityPopupsAndTheBackKey) {
  struct Case {
    const char* what;
    std::function<void(NotificationManagerTest&)> show;
    bool active;
    bool popups;
    bool backKeyTaken;
    Journal afterBackKey;
  };
  // Toasts count as nothing shown: not active, no popup, key not taken. A subtitle or a cloud-sync
  // node makes the manager active and uses up the key without any callback, yet does not count as
  // a popup.
  const Case cases[] = {
      {"nothing", [](NotificationManagerTest&) {}, false, false, false, {}},
      {"achievement toasts only",
       [](NotificationManagerTest& t) {
         t.manager->addChild(t.toast(), NotificationManager::Z_ACHIEVEMENT);
         t.manager->addChild(t.toast(), NotificationManager::Z_ACHIEVEMENT);
       },
       false,
       false,
       false,
       {}},
      {"subtitle only", [](NotificationManagerTest& t) { t.manager->setSubtitle(subtitle()); }, true, false, true, {}},
      {"cloud-sync node only",
       [](NotificationManagerTest& t) { t.manager->displayCloudSync(cocos2d::Node::create()); },
       true,
       false,
       true,
       {}},
      {"popup that refuses the key", [](NotificationManagerTest& t) { t.manager->displayPopup(t.popup(false)); }, true,
       true, true, Journal{"p back"}},
      {"popup that refuses the key over the player-switch overlay",
       [](NotificationManagerTest& t) {
         // A popup that refuses the key passes it down to the overlay, so p back is followed by
         // clicked. In the next row the popup takes it and the overlay hears nothing.
         t.manager->setOverlayNode(t.clickOverlay());
         t.manager->displayPopup(t.popup(false));
       },
       true, true, true, Journal{"p back", "clicked"}},
      {"popup that takes the key over the player-switch overlay",
       [](NotificationManagerTest& t) {
         t.manager->setOverlayNode(t.clickOverlay());
         t.manager->displayPopup(t.popup(true));
       },
       true, true, true, Journal{"p back"}},
      {"the topmost of two popups is asked",
       [](NotificationManagerTest& t) {
         // Both would take the key, so the names tell which one was asked: upper alone, the one
         // displayed last.
         t.manager->displayPopup(t.popup(true, "lower"));
         t.manager->displayPopup(t.popup(true, "upper"));
       },
       true, true, true, Journal{"upper back"}},
      {"player-switch overlay with a click callback",
       [](NotificationManagerTest& t) { t.manager->setOverlayNode(t.clickOverlay()); }, true, false, true,
       Journal{"clicked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show(*this);
    drain();
    EXPECT_EQ(manager->isActive(), c.active);
    EXPECT_EQ(manager->hasActivePopups(), c.popups);
    const size_t shown = manager->getChildrenCount();
    EXPECT_EQ(manager->handleBackKey(), c.backKeyTaken);
    EXPECT_EQ(journal, c.afterBackKey);
    EXPECT_EQ(manager->getChildrenCount(), shown) << "the back key took nothing off the screen";
    // Detaching the children is not enough to start afresh, as the overlay and subtitle slots hold
    // references of their own and are emptied separately.
    manager->removeAllChildren();
    manager->removeOverlayNode();
    manager->removeSubtitle();
    journal.clear();
  }
}

// With a popup under a pause overlay two back keys are needed. The first closes the pause overlay
// and goes no further; the second reaches the popup.
TEST_P(NotificationManagerTest, TheFirstBackKeyHidesThePauseOverlayOnly) {
  BackKeyPopup* below = popup(true);
  manager->displayPopup(below);
  PauseOverlay* pause = PauseOverlay::create();
  pause->show();
  EXPECT_TRUE(manager->isActive());
  EXPECT_TRUE(manager->hasActivePopups());

  EXPECT_TRUE(manager->handleBackKey());
  EXPECT_EQ(manager->getPauseOverlayNode(), nullptr);
  EXPECT_FALSE(PauseOverlay::getIsShown());
  EXPECT_EQ(below->getParent(), manager);
  EXPECT_TRUE(journal.empty()) << "the popup never saw the key";

  EXPECT_TRUE(manager->handleBackKey());
  EXPECT_EQ(journal, (Journal{"p back"}));
}

// The expected numbers are written out and not taken from the manager's constants, so a changed
// constant is noticed here. From the bottom up the stack is overlay 0, subtitle 1, popups 2, cloud
// sync 3 and, with a wide gap, the pause overlay at 100.
TEST_P(NotificationManagerTest, EverySlotCarriesItsTagAndZOrder) {
  struct Case {
    const char* what;
    std::function<cocos2d::Node*(NotificationManagerTest&)> put;
    int tag;
    int z;
  };
  const Case cases[] = {
      {"overlay",
       [](NotificationManagerTest& t) {
         FullscreenOverlay* overlay = t.clickOverlay();
         t.manager->setOverlayNode(overlay);
         return overlay;
       },
       100, 0},
      {"subtitle",
       [](NotificationManagerTest& t) {
         Subtitle* line = subtitle();
         t.manager->setSubtitle(line);
         return line;
       },
       101, 1},
      {"popup",
       [](NotificationManagerTest& t) {
         Popup* p = t.popup(true);
         t.manager->displayPopup(p);
         return p;
       },
       102, 2},
      {"queued popup with none shown",
       [](NotificationManagerTest& t) {
         Popup* p = t.popup(true);
         // With no popup on screen a queued one goes up at once, with the same tag and z order as
         // one displayed directly.
         t.manager->queuePopup(p);
         return p;
       },
       102, 2},
      {"cloud sync",
       [](NotificationManagerTest& t) {
         cocos2d::Node* node = cocos2d::Node::create();
         t.manager->displayCloudSync(node);
         return node;
       },
       104, 3},
      {"pause overlay",
       [](NotificationManagerTest& t) {
         PauseOverlay* pause = PauseOverlay::create();
         t.manager->setPauseOverlayNode(pause);
         return pause;
       },
       103, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cocos2d::Node* node = c.put(*this);
    // The frame empties the pool, so a node that the manager did not hold would be gone before the
    // checks.
    drain();
    ASSERT_EQ(node->getParent(), manager);
    EXPECT_EQ(node->getTag(), c.tag);
    EXPECT_EQ(node->getLocalZOrder(), c.z);
    EXPECT_TRUE(node->isRunning());
    manager->removeOverlayNode();
    manager->removeSubtitle();
    manager->removePauseOverlayNode();
    manager->removeAllChildren();
  }
}

// The overlays keep the actions their owners ran on them; a replaced subtitle is cleaned up.
TEST_P(NotificationManagerTest, ReplacingASlotRemovesTheOldNode) {
  // Each row can make, set and read back one kind of node, which lets the loop treat the three
  // slots alike. The set functions cast down to the concrete type; that holds because they are
  // given only what make in the same row built, or null.
  struct Case {
    const char* what;
    std::function<cocos2d::Node*(NotificationManagerTest&)> make;
    std::function<void(NotificationManagerTest&, cocos2d::Node*)> set;
    std::function<cocos2d::Node*(NotificationManagerTest&)> held;
    bool cleanedUp;
  };
  const Case cases[] = {
      {"overlay", [](NotificationManagerTest& t) -> cocos2d::Node* { return t.clickOverlay(); },
       [](NotificationManagerTest& t, cocos2d::Node* n) {
         t.manager->setOverlayNode(static_cast<FullscreenOverlay*>(n));
       },
       [](NotificationManagerTest& t) -> cocos2d::Node* { return t.manager->getOverlayNode(); }, false},
      {"pause overlay", [](NotificationManagerTest&) -> cocos2d::Node* { return PauseOverlay::create(); },
       [](NotificationManagerTest& t, cocos2d::Node* n) {
         t.manager->setPauseOverlayNode(static_cast<PauseOverlay*>(n));
       },
       [](NotificationManagerTest& t) -> cocos2d::Node* { return t.manager->getPauseOverlayNode(); }, false},
      {"subtitle", [](NotificationManagerTest&) -> cocos2d::Node* { return subtitle(); },
       [](NotificationManagerTest& t, cocos2d::Node* n) { t.manager->setSubtitle(static_cast<Subtitle*>(n)); },
       [](NotificationManagerTest& t) -> cocos2d::Node* { return t.manager->getSubtitle(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cocos2d::Node* first = c.make(*this);
    // The test's own reference, so that the replaced node can still be examined. It is the one
    // left over in the count of 1 further down.
    first->retain();
    c.set(*this, first);
    // An endless action tells two kinds of removal apart: with cleanup it is stopped, without
    // cleanup it is still counted on the detached node.
    first->runAction(cocos2d::RepeatForever::create(cocos2d::DelayTime::create(1.0f)));
    cocos2d::Node* second = c.make(*this);
    c.set(*this, second);
    drain();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getNumberOfRunningActions() == 0, c.cleanedUp);
    EXPECT_EQ(c.held(*this), second);
    EXPECT_EQ(second->getParent(), manager);
    first->stopAllActions();  // a kept action holds its node
    EXPECT_EQ(first->getReferenceCount(), 1u) << "the slot let go of it";
    first->release();

    // Null is the way to empty a slot. It has to take the child off the manager as well as clear
    // the pointer.
    c.set(*this, nullptr);
    EXPECT_EQ(c.held(*this), nullptr);
    EXPECT_EQ(manager->getChildrenCount(), 0);
  }
}

// Setting the node that a slot already holds must not let go of it first: with the pool drained,
// the old references may be the last ones, and the node would be destroyed before it is taken
// again.
TEST_P(NotificationManagerTest, SettingTheNodeASlotHoldsKeepsItAlive) {
  FullscreenOverlay* overlay = clickOverlay();
  Subtitle* line = subtitle();
  PauseOverlay* pause = PauseOverlay::create();
  manager->setOverlayNode(overlay);
  manager->setSubtitle(line);
  manager->setPauseOverlayNode(pause);
  // Drops the pool's reference. Left in place, it would hide a node released too early and raise
  // the count checked below from 2 to 3.
  drain();
  manager->setOverlayNode(overlay);
  manager->setSubtitle(line);
  manager->setPauseOverlayNode(pause);
  drain();
  EXPECT_EQ(manager->getOverlayNode(), overlay);
  EXPECT_EQ(manager->getSubtitle(), line);
  EXPECT_EQ(manager->getPauseOverlayNode(), pause);
  for (cocos2d::Node* node :
       {static_cast<cocos2d::Node*>(overlay), static_cast<cocos2d::Node*>(line), static_cast<cocos2d::Node*>(pause)}) {
    EXPECT_EQ(node->getParent(), manager);
    EXPECT_EQ(node->getReferenceCount(), 2u) << "the slot and the child relation";
  }
  EXPECT_EQ(manager->getChildrenCount(), 3);
}

// Besides null arguments this covers closing, fading out and dismissing while there is nothing to
// close, fade out or dismiss.
TEST_P(NotificationManagerTest, NullArgumentsAreIgnored) {
  manager->displayPopup(nullptr);
  manager->queuePopup(nullptr);
  manager->displayCloudSync(nullptr);
  manager->setOverlayNode(nullptr);
  manager->setSubtitle(nullptr);
  manager->setPauseOverlayNode(nullptr);
  manager->closePauseOverlayNode();
  manager->fadeOutAndRemoveOverlayNode(0.5f);
  manager->onDismissedPopup();
  EXPECT_EQ(manager->getChildrenCount(), 0);
  EXPECT_FALSE(manager->hasActivePopups());
  EXPECT_EQ(manager->getTopPopup(), nullptr);
}

// getTopPopup() settles on the last child with the popup tag and only then looks at its type. If
// that child is no popup the answer is null, not the real popup beneath it.
TEST_P(NotificationManagerTest, AChildTaggedAsAPopupThatIsNoPopupGivesNoTopPopup) {
  BackKeyPopup* real = popup(true);
  manager->displayPopup(real);
  EXPECT_EQ(manager->getTopPopup(), real);
  manager->addChild(cocos2d::Node::create(), NotificationManager::Z_POPUP, NotificationManager::TAG_POPUP);
  EXPECT_EQ(manager->getTopPopup(), nullptr);
  drain();  // sorted for drawing: the order of arrival still decides among equal z orders
  EXPECT_EQ(manager->getTopPopup(), nullptr);
}

TEST_P(NotificationManagerTest, QueuedPopupsComeUpOneAtATime) {
  BackKeyPopup* a = popup(true, "a");
  BackKeyPopup* b = popup(true, "b");
  manager->queuePopup(a);
  manager->queuePopup(b);
  // B has no parent yet, so through this frame the queue's own reference is what keeps it alive.
  drain();
  EXPECT_EQ(a->getParent(), manager);
  EXPECT_EQ(b->getParent(), nullptr) << "B waits";
  EXPECT_EQ(manager->getQueuedPopupCount(), 1u);
  EXPECT_TRUE(manager->hasActivePopups());

  // A report of a dismissal does not advance the queue by itself. It does so only when no popup is
  // left on screen, which is why the same call brings up B once A has been removed.
  manager->onDismissedPopup();
  EXPECT_EQ(b->getParent(), nullptr) << "A is still on screen";

  a->removeFromParent();
  manager->onDismissedPopup();
  EXPECT_EQ(b->getParent(), manager);
  EXPECT_EQ(b->getTag(), NotificationManager::TAG_POPUP);
  EXPECT_EQ(manager->getQueuedPopupCount(), 0u);
  drain();
  EXPECT_EQ(b->getReferenceCount(), 1u) << "only the child relation holds it now";

  b->removeFromParent();
  // With the queue empty the same report brings up nothing.
  manager->onDismissedPopup();
  EXPECT_EQ(manager->getChildrenCount(), 0);
  EXPECT_FALSE(manager->hasActivePopups());
}

// The queue also gives way to a popup that never went through it, here one opened with show().
TEST_P(NotificationManagerTest, AQueuedPopupWaitsForOneShownDirectly) {
  ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
  Popup* a = Popup::createWithNode(cocos2d::Node::create());
  ASSERT_NE(a, nullptr);
  BackKeyPopup* b = popup(true, "b");
  a->show(false);
  EXPECT_EQ(a->getParent(), manager) << "a popup shows on the manager";
  EXPECT_EQ(manager->getTopPopup(), a);
  manager->queuePopup(b);
  drain();
  EXPECT_EQ(b->getParent(), nullptr);
  // Dismissing tells the manager, which brings up the next one.
  a->retain();
  a->dismiss();
  EXPECT_EQ(a->getParent(), manager) << "while it closes";
  // 20 frames, about a third of a second, let the closing run to its end. The test never calls
  // onDismissedPopup() itself, so B coming up shows that the popup reported.
  stage_->step(20);
  EXPECT_EQ(a->getParent(), nullptr);
  a->release();
  EXPECT_EQ(b->getParent(), manager);
  EXPECT_EQ(manager->getTopPopup(), b);
}

// displayPopup() does not wait for a turn as queuePopup() does. Both popups are on screen
// together, and the later one counts as the top.
TEST_P(NotificationManagerTest, PopupsShownDirectlyLieOnTopOfEachOther) {
  BackKeyPopup* a = popup(true, "a");
  BackKeyPopup* b = popup(true, "b");
  manager->displayPopup(a);
  manager->displayPopup(b);
  drain();
  EXPECT_EQ(a->getParent(), manager);
  EXPECT_EQ(b->getParent(), manager);
  EXPECT_EQ(manager->getTopPopup(), b);
  b->dismiss();
  // No frame is run after dismiss(): the one beneath is the top popup right away.
  EXPECT_EQ(manager->getTopPopup(), a);
}

TEST_P(NotificationManagerTest, TheManagerIsTheDirectorsNotificationNode) {
  EXPECT_EQ(cocos2d::Director::getInstance()->getNotificationNode(), manager);
  EXPECT_TRUE(manager->isRunning());
  // The manager hangs on the director and is no child of a scene, which lets it stay when scenes
  // change.
  EXPECT_EQ(manager->getParent(), nullptr);
  NotificationManager::purgeInstance();
  EXPECT_EQ(cocos2d::Director::getInstance()->getNotificationNode(), nullptr);
  EXPECT_FALSE(NotificationManager::hasInstance());
  // The old pointer is dead after the purge. The check below and TearDown() need the new instance.
  manager = NotificationManager::sharedInstance();
  EXPECT_EQ(cocos2d::Director::getInstance()->getNotificationNode(), manager);
}

// The manager enters twice as it starts; a child added later must still register once, so one
// tap is one press and one click.
TEST_P(NotificationManagerTest, AChildAddedLaterRegistersItsListenersOnce) {
  FullscreenOverlay* overlay = clickOverlay();
  manager->setOverlayNode(overlay);
  stage_->tap(overlay, {100.0f, 100.0f});
  // A listener registered twice would write these words twice.
  EXPECT_EQ(journal, (Journal{"gained", "clicked"}));
}

// The manager enters twice as it starts and leaves twice as it goes; its children, once each.
TEST_P(NotificationManagerTest, ChildrenEnterAndLeaveOnce) {
  // Counts through pointers, so the numbers can still be read after the node is destroyed. The
  // base calls have to stay, as the engine resumes and pauses the node's listeners and actions in
  // them.
  struct CountingNode : cocos2d::Node {
    int* entries;
    int* exits;
    CountingNode(int* in, int* out) : entries(in), exits(out) {}
    void onEnter() override {
      Node::onEnter();
      ++*entries;
    }
    void onExit() override {
      Node::onExit();
      ++*exits;
    }
  };
  int entries = 0;
  int exits = 0;
  auto* node = new CountingNode(&entries, &exits);
  // Made with new and not with a create() function, so calling init() and giving up the first
  // reference fall to the test. After the release() below the manager alone keeps the node alive.
  node->init();
  manager->displayCloudSync(node);
  node->release();
  EXPECT_EQ(entries, 1);
  NotificationManager::purgeInstance();
  EXPECT_EQ(exits, 1);
  // TearDown() may use the pointer, so it must not be left at the purged instance.
  manager = NotificationManager::sharedInstance();
}

// A scene's own key handler asks the manager first and goes back itself only when nothing above
// the scene took the key.
TEST_P(NotificationManagerTest, TheSceneGetsTheBackKeyOnlyWhenNothingAboveTakesIt) {
  auto* listener = cocos2d::EventListenerKeyboard::create();
  listener->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event*) {
    // In cocos2d-x KEY_BACK has the same value as KEY_ESCAPE, so the Escape pressed in the loop
    // passes this check.
    if (key != cocos2d::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!NotificationManager::sharedInstance()->handleBackKey()) journal.push_back("scene back");
  };
  // A fixed priority, as the pause overlay pauses the scene and with it its scene-graph listeners.
  cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
  struct Case {
    const char* what;
    std::function<void(NotificationManagerTest&)> show;
    Journal expected;
  };
  const Case cases[] = {
      {"nothing shown", [](NotificationManagerTest&) {}, Journal{"scene back"}},
      {"a toast", [](NotificationManagerTest& t) { t.manager->addChild(t.toast(), 9999); },
       Journal{"scene back"}},
      {"a popup", [](NotificationManagerTest& t) { t.manager->displayPopup(t.popup(true)); }, Journal{"p back"}},
      {"the pause overlay over a popup",
       [](NotificationManagerTest& t) {
         // The key closes the pause overlay and ends there. Neither the popup nor the scene writes
         // anything, hence the empty journal.
         t.manager->displayPopup(t.popup(true));
         PauseOverlay::create()->show();
       },
       Journal{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show(*this);
    stage_->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage_->step();
    EXPECT_EQ(journal, c.expected);
    // In the last row this proves that the key closed the pause overlay; in the others none was
    // shown.
    EXPECT_FALSE(PauseOverlay::getIsShown());
    manager->removeAllChildren();
    journal.clear();
  }
  // No node owns this listener, so the test has to remove it. Its callback captures the fixture,
  // which is about to go.
  cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

// A whole game run ends with its engine; the manager it leaves behind must come back above the
// scenes of the next one.
TEST(NotificationManagerLifetimeTest, AManagerOutlivingItsEngineIsDrawnByTheNext) {
  NotificationManager* first = nullptr;
  {
    cocos2d::HeadlessDriver driver;
    // The pointer is carried out of the block on purpose: the driver ends there, the manager and
    // its subtitle do not.
    first = NotificationManager::sharedInstance();
    first->setSubtitle(Subtitle::createWithText("line", 0, false, 14.0f, false, 0.0f));
  }
  // With the second engine it is not enough that the manager is still in memory. It has to be the
  // new director's notification node, and both it and the subtitle have to be running again.
  cocos2d::HeadlessDriver driver;
  EXPECT_EQ(NotificationManager::sharedInstance(), first);
  EXPECT_EQ(cocos2d::Director::getInstance()->getNotificationNode(), first);
  EXPECT_TRUE(first->isRunning());
  EXPECT_TRUE(first->getSubtitle()->isRunning());
  // This test has no fixture to clean up, and the manager would outlive this driver as it did the
  // first.
  NotificationManager::purgeInstance();
}

INSTANTIATE_TEST_SUITE_P(Frames, NotificationManagerTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f}), frameName);

// Drawn frames: what lies on the manager is drawn over whichever scene runs.
class NotificationManagerDrawTest : public NotificationManagerTest {
 protected:
  // Asked by the inherited SetUp() when it builds the stage. googletest ties each TEST_P to the
  // fixture it names, so deriving from the fixture above does not repeat its tests with drawing.
  bool glStage() const override { return true; }
};

TEST_P(NotificationManagerDrawTest, APopupStaysDrawnAndClickableAcrossASceneChange) {
  if (!stage_->hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
  // Fully opaque, so its colour reaches the screen unmixed and can be compared exactly below.
  stage_->addFixtureFrame("PopupButton", cocos2d::Size(80.0f, 40.0f), cocos2d::Color4B(20, 200, 40, 255));
  Popup* shown = Popup::createWithNode(cocos2d::Node::create());
  ASSERT_NE(shown, nullptr);
  int clicks = 0;
  MenuButtonSprite* button =
      MenuButtonSprite::createWithFrame<MenuButtonSprite>("PopupButton", "", "", [&clicks](MenuButton*) { ++clicks; });
  button->removeSoundButtonComponents();
  // Lower numbers are asked first, so the button gets the tap ahead of listeners at -1 and above.
  button->setTouchPriority(-2);
  button->setPosition(cocos2d::Vec2(200.0f, 150.0f));
  shown->addChild(button);
  shown->show(false);
  stage_->step();

  cocos2d::Scene* next = cocos2d::Scene::create();
  // The change of scene takes effect as frames run, hence the three steps and the check that the
  // new scene is running before the popup is examined.
  cocos2d::Director::getInstance()->replaceScene(next);
  stage_->step(3);
  ASSERT_EQ(cocos2d::Director::getInstance()->getRunningScene(), next);
  EXPECT_EQ(shown->getParent(), manager);
  unsigned char rgba[4] = {};
  // (40, 20) is the middle of the 80 by 40 button. Its colour there shows that the popup is still
  // drawn although the scene it was opened over has been replaced.
  ASSERT_TRUE(stage_->pixelAt(button, {40.0f, 20.0f}, rgba));
  EXPECT_EQ(rgba[0], 20);
  EXPECT_EQ(rgba[1], 200);
  EXPECT_EQ(rgba[2], 40);
  // Being drawn does not prove that the listeners survived the change, so the button is also
  // tapped, and exactly one click is expected.
  stage_->tap(button, {40.0f, 20.0f});
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, NotificationManagerDrawTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f}), frameName);

}  // namespace
