// The consent popup's two answers, each told to the opener and closing the popup, with or
// without an opener.
#include <gtest/gtest.h>

#include <string>

#include "RewardStage.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/AnalyticsNode.h"

namespace {

using rewardtest::Opener;
using rewardtest::RewardStage;

TEST(AnalyticsConsentTest, EitherButtonAnswersAndCloses) {
  const struct {
    const char* what;
    size_t button;  // 0 the green one on the left, 1 the plain one on the right
    bool withOpener;
    bool withCallbacks;
    int accepts;
    int declines;
  } cases[] = {
      {"the green button declines", 0, true, true, 0, 1},
      {"the plain button accepts", 1, true, true, 1, 0},
      {"no opener", 0, false, true, 0, 0},
      {"no callbacks", 1, true, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardStage stage;
    Opener opener;
    auto* node =
        AnalyticsNode::create(c.withOpener ? &opener : nullptr, c.withCallbacks ? Opener::firstSelector() : nullptr,
                              c.withCallbacks ? Opener::secondSelector() : nullptr);
    Popup* popup = stage.showLarge(node);
    stage.seconds(0.6f);
    ASSERT_EQ(node->getButtons().size(), 2u);
    EXPECT_LT(node->getButtons()[0]->getPositionX(), node->getButtons()[1]->getPositionX());
    stage.tapCentre(node->getButtons()[c.button]);
    EXPECT_EQ(opener.firsts, c.accepts);
    EXPECT_EQ(opener.seconds, c.declines);
    EXPECT_TRUE(popup->isDismissing());
    stage.seconds(0.6f);
    EXPECT_FALSE(stage.isShown(popup));
  }
}

}  // namespace
