// The consent popup's two answers, each told to the opener and closing the popup, with or
// without an opener.
#include <gtest/gtest.h>

#include <string>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "RewardStage.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/AnalyticsNode.h"

namespace {

using rewardtest::Opener;
using rewardtest::RewardStage;

// Whether the button draws the plate frame and carries the icon of those names.
bool shows(MenuButton* button, const std::string& frame, const std::string& icon) {
  // The plate is looked up through the button's main frame component, the icon among its direct
  // children. A button of another type or without that component counts as not showing them, so
  // the caller gets a plain failure.
  auto* sprite = dynamic_cast<MenuButtonSprite*>(button);
  if (sprite == nullptr || sprite->getMainFrameComponent() == nullptr) return false;
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  if (!sprite->getMainFrameComponent()->getSprite()->isFrameDisplayed(cache->getSpriteFrameByName(frame))) return false;
  for (cocos2d::Node* child : sprite->getChildren()) {
    auto* drawn = dynamic_cast<cocos2d::Sprite*>(child);
    if (drawn != nullptr && drawn->isFrameDisplayed(cache->getSpriteFrameByName(icon))) return true;
  }
  return false;
}

// Every case must end with the popup closing, even if nobody is there to be told. The counters
// show that one answer at most is given, and which one.
TEST(AnalyticsConsentTest, EitherButtonAnswersAndCloses) {
  const struct {
    const char* what;
    size_t button;  // 0 the left one, 1 the right one
    bool withOpener;
    bool withCallbacks;
    int accepts;
    int declines;
  } cases[] = {
      {"the green confirm mark accepts", 0, true, true, 1, 0},
      {"the cross declines", 1, true, true, 0, 1},
      {"no opener", 0, false, true, 0, 0},
      {"no callbacks", 1, true, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new stage for each case keeps a popup of the previous case out of the way.
    RewardStage stage;
    // Exists in every case but is handed over only with withOpener set, so its counters must stay
    // at zero in the case without an opener.
    Opener opener;
    auto* node =
        AnalyticsNode::create(c.withOpener ? &opener : nullptr, c.withCallbacks ? Opener::firstSelector() : nullptr,
                              c.withCallbacks ? Opener::secondSelector() : nullptr);
    Popup* popup = stage.showLarge(node);
    stage.seconds(0.6f);
    ASSERT_EQ(node->getButtons().size(), 2u);
    // Ties the index to the place on screen: button 0 is the one further left.
    EXPECT_LT(node->getButtons()[0]->getPositionX(), node->getButtons()[1]->getPositionX());
    EXPECT_TRUE(shows(node->getButtons()[0], "ButtonMiddleGreen", "IconConfirm"));
    EXPECT_TRUE(shows(node->getButtons()[1], "ButtonMiddle", "IconCancel"));
    stage.tapCentre(node->getButtons()[c.button]);
    // Read directly after the tap, so the answer arrives before the closing has run. Tapping
    // button 1 in the second case gives 0 and 1 here.
    EXPECT_EQ(opener.firsts, c.accepts);
    EXPECT_EQ(opener.seconds, c.declines);
    // The closing has begun but takes time, so the popup is asked whether it is still shown only
    // after another 0.6 seconds.
    EXPECT_TRUE(popup->isDismissing());
    stage.seconds(0.6f);
    EXPECT_FALSE(stage.isShown(popup));
  }
}

}  // namespace
