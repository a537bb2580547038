/*
 * Checks the wrapper's gallery, link, news page and HTTP functions without a real gallery, browser
 * or network. Calls that report back leave their arguments in the fixture's answers list, and
 * opened links land in UrlOpener::recorded(), so the tests read results from there. Failures are
 * brought about with StandInSettings, and HTTP replies come from a handler installed through
 * WrapperHooks. The pure helpers for pixels, news addresses and news counts are tested directly.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WrapperFixture.h"
#include "platform/Image.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/GalleryPixels.h"
#include "wrapper/NewsPage.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"

namespace {

using dfplatform::NewsPage;
using dfplatform::StandInSettings;
using dfplatform::UrlOpener;

class MediaAndLinksTest : public dftest::WrapperFixture {};

TEST(GalleryPixelsTest, AlphaIsDroppedRowByRow) {
  const unsigned char rgba[] = {1, 2, 3, 4, 5, 6, 7, 8};
  // At 32 bits every fourth byte is dropped, here 4 and 8. At 24 bits the bytes pass through
  // unchanged.
  EXPECT_EQ(dfplatform::rgbFromRaw(rgba, 8, 2, 1, 32), (std::vector<unsigned char>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(dfplatform::rgbFromRaw(rgba, 6, 2, 1, 24), (std::vector<unsigned char>{1, 2, 3, 4, 5, 6}));
  // Two pixels at 32 bits need 8 bytes, so 7 give an empty result, as do a width of 0 and a null
  // pointer.
  EXPECT_TRUE(dfplatform::rgbFromRaw(rgba, 7, 2, 1, 32).empty());
  EXPECT_TRUE(dfplatform::rgbFromRaw(rgba, 8, 0, 1, 32).empty());
  EXPECT_TRUE(dfplatform::rgbFromRaw(nullptr, 8, 2, 1, 32).empty());
}

TEST_F(MediaAndLinksTest, SavedPictureIsAJpegFileInTheWritablePath) {
  // 16 x 16, left half red and right half blue, so JPEG's colour blocks keep the halves apart.
  constexpr int kSide = 16;
  std::vector<unsigned char> rgba;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool left = x < kSide / 2;
      rgba.insert(rgba.end(),
                  {static_cast<unsigned char>(left ? 255 : 0), 0, static_cast<unsigned char>(left ? 0 : 255), 255});
    }
  }
  FrameworkWrapper_saveToGalleryWithRawData(3, 8, rgba.data(), static_cast<int64_t>(rgba.size()), kSide, kSide, 32,
                                            "name", "description");
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_EQ(answers[0].arguments.size(), 2u);
  EXPECT_EQ(answers[0].arguments[0], "1");
  const std::string path = answers[0].arguments[1];
  // Position 0 makes this a prefix test, so the file must lie in the Pictures folder of the data
  // directory.
  EXPECT_EQ(path.rfind(dataDir.path() + "/Pictures/", 0), 0u) << path;

  cocos2d::Image image;
  ASSERT_TRUE(image.initWithImageFile(path));
  EXPECT_EQ(image.getFileType(), cocos2d::Image::Format::JPG);
  ASSERT_EQ(image.getWidth(), kSide);
  // The pixel offsets below count three bytes per pixel, so the test must stop here if there is an
  // alpha channel.
  ASSERT_FALSE(image.hasAlpha());
  // Row 2, column 2 starts at byte (2 * 16 + 2) * 3 = 102. Columns 2 and 13 lie well away from the
  // seam at column 8, and the limits are loose because JPEG does not keep exact values.
  const unsigned char* leftPixel = image.getData() + (2 * kSide + 2) * 3;
  const unsigned char* rightPixel = image.getData() + (2 * kSide + 13) * 3;
  EXPECT_GT(leftPixel[0], 200);
  EXPECT_LT(leftPixel[2], 60);
  EXPECT_GT(rightPixel[2], 200);
  EXPECT_LT(rightPixel[0], 60);

  FrameworkWrapper_saveToGalleryWithRawData(3, 9, rgba.data(), static_cast<int64_t>(rgba.size()), kSide, kSide, 32, "",
                                            "");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[1].arguments[1], path) << "a second picture never replaces the first";
}

TEST_F(MediaAndLinksTest, FailedSaveAnswersZeroAndLogsAnError) {
  const unsigned char rgb[] = {1, 2, 3};
  struct Case {
    bool standInFails;
    int byteCount;
  };
  // The first case has the right 3 bytes but a failing gallery; the second has a working gallery
  // but 2 bytes for a pixel that needs 3. Both must give the same answer.
  for (const Case c : {Case{true, 3}, Case{false, 2}}) {
    answers.clear();
    StandInSettings::setFails(StandInSettings::Service::Gallery, c.standInFails);
    dftest::LogCapture log;
    FrameworkWrapper_saveToGalleryWithRawData(3, 8, rgb, c.byteCount, 1, 1, 24, "", "");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].arguments, (std::vector<std::string>{"0", ""}));
    EXPECT_TRUE(log.contains("Error: Error saving image to gallery: ")) << c.standInFails;
  }
}

TEST_F(MediaAndLinksTest, UndecodablePictureSavesNothingAndNeverAnswers) {
  const unsigned char junk[] = {0, 1, 2, 3};
  // Unlike a failed save, which answers "0", data that cannot be decoded and a missing file
  // produce no answer, so a caller must not wait for one.
  FrameworkWrapper_saveToGalleryWithData(3, 8, junk, 4, "", "");
  FrameworkWrapper_saveToGalleryWithFile(3, 8, (dataDir.path() + "/missing.png").c_str(), "", "");
  EXPECT_TRUE(answers.empty());
}

TEST_F(MediaAndLinksTest, LinksAreRecordedHeadlessAndBadOnesRefused) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1", true}, {"http://example.org", true},
      {"mailto:support@example.org", true},   {"", false},
      {"file:///etc/passwd", false},          {"https://a b", false},
      {"javascript:alert(1)", false},         {"https://x\n;rm -rf /", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::isAcceptable(c.url), c.accepted) << c.url;

  dftest::LogCapture log;
  FrameworkWrapper_openURL("https://example.org/page?a=1");
  FrameworkWrapper_openURL("file:///etc/passwd");
  // A null address must be tolerated, and like the file link it leaves no record.
  FrameworkWrapper_openURL(nullptr);
  EXPECT_EQ(UrlOpener::recorded(), std::vector<std::string>{"https://example.org/page?a=1"});
  EXPECT_TRUE(log.contains("Link refused"));

  StandInSettings::setFails(StandInSettings::Service::Link, true);
  FrameworkWrapper_openURL("https://example.org/other");
  // The count is still 1 from the first link, so the failing service recorded nothing new.
  EXPECT_EQ(UrlOpener::recorded().size(), 1u);
}

TEST_F(MediaAndLinksTest, RateMeOpensTheStoreProductPage) {
  dfplatform::UserDefaults::standard().setString("standin.store.product.page", "https://store.example/app/");
  FrameworkWrapper_openRateMe("123456");
  // The product address is the configured page with the id appended directly, so the setting has
  // to end in a slash.
  EXPECT_EQ(UrlOpener::recorded(), std::vector<std::string>{"https://store.example/app/123456"});
}

TEST(NewsPageTest, AddressFillsTheGaps) {
  // Without further values the platform is ios, the version is the current one and since is 0.
  // Once a last viewed version is known it replaces the current one, so 1.3.7 appears below
  // instead of 1.3.8.
  NewsPage::Query query;
  query.baseAddress = "https://news.example/";
  query.locale = "de_DE";
  query.packageName = "org.example";
  query.currentVersion = "1.3.8";
  EXPECT_EQ(NewsPage::address(query),
            "https://news.example/?webview&platform=ios&lang=de_DE&app=org.example&version=1.3.8&since=0");
  query.platformName = "linux";
  query.lastViewedVersion = "1.3.7";
  query.lastViewedSeconds = "1700000000";
  EXPECT_EQ(NewsPage::address(query),
            "https://news.example/?webview&platform=linux&lang=de_DE&app=org.example&version=1.3.7&since=1700000000");
}

TEST(NewsPageTest, CountAnswerIsReadOnlyWhenShortAndSuccessful) {
  auto body = [](const std::string& text) { return std::vector<char>(text.begin(), text.end()); };
  struct Case {
    int status;
    std::string text;
    int news;
    int updates;
  };
  // When a key occurs twice the later value wins, so "3" followed by "5" gives 5. A missing key
  // counts as 0, and so does a number without quotes. The 300 added spaces make a correct answer
  // too long to be read.
  const Case cases[] = {
      {200, "{\"news\": \"3\",\n\"updates\":\"1\"}", 3, 1},
      {200, "{\"news\":\"3\"}\n{\"news\" : \"5\"}", 5, 0},
      {404, "{\"news\": \"3\"}", 0, 0},
      {200, "{\"news\": \"3\"}" + std::string(300, ' '), 0, 0},
      {200, "{\"news\": 3}", 0, 0},
      {200, "", 0, 0},
  };
  for (const Case& c : cases) {
    const dfplatform::NewsCount count = NewsPage::parseCount(c.status, body(c.text));
    EXPECT_EQ(count.news, c.news) << c.text;
    EXPECT_EQ(count.updates, c.updates) << c.text;
  }
}

TEST_F(MediaAndLinksTest, NewsCountGoesThroughTheHttpServiceAndAnswersZerosOnFailure) {
  std::vector<std::string> requested;
  dfplatform::WrapperHooks::setHttpHandler([&](const dfplatform::HttpExchange& exchange, dfplatform::HttpDone done) {
    requested.push_back(exchange.url);
    const std::string text = "{\"news\":\"3\",\"updates\":\"1\"}";
    done(200, std::vector<char>(text.begin(), text.end()));
  });
  FrameworkWrapper_checkNewsItems(5, 6, "", "news.example/");
  ASSERT_EQ(requested.size(), 1u);
  EXPECT_EQ(requested[0].rfind("https://news.example/?webview&platform=ios", 0), 0u) << requested[0];
  EXPECT_NE(requested[0].find("&itemCount"), std::string::npos);

  // Removing the handler makes the next request fail, and also drops the lambda that refers to
  // this test's local list.
  dfplatform::WrapperHooks::setHttpHandler(nullptr);
  FrameworkWrapper_checkNewsItems(5, 7, "", "");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].arguments, (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(answers[1].arguments, (std::vector<std::string>{"0", "0"}));
}

TEST_F(MediaAndLinksTest, NewsPageNotesTheVisitAndClosesAfterHandingTheLinkOver) {
  FrameworkWrapper_setBundleInfo("org.example", "1.3.8");
  FrameworkWrapper_showNewsPage(5, 6, "", "https://news.example/");
  // The visit is noted during the call itself, whereas the closing answer comes a frame later.
  // That answer carries no arguments.
  EXPECT_EQ(dfplatform::UserDefaults::standard().getString("framework.news.lastviewed.version"), "1.3.8");
  EXPECT_TRUE(answers.empty());
  runFrame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].arguments.empty());
  ASSERT_EQ(UrlOpener::recorded().size(), 1u);
  EXPECT_EQ(UrlOpener::recorded()[0].rfind("https://news.example/?webview&platform=ios", 0), 0u);
}

TEST_F(MediaAndLinksTest, HttpGetWithoutServiceAnswersStatusZero) {
  // No handler is installed here, so the request ends at once with status 0 and an empty body.
  FrameworkWrapper_httpGetRequest(2, 3, "example.org/x");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].arguments, std::vector<std::string>{"0"});
  EXPECT_TRUE(answers[0].data.empty());
}

}  // namespace
