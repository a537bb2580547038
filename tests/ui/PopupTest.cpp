// The popup base on the real interface sheet: plate growth and the scroll bar, side buttons,
// the events of showing and closing, the ok and cancel buttons, the back key, content switches,
// scene changes and window resizes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "LogCapture.h"
#include "SharedData.h"
#include "UiStage.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "cocos2dextensions/CCScrollLayer.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "qzutil/SocialGamingManager.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/ButtonLayerHandler.h"

namespace {

using dftest::FrameSize;

// The popup events in the order they arrive.
class PopupEvents : public IGameEventReceiver {
 public:
  // The dispatcher is handed this object's address for six events, which is why copying is deleted
  // and the destructor must unregister before the address goes stale.
  PopupEvents() {
    for (GameEvent event : {EVENT_GAME_PAUSED, EVENT_POPUP_SHOWN, EVENT_POPUP_OPENED, EVENT_POPUP_DISMISSED,
                            EVENT_GAME_UNPAUSED, EVENT_POPUP_REMOVED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  ~PopupEvents() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  PopupEvents(const PopupEvents&) = delete;
  PopupEvents& operator=(const PopupEvents&) = delete;
  void handleEvent(const Message& message) override {
    // The event is noted before the hook runs, so a hook that reads seen finds the current event
    // as its last entry.
    seen.push_back(static_cast<int>(message.getEventID()));
    if (onEvent) onEvent(static_cast<int>(message.getEventID()));
  }
  std::vector<int> seen;
  // Optional and empty by default, hence the test before the call. It runs inside the dispatch, so
  // it sees the state of the popups at that very moment, which a check after the next frame would
  // miss.
  std::function<void(int)> onEvent;
};

// The receiver of the ok and cancel selectors; notes whether the pressed button was already off.
class Answer : public cocos2d::Ref {
 public:
  void ok() {
    ++oks;
    // Reads the button's state while the selector runs; the tests compare it later. With no button
    // set the result is false.
    okButtonEnabled = button && button->getIsEnabled();
  }
  void cancel() { ++cancels; }
  // Member functions of Answer are cast to the selector type of its base Ref, so they may only be
  // called on a target that really is an Answer.
  static cocos2d::SEL_CallFunc okSelector() { return static_cast<cocos2d::SEL_CallFunc>(&Answer::ok); }
  static cocos2d::SEL_CallFunc cancelSelector() { return static_cast<cocos2d::SEL_CallFunc>(&Answer::cancel); }
  MenuButton* button = nullptr;
  int oks = 0;
  int cancels = 0;
  // Starts as true, so a selector that never ran cannot pass for one that found its button off.
  bool okButtonEnabled = true;
};

// An autoreleased node that draws nothing. The width is fixed at 100 because the tests that use it
// vary only the height.
cocos2d::Node* block(float height) {
  cocos2d::Node* node = cocos2d::Node::create();
  node->setContentSize(cocos2d::Size(100.0f, height));
  return node;
}

bool onNotificationNode(const Popup* popup) { return popup->getParent() == NotificationManager::sharedInstance(); }

bool isSocialGamingDelegate(Popup* popup) {
  for (qzutil::SocialGamingDelegate* delegate : qzutil::SocialGamingManager::sharedInstance()->getDelegates("")) {
    // The comparison converts the Popup pointer to its delegate base, so it matches the address
    // the manager's list holds.
    if (delegate == popup) return true;
  }
  return false;
}

// Builds popups on a fresh stage for each test and frame size. The popups made through popup()
// carry one extra reference, given back in TearDown, so tests can still read them after they have
// left the scene graph.
class PopupTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    // The stage has to exist before the sheet loads, and the sheet before its frames are looked up
    // below. A failed ASSERT here skips the test body, but TearDown still runs.
    ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
    AppDelegate::fillSharedMenuData();
    AppDelegate::forwardWindowResizes();
    NotificationManager::sharedInstance();
    cocos2d::SpriteFrame* top = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("PopupSmall_01");
    cocos2d::SpriteFrame* bottom = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("PopupSmall_04");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // Height of a plate that has not grown: its top and bottom pieces, back to back, cut to whole
    // points. The expected heights in the tests start from it.
    baseHeight_ = static_cast<int>(top->getOriginalSize().height + bottom->getOriginalSize().height);
  }
  void TearDown() override {
    // The order matters: popups are released while the stage they were built on still stands, and
    // the shared data goes last.
    for (Popup* popup : held_) popup->release();
    stage_.reset();
    corvanta::SharedData::purgeInstance();
  }
  // Held by the test, so it can be looked at after it removed itself.
  Popup* hold(Popup* popup) {
    // Null passes through untouched, so a test can itself assert on a popup that failed to build.
    if (popup) {
      popup->retain();
      held_.push_back(popup);
    }
    return popup;
  }
  Popup* popup(cocos2d::Node* content) { return hold(Popup::createWithNode(content)); }
  // Turns seconds into frames at 60 per second, rounded up, plus one so that the time has surely
  // passed. For example 0.31 gives 18.6, then 19, then 20 frames.
  void seconds(float s) { stage_->step(static_cast<int>(std::ceil(s * 60.0f)) + 1); }
  static cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

  std::unique_ptr<dftest::UiStage> stage_;
  // Owns one reference to each entry.
  std::vector<Popup*> held_;
  int baseHeight_ = 0;
};

TEST_P(PopupTest, ThePlateGrowsWithItsContentUpToTheWindowThenScrolls) {
  // Serves only to read the margin; its content does not matter.
  Popup* probe = popup(nullptr);
  ASSERT_NE(probe, nullptr);
  const float marginY = probe->getMarginY();
  // Room for content in a plate that has not grown, between the upper and the lower margin.
  const float space = static_cast<float>(baseHeight_) - 2.0f * marginY;
  const int capped = static_cast<int>(window().height);
  // Growth is the overflow plus 4 points: content one point too tall gives 1 + 4 = 5. Content that
  // just fits adds nothing, and past the window's height the plate stops growing and scrolls.
  const struct {
    const char* name;
    float height;
    int plate;
    bool scrolls;
  } cases[] = {
      {"as tall as the space", space, baseHeight_, false},
      {"one point taller", space + 1.0f, baseHeight_ + 5, false},
      {"taller than the window", 3.0f * window().height, capped, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Popup* shown = popup(block(c.height));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPlateHeight(), c.plate);
    EXPECT_EQ(shown->getPlateNode()->getContentSize().height, static_cast<float>(c.plate));
    EXPECT_EQ(shown->getScrollLayer() != nullptr, c.scrolls);
    EXPECT_EQ(shown->getPlateNode()->getChildByTag(Popup::TAG_SCROLL) != nullptr, c.scrolls);
    // Holds at every plate size: the content area is the plate less both margins, also when it
    // scrolls.
    EXPECT_EQ(shown->getContentAreaSize().height, static_cast<float>(c.plate) - 2.0f * marginY);
    if (!c.scrolls) continue;
    cocos2d::Node* handle = shown->getScrollHandleNode();
    ASSERT_NE(handle, nullptr);
    const float travel = static_cast<float>(shown->getHandleTopY() - shown->getHandleBottomY());
    cocos2d::SpriteFrame* body = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("PopupScroHandle");
    // The handle covers the same share of its travel as the visible area does of the content, but
    // is never shorter than its art. As an example, an area of 240 for a content of 960 and a
    // travel of 200 give 50.
    const float expected =
        std::max(shown->getContentAreaSize().height / c.height * travel, body->getOriginalSize().height);
    EXPECT_FLOAT_EQ(handle->getContentSize().height, expected);
    // The handle follows the content between the travel's ends.
    shown->getScrollLayer()->setContentNodePositionYPerc(1.0f);
    // Called by hand after each jump, so the handle's place does not depend on the scroll layer
    // reporting the change.
    shown->contentMoved(shown->getScrollLayer());
    EXPECT_FLOAT_EQ(handle->getPositionY(), static_cast<float>(shown->getHandleTopY()));
    shown->getScrollLayer()->setContentNodePositionYPerc(0.0f);
    shown->contentMoved(shown->getScrollLayer());
    // The handle's position is its upper edge, so its height is taken off to compare the lower
    // edge with the end of the travel.
    EXPECT_NEAR(handle->getPositionY() - expected, static_cast<float>(shown->getHandleBottomY()), 0.01f);
    // The big growth is shared by both middle pieces, back to back at the plate's middle.
    EXPECT_FLOAT_EQ(shown->getPlateMiddleLower()->getScaleY(), shown->getPlateMiddleUpper()->getScaleY());
    EXPECT_GT(shown->getPlateMiddleLower()->getScaleY(), 0.1f);
    // Whole-number halves: a plate 321 high has its middle at 160, not 160.5.
    const cocos2d::Vec2 middle(static_cast<float>(shown->getPlateWidth() / 2), static_cast<float>(c.plate / 2));
    EXPECT_EQ(shown->getPlateMiddleLower()->getPosition(), middle);
    EXPECT_EQ(shown->getPlateMiddleUpper()->getPosition(), middle);
  }
}

TEST_P(PopupTest, TheSettingsSlidersNeverScrollATextThatScrollsIsReLaidOut) {
  BasicSettingsNode* settings = BasicSettingsNode::create(false);
  // Three windows tall, a height at which other content gets a scroll layer. The settings must
  // stay a direct child of the plate all the same.
  settings->setContentSize(cocos2d::Size(settings->getContentSize().width, 3.0f * window().height));
  Popup* withSettings = popup(settings);
  ASSERT_NE(withSettings, nullptr);
  EXPECT_EQ(withSettings->getScrollLayer(), nullptr);
  EXPECT_EQ(settings->getParent(), withSettings->getPlateNode());

  std::string text;
  for (int line = 0; line < 60; ++line) text += "A line of the mission briefing that goes on.\n";
  // A height of 0 lets the label grow with its lines, so sixty of them overflow the plate.
  cocos2d::Label* label = cocos2d::Label::createWithSystemFont(text, "Arial", 13.0f, cocos2d::Size(300.0f, 0.0f));
  // A colour unlike the popup's own, so the check below proves that the popup replaced it.
  label->setTextColor(cocos2d::Color4B::RED);
  Popup* withText = popup(label);
  ASSERT_NE(withText, nullptr);
  ASSERT_NE(withText->getScrollLayer(), nullptr);
  cocos2d::SpriteFrame* bar = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("PopupScrollBar");
  // Width left for the text once both side margins and the scroll bar are taken off; the bar's
  // width is cut to whole points first.
  const float narrower = static_cast<float>(withText->getPlateWidth()) - 2.0f * withText->getMarginX() -
                         static_cast<float>(static_cast<int>(bar->getOriginalSize().width));
  EXPECT_FLOAT_EQ(label->getDimensions().width, narrower);
  EXPECT_EQ(label->getTextColor(), cocos2d::Color4B(Popup::TEXT_COLOR_DEFAULT, 255));
  // A label keeps its size in a different place for each label type, so it is read from the one in
  // use.
  const float size = label->getLabelType() == cocos2d::Label::LabelType::TTF ? label->getTTFConfig().fontSize
                                                                               : label->getSystemFontSize();
  EXPECT_FLOAT_EQ(size, 13.0f) << "its own size";
  EXPECT_EQ(label->getHorizontalAlignment(), cocos2d::TextHAlignment::CENTER);
  EXPECT_EQ(label->getVerticalAlignment(), cocos2d::TextVAlignment::TOP);
}

TEST_P(PopupTest, SideButtonsStandEvenlyAndAPageSwitchRetiresTheShownOnes) {
  Popup* shown = popup(block(40.0f));
  const int h = shown->getPlateHeight();
  MenuButton* left = shown->addButtonLeft([](MenuButton*) {}, "IconConfirm");
  MenuButton* right = shown->addButtonRight([](MenuButton*) {}, "IconCancel");
  EXPECT_FALSE(left->isVisible()) << "behind the plate until shown";
  EXPECT_EQ(left->getTag(), Popup::BUTTON_NEW);
  // Taken before showing, as the starting point for the slide measured below.
  const float leftX = left->getPositionX();
  shown->show(false);
  seconds(0.25f);
  // A lone button stands at h / 2, by the same even spacing that puts three at quarters of the
  // height further down.
  EXPECT_EQ(left->getPositionY(), static_cast<float>(h / 2));
  EXPECT_EQ(right->getPositionY(), static_cast<float>(h / 2));
  EXPECT_TRUE(left->isVisible());
  EXPECT_EQ(left->getTag(), Popup::BUTTON_SHOWN);
  EXPECT_EQ(left->getTouchPriority(), Popup::SIDE_BUTTON_PRIORITY);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(left->getPositionX(), leftX - left->getContentSize().width) << "slid out of the left edge";

  // A new page: three buttons on the left, the first added lowest.
  left->retain();
  // Kept in the order of adding, which is also the order expected of getLeftButtons() and from
  // bottom to top.
  std::vector<MenuButton*> page;
  for (int i = 0; i < 3; ++i) page.push_back(shown->addButtonLeft([](MenuButton*) {}, "IconMusic"));
  shown->updateButtons();
  shown->updateButtons();  // during the refresh: nothing
  stage_->step();
  // A retiring button stays a child while it slides in, but is already off, so it takes no more
  // presses.
  EXPECT_EQ(left->getTag(), Popup::BUTTON_REMOVING);
  EXPECT_FALSE(left->getIsEnabled());
  // Nine frames, ten with the single step above: about 0.17 s, enough for the old button to leave
  // but short of the wait of the new ones. The seven frames of the next call pass it.
  seconds(0.12f);
  EXPECT_EQ(left->getParent(), nullptr) << "retired after sliding in";
  EXPECT_EQ(shown->getLeftButtons(), page);
  EXPECT_FALSE(page[0]->isVisible()) << "the new ones wait 0.2 s";
  seconds(0.1f);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(page[static_cast<size_t>(k - 1)]->isVisible());
    // The division comes first and drops the fraction: a height of 150 gives 37, 74 and 111.
    EXPECT_EQ(page[static_cast<size_t>(k - 1)]->getPositionY(), static_cast<float>((h / 4) * k));
  }
  left->release();
}

TEST_P(PopupTest, ShowingAndClosingSendTheirEventsInOrder) {
  PopupEvents events;
  Popup* first = popup(block(40.0f));
  Popup* queued = popup(block(40.0f));
  // Read before anything is shown, so the checks compare with the scene's own layer instead of a
  // fixed number.
  const int sceneLayer = ButtonLayerHandler::sharedInstance()->getTopLayer();
  first->show(true);
  EXPECT_TRUE(onNotificationNode(first));
  EXPECT_EQ(ButtonLayerHandler::sharedInstance()->getTopLayer(), sceneLayer - 2) << "only its buttons react";
  // Both events arrive within show() itself, before a frame has passed; the third waits for the
  // opening animation.
  EXPECT_EQ(events.seen, (std::vector<int>{117, 11}));
  EXPECT_TRUE(isSocialGamingDelegate(first));
  seconds(0.31f);
  EXPECT_EQ(events.seen, (std::vector<int>{117, 11, 12}));
  EXPECT_EQ(first->getGreyLayer()->getOpacity(), 153);
  EXPECT_FLOAT_EQ(first->getPlateNode()->getScale(), 1.0f);

  // The first popup is still up, so this one has to wait for it to be removed.
  NotificationManager::sharedInstance()->queuePopup(queued);
  events.seen.clear();
  bool queuedUpAtRemoval = false;
  // Looks at both popups at the moment of the removal event. By then the first must already be
  // gone and the queued one in its place, an order that a check after the frame could not tell.
  events.onEvent = [&](int event) {
    if (event == 184) queuedUpAtRemoval = onNotificationNode(queued) && !onNotificationNode(first);
  };
  first->dismiss();
  EXPECT_EQ(events.seen, (std::vector<int>{13}));
  // Seventeen frames in, the grey layer has faded out but the popup is still attached. The five
  // frames of the next call bring the end of the closing and the remaining events.
  seconds(0.26f);
  EXPECT_EQ(first->getGreyLayer()->getOpacity(), 0);
  EXPECT_TRUE(onNotificationNode(first)) << "still closing";
  seconds(0.06f);
  EXPECT_EQ(events.seen, (std::vector<int>{13, 118, 184}));
  EXPECT_TRUE(queuedUpAtRemoval);
  EXPECT_FALSE(isSocialGamingDelegate(first));
  // Shows that the queue, the services and any running action have let go of the popup as well.
  EXPECT_EQ(first->getReferenceCount(), 1u) << "only the test holds it now";
  EXPECT_EQ(ButtonLayerHandler::sharedInstance()->getTopLayer(), sceneLayer - 2) << "the queued one is up";
}

TEST_P(PopupTest, OkAndCancelTurnThemselvesOffAndCloseWithOrWithoutATarget) {
  const struct {
    const char* name;
    bool withTarget;
    bool ok;
  } cases[] = {{"ok", true, true}, {"cancel", true, false}, {"ok without target", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer answer;
    Popup* shown = popup(block(40.0f));
    // Without a target the selector is still passed, but there is nothing to call it on; the
    // button must close the popup regardless.
    cocos2d::Ref* target = c.withTarget ? &answer : nullptr;
    MenuButton* button = c.ok ? shown->addOkButton(target, Answer::okSelector())
                              : shown->addCancelButton(target, Answer::cancelSelector());
    // Set before the first tap, because ok() reads the button's state through it.
    answer.button = button;
    shown->show(false);
    seconds(0.5f);
    const cocos2d::Vec2 centre(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
    stage_->tap(button, centre);
    EXPECT_FALSE(button->getIsEnabled());
    EXPECT_TRUE(shown->isDismissing());
    // A second tap while the popup closes must not answer again; the counts below stay at one.
    stage_->tap(button, centre);
    EXPECT_EQ(answer.oks, c.withTarget && c.ok ? 1 : 0);
    EXPECT_EQ(answer.cancels, c.withTarget && !c.ok ? 1 : 0);
    if (c.withTarget && c.ok) {
      EXPECT_FALSE(answer.okButtonEnabled) << "off before the selector ran";
    }
    seconds(0.35f);
    EXPECT_EQ(shown->getParent(), nullptr);
  }
}

TEST_P(PopupTest, TheBackKeyReachesOnlyTheTopmostPopupAndNeverTwice) {
  NotificationManager* manager = NotificationManager::sharedInstance();
  PopupEvents events;
  Answer answer;
  Popup* lower = popup(block(40.0f));
  lower->addCancelButton(&answer, Answer::cancelSelector());
  // Makes the back key act like a press on the cancel button added above.
  lower->setHandleBackKeyLikeCancel(true);
  lower->show(false);
  int backs = 0;
  Popup* upper = popup(block(40.0f));
  // Counts 1 for a call with a null button and 100 for any other, so a total of 1 proves both a
  // single call and the null argument.
  upper->setBackKeyBehaviour([&backs](MenuButton* button) { backs += button == nullptr ? 1 : 100; }, &answer);
  upper->show(false);
  seconds(0.35f);

  EXPECT_TRUE(manager->handleBackKey());
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(answer.cancels, 0) << "the lower popup is not asked";

  Popup* noTarget = popup(block(40.0f));
  int unheard = 0;
  noTarget->setBackKeyBehaviour([&unheard](MenuButton*) { ++unheard; }, nullptr);
  // Asked directly, as this popup is never shown. The null target keeps the behaviour from
  // running, yet the key still counts as handled.
  EXPECT_TRUE(noTarget->handleBackKey()) << "taken, though nothing runs";
  EXPECT_EQ(unheard, 0);

  upper->dismiss();
  seconds(0.35f);
  // Drops what the upper popup sent, so the list at the end holds the lower one's closing alone.
  events.seen.clear();
  EXPECT_TRUE(manager->handleBackKey());
  EXPECT_EQ(answer.cancels, 1);
  // While it closes, the key is taken and does nothing more.
  EXPECT_TRUE(lower->handleBackKey());
  // Closing again during the closing changes nothing: the dismissal event is in the list below
  // only once.
  lower->dismiss();
  seconds(0.35f);
  EXPECT_EQ(answer.cancels, 1);
  EXPECT_EQ(events.seen, (std::vector<int>{13, 118, 184}));
}

TEST_P(PopupTest, TheBackKeyIsNotTakenWhileThePauseOverlayShows) {
  Answer answer;
  Popup* shown = popup(block(40.0f));
  shown->addCancelButton(&answer, Answer::cancelSelector());
  shown->setHandleBackKeyLikeCancel(true);
  shown->show(false);
  PauseOverlay* overlay = PauseOverlay::create();
  overlay->show();
  // False means that the key was left for others, and the popup neither cancels nor starts to
  // close.
  EXPECT_FALSE(shown->handleBackKey());
  EXPECT_EQ(answer.cancels, 0);
  EXPECT_FALSE(shown->isDismissing());
  NotificationManager::sharedInstance()->closePauseOverlayNode();
}

TEST_P(PopupTest, AContentSwitchEasesThePlateFromItsLowerEdge) {
  Popup* shown = popup(block(40.0f));
  shown->show(false);
  seconds(0.35f);
  cocos2d::Node* plate = shown->getPlateNode();
  cocos2d::Node* old = shown->getCurrentContentNode();
  // The resting place of the plate, to which it must return after each switch.
  const float centreY = plate->getPositionY();
  const float marginY = shown->getMarginY();
  const float space = static_cast<float>(baseHeight_) - 2.0f * marginY;
  // Content is given at least six margins of height. With a base of 100 and a margin of 15 the
  // space is 70 and the need 90, so the plate becomes 100 + 20 + 4 = 124; with a margin of 10 the
  // space of 80 covers the need of 60 and the base stays.
  const float needed = std::max(6.0f * marginY, space);
  const int shortHeight = needed > space ? static_cast<int>(static_cast<float>(baseHeight_) + needed - space + 4.0f)
                                         : baseHeight_;

  const struct {
    const char* name;
    float height;
    int plate;
  } cases[] = {{"taller", 6.0f * marginY + 20.0f,
                static_cast<int>(static_cast<float>(baseHeight_) + 6.0f * marginY + 20.0f - space + 4.0f)},
               {"short", 5.0f, shortHeight}};
  // The second case starts from the plate the first one left, so the switch is tested both growing
  // and shrinking.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    old = shown->getCurrentContentNode();
    // The switch removes the old node from its parent; without this reference the checks on it
    // below would read freed memory.
    old->retain();
    // The plate is placed by its centre, so half its height is taken off to get the lower edge.
    const float before = plate->getPositionY() - plate->getContentSize().height / 2.0f;
    cocos2d::Node* next = block(c.height);
    shown->replaceContentNode(next);
    EXPECT_EQ(shown->getPlateHeight(), c.plate);
    // The new height applies at once and the centre moves by half the difference: 40 points more
    // lift it by 20. The plate then eases back to the middle.
    EXPECT_FLOAT_EQ(plate->getPositionY() - plate->getContentSize().height / 2.0f, before) << "lower edge kept";
    seconds(0.16f);
    EXPECT_FLOAT_EQ(old->getScale(), 0.0f);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(shown->getCurrentContentNode(), next);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(next->getScale(), 1.0f) << "popped in";
    EXPECT_FLOAT_EQ(plate->getPositionY(), centreY) << "re-centred";
    old->release();
  }
}

TEST_P(PopupTest, APopupOutlivesASceneChangeAndRemovesItselfLater) {
  Popup* shown = popup(block(40.0f));
  shown->show(true);
  seconds(0.1f);
  // The director swaps scenes at the start of a later frame, so the check needs the steps that
  // follow.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  seconds(0.5f);
  EXPECT_TRUE(onNotificationNode(shown));
  // The notification node is not part of the replaced scene, so the popup on it keeps running and
  // can still play its closing.
  EXPECT_TRUE(shown->isRunning());
  shown->dismiss();
  seconds(0.35f);
  EXPECT_EQ(shown->getParent(), nullptr);
  EXPECT_EQ(shown->getReferenceCount(), 1u);
}

// The end of a match tears the notification node down with a popup still open.
TEST_P(PopupTest, APopupTakenDownWithTheNotificationNodeLetsGoOfTheServices) {
  Popup* shown = popup(block(40.0f));
  shown->show(true);
  seconds(0.1f);
  // Without this the check after the purge would also pass for a popup that had never registered.
  ASSERT_TRUE(isSocialGamingDelegate(shown));
  // No dismiss() comes first, so the popup has to unregister without its closing animation.
  NotificationManager::purgeInstance();
  EXPECT_FALSE(isSocialGamingDelegate(shown));
  EXPECT_EQ(shown->getReferenceCount(), 1u) << "only the test holds it now";
}

TEST_P(PopupTest, AResizedWindowReCentresThePlate) {
  Popup* shown = popup(block(40.0f));
  shown->show(true);
  seconds(0.35f);
  for (const FrameSize frame : {FrameSize{960, 640}, FrameSize{1280, 640}, FrameSize{2400, 640}}) {
    SCOPED_TRACE(frame.width);
    stage_->driver().resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    stage_->step(2);
    const cocos2d::Size now = window();
    EXPECT_EQ(shown->getPlateNode()->getPosition(), cocos2d::Vec2(now.width / 2.0f, now.height / 2.0f));
    cocos2d::LayerColor* grey = shown->getGreyLayer();
    // The grey layer is moved while half the window exceeds 427 points: a width of 1200 puts it at
    // 600 - 427 = 173. In narrower windows it sits at the origin, scaled by 1.5.
    if (now.width / 2.0f - 427.0f > 0.0f) {
      EXPECT_FLOAT_EQ(grey->getPositionX(), now.width / 2.0f - 427.0f);
    } else {
      EXPECT_FLOAT_EQ(grey->getScale(), 1.5f);
      EXPECT_EQ(grey->getPosition(), cocos2d::Vec2::ZERO);
    }
  }
}

TEST_P(PopupTest, BadInputIsRefusedOrMadeSafe) {
  dftest::LogCapture log;
  Popup* empty = popup(nullptr);
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(empty->getCurrentContentNode(), nullptr) << "null content becomes an empty node";

  struct Sized : Popup {
    static bool tryInit(int size) {
      auto* popup = new Sized();
      // The cast lets a number through that the enum does not name. The popup is deleted whatever
      // the result, so a refused initPopup() must leave an object that can still be destroyed.
      const bool ok = popup->initPopup(cocos2d::Node::create(), static_cast<PopupSize>(size));
      delete popup;
      return ok;
    }
  };
  EXPECT_FALSE(Sized::tryInit(2));
  EXPECT_FALSE(Sized::tryInit(-1));
  EXPECT_TRUE(log.contains("unknown plate size 2"));

  // Takes away one piece of the large plate: creation must then return null and log the name of
  // the piece. The small popup made afterwards does not need it.
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("PopupLarge_03");
  EXPECT_EQ(Popup::createWithNodeLarge(block(10.0f)), nullptr);
  EXPECT_TRUE(log.contains("PopupLarge_03"));
  Popup* dismissedUnshown = popup(block(10.0f));
  dismissedUnshown->dismiss();
  EXPECT_FALSE(dismissedUnshown->isDismissing()) << "nothing to close";
}

// Runs every test above once for each frame size, with the size in the test's name.
INSTANTIATE_TEST_SUITE_P(Frames, PopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
