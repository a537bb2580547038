// The skeletons the compiled records name: what the collector asks of each file, and what the lint
// reports when a built file falls short of it.
#include <gtest/gtest.h>

#include <functional>

#include "ContentLint.h"
#include "DataSkeletons.h"
#include "TempDir.h"
#include "gamedata/AbilityData.h"
#include "gamedata/UnitData.h"

namespace {

using contentlint::DataSkeletons;
using contentlint::SkeletonDemand;
using contentlint::SkeletonDemands;

// A socket with the bones the code attaches to and a death animation that says when it is over.
const char kSocket[] =
    R"({"skeleton":{"hash":"s"},"bones":[{"name":"root"},{"name":"DF_1","parent":"root"},)"
    R"({"name":"IP_1","parent":"root"},{"name":"DP_1","parent":"root"},{"name":"SP_1","parent":"root"}],)"
    R"("events":{"DeathFinished":{"string":"DeathFinished"}},)"
    R"("animations":{"Fire":{},"Die":{"events":[{"time":0.5,"name":"DeathFinished"}]},"DieReverse":{}}})";
// A fly-over whose one event starts the next stage.
const char kFlyOver[] = R"({"skeleton":{"hash":"f"},"bones":[{"name":"root"}],"events":{"Drop":{"string":"Drop"}},)"
                        R"("animations":{"FlyOver":{"events":[{"time":1,"name":"Drop"}]}}})";

// Pairs files on disk with the demands made of them. Both match after construction, so a case can
// break either side: take something out of a file, or ask for something the file never had.
class DataSkeletonTree {
 public:
  DataSkeletonTree() {
    write("Sock.json", kSocket);
    write("emptyAtlas.txt", "\n");
    write("Fly.json", kFlyOver);
    write("Fly.txt", "\n");
    // The subscript creates the entry. The key and the file field carry the same name and have to
    // be kept equal by hand.
    SkeletonDemand& socket = demands["Sock.json"];
    socket.file = "Sock.json";
    // The socket shares an atlas that is not named after it, so the atlas is set explicitly. Both
    // atlases here are blank files, which is enough because these skeletons show no regions.
    socket.atlas = "emptyAtlas.txt";
    socket.bones = {"root", "DF_1", "IP_1", "DP_1", "SP_1"};
    // Each animation maps to the events it must fire. Only Die has one, and kSocket keys it at
    // 0.5; an empty set asks merely that the animation exists.
    socket.animations = {{"Fire", {}}, {"Die", {"DeathFinished"}}, {"DieReverse", {}}};
    // This text reappears in the report, where it tells which record asked for the file.
    socket.users = {"template 4 (L_X) spineSocket"};
    SkeletonDemand& fly = demands["Fly.json"];
    fly.file = "Fly.json";
    fly.atlas = "Fly.txt";
    // Asks for some event in the animation without naming it, unlike the animations map, where
    // each event is named.
    fly.animationsWithAnEvent = {"FlyOver"};
    fly.users = {"ability 1 fly-over"};
  }
  // A null 'only' writes both sets. Otherwise it must equal one prefix, as in "gfx/", which lets a
  // case spoil one set and leave the other whole.
  void write(const std::string& file, const std::string& text, const char* only = nullptr) const {
    for (const char* set : {"gfx/", "gfx-hd/gfx/"}) {
      if (!only || std::string(only) == set) dir_.write(std::string("res/") + set + file, text);
    }
  }
  // The path includes the set's folder, as in "gfx-hd/gfx/Sock.json", whereas write() takes the
  // bare file name.
  void remove(const std::string& path) const { std::remove(dir_.file("res/" + path).c_str()); }
  // Runs just the one check, which takes its demands as an argument; that is why the tree writes
  // no name lists or fonts. The method changes nothing, so the test below can call it again for
  // its failure message and get the same report.
  std::string lint() const {
    ContentLint lint(dir_.file("names"), dir_.file("res"), dir_.file("fonts"));
    lint.checkDataSkeletons(demands);
    std::string out;
    for (const std::string& p : lint.problems()) out += p + "\n";
    return out;
  }

  SkeletonDemands demands;

 private:
  dftest::TempDir dir_;
};

// The baseline: with files and demands in agreement the report is empty, so a message in the next
// test stems from that case's change.
TEST(DataSkeletonLint, FilesThatGiveWhatTheRecordsAskPass) { EXPECT_EQ(DataSkeletonTree().lint(), ""); }

TEST(DataSkeletonLint, ReportsWhatAFileLacksNamingTheRecordThatAsks) {
  struct Case {
    const char* label;
    std::function<void(DataSkeletonTree&)> breakIt;
    const char* problem;
  };
  // Where a case subscripts animations with a new name, as with "Boom", the subscript alone adds
  // the demand, with no events attached.
  const Case cases[] = {
      {"skeleton missing from the HD set", [](DataSkeletonTree& t) { t.remove("gfx-hd/gfx/Sock.json"); },
       "gfx-hd/gfx/Sock.json: missing (named by template 4 (L_X) spineSocket)"},
      {"the atlas the loader passes is missing", [](DataSkeletonTree& t) { t.remove("gfx/Fly.txt"); },
       "gfx/Fly.txt: missing, the atlas of Fly.json"},
      {"not a skeleton", [](DataSkeletonTree& t) { t.write("Sock.json", "[1,2]", "gfx/"); },
       "gfx/Sock.json: not a skeleton file"},
      {"a bone the effects attach to", [](DataSkeletonTree& t) { t.demands["Sock.json"].bones.insert("AA_1"); },
       "Sock.json: lacks bone 'AA_1'"},
      {"an animation a weapon plays", [](DataSkeletonTree& t) { t.demands["Sock.json"].animations["Boom"]; },
       "Sock.json: lacks animation 'Boom'"},
      {"an event a reader waits for",
       [](DataSkeletonTree& t) { t.demands["Sock.json"].animations["Fire"].insert("AttackBone"); },
       "animation 'Fire' never fires 'AttackBone'"},
      {"a fly-over without its event",
       [](DataSkeletonTree& t) {
         // The search finds the animation's list because only that one opens with a bracket; the
         // events table near the start opens with a brace. The length is taken from the full list
         // as spelled in kFlyOver, so a change to that event has to be made here too, or the cut
         // leaves broken JSON.
         std::string text = kFlyOver;
         text.replace(text.find(R"("events":[)"), std::string(R"("events":[{"time":1,"name":"Drop"}])").size(),
                      R"("events":[])");
         t.write("Fly.json", text);
       },
       "Fly.json: animation 'FlyOver' fires no event to go on from"},
      {"one skeleton loaded with two atlases",
       [](DataSkeletonTree& t) { t.demands["Sock.json"].otherAtlases.insert("Sock.txt"); },
       "Sock.json is loaded with emptyAtlas.txt and with Sock.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Files and demands are both rebuilt, so no case sees the damage of the one before.
    DataSkeletonTree tree;
    c.breakIt(tree);
    EXPECT_NE(tree.lint().find(c.problem), std::string::npos) << tree.lint();
  }
}

// The collector reads the tables as the level reader fills them: a fixture of three templates (an
// infantry squad with a rifle, a tank with a cannon whose shells look different on infantry, a
// mortar with a smoke order) and a drop and an airstrike.
class DataSkeletonCollect : public ::testing::Test {
 protected:
  // The unit, ability and category tables are globals of the game, shared with other tests in the
  // same program. They are swapped out into the empty members before the fixture's rows go in, and
  // TearDown swaps them back.
  void SetUp() override {
    savedCategories_.swap(dunefront::sUnitCategories);
    // The position in this list is the category number: 0 is infantry, 1 is tank. The
    // strongAgainst arrays below use the same order.
    dunefront::sUnitCategories = {"UNIT_CAT_INFANTRY", "UNIT_CAT_TANK"};
    dunefront::UnitData squad;
    squad.identifier = "squad";
    squad.spineSocket = "SocketInfantry.json";
    squad.category = 0;
    squad.animationData.resize(1);
    // This name keeps its "gfx/" folder as the key of the demand, but the animation expected from
    // it is plain DeathInfantry, without folder or extension.
    squad.animationData[0].skeletonFile = "gfx/DeathInfantry.json";
    squad.combatData.resize(1);
    squad.combatData[0].attackAnimation = "FireRifle.json";
    squad.combatData[0].defaultImpactSkeleton = "ImpactBullets.json";
    // The 0 at index 1 means the rifle is no use against tanks, and the tank's socket is
    // accordingly expected to have no ImpactBullets.
    squad.combatData[0].strongAgainst = {1.0f, 0.0f};
    dunefront::UnitData tank;
    tank.identifier = "tank";
    tank.spineSocket = "SocketVehicle.json";
    tank.category = 1;
    tank.combatData.resize(1);
    tank.combatData[0].attackAnimation = "FireCannon.json";
    tank.combatData[0].defaultImpactSkeleton = "ImpactShell.json";
    tank.combatData[0].impacts.resize(1);
    // Overrides the default impact for infantry only: the cannon shows ImpactBullets on the
    // squad's socket and ImpactShell on the tank's.
    tank.combatData[0].impacts[0].key = "UNIT_CAT_INFANTRY";
    tank.combatData[0].impacts[0].skeletonFile = "ImpactBullets.json";
    tank.combatData[0].strongAgainst = {1.0f, 1.0f};
    dunefront::UnitData mortar;
    mortar.identifier = "mortar";
    mortar.spineSocket = "SocketGun.json";
    mortar.category = 1;
    // One entry with default values is enough to make the collector ask for SmokeScreen on the
    // mortar's socket.
    mortar.smokeMortarData.resize(1);
    mortar.combatData.resize(1);
    mortar.combatData[0].isAoeAttack = true;
    mortar.combatData[0].attackAnimation = "FireArtillery.json";
    mortar.combatData[0].aoeImpactAnimation = "ImpactAreaShell.json";
    mortar.combatData[0].aoeWaterImpactAnimation = "ImpactWater.json";
    mortar.combatData[0].defaultImpactSkeleton = "ImpactDud.json";
    mortar.combatData[0].strongAgainst = {1.0f, 1.0f};
    savedUnits_.swap(dunefront::sUnitData);
    savedAbilities_.swap(dunefront::sAbilityData);
    dunefront::sUnitData = {squad, tank, mortar};
    dunefront::AbilityData drop;
    drop.id = 1;
    drop.type = dunefront::ABILITY_UNIT_DROP;
    drop.dropUnitData.text1 = "DropFlyOver.json";
    dunefront::AbilityData strike;
    strike.id = 2;
    strike.type = dunefront::ABILITY_AIRSTRIKE;
    strike.airstrikeData.text1 = "AirstrikeFlyOver.json";
    strike.airstrikeData.areaDamage = true;
    // The mortar's area impact names the same file, so its demand collects two users, which a test
    // below counts.
    strike.airstrikeData.text2 = "ImpactAreaShell.json";
    strike.airstrikeData.text3 = "";
    dunefront::sAbilityData = {drop, strike};
    // Must come last, since it reads the tables as they stand at this moment; a test that edits
    // them later has to collect again.
    demands = DataSkeletons::collect();
  }
  void TearDown() override {
    savedUnits_.swap(dunefront::sUnitData);
    savedAbilities_.swap(dunefront::sAbilityData);
    savedCategories_.swap(dunefront::sUnitCategories);
  }
  // A missing file fails the test but still returns a valid, empty demand, so the checks that
  // follow can run without reading past the end of the map.
  const SkeletonDemand& at(const std::string& file) {
    static const SkeletonDemand none;
    const auto found = demands.find(file);
    EXPECT_NE(found, demands.end()) << file;
    return found == demands.end() ? none : found->second;
  }

  SkeletonDemands demands;

 private:
  std::vector<std::string> savedCategories_;
  std::vector<dunefront::UnitData> savedUnits_;
  std::vector<dunefront::AbilityData> savedAbilities_;
};

TEST_F(DataSkeletonCollect, SocketsLoadWithTheEmptyAtlasAndCarryWhatTheUnitPlaysAndReceives) {
  const SkeletonDemand& squad = at("SocketInfantry.json");
  EXPECT_EQ(squad.atlasFile(), "emptyAtlas.txt");
  EXPECT_EQ(squad.bones, (std::set<std::string>{"root", "DF_1", "IP_1", "DP_1", "SP_1"}));
  // Its rifle, its death and the spawn that plays it backwards, the rifle's bullets (its own and the
  // ones the tank shows on infantry); the tank's shells never hit it as shells, the mortar's area
  // shells land on tiles, not on sockets.
  const std::map<std::string, std::set<std::string>> squadAnimations = {
      {"FireRifle", {}}, {"DeathInfantry", {"DeathFinished"}}, {"DeathInfantryReverse", {}}, {"ImpactBullets", {}}};
  // The whole map is compared, so an animation too many fails just as one too few does.
  EXPECT_EQ(squad.animations, squadAnimations);
  const SkeletonDemand& tank = at("SocketVehicle.json");
  // The tank has no animationData entry, and no death animation is expected on its socket.
  EXPECT_EQ(tank.animations, (std::map<std::string, std::set<std::string>>{{"FireCannon", {}}, {"ImpactShell", {}}}));
  EXPECT_EQ(tank.bones, (std::set<std::string>{"root", "DF_1", "IP_1"}));
  EXPECT_EQ(at("SocketGun.json").animations.at("SmokeScreen"), (std::set<std::string>{"Smoke", "SmokeFinished"}));
}

TEST_F(DataSkeletonCollect, EffectsPlayTheAnimationOfTheirOwnNameWithTheirOwnAtlas) {
  const std::pair<const char*, std::set<std::string>> effects[] = {
      {"gfx/DeathInfantry.json", {"DeathInfantry", "DeathInfantryReverse"}},
      {"FireRifle.json", {"FireRifle"}},
      {"ImpactBullets.json", {"ImpactBullets"}},
      {"ImpactShell.json", {"ImpactShell"}},
      {"ImpactAreaShell.json", {"ImpactAreaShell"}},
      {"ImpactWater.json", {"ImpactWater"}},
  };
  for (const auto& [file, animations] : effects) {
    SCOPED_TRACE(file);
    const SkeletonDemand& effect = at(file);
    // An empty atlas field means the name is derived from the skeleton's, which atlasFile() does,
    // as the check after the loop shows.
    EXPECT_EQ(effect.atlas, "");
    std::set<std::string> names;
    for (const auto& entry : effect.animations) names.insert(entry.first);
    EXPECT_EQ(names, animations);
  }
  EXPECT_EQ(at("gfx/DeathInfantry.json").atlasFile(), "gfx/DeathInfantry.txt");
  // Every weapon loads its default impact, an area weapon too, though no hit reception plays it: the
  // file must load, while no socket is asked for its animation (the squad's list above).
  EXPECT_EQ(at("ImpactDud.json").animations.count("ImpactDud"), 1u);
  EXPECT_EQ(at("ImpactAreaShell.json").users.size(), 2u);
}

TEST_F(DataSkeletonCollect, FlyOversLoadTheAtlasOfTheirNameAndNeedAnEventInFlyOver) {
  for (const char* file : {"DropFlyOver.json", "AirstrikeFlyOver.json"}) {
    SCOPED_TRACE(file);
    const SkeletonDemand& fly = at(file);
    // The 5 is the length of ".json": DropFlyOver.json becomes DropFlyOver.txt.
    EXPECT_EQ(fly.atlasFile(), std::string(file).substr(0, std::string(file).size() - 5) + ".txt");
    EXPECT_EQ(fly.animationsWithAnEvent, (std::set<std::string>{"FlyOver"}));
  }
}

TEST_F(DataSkeletonCollect, ASkeletonNamedAsSocketAndAsEffectIsAnAtlasConflict) {
  // The tank's socket is now the file the squad's rifle uses as an effect. One use wants
  // emptyAtlas.txt, the other FireRifle.txt; one becomes the atlas and the other lands in
  // otherAtlases. SetUp collected before this change, hence the second call.
  dunefront::sUnitData[1].spineSocket = "FireRifle.json";
  demands = DataSkeletons::collect();
  EXPECT_EQ(at("FireRifle.json").otherAtlases.size(), 1u);
}

}  // namespace
