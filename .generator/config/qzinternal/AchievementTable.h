/*
 * Lists the achievements that socialGamingManagerDeclarations turns into Game Center settings,
 * three per row. A row's position becomes its number in the setting keys, so inserting or moving a
 * row renumbers the ones after it.
 */
#pragma once

namespace qzinternal {

// The game-services achievements of this target in their configuration order: identifier
// suffix, kind ("default" is one step, "incremental" counts up to its steps) and steps.
struct AchievementEntry {
  // Without the game-services prefix; gameServicesId puts it in front, and the result must match
  // an ACHIEVEMENT_ constant.
  const char* suffix;
  const char* type;
  int steps;
};

// The row for "move" stands at index 16, for example, and yields "gamecenter.achievement.16.steps"
// with the value "1500".
constexpr AchievementEntry kAchievements[] = {
    {"kingslayer", "default", 1},         {"leadexample", "incremental", 15},   {"cloudsnjeep", "incremental", 20},
    {"entrenched", "incremental", 20},    {"eyesinthesky", "incremental", 50},  {"bombcarpet", "default", 1},
    {"shapesnsizes", "default", 1},       {"pointblank", "default", 1},         {"paratroopers", "incremental", 15},
    {"noplacetohide", "incremental", 30}, {"inspired", "incremental", 75},      {"engineering", "incremental", 200},
    {"dogfighter", "incremental", 75},    {"huntingtrophy", "incremental", 50}, {"antilandair", "incremental", 100},
    {"heavyimpact", "incremental", 200},  {"move", "incremental", 1500},        {"defmode", "incremental", 250},
    {"tactician", "incremental", 10},     {"campaign.x1", "default", 1},        {"campaign.x2", "default", 1},
    {"campaign.l1", "default", 1},        {"campaign.l2", "default", 1},        {"conquerer", "incremental", 500},
    {"rank.general", "default", 1},       {"desertfox", "incremental", 100},    {"knockknock", "default", 1},
    {"campaign.x3", "default", 1},        {"campaign.l3", "default", 1},        {"campaign.x4", "default", 1},
    {"campaign.x5", "default", 1},        {"campaign.l4", "default", 1},
};

}  // namespace qzinternal
