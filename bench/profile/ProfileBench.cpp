/*
 * Measures what storing a player profile costs, once in memory and once on disk. Both benchmarks
 * fill a profile and its achievements through busyProfile() before timing starts. The environment
 * has a fixed clock, id and random seed, so the data doesn't vary with the machine or the time of
 * the run.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileFiles.h"
#include "qzutil/Rand.h"

namespace {

dunefront::ProfileEnvironment fixedEnvironment() {
  // Static because the environment keeps only a pointer to it. Profiles made here share this one
  // generator and advance the same sequence.
  static qzutil::Rand random(7);
  dunefront::ProfileEnvironment env;
  env.nowMicros = [] { return int64_t{1700000000} * 1000000; };
  env.localise = [](const std::string& key) { return key; };
  env.newUuid = [] { return std::string("0f8c3b7e-4d2a-4c1b-9e55-2b7f61a0c9d4"); };
  env.vibraSupported = [] { return false; };
  env.random = &random;
  return env;
}

// A well-played profile: many levels, every achievement touched.
dunefront::PlayerProfile busyProfile(dunefront::AchievementManager& achievements) {
  // Achievements live outside the profile, in the caller's manager, so the same manager must be
  // passed on when the profile is written.
  dunefront::PlayerProfile profile(fixedEnvironment());
  profile.setName("Benchmark General");
  profile.setGold(123456);
  profile.setXp(98765);
  for (int i = 0; i < 12; ++i) profile.addUnlockedCampaign(1000 + i);
  for (int i = 0; i < 150; ++i) {
    profile.addUnlockedLevel(i);
    profile.addFinishedLevel(i, i % 3 == 0);
  }
  for (const dunefront::BaseAchievementData* entry : achievements.getAchievementData())
    achievements.incrementAchievement(entry->getId());
  return profile;
}

void BM_ProfileSerialiseAndParse(benchmark::State& state) {
  dunefront::AchievementManager achievements;
  const dunefront::PlayerProfile profile = busyProfile(achievements);
  for (auto _ : state) {
    const std::string user = dunefront::ProfileFiles::writeUser(profile, achievements);
    const std::string config = dunefront::ProfileFiles::writeOnlineConfig(profile);
    // Parsing goes into a fresh profile and manager, so nothing from an earlier pass is already
    // there. Their construction is part of the measured time.
    dunefront::PlayerProfile read(fixedEnvironment());
    dunefront::AchievementManager readAchievements;
    benchmark::DoNotOptimize(dunefront::ProfileFiles::readUser(user, read, readAchievements));
    benchmark::DoNotOptimize(dunefront::ProfileFiles::readOnlineConfig(config, read));
  }
}
BENCHMARK(BM_ProfileSerialiseAndParse)->Unit(benchmark::kMicrosecond);

// Both files through the atomic writer, each with its fsyncs: what one save() costs on disk.
void BM_ProfileDurableSave(benchmark::State& state) {
  // A writable array, as mkdtemp() replaces the X characters in place; dir then points into it.
  char pattern[] = "/tmp/bench_profile_XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    state.SkipWithError("no temporary directory");
    return;
  }
  dunefront::AchievementManager achievements;
  dunefront::PlayerProfile profile = busyProfile(achievements);
  for (auto _ : state) benchmark::DoNotOptimize(profile.saveTo(dir, achievements));
  const std::string base(dir);
  // rmdir() removes only an empty directory, so the files go first.
  unlink((base + "/user.sav").c_str());
  unlink((base + "/onlinecfg.sav").c_str());
  rmdir(dir);
}
BENCHMARK(BM_ProfileDurableSave)->Unit(benchmark::kMillisecond);

}  // namespace
