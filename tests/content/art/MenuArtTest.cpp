// The menus' art, measured on the built sheets the way the menus place it: popup plates grown from
// stretched middles, status bars and shop plates stretched along x, level-selection plates fitted
// between the arrows and under the header, rank insignia carrying their stars, achievements that read
// apart even in the locked grey.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SheetChecks.h"

namespace {

using arttest::loadSheet;
using content::RgbaImage;

const int kTolerance = 6;  // of 255: what a stretched piece may vary along its stretch

struct SheetFamily {
  const char* sheet;
  const char* family;
};

TEST(SheetArt, TheMenusHaveNoPlaceholders) {
  const SheetFamily pairs[] = {
      {"hud_Global", "popups"},       {"hud_Global", "endscenes"}, {"hud_Global", "shop"},
      {"hud_Global", "achievements"}, {"hud_Global", "ranks"},     {"hud_Global", "infobar"}, {"hud_Menu", "menu"},
      {"missionsL", "missionsL"},     {"missionsN", "missionsN"},  {"missionsX", "missionsX"},
      {"playMore", "rewards"},
  };
  for (const SheetFamily& pair : pairs) arttest::expectNoPlaceholders(pair.sheet, pair.family);
}

struct Twin {
  const char* sheet;
  const char* base;
  const char* other;
};

// A selected tile and a neutral bar swap in for the normal look in place: one outline, another colour.
TEST(SheetArt, MenuTwinsShareTheirOutlineYetDifferInColour) {
  const Twin twins[] = {
      {"missionsL", "LSMissionL", "LSMissionLSelect"},
      {"missionsX", "LSMissionX", "LSMissionXSelect"},
      {"missionsN", "LSMissionN", "LSMissionNSelect"},
      {"missionsN", "LSMissionMP", "LSMissionMPSelect"},
      {"hud_Menu", "PlayerInfoBigEdge", "PlayerInfoBigEdgeNeutral"},
      {"hud_Menu", "PlayerInfoBigMiddle", "PlayerInfoBigMiddleNeutral"},
      {"hud_Menu", "LSmenuIndicatorOff", "LSmenuIndicatorOn"},
      {"hud_Global", "PLayerInfoFlagL", "PLayerInfoFlagX"},
  };
  for (const Twin& twin : twins) {
    const arttest::BuiltSheet sheet = loadSheet(twin.sheet);
    const RgbaImage a = sheet.frames.untrimmed(twin.base);
    const RgbaImage b = sheet.frames.untrimmed(twin.other);
    ASSERT_FALSE(a.empty() || b.empty()) << twin.base;
    EXPECT_EQ(a.width(), b.width()) << twin.other;
    EXPECT_EQ(a.height(), b.height()) << twin.other;
    EXPECT_GE(arttest::maskOverlap(a, b), 0.9) << twin.other;
    EXPECT_GE(arttest::changedShare(a, b), 0.05) << twin.other;
    // Another mean colour: lighter or darker, or another hue.
    const double lighter = std::fabs(arttest::meanLuminance(a) - arttest::meanLuminance(b));
    const double turned = arttest::hueDistance(arttest::meanHue(a), arttest::meanHue(b));
    EXPECT_TRUE(lighter >= 0.03 || turned >= 20.0) << twin.other << ": " << lighter << " lighter, " << turned << "°";
  }
}

// Stretched pieces must look the same all along the stretch, and meet their end pieces in one line.
struct Stretch {
  const char* sheet;
  const char* body;
  bool alongY;         // stretched vertically (compared row by row) rather than horizontally
  const char* before;  // the piece whose last row (or column) the body continues, if any
  const char* after;   // the piece whose first row (or column) continues the body, if any
};

TEST(SheetArt, MenuStretchPiecesAreUniformAndJoinWithoutASeam) {
  const Stretch pieces[] = {
      {"hud_Global", "PopupSmall_02", true, "PopupSmall_01", "PopupSmall_04"},
      {"hud_Global", "PopupSmall_03", true, "PopupSmall_01", "PopupSmall_04"},
      {"hud_Global", "PopupLarge_02", true, "PopupLarge_01", "PopupLarge_04"},
      {"hud_Global", "PopupLarge_03", true, "PopupLarge_01", "PopupLarge_04"},
      {"hud_Global", "PopupScrollBar", true, "", ""},
      {"hud_Global", "PopupScroHandle", true, "", ""},
      {"hud_Global", "PopupScrollHandle", true, "", "PopupScrollHandleBottom"},
      {"hud_Global", "ShopBackground", true, "", ""},
      {"playMore", "WatchVideoPlate2", true, "WatchVideoPlate1", "WatchVideoPlate3"},
      {"hud_Menu", "PlayerInfoBigMiddle", false, "PlayerInfoBigEdge", ""},
      {"hud_Menu", "PlayerInfoBigMiddleNeutral", false, "PlayerInfoBigEdgeNeutral", ""},
      {"hud_Global", "PlayerInfoMiddle2", false, "PlayerInfoEdge2", ""},
      {"hud_Global", "ShopPlate1", false, "ShopPlateEdge", "ShopPlate2"},
      {"hud_Global", "ShopPlate2", false, "ShopPlate1", "ShopPlate1"},
  };
  for (const Stretch& piece : pieces) {
    const arttest::BuiltSheet sheet = loadSheet(piece.sheet);
    const auto along = [&](const char* name) {
      const RgbaImage frame = sheet.frames.untrimmed(name);
      return piece.alongY ? arttest::transposed(frame) : frame;
    };
    const RgbaImage body = along(piece.body);
    ASSERT_FALSE(body.empty()) << piece.body;
    EXPECT_LE(arttest::columnSpread(body), kTolerance) << piece.body;
    if (*piece.before != '\0') {
      const RgbaImage before = along(piece.before);
      EXPECT_LE(arttest::columnDifference(before, before.width() - 1, body, 0), kTolerance)
          << piece.before << " into " << piece.body;
    }
    if (*piece.after != '\0') {
      const RgbaImage after = along(piece.after);
      // The foot of a scroll handle is narrower than its body's full height: only its first line joins.
      EXPECT_LE(arttest::columnDifference(body, body.width() - 1, after, 0), kTolerance)
          << piece.body << " into " << piece.after;
    }
  }
}

// Each offer in the shop and each reward piece has an outline of its own.
TEST(SheetArt, DistinctMenuIconsHaveOutlinesOfTheirOwn) {
  const arttest::BuiltSheet shop = loadSheet("hud_Global");
  const std::vector<std::string> offers = {"IconBuyLike",      "IconBuyGoldSmall",  "IconBuyGoldMedium",
                                           "IconBuyGoldLarge", "IconBuyGoldLarger", "IconBuyGoldLargest"};
  for (size_t a = 0; a < offers.size(); ++a) {
    for (size_t b = a + 1; b < offers.size(); ++b) {
      EXPECT_LT(arttest::maskOverlap(shop.frames.untrimmed(offers[a]), shop.frames.untrimmed(offers[b])), 0.8)
          << offers[a] << " / " << offers[b];
    }
  }
  const arttest::BuiltSheet rewards = loadSheet("playMore");
  EXPECT_LT(arttest::maskOverlap(rewards.frames.untrimmed("DailySpark"), rewards.frames.untrimmed("iconLike")), 0.8);
}

const char* const kAchievements[] = {
    "7ShapedTankBow", "AntiLandAir",       "BombCarpet",
    "Clouds&Jeep",    "Conquerer",         "DefenseMode",
    "DesertFox",      "Dogfighter",        "Entrenched",
    "EyesInTheSky",   "General",           "HeavyImpact",
    "HuntingTrophy",  "ImTheOneWhoKnocks", "Inspired",
    "KingSlayer",     "L1Campaign",        "L2Campaign",
    "L3Campaign",     "L4Campaign",        "LeadByExample",
    "MoveMoveMove",   "NoPlaceToHide",     "ParatroopersForTheWin",
    "PointBlank",     "Tactitian",         "ThePowerOfGermanEngineering",
    "X1Campaign",     "X2Campaign",        "X3Campaign",
    "X4Campaign",
};

// A locked achievement is drawn through the grey shader: it must still be told from every other one.
TEST(SheetArt, NoTwoAchievementsLookAlikeInColourOrInGrey) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  std::vector<RgbaImage> icons;
  for (const char* name : kAchievements) {
    icons.push_back(sheet.frames.untrimmed(std::string("achievements_") + name));
    ASSERT_FALSE(icons.back().empty()) << name;
  }
  double closestColour = 1.0, closestGrey = 1.0;
  for (size_t a = 0; a < icons.size(); ++a) {
    for (size_t b = a + 1; b < icons.size(); ++b) {
      const double colour = arttest::changedShare(icons[a], icons[b]);
      const double grey = arttest::changedShare(arttest::greyed(icons[a]), arttest::greyed(icons[b]));
      EXPECT_GE(colour, 0.1) << kAchievements[a] << " / " << kAchievements[b];
      EXPECT_GE(grey, 0.1) << kAchievements[a] << " / " << kAchievements[b];
      closestColour = std::min(closestColour, colour);
      closestGrey = std::min(closestGrey, grey);
    }
  }
  std::printf("closest achievements: %.3f changed in colour, %.3f in grey\n", closestColour, closestGrey);
}

const char* const kRanks[] = {"Corporal", "Sergeant", "Leutenant", "Captain", "Major", "Colonel", "General"};

// The code puts the stars at (216 + 49.5 i, 101) of a 628-unit width, from the bottom: each star's
// square lies on the insignia, and no two ranks look alike.
TEST(SheetArt, RankInsigniaDifferAndHoldTheirStarPlaces) {
  const arttest::BuiltSheet sheet = loadSheet("hud_Global");
  const content::AtlasFrame* star = sheet.frames.find("RanksStar1");
  ASSERT_NE(star, nullptr);
  for (const char* rank : kRanks) {
    const RgbaImage insignia = sheet.frames.untrimmed(rank);
    ASSERT_FALSE(insignia.empty()) << rank;
    const double unit = insignia.width() / 628.0;
    for (int i = 0; i < 5; ++i) {
      const int cx = static_cast<int>((216 + 49.5 * i) * unit);
      const int cy = insignia.height() - static_cast<int>(101 * unit);
      for (int y = cy - star->origHeight / 2; y < cy + star->origHeight / 2; ++y) {
        for (int x = cx - star->origWidth / 2; x < cx + star->origWidth / 2; ++x) {
          ASSERT_TRUE(x >= 0 && y >= 0 && x < insignia.width() && y < insignia.height()) << rank << " star " << i;
          EXPECT_EQ(insignia.pixel(x, y)[3], 255) << rank << " star " << i << " at " << x << "," << y;
        }
      }
    }
  }
  for (size_t a = 0; a < std::size(kRanks); ++a) {
    for (size_t b = a + 1; b < std::size(kRanks); ++b) {
      EXPECT_GE(arttest::changedShare(sheet.frames.untrimmed(kRanks[a]), sheet.frames.untrimmed(kRanks[b])), 0.05)
          << kRanks[a] << " / " << kRanks[b];
    }
  }
  EXPECT_GE(arttest::changedShare(sheet.frames.untrimmed("RanksStar1"), sheet.frames.untrimmed("RanksStar2")), 0.2);
}

// The two armies' campaigns are told apart by hue on every level-selection plate.
TEST(SheetArt, CampaignPlatesCarryTheFactionColours) {
  const arttest::BuiltSheet l = loadSheet("missionsL");
  const arttest::BuiltSheet x = loadSheet("missionsX");
  for (const char* piece : {"LSCampain", "LSMission", "LSMissionExpanded"}) {
    const double hueL = arttest::meanHue(l.frames.untrimmed(std::string(piece) + "L"));
    const double hueX = arttest::meanHue(x.frames.untrimmed(std::string(piece) + "X"));
    EXPECT_GE(arttest::hueDistance(hueL, hueX), 40.0) << piece << " " << hueL << " vs " << hueX;
  }
  const arttest::BuiltSheet global = loadSheet("hud_Global");
  EXPECT_GE(arttest::hueDistance(arttest::meanHue(global.frames.untrimmed("PLayerInfoFlagL")),
                                 arttest::meanHue(global.frames.untrimmed("PLayerInfoFlagX"))),
            40.0);
}

struct Size {
  double w = 0.0, h = 0.0;
};

Size sizeOf(const arttest::BuiltSheet& sheet, const char* name) {
  const content::AtlasFrame* frame = sheet.frames.find(name);
  EXPECT_NE(frame, nullptr) << name;
  return frame ? Size{static_cast<double>(frame->origWidth), static_cast<double>(frame->origHeight)} : Size{};
}

// The sums the menus' placing relies on, on a 480×320 screen.
TEST(SheetArt, MenuPiecesFitWhereTheMenusPlaceThem) {
  const arttest::BuiltSheet global = loadSheet("hud_Global");
  const arttest::BuiltSheet menu = loadSheet("hud_Menu");
  const arttest::BuiltSheet rewards = loadSheet("playMore");
  const double W = 480, H = 320;

  // Seven day tiles, overlapping by a point, and 30 points of margin fill the large plate's content width.
  const Size plate = sizeOf(global, "PopupLarge_01");
  const Size day = sizeOf(rewards, "Reward1");
  EXPECT_GE(0.8 * plate.w, 7 * (static_cast<int>(day.w) - 1) + 30);
  EXPECT_LE(plate.w * 1.25, W);  // the achievement toast widens it by 1.25

  // The carousel plate sits between the arrows at W/2 ± 176.5, centred at (H − 62) / 2: under the header
  // and above the page dots that hang from y 21.
  const Size page = sizeOf(menu, "LSmenuPlate");
  EXPECT_LE(page.w / 2, 176.5);
  EXPECT_LE((H - 62) / 2 + page.h / 2, H - 62);
  EXPECT_GE((H - 62) / 2 - page.h / 2, 21);
  EXPECT_LE(W / 2 + 176.5 + sizeOf(menu, "LSmenuArrow").w, W);

  for (const char* faction : {"L", "X", "N"}) {
    const arttest::BuiltSheet missions = loadSheet((std::string("missions") + faction).c_str());
    const Size head = sizeOf(missions, (std::string("LSCampain") + faction).c_str());
    const Size tile = sizeOf(missions, (std::string("LSMission") + faction).c_str());
    const Size popup = sizeOf(missions, (std::string("LSMissionExpanded") + faction).c_str());
    // Five tiles with six positive gaps in the headline's width + 9, centred at 86 / 2 + 5 below the
    // picture, which stands at 0.45 of the plate and ends under the headline (10 below the top).
    const double span = head.w + 9;
    EXPECT_GT((span - 5 * tile.w) / 6, 2.0) << faction;
    EXPECT_LE(head.w, page.w) << faction;
    EXPECT_LE(48 + tile.h / 2, 0.45 * page.h) << faction;
    EXPECT_GE(48 - tile.h / 2, 0) << faction;
    EXPECT_GE(page.h - 10 - head.h - 0.45 * page.h, 40) << faction;
    // The mission popup stands 10 up on the plate; its buttons (40 high at y 13) stay under the gold
    // slider row at 0.63 of its height, which stays under the briefing text at H − 32, and the three
    // buttons fit side by side.
    EXPECT_LE(popup.w, page.w) << faction;
    EXPECT_LE(10 + popup.h, page.h) << faction;
    const Size button = sizeOf(global, "ButtonLS");
    const Size play = sizeOf(global, "ButtonLSPlay");
    EXPECT_LE(13 + button.h, 0.63 * popup.h - 10) << faction;
    EXPECT_LE(0.63 * popup.h + 10, popup.h - 32 - 14) << faction;
    EXPECT_GE(popup.w - 15 - play.w - 30 - button.w, 15 + button.w + 4) << faction;
  }

  // The result screens' statistic bands: the end scene grows them outwards from 30 off the lower
  // panel's middle, the share card inwards from 6 inside its edges, and both put the numbers on
  // their outer ends and the caption between: so a band spans exactly the room between.
  const Size lower = sizeOf(global, "menuBackgroundMiddleLower");
  const Size band = sizeOf(global, "StatNumberBackground");
  EXPECT_DOUBLE_EQ(6 + band.w + 30, lower.w / 2);
}

// Four copies multiply the corners of the menu picture: white leaves it alone towards the screen's
// centre, the outer corner darkens it.
TEST(SheetArt, TheMenuGradientIsWhiteAtItsInnerCorner) {
  const arttest::BuiltSheet menu = loadSheet("hud_Menu");
  const RgbaImage gradient = menu.frames.untrimmed("menuGradient");
  ASSERT_FALSE(gradient.empty());
  const int w = gradient.width(), h = gradient.height();
  for (const auto& [x, y] : {std::pair{w - 1, h - 1}, std::pair{w / 2, h - 1}, std::pair{w - 1, h / 2}}) {
    const uint8_t* p = gradient.pixel(x, y);
    for (int c = 0; c < 4; ++c) EXPECT_GE(p[c], 250) << x << "," << y << " channel " << c;
  }
  EXPECT_EQ(arttest::maxAlpha(gradient), 255);
  EXPECT_EQ(arttest::opaqueShare(gradient), 1.0);
  const uint8_t* outer = gradient.pixel(0, 0);
  EXPECT_LE((0.2126 * outer[0] + 0.7152 * outer[1] + 0.0722 * outer[2]) / 255.0, 0.6);
}

// The daily glow and sparks are added over the popup: bright on transparent, no dark outline.
TEST(SheetArt, RewardShinesHaveNoDarkPixel) {
  const arttest::BuiltSheet rewards = loadSheet("playMore");
  for (const char* name : {"DailyGlow", "DailySpark"}) {
    const RgbaImage frame = rewards.frames.untrimmed(name);
    ASSERT_FALSE(frame.empty()) << name;
    EXPECT_GE(arttest::darkestVisible(frame, 16), 0.6) << name;
  }
}

}  // namespace
