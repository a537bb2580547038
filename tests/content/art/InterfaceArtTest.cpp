#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetChecks.h"

namespace {

using arttest::loadSheet;
using content::RgbaImage;

// The looks of one graphic that a button swaps in place; an empty name is a look the graphic lacks.
struct StateSet {
  const char* base;
  const char* pressed;
  const char* select;
};

const StateSet kStateSets[] = {
    {"ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select"},
    {"ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select"},
    {"ButtonRight1Edge", "ButtonRightPressed1Edge", "ButtonRight1SelectEdge"},
    {"ButtonRight2", "ButtonRightPressed2", "ButtonRight2Select"},
    {"ButtonLongEdgeLeft", "ButtonLongEdgeLeftPressed", "ButtonLongEdgeLeftSelect"},
    {"ButtonLongBody", "ButtonLongBodyPressed", "ButtonLongBodySelect"},
    {"ButtonLongSmallEdgeLeft", "ButtonLongSmallEdgeLeftPressed", "ButtonLongSmallEdgeLeftSelect"},
    {"ButtonLongSmallBody", "ButtonLongSmallBodyPressed", "ButtonLongSmallBodySelect"},
    {"ButtonGreenLongEdge", "ButtonGreenLongEdgePressed", "ButtonGreenLongEdgeSelect"},
    {"ButtonGreenLongBody", "ButtonGreenLongBodyPressed", "ButtonGreenLongBodySelect"},
    {"ButtonGreen", "ButtonGreenPressed", "ButtonGreenSelect"},
    {"ButtonMiddle", "ButtonMiddlePressed", "ButtonMiddleSelect"},
    {"ButtonMiddleGreen", "ButtonMiddleGreenPressed", "ButtonMiddleGreenSelect"},
    {"ButtonLS", "ButtonLSPressed", "ButtonLSSelect"},
    {"ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect"},
    {"ButtonNewPlay", "ButtonNewPlayPressed", "ButtonNewPlaySelect"},
    {"ButtonNewBack", "ButtonNewBackPressed", "ButtonNewBackSelect"},
    // The social buttons show their one other look while pressed and while highlighted.
    {"ButtonFacebook", "", "ButtonFacebookSelected"},
    {"ButtonYoutube", "", "ButtonYoutubeSelected"},
    {"ButtonInstagram", "", "ButtonInstagramSelected"},
    {"ButtonOpt", "ButtonOptPressed", "ButtonOptSelect"},
    {"ToggleSelector", "ToggleSelectorPressed", ""},
};

const char* const kIcons[] = {
    "Achievements",   "Back",       "Cancel",  "Confirm",     "Continue", "Endturn",     "Gamecenter",
    "GoldFreeButton", "GoldSlider", "Info",    "Leaderboard", "Menu",     "MultiPlayer", "Music",
    "Pause",          "Play",       "Restart", "Settings",    "Share",    "Shop",        "SinglePlayer",
    "Skip",           "Sounds",     "Speed",   "Surrender",
};

void expectSameSilhouette(const arttest::BuiltSheet& sheet, const std::string& base, const std::string& other) {
  const content::AtlasFrame* a = sheet.frames.find(base);
  const content::AtlasFrame* b = sheet.frames.find(other);
  ASSERT_TRUE(a && b) << base << " / " << other;
  EXPECT_EQ(a->origWidth, b->origWidth) << other;
  EXPECT_EQ(a->origHeight, b->origHeight) << other;
  EXPECT_GE(arttest::maskOverlap(sheet.frames.untrimmed(base), sheet.frames.untrimmed(other)), 0.9) << other;
}

// A button swaps its looks in place, so they share a size and an outline; pressed reads darker, select
// brighter.
TEST(SheetArt, StateFramesShareTheirSilhouetteAndDifferInBrightness) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  std::vector<StateSet> sets(std::begin(kStateSets), std::end(kStateSets));
  std::vector<std::string> iconNames;
  for (const char* icon : kIcons) iconNames.push_back(std::string("Icon") + icon);
  for (const std::string& icon : iconNames) sets.push_back({icon.c_str(), "", ""});
  for (const StateSet& set : sets) {
    const double base = arttest::meanLuminance(sheet.frames.untrimmed(set.base));
    std::string pressed = set.pressed;
    // An icon's pressed look is its name with "Pressed" appended.
    if (pressed.empty() && std::string(set.base).rfind("Icon", 0) == 0) pressed = std::string(set.base) + "Pressed";
    if (!pressed.empty()) {
      expectSameSilhouette(sheet, set.base, pressed);
      EXPECT_LT(arttest::meanLuminance(sheet.frames.untrimmed(pressed)), base) << pressed;
    }
    if (*set.select) {
      expectSameSilhouette(sheet, set.base, set.select);
      EXPECT_GT(arttest::meanLuminance(sheet.frames.untrimmed(set.select)), base) << set.select;
    }
  }
  // The checked look of the two-state button: its pressed shape, highlighted.
  expectSameSilhouette(sheet, "ButtonMiddle", "ButtonMiddlePressedSelect");
  EXPECT_GT(arttest::meanLuminance(sheet.frames.untrimmed("ButtonMiddlePressedSelect")),
            arttest::meanLuminance(sheet.frames.untrimmed("ButtonMiddlePressed")));
}

// The code stretches these along x, and puts a mirrored left edge at each end of a body: a body must look
// the same in every column, and an edge's inner column must be the body's column.
TEST(SheetArt, StretchedPiecesContinueWithoutASeam) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  const int kTolerance = 6;
  const std::pair<const char*, const char*> edges[] = {
      {"ButtonLongEdgeLeft", "ButtonLongBody"},
      {"ButtonLongEdgeLeftSelect", "ButtonLongBodySelect"},
      {"ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed"},
      {"ButtonLongSmallEdgeLeft", "ButtonLongSmallBody"},
      {"ButtonLongSmallEdgeLeftSelect", "ButtonLongSmallBodySelect"},
      {"ButtonLongSmallEdgeLeftPressed", "ButtonLongSmallBodyPressed"},
      {"ButtonGreenLongEdge", "ButtonGreenLongBody"},
      {"ButtonGreenLongEdgeSelect", "ButtonGreenLongBodySelect"},
      {"ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed"},
      {"CurrencyInfoEdge", "CurrencyInfoMiddle"},
      {"CurrencyInfoEdgeInner", "CurrencyInfoMiddle"},
  };
  for (const auto& [edgeName, bodyName] : edges) {
    const RgbaImage edge = sheet.frames.untrimmed(edgeName);
    const RgbaImage body = sheet.frames.untrimmed(bodyName);
    ASSERT_FALSE(edge.empty() || body.empty()) << edgeName;
    EXPECT_EQ(edge.height(), body.height()) << edgeName;
    EXPECT_LE(arttest::columnSpread(body), kTolerance) << bodyName;
    EXPECT_LE(arttest::columnDifference(edge, edge.width() - 1, body, 0), kTolerance) << edgeName;
  }
  EXPECT_LE(arttest::columnSpread(sheet.frames.untrimmed("SliderFill")), kTolerance);
}

// The track holds the fill bar at 0.92 of its width, centred: its dark groove spans that band on the
// middle row; the knob, centred 0.4 of the track's height up, stays within the slider's 1.7 track heights.
TEST(SheetArt, TheSliderGrooveAndKnobFitTheTrack) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  const RgbaImage track = sheet.frames.untrimmed("Slider");
  ASSERT_FALSE(track.empty());
  const int row = track.height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < track.width(); ++x) {
    const uint8_t* p = track.pixel(x, row);
    const double luminance = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
    if (p[3] < 200 || luminance > 0.15) continue;
    if (first < 0) first = x;
    last = x;
  }
  EXPECT_NEAR(first, 0.04 * track.width(), 1.5);
  EXPECT_NEAR(last + 1, 0.96 * track.width(), 1.5);
  for (const char* knob : {"ButtonOpt", "ButtonOptPressed", "ButtonOptSelect"}) {
    const content::AtlasFrame* frame = sheet.frames.find(knob);
    ASSERT_NE(frame, nullptr) << knob;
    EXPECT_GE(frame->origHeight, track.height()) << knob;
    EXPECT_LE(frame->origHeight, 1.5 * track.height()) << knob;
  }
}

// The inner dial turns a quarter at a time, the outer ring turns smoothly: after a step neither may look
// as it did, or the spinner stands still.
TEST(SheetArt, TheSpinnerLooksDifferentAfterEachTurn) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  const RgbaImage inner = sheet.frames.untrimmed("SpinnerInner");
  const RgbaImage outer = sheet.frames.untrimmed("SpinnerOuter");
  ASSERT_FALSE(inner.empty() || outer.empty());
  EXPECT_EQ(inner.width(), outer.width());
  EXPECT_EQ(inner.height(), outer.height());
  EXPECT_GE(arttest::changedShare(inner, arttest::rotated(inner, 90)), 0.02);
  EXPECT_GE(arttest::changedShare(outer, arttest::rotated(outer, 45)), 0.02);
}

// Additive frames add their colour to what lies below: a dark pixel would add nothing and an outline
// would show as a hole in the shine.
TEST(SheetArt, AdditiveFramesHaveNoDarkPixel) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  for (const char* name : {"Spark1", "Spark2", "Spark3", "GlowEffect"}) {
    const RgbaImage frame = sheet.frames.untrimmed(name);
    ASSERT_FALSE(frame.empty()) << name;
    EXPECT_GE(arttest::maxAlpha(frame), 128) << name;
    EXPECT_GE(arttest::darkestVisible(frame, 16), 0.6) << name;
  }
}

// A black name sits on every plate, so plates are light and tall enough for 12 points; the two armies'
// plates are told apart by hue.
TEST(SheetArt, NamePlatesCarryTheFactionColoursAndABlackName) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  for (const char* side : {"NameLeft", "NameRight"}) {
    for (const char* faction : {"L", "X", "N"}) {
      const std::string name = std::string(side) + faction;
      const content::AtlasFrame* frame = sheet.frames.find(name);
      ASSERT_NE(frame, nullptr) << name;
      EXPECT_GE(frame->origHeight, 18) << name;
      EXPECT_GE(arttest::meanLuminance(sheet.frames.untrimmed(name)), 0.55) << name;
    }
    const double hueL = arttest::meanHue(sheet.frames.untrimmed(std::string(side) + "L"));
    const double hueX = arttest::meanHue(sheet.frames.untrimmed(std::string(side) + "X"));
    EXPECT_GE(arttest::hueDistance(hueL, hueX), 40.0) << side << " " << hueL << " vs " << hueX;
  }
}

// The hint line and the play button are drawn over the loading picture at 0.18 and 0.35 of its height
// from the bottom: there it stays dark and calm, so light text reads on it.
TEST(SheetArt, TheLoadingPictureStaysCalmUnderItsTexts) {
  const arttest::BuiltSheet sheet = loadSheet("LoadingScreen");
  const RgbaImage picture = sheet.frames.untrimmed("LoadingScreen");
  ASSERT_FALSE(picture.empty());
  for (const double fromBottom : {0.18, 0.35}) {
    const int centre = static_cast<int>(picture.height() * (1.0 - fromBottom));
    content::RgbaImage band(picture.width(), 16);
    band.blit(picture.crop({0, centre - 8, picture.width(), 16}), 0, 0);
    EXPECT_EQ(arttest::maxAlpha(band), 255) << fromBottom;
    const double mean = arttest::meanLuminance(band);
    EXPECT_LE(mean, 0.35) << fromBottom;
    // No bright detail: every pixel of the band stays near its mean.
    EXPECT_GE(arttest::darkestVisible(band, 1), mean - 0.12) << fromBottom;
    for (int y = 0; y < band.height(); ++y) {
      for (int x = 0; x < band.width(); ++x) {
        const uint8_t* p = band.pixel(x, y);
        ASSERT_LE((0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0, mean + 0.12) << fromBottom << " " << x;
      }
    }
  }
}

TEST(SheetArt, TheInterfaceHasNoPlaceholders) {
  const std::pair<const char*, const char*> families[] = {
      {"hud_Global", "buttons"},    {"hud_Global", "icons"},      {"hud_Global", "widgets"},
      {"hud_Global", "missionlog"}, {"LoadingScreen", "loading"},
  };
  for (const auto& [sheetName, family] : families) arttest::expectNoPlaceholders(sheetName, family);
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  ASSERT_NE(sheet.frames.find("PopupComment"), nullptr);
  EXPECT_EQ(sheet.placeholders.count("PopupComment"), 0u);
}

}  // namespace
