// The victory picture of an online match: its file name, the card it is drawn from, and the
// press that saves it into the gallery and opens the share sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "MultiplayerEndSceneStage.h"
#include "gamedata/Analytics.h"
#include "gamedata/AnalyticsSink.h"
#include "platform/Image.h"
#include "qzinternal/Platform.h"
#include "scenes/MultiplayerShareScene.h"
#include "ui/NumberLabel.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "wrapper/GallerySaver.h"
#include "wrapper/StandInSettings.h"

namespace mpend {
namespace {

// Builds a time from local calendar fields. std::tm counts years from 1900 and months from 0, so
// January 2024 becomes 124 and 0. The -1 leaves daylight saving to mktime; a fixed 0 could move a
// summer time by an hour. The expected names therefore hold in whatever time zone the test runs.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST(MultiplayerShareSceneTest, ThePictureIsNamedByTheLocalMinute) {
  struct Case {
    std::time_t when;
    const char* name;
  };
  // Seconds 0 and 59 of one minute give the same name, 9:05 is padded to 0905, and the last
  // evening of the year shows that month and year are shifted back correctly.
  const Case cases[] = {
      {localTime(2024, 1, 31, 9, 5, 0), "Tarnwick_20240131_0905.jpg"},
      {localTime(2024, 1, 31, 9, 5, 59), "Tarnwick_20240131_0905.jpg"},
      {localTime(2023, 12, 31, 23, 59, 30), "Tarnwick_20231231_2359.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(MultiplayerEndScene::shareFilenameAt(c.when), c.name);

  Stage stage;
  MultiplayerEndScene* scene = stage.build(Show{});
  std::time_t now = localTime(2024, 1, 31, 9, 5, 1);
  // The clock reads now by reference, so adding 40 below moves the scene's time from 09:05:01 to
  // 09:05:41, still within the same minute.
  scene->setClock([&now] { return now; });
  const std::string first = scene->createShareFilename();
  now += 40;
  EXPECT_EQ(scene->createShareFilename(), first) << "two pictures in one minute share a name";
}

TEST(MultiplayerShareSceneTest, TheCardPlacesItsPiecesOnTheWindow) {
  Stage stage;
  Player* winner = stage.makePlayers(Show{});
  Player* loser = winner->getOpponent();
  MultiplayerShareScene* card = MultiplayerShareScene::create(kMatchId, winner, loser, 100);
  ASSERT_NE(card, nullptr);
  const cocos2d::Size w = stage.window();
  EXPECT_EQ(card->getContentSize(), w);
  // Pieces are known by their place among the children, so a node inserted ahead of others shifts
  // the indexes in the table below as well as the total.
  const auto& nodes = card->getChildren();
  ASSERT_EQ(nodes.size(), 12u);
  // The avatars stand 6 above the banners' upper edge. A banner is anchored at half its height, so
  // its position plus half its height is that edge.
  const float banner = nodes.at(5)->getPositionY() + nodes.at(5)->getContentSize().height * 0.5f + 6;
  // The pot's centre lies its own width plus 10 left of the middle: on a 480 wide window a pot 60
  // wide would stand at 240 - 60 - 10 = 170.
  const float pot = nodes.at(10)->getContentSize().width;
  struct Piece {
    size_t index;
    const char* what;
    cocos2d::Vec2 anchor;
    cocos2d::Vec2 position;
  };
  // The two panels share one line at 0.4 of the height, the upper anchored by its bottom and the
  // lower by its top, so they meet without a gap; at a height of 320 that is y = 128. Pot and
  // prize share a point and an anchor, which centres the number on the pot.
  const Piece pieces[] = {
      {0, "upper panel", {0.5f, 0}, {w.width / 2, w.height * 0.4f}},
      {1, "lower panel", {0.5f, 1}, {w.width / 2, w.height * 0.4f}},
      {4, "header", {0.5f, 1}, {w.width / 2, w.height}},
      {5, "winner's banner", {0, 0.5f}, {0, w.height * 0.65f}},
      {6, "loser's banner", {1, 0.5f}, {w.width, w.height * 0.65f}},
      {7, "winner's avatar", {0, 0}, {6, banner}},
      {8, "loser's avatar", {1, 0}, {w.width - 6, banner}},
      {9, "logo", {0.5f, 1}, {w.width / 2, w.height}},
      {10, "gold pot", {0.5f, 0.5f}, {w.width / 2 - pot - 10, w.height * 0.455f}},
      {11, "prize", {0.5f, 0.5f}, {w.width / 2 - pot - 10, w.height * 0.455f}},
  };
  for (const Piece& p : pieces) {
    EXPECT_EQ(nodes.at(p.index)->getAnchorPoint(), p.anchor) << p.what;
    EXPECT_EQ(nodes.at(p.index)->getPosition(), p.position) << p.what;
  }
  EXPECT_FLOAT_EQ(nodes.at(9)->getScale(), 0.6f);
  EXPECT_EQ(static_cast<NumberLabel*>(nodes.at(11))->getCurrentValue(), 100);
  EXPECT_EQ(nodes.at(1)->getChildrenCount(), 12) << "four rows of two plates and a caption";
}

// Each event is kept as name, space, parameter; views and the integer argument are dropped.
// Comparing the whole list therefore also catches an event logged twice or one not expected.
class RecordingAnalytics : public dunefront::AnalyticsSink {
 public:
  void enterView(const std::string&) override {}
  void logEvent(const std::string& event, const std::string& parameter, int) override {
    events.push_back(event + " " + parameter);
  }
  std::vector<std::string> events;
};

// A drawn result screen whose share press saves into the gallery of the data directory.
class ShareStage {
 public:
  explicit ShareStage(dftest::FrameSize frame) : stage(frame, true) {
    // Without GL there is nothing to draw, so the platform is not started; users of this class
    // must check hasGL() before pressing anything.
    if (!stage.ui().hasGL()) return;
    qzinternal::Platform::onStartApplication();
  }
  // The gallery failure and the overlay flag are static and would leak into later tests. The body
  // runs before the stage member is destroyed, so the driver can still step here.
  ~ShareStage() {
    dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Gallery, false);
    PauseOverlay::setIgnoreFlag(false);
    stage.ui().step(2);
    qzinternal::Platform::resetForTesting();
  }
  // Destruction resets process-wide state, so a copy would reset it a second time.
  ShareStage(const ShareStage&) = delete;
  ShareStage& operator=(const ShareStage&) = delete;

  // The won or lost screen at rest with the share button it never shows by itself.
  MenuButtonSprite* restingShareButton(bool won) {
    Show show;
    show.won = won;
    scene = stage.show(show);
    // The button is made before the intro has run, so that it slides in with the others and is at
    // rest after 3.7 s.
    MenuButtonSprite* button = scene->createShareButton();
    stage.seconds(3.7f);
    return button;
  }
  // Returns bare file names in no set order. With the error argument a gallery folder that does
  // not exist gives an empty list instead of an exception, which is what a test without a saved
  // picture needs.
  std::vector<std::string> pictures() const {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dfplatform::GallerySaver::directory(), error)) {
      if (entry.path().extension() == ".jpg") found.push_back(entry.path().filename().string());
    }
    return found;
  }

  Stage stage;
  MultiplayerEndScene* scene = nullptr;
};

class SharePressTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  void SetUp() override {
    share_ = std::make_unique<ShareStage>(GetParam());
    stage_ = &share_->stage;
    // The skip comes after share_ is set and before the sink is installed. TearDown still runs
    // after a skip and copes with both states.
    if (!stage_->ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    dunefront::Analytics::setSink(&analytics_);
  }
  void TearDown() override {
    // The sink is a plain pointer to a member of this fixture, so it is taken out before the stage
    // is torn down and before the recorder goes.
    dunefront::Analytics::setSink(nullptr);
    share_.reset();
  }
  MenuButtonSprite* restingShareButton(bool won) {
    MenuButtonSprite* button = share_->restingShareButton(won);
    scene_ = share_->scene;
    return button;
  }
  std::vector<std::string> pictures() const { return share_->pictures(); }
  // Sharing is recognised by its line in the driver's log. The log accumulates, so a test that
  // looks for the absence of a share has to clear older lines first.
  bool shared() const { return stage_->ui().driver().logContains("Shared \""); }

  std::unique_ptr<ShareStage> share_;
  Stage* stage_ = nullptr;
  MultiplayerEndScene* scene_ = nullptr;
  RecordingAnalytics analytics_;
};

TEST_P(SharePressTest, AWonMatchSavesAWindowSizedJpegAndSharesIt) {
  MenuButtonSprite* share = restingShareButton(true);
  ASSERT_TRUE(share->getIsEnabled());
  EXPECT_FLOAT_EQ(share->getPositionX(), share->getContentSize().width) << "slid in with the others";
  stage_->tap(share);
  // The press disables the button at once, which stops a second tap from saving another picture.
  // It is checked again 1.2 s later, when the hold is over.
  EXPECT_FALSE(share->getIsEnabled()) << "held back for a second";
  stage_->seconds(0.2f);
  const std::vector<std::string> saved = pictures();
  ASSERT_EQ(saved.size(), 1u);
  cocos2d::Image image;
  // The names are bare and the folder is joined without a separator, so directory() has to end in
  // one. Decoding the file also shows that it is a readable picture and not just a file of that
  // name.
  ASSERT_TRUE(image.initWithImageFile(dfplatform::GallerySaver::directory() + saved[0]));
  EXPECT_EQ(image.getWidth(), static_cast<int>(GetParam().width));
  EXPECT_EQ(image.getHeight(), static_cast<int>(GetParam().height));
  // Kept for review where DF_MPEND_CAPTURES names a folder.
  if (const char* folder = std::getenv("DF_MPEND_CAPTURES")) {
    std::error_code error;
    std::filesystem::copy_file(dfplatform::GallerySaver::directory() + saved[0],
                               std::string(folder) + "/100-share-" + std::to_string(image.getWidth()) + "x" +
                                   std::to_string(image.getHeight()) + ".jpg",
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  EXPECT_TRUE(shared());
  EXPECT_TRUE(PauseOverlay::getIgnoreFlag());
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"ShareVictory MAP_" + std::to_string(kLevel)});
  stage_->seconds(1.0f);
  EXPECT_TRUE(share->getIsEnabled());
}

TEST_P(SharePressTest, ALostMatchIgnoresThePressAndAFailedSaveSharesNothing) {
  MenuButtonSprite* share = restingShareButton(false);
  stage_->tap(share);
  // A press that is turned away leaves the button as it was, so the outcome is checked before the
  // button is held back.
  EXPECT_TRUE(share->getIsEnabled()) << "not even disabled";
  stage_->seconds(0.2f);
  EXPECT_TRUE(pictures().empty());

  // Clearing the log here ties the final shared() check to the failed saves below.
  stage_->ui().driver().clearLog();
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Gallery, true);
  // The save's result is reported directly as failed, the way a refused picture ends; it must not
  // open the share sheet.
  scene_->shareGallaryPic(false, "");
  MultiplayerEndScene* won = nullptr;
  {
    // The same flow on a won screen whose gallery refuses the picture.
    Show show;
    // The won screen goes up on the same stage. The fixture's scene_ still names the lost one, so
    // this part works through its own pointer.
    won = stage_->show(show);
    MenuButtonSprite* button = won->createShareButton();
    stage_->seconds(3.7f);
    stage_->tap(button);
    stage_->seconds(0.2f);
  }
  EXPECT_TRUE(pictures().empty());
  EXPECT_FALSE(shared());
  // No event either: ShareVictory belongs to a picture that was saved, not to the press.
  EXPECT_TRUE(analytics_.events.empty());
}

// The saved picture of a won screen's share press, as RGB rows (none saved: no rows); no
// picture at all without GL.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  // Rows are stored one after the other, three bytes to a pixel: at a width of 480 the pixel (2,
  // 1) begins at (480 + 2) * 3 = 1446. Coordinates are not checked, so callers stay within width
  // and height.
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

std::optional<Picture> sharedPicture(dftest::FrameSize frame) {
  ShareStage share(frame);
  if (!share.stage.ui().hasGL()) return std::nullopt;
  Picture picture;
  share.stage.tap(share.restingShareButton(true));
  share.stage.seconds(0.2f);
  const std::vector<std::string> saved = share.pictures();
  cocos2d::Image image;
  // A press that saved no picture, or several, or one that cannot be decoded gives a Picture of
  // width 0. The caller's size check then fails, where a missing GL would skip the test.
  if (saved.size() != 1 || !image.initWithImageFile(dfplatform::GallerySaver::directory() + saved[0])) return picture;
  const int channels = image.hasAlpha() ? 4 : 3;
  picture.width = image.getWidth();
  picture.height = image.getHeight();
  // Copies the first three bytes of each pixel and steps over alpha where there is one. The bound
  // stops before a pixel that is not complete.
  for (ssize_t i = 0; i + channels <= image.getDataLen(); i += channels)
    picture.rgb.insert(picture.rgb.end(), image.getData() + i, image.getData() + i + 3);
  return picture;
}

// The HD picture is the same card at twice the resolution: every sheet sprite twice as many
// pixels wide, not the plain art stretched nor the HD art drawn at its plain size.
TEST(SharePictureTest, TheHdPictureIsThePlainOneAtTwiceTheResolution) {
  const std::optional<Picture> drawn = sharedPicture({480, 320});
  if (!drawn) GTEST_SKIP() << "no offscreen GL here";
  const Picture& plain = *drawn;
  // GL was there for the plain picture, so a missing HD one counts as a failure: the empty Picture
  // fails the width check below.
  const Picture hd = sharedPicture({960, 640}).value_or(Picture{});
  ASSERT_EQ(plain.width, 480);
  ASSERT_EQ(plain.height, 320);
  ASSERT_EQ(hd.width, 960);
  ASSERT_EQ(hd.height, 640);
  // Mean difference per channel between the plain picture and the HD one shrunk by two.
  double total = 0;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        // A plain pixel covers a block of four HD pixels: (10, 5) matches (20, 10), (21, 10), (20,
        // 11) and (21, 11). The bytes are added as int, so the sum of up to 1020 fits, and
        // dividing by 4.0 keeps the fraction.
        const int quad = hd.at(2 * x, 2 * y)[c] + hd.at(2 * x + 1, 2 * y)[c] + hd.at(2 * x, 2 * y + 1)[c] +
                         hd.at(2 * x + 1, 2 * y + 1)[c];
        total += std::abs(quad / 4.0 - plain.at(x, y)[c]);
      }
    }
  }
  // The average runs over 480 * 320 * 3 = 460800 samples, so small differences at edges weigh
  // little while a card drawn at the wrong scale stands out.
  const double mean = total / (plain.width * plain.height * 3.0);
  // Measured: under 3 for the same card, 40 for the plain art drawn at content scale 2.
  EXPECT_LT(mean, 10.0) << "the HD card differs from the plain one shrunk by two";
}

// Each press test runs once per frame size, so the saved picture is measured at plain and at HD
// size.
INSTANTIATE_TEST_SUITE_P(Frames, SharePressTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
}  // namespace mpend
