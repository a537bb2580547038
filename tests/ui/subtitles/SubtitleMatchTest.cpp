#include <gtest/gtest.h>

#include "MatchRun.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"

// Over a long match every replay shows a notice; what the manager keeps of them must not grow.

namespace {

TEST(SubtitleMatch, AWholeMatchLeavesOnlyTheCurrentSubtitleAndOneWaitingNotice) {
  e2e::MatchOptions options;
  options.levelId = 90002;
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  run.playToEnd();
  ASSERT_TRUE(run.gameOver());
  ASSERT_GT(run.replays(), 3) << "enough notices were shown to tell";
  SubtitleManager* subtitles = GameScene::getGlobalHud()->getSubtitleManager();
  const std::vector<Subtitle*>& listed = subtitles->getSubtitles();
  int notices = 0;
  for (Subtitle* subtitle : listed) {
    if (subtitle == subtitles->getCurrentSubtitle()) continue;
    // Whatever else is listed has left the screen: it must neither be shown nor run anything.
    EXPECT_EQ(subtitle->getNumberOfRunningActions(), 0);
    if (subtitle->getType() == SUBTITLE_TYPE_WAITING_FOR_TURN) {
      ++notices;
    } else {
      EXPECT_EQ(subtitle, listed.back()) << "besides a notice only the last one shown stays, until the next";
    }
  }
  EXPECT_LE(notices, 1);
  EXPECT_LE(listed.size(), 2u);
}

}  // namespace
