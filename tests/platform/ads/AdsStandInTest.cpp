#include "ads/AdsStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "ads/AdsPlaceholder.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "wrapper/UserDefaults.h"

namespace {

using dfplatform::AdsStandIn;
using Lines = std::vector<std::string>;

// Writes down every callback as a line.
class Listener : public AdsStandIn::InitializationListener,
                 public AdsStandIn::LoadListener,
                 public AdsStandIn::ShowListener {
 public:
  void onInitializationComplete() override { lines.push_back("initialised"); }
  // Error codes are recorded but message texts are not, so the wording can change without failing
  // a test.
  void onInitializationFailed(int error, const std::string&) override {
    lines.push_back("init failed " + std::to_string(error));
  }
  void onAdLoaded(const std::string& placement) override { lines.push_back("loaded " + placement); }
  void onAdFailedToLoad(const std::string& placement, int error, const std::string&) override {
    lines.push_back("load failed " + placement + " " + std::to_string(error));
  }
  void onShowStart(const std::string& placement) override { lines.push_back("start " + placement); }
  void onShowComplete(const std::string& placement, AdsStandIn::FinishState state) override {
    lines.push_back("complete " + placement + (state == AdsStandIn::FinishState::Skipped ? " skipped" : " watched"));
  }
  void onShowFailed(const std::string& placement, int error, const std::string&) override {
    lines.push_back("show failed " + placement + " " + std::to_string(error));
  }
  // Hands over the lines and leaves the list empty, so each expectation sees just what came since
  // the last take.
  Lines take() {
    Lines taken;
    taken.swap(lines);
    return taken;
  }
  Lines lines;
};

// Every defaults key these tests script. A new one belongs here too, or its value leaks into the
// next test through the shared defaults.
const char* const kKeys[] = {"standin.ads.fail", "standin.ads.load", "standin.ads.latency", "standin.ads.show"};

class AdsStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : kKeys) dfplatform::UserDefaults::standard().remove(key);
    driver = std::make_unique<cocos2d::HeadlessDriver>(960.0f, 640.0f);
    AdsStandIn::reset();
  }
  void TearDown() override {
    // Pending answers are dropped while the driver that would deliver them still exists.
    AdsStandIn::reset();
    driver.reset();
    for (const char* key : kKeys) dfplatform::UserDefaults::standard().remove(key);
  }
  // Two frames are enough for the answer when no latency is set. A failed assertion here leaves
  // this helper only; the calling test still carries on.
  void initialise() {
    AdsStandIn::initialize("1234567", false, listener);
    driver->step(2);
    ASSERT_EQ(listener->take(), Lines{"initialised"});
  }
  void set(const char* key, const std::string& value) { dfplatform::UserDefaults::standard().setString(key, value); }

  std::unique_ptr<cocos2d::HeadlessDriver> driver;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AdsStandInTest, ALoadAnswersAsScriptedAFrameLater) {
  struct Case {
    const char* load;
    Lines heard;
  };
  // A word picks a named outcome, with nofill reported as error 3, while a number is passed
  // through as the error code itself. With silent the load gets no answer at all.
  const Case cases[] = {
      {"fill", {"loaded Rewarded_iOS"}},
      {"nofill", {"load failed Rewarded_iOS 3"}},
      {"2", {"load failed Rewarded_iOS 2"}},
      {"4", {"load failed Rewarded_iOS 4"}},
      {"silent", {}},
  };
  initialise();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    set("standin.ads.load", c.load);
    AdsStandIn::load("Rewarded_iOS", listener);
    // Callers may rely on load returning before its listener is told, so an immediate callback
    // fails here even if its text is right.
    EXPECT_TRUE(listener->lines.empty()) << "never inside the call";
    driver->step(3);
    EXPECT_EQ(listener->take(), c.heard);
  }
}

TEST_F(AdsStandInTest, AFailingOrMissingInitialisationFailsItAndEveryLoad) {
  dfplatform::UserDefaults::standard().setBool("standin.ads.fail", true);
  AdsStandIn::initialize("1234567", false, listener);
  // Asked for before the initialisation has answered. Both failures arrive within the same two
  // frames, in the order of the calls.
  AdsStandIn::load("Rewarded_iOS", listener);
  driver->step(2);
  EXPECT_EQ(listener->take(), (Lines{"init failed 0", "load failed Rewarded_iOS 0"}));
  EXPECT_FALSE(AdsStandIn::isInitialized());

  dfplatform::UserDefaults::standard().setBool("standin.ads.fail", false);
  AdsStandIn::initialize("", false, listener);
  driver->step(2);
  EXPECT_EQ(listener->take(), Lines{"init failed 0"});
}

TEST_F(AdsStandInTest, AnswersWaitForTheLatencyOnTheSteppedClock) {
  dfplatform::UserDefaults::standard().setDouble("standin.ads.latency", 0.5);
  AdsStandIn::initialize("1234567", false, listener);
  // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s latency. The 15 below
  // bring the total to 35 frames, about 0.58 s, and the answer is through.
  driver->step(20);
  EXPECT_TRUE(listener->lines.empty());
  driver->step(15);
  EXPECT_EQ(listener->take(), Lines{"initialised"});
}

TEST_F(AdsStandInTest, AHeadlessShowEndsAsScriptedAndNeedsALoadedPlacement) {
  struct Case {
    const char* show;
    Lines heard;
  };
  const Case cases[] = {
      {"complete", {"start Daily", "complete Daily watched"}},
      {"skip", {"start Daily", "complete Daily skipped"}},
      {"fail", {"show failed Daily 5"}},
  };
  initialise();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show);
    set("standin.ads.show", c.show);
    AdsStandIn::load("Daily", listener);
    driver->step(2);
    // Throws away the loaded line, so that the comparison below holds the show's lines alone.
    listener->take();
    AdsStandIn::show(nullptr, "Daily", listener);
    driver->step(3);
    EXPECT_EQ(listener->take(), c.heard);
    // The load was spent by the show.
    AdsStandIn::show(nullptr, "Daily", listener);
    driver->step(3);
    // Error 1 stands for a placement that is not loaded, as against the scripted failure's 5. It
    // comes back whatever the first show's outcome was, so a failed show uses up the load as well.
    EXPECT_EQ(listener->take(), Lines{"show failed Daily 1"});
  }
}

TEST_F(AdsStandInTest, AListenerThatIsGoneHearsNothingAndResetDropsPendingAnswers) {
  initialise();
  auto gone = std::make_shared<Listener>();
  AdsStandIn::load("Rewarded_iOS", gone);
  // Lets go of the test's only reference while the answer is still pending.
  gone.reset();
  driver->step(2);  // no crash, nobody told

  AdsStandIn::load("Rewarded_iOS", listener);
  // Without the reset the load would answer within the two frames stepped next.
  AdsStandIn::reset();
  driver->step(2);
  EXPECT_TRUE(listener->lines.empty());
  EXPECT_FALSE(AdsStandIn::isInitialized());
}

// The windowed video: a panel over everything that counts down and can be skipped.
class AdsPlaceholderTest : public AdsStandInTest {
 protected:
  void SetUp() override {
    AdsStandInTest::SetUp();
    cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
    // The director makes a scene the running one at its next frame, so without this step shown()
    // would find no scene to search.
    driver->step();
  }
  // Looks among the direct children of the running scene and gives null once the panel has been
  // removed, which is how the tests see that it closed.
  dfplatform::AdsPlaceholder* shown() {
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    for (cocos2d::Node* child : scene->getChildren()) {
      if (auto* placeholder = dynamic_cast<dfplatform::AdsPlaceholder*>(child)) return placeholder;
    }
    return nullptr;
  }
};

TEST_F(AdsPlaceholderTest, TheSkipButtonEndsTheVideoAsSkipped) {
  // Presented directly, since a headless show follows the script and puts up no panel.
  ASSERT_TRUE(dfplatform::AdsPlaceholder::present(nullptr, "Rewarded_iOS", listener));
  EXPECT_EQ(listener->take(), Lines{"start Rewarded_iOS"});
  dfplatform::AdsPlaceholder* placeholder = shown();
  ASSERT_NE(placeholder, nullptr);
  cocos2d::Node* skip = placeholder->getSkipButton();
  const cocos2d::Vec2 centre = skip->convertToWorldSpace(
      cocos2d::Vec2(skip->getContentSize().width / 2.0f, skip->getContentSize().height / 2.0f));
  const float viewHeight = cocos2d::Director::getInstance()->getWinSize().height;
  // A touch beside the button does nothing; one on it skips.
  driver->tap(driver->viewToFrame(cocos2d::Vec2(10.0f, 10.0f)).x, driver->viewToFrame(cocos2d::Vec2(10.0f, 10.0f)).y);
  driver->step();
  EXPECT_TRUE(listener->lines.empty());
  // World coordinates count y up from the bottom and the touch wants it down from the top. In a
  // view 640 high, a centre at y 50 becomes 590.
  const cocos2d::Vec2 frame = driver->viewToFrame(cocos2d::Vec2(centre.x, viewHeight - centre.y));
  driver->tap(frame.x, frame.y);
  driver->step();
  EXPECT_EQ(listener->take(), Lines{"complete Rewarded_iOS skipped"});
  EXPECT_EQ(shown(), nullptr);
}

TEST_F(AdsPlaceholderTest, AVideoLeftAloneCompletesAfterItsCountdown) {
  ASSERT_TRUE(dfplatform::AdsPlaceholder::present(nullptr, "Daily", listener));
  listener->take();
  // Stops five frames short of the countdown's end, and the ten stepped later go five past it. The
  // margin keeps rounding in the summed frame times from deciding the result.
  driver->step(static_cast<int>(AdsStandIn::kPlaceholderSeconds * 60.0f) - 5);
  EXPECT_TRUE(listener->lines.empty());
  EXPECT_GT(shown()->getRemainingSeconds(), 0.0f);
  driver->step(10);
  EXPECT_EQ(listener->take(), Lines{"complete Daily watched"});
  EXPECT_EQ(shown(), nullptr);
}

}  // namespace
