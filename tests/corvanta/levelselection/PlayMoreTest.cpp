/*
 * Puts a made-up record of advertised games into SharedData, lets CampaignBox build its page from
 * it and checks layout, taps, pulsing, opacity and missing frames. The record has to be set before
 * createPlayMore() is called, because the page takes its content from the shared instance and not
 * from an argument. Taps end in a recording UrlOpener, whose list shows which store links were
 * opened and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "CampaignStage.h"
#include "SharedData.h"
#include "base/Director.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/playmore/PlayMoreButton.h"
#include "wrapper/UrlOpener.h"

namespace {

using campaignstage::CampaignStage;

// A record of the given advertised games, each with its own logo and plate frame of these sizes
// and the store link "https://store.example/<i>".
corvanta::PlayMoreData record(int entries) {
  corvanta::PlayMoreData data;
  data.plateFrame = "PlayMoreQuorlans_plate";
  data.headlineFrame = "PlayMoreQuorlans_plate_headline";
  data.titleKey = "T_CAMPAIGN_900_NAME";
  // The entries share logo and plate and differ in the link alone, so a recorded link tells which
  // button was tapped.
  for (int i = 0; i < entries; ++i) {
    data.entries.push_back({"FixtureLogo", "FixturePlate", "https://store.example/" + std::to_string(i)});
  }
  return data;
}

// Runs each test at both frame sizes with the sheet and two small fixture frames loaded. The
// expected positions are worked out from the fixture sizes: a 40x40 logo and a 44x12 plate.
class PlayMoreTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  PlayMoreTest() : stage(GetParam().width, GetParam().height) {
    EXPECT_TRUE(stage.ui().loadSheet("gfx/playMore"));
    stage.ui().addFixtureFrame("FixtureLogo", cocos2d::Size(40, 40));
    stage.ui().addFixtureFrame("FixturePlate", cocos2d::Size(44, 12));
    // The recorded links are kept statically and would otherwise carry over from an earlier test.
    dfplatform::UrlOpener::clearRecorded();
  }
  // The destructor body runs before the stage member is destroyed, so the shared record is dropped
  // while the engine is still up.
  ~PlayMoreTest() override { corvanta::SharedData::purgeInstance(); }

  // Returns null when the box refuses the record, so callers assert on it before use. Otherwise
  // the page stands in the middle of the window and has been through one frame, ready for taps.
  CampaignBox* page(int entries) {
    corvanta::SharedData::sharedInstance()->setPlayMoreData(record(entries));
    CampaignBox* box = CampaignBox::createPlayMore(stage.scene());
    if (box == nullptr) return nullptr;
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    box->setPosition(window.width / 2.0f, window.height / 2.0f);
    stage.scene()->addChild(box);
    stage.ui().step();
    return box;
  }

  CampaignStage stage;
};

TEST_P(PlayMoreTest, OneButtonStandsAtTheCentreAndSeveralStandAtMostTenPointsApartAsACentredGroup) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    CampaignBox* box = page(n);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCampaignId(), 0);
    EXPECT_TRUE(box->isUnlockedByDefault());
    EXPECT_TRUE(box->getLevelButtons().empty());
    const std::vector<PlayMoreButton*>& buttons = box->getPlayMoreButtons();
    ASSERT_EQ(buttons.size(), static_cast<size_t>(n));
    const float centre = box->getContentSize().width / 2.0f;
    const cocos2d::Sprite* headline = box->getHeadline();
    ASSERT_NE(headline, nullptr);
    // The whole headline height is taken off its y, which gives the lower edge of a headline hung
    // by its top. The buttons stand halfway between that edge and the page's bottom.
    const float below = headline->getPositionY() - headline->getContentSize().height;
    float sum = 0.0f;
    for (size_t k = 0; k < buttons.size(); ++k) {
      EXPECT_FLOAT_EQ(buttons[k]->getPositionY(), below / 2.0f);
      EXPECT_EQ(buttons[k]->getTouchPriority(), 1);
      sum += buttons[k]->getPositionX();
      if (k > 0) {
        // 44 is the width of the fixture plate, the wider part of a button. Neighbouring centres
        // are therefore 54 points apart: 54 - 44 = 10.
        const float edgeGap = buttons[k]->getPositionX() - buttons[k - 1]->getPositionX() - 44.0f;
        EXPECT_FLOAT_EQ(edgeGap, 10.0f) << "narrow buttons keep the widest gap allowed";
      }
    }
    // The mean of the centres must be the page's centre. With three buttons they stand at centre -
    // 54, centre and centre + 54.
    EXPECT_FLOAT_EQ(sum / static_cast<float>(n), centre);
    box->removeFromParent();
  }
}

TEST_P(PlayMoreTest, ButtonsWiderThanTheGapAllowsShareTheHeadlinesWidth) {
  // Registered again under the same name before the page is built, so the buttons take the wider
  // plate.
  stage.ui().addFixtureFrame("FixturePlate", cocos2d::Size(70, 12));
  CampaignBox* box = page(3);
  ASSERT_NE(box, nullptr);
  const std::vector<PlayMoreButton*>& buttons = box->getPlayMoreButtons();
  const float headline = box->getHeadline()->getContentSize().width;
  // Three plates take 210 points and the two gaps between them share what the headline has left; a
  // headline of 222 points would give gaps of 6. The assertion below makes sure that this rule
  // applies and not the cap of 10.
  const float gap = (headline - 3.0f * 70.0f) / 2.0f;
  ASSERT_LT(gap, 10.0f);
  EXPECT_FLOAT_EQ(buttons[1]->getPositionX() - buttons[0]->getPositionX(), 70.0f + gap);
  EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), box->getContentSize().width / 2.0f);
}

TEST_P(PlayMoreTest, TheLogoStandsUnderItsPlateAndATapOpensTheStoreOncePerTap) {
  CampaignBox* box = page(3);
  ASSERT_NE(box, nullptr);
  PlayMoreButton* button = box->getPlayMoreButtons().at(1);
  // The button is as wide as its wider part, 44, and as high as both parts stacked, 40 + 12 = 52.
  // The logo's centre is at 40 / 2 = 20 and the plate's at 40 + 12 / 2 = 46.
  EXPECT_EQ(button->getContentSize(), cocos2d::Size(44, 52));
  EXPECT_EQ(button->getLogo()->getPosition(), cocos2d::Vec2(22, 20));
  EXPECT_EQ(button->getPlate()->getPosition(), cocos2d::Vec2(22, 46));
  stage.tap(button);
  EXPECT_EQ(dfplatform::UrlOpener::recorded(), std::vector<std::string>{"https://store.example/1"});
  stage.tap(button);
  stage.tap(box->getPlayMoreButtons().at(0));
  EXPECT_EQ(dfplatform::UrlOpener::recorded(),
            (std::vector<std::string>{"https://store.example/1", "https://store.example/1", "https://store.example/0"}));
}

TEST_P(PlayMoreTest, TheLogosPulseInTurnTwoSecondsApartAndStoppingResetsThem) {
  CampaignBox* box = page(3);
  ASSERT_NE(box, nullptr);
  const std::vector<PlayMoreButton*>& buttons = box->getPlayMoreButtons();
  box->startButtonActions();
  // Each logo grows for a second and shrinks for a second; the next one starts when it is done.
  struct Probe {
    float at;
    int growing;
  };
  // Two seconds per logo make a round of six for three logos, so at 6.5 s the first one grows
  // again. Each probe lies half a second into a turn, well away from the moment of change.
  const Probe probes[] = {{0.5f, 0}, {2.5f, 1}, {4.5f, 2}, {6.5f, 0}};
  float now = 0.0f;
  for (const Probe& p : probes) {
    // The probe times count from the start, so the stage advances by the difference to the
    // previous one.
    stage.seconds(p.at - now);
    now = p.at;
    for (size_t k = 0; k < buttons.size(); ++k) {
      const float scale = buttons[k]->getLogo()->getScale();
      if (static_cast<int>(k) == p.growing) {
        EXPECT_GT(scale, 1.02f) << p.at << " s, logo " << k;
      } else {
        EXPECT_FLOAT_EQ(scale, 1.0f) << p.at << " s, logo " << k;
      }
    }
  }
  EXPECT_NE(buttons[0]->getLogo()->getActionByTag(PlayMoreButton::PULSE_TAG), nullptr);
  box->stopButtonActions();
  for (PlayMoreButton* button : buttons) {
    EXPECT_EQ(button->getLogo()->getActionByTag(PlayMoreButton::PULSE_TAG), nullptr);
    EXPECT_FLOAT_EQ(button->getLogo()->getScale(), 1.0f);
  }
  // Had the round gone on, 9.5 s would find the second logo halfway through shrinking, so a pulse
  // that survived the stop would show in the scale.
  stage.seconds(3.0f);
  for (PlayMoreButton* button : buttons) EXPECT_FLOAT_EQ(button->getLogo()->getScale(), 1.0f);
}

TEST_P(PlayMoreTest, OpacityReachesPlateAndLogoWithoutCascading) {
  CampaignBox* box = page(1);
  ASSERT_NE(box, nullptr);
  PlayMoreButton* button = box->getPlayMoreButtons().front();
  // Cascading is off, so the button has to hand the value to plate and logo itself. A colour set
  // on it is ignored and stays white.
  button->setOpacity(70);
  EXPECT_EQ(button->getDisplayedOpacity(), 70);
  EXPECT_EQ(button->getPlate()->getDisplayedOpacity(), 70);
  EXPECT_EQ(button->getLogo()->getDisplayedOpacity(), 70);
  button->setColor(cocos2d::Color3B::RED);
  EXPECT_EQ(button->getDisplayedColor(), cocos2d::Color3B::WHITE);
  EXPECT_FALSE(button->isCascadeOpacityEnabled());
  // The page's fade reaches them once, not twice.
  box->setOpacity(128);
  // A cascade on top of the direct hand-over would give 128 * 128 / 255, about 64. The earlier 70
  // must be replaced as well, not multiplied in.
  EXPECT_EQ(button->getLogo()->getDisplayedOpacity(), 128);
  EXPECT_EQ(button->getPlate()->getDisplayedOpacity(), 128);
}

TEST_P(PlayMoreTest, MissingFramesRefuseThePageButKeepAButton) {
  // Emptied first, so the names looked for below can only come from the pages built in this test.
  stage.ui().driver().clearLog();
  corvanta::PlayMoreData data = record(1);
  // A missing logo costs the picture alone: the button stays, with a logo of zero size, and the
  // name is logged. A missing plate further down refuses the whole page.
  data.entries.front().logoFrame = "NoSuchLogo";
  corvanta::SharedData::sharedInstance()->setPlayMoreData(data);
  CampaignBox* box = CampaignBox::createPlayMore(stage.scene());
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->getPlayMoreButtons().size(), 1u);
  EXPECT_EQ(box->getPlayMoreButtons().front()->getLogo()->getContentSize(), cocos2d::Size::ZERO);
  EXPECT_TRUE(stage.ui().driver().logContains("NoSuchLogo"));

  data.plateFrame = "NoSuchPlate";
  corvanta::SharedData::sharedInstance()->setPlayMoreData(data);
  EXPECT_EQ(CampaignBox::createPlayMore(stage.scene()), nullptr);
  EXPECT_TRUE(stage.ui().driver().logContains("NoSuchPlate"));
  corvanta::SharedData::sharedInstance()->setPlayMoreData(corvanta::PlayMoreData());
  EXPECT_EQ(CampaignBox::createPlayMore(stage.scene()), nullptr) << "an empty record has no plate";
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayMoreTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
