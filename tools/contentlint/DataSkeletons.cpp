/*
 * Turns the compiled unit and ability tables into demands, one for each skeleton file, saying
 * which atlas, bones, animations and events its readers need. loadCompiled has to run first,
 * because collect reads the process-wide tables as they stand. collect passes the unit templates
 * through collectTemplate and the abilities' fly-overs and impacts to the same Collector, which
 * merges demands for one file. A unit's socket gathers the most: its own weapons, its death and
 * the weapons that can hurt it add animations and bones to it.
 */
#include "DataSkeletons.h"

#include <fstream>
#include <sstream>

#include "gamedata/AbilityData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"

namespace contentlint {

namespace {

const char* const kEmptyAtlas = "emptyAtlas.txt";

// Merges what is asked of a skeleton under its file name. The references it hands out stay in use
// while more files are added, as collectTemplate does with its socket, so SkeletonDemands must
// keep its elements in place on insertion.
class Collector {
 public:
  SkeletonDemand& demand(const std::string& file, const std::string& atlas, const std::string& user) {
    SkeletonDemand& d = demands_[file];
    if (d.file.empty()) {
      d.file = file;
      d.atlas = atlas;
    } else if (resolved(d.file, d.atlas) != resolved(file, atlas)) {
      // Atlases are compared as resolved, so an empty one and the same name spelled out do not
      // clash. The first atlas stays in force and a differing one is only noted, for
      // checkDataSkeletons to report.
      d.otherAtlases.insert(resolved(file, atlas));
    }
    d.users.insert(user);
    return d;
  }
  // An effect that plays the animation of its own file name.
  SkeletonDemand& effect(const std::string& file, const std::string& user) {
    SkeletonDemand& d = demand(file, "", user);
    // Indexing alone creates the entry with no events, and keeps events already asked for by
    // another user.
    d.animations[DataSkeletons::animationName(file)];
    return d;
  }
  SkeletonDemands take() { return std::move(demands_); }

 private:
  static std::string resolved(const std::string& file, const std::string& atlas) {
    SkeletonDemand probe;
    probe.file = file;
    probe.atlas = atlas;
    return probe.atlasFile();
  }
  SkeletonDemands demands_;
};

std::string templateLabel(size_t id, const dunefront::UnitData& data) {
  return "template " + std::to_string(id) + " (" + data.identifier + ")";
}

// The impact a single-target weapon shows on a defender of the category: the entry of the category's
// name when it names a skeleton, else the weapon's default.
std::string impactFor(const dunefront::CombatUnitData& weapon, int category) {
  // A category outside the table, such as -1, falls through to the default. The result can still
  // be empty when the weapon names no default, so the caller tests for that.
  if (category >= 0 && category < static_cast<int>(dunefront::sUnitCategories.size())) {
    const dunefront::ImpactEntry* entry = weapon.findImpact(dunefront::sUnitCategories[static_cast<size_t>(category)]);
    if (entry && !entry->skeletonFile.empty()) return entry->skeletonFile;
  }
  return weapon.defaultImpactSkeleton;
}

// The categories a unit of the template is hit as: its own and, for an airplane, its landed one.
std::vector<int> hitCategories(const dunefront::UnitData& data) {
  std::vector<int> categories = {data.category};
  if (!data.airplaneData.empty()) categories.push_back(data.airplaneData.front().landedCategory);
  return categories;
}

// socket is the attacking unit's own demand, or null when its template has no socket. With a
// socket, an attackAnimation of "gfx/Fire.json" asks for "Fire" twice: in that file and in the
// socket, which then also needs the bone DF_1.
void collectWeapon(Collector& c, const dunefront::CombatUnitData& weapon, const std::string& user,
                   SkeletonDemand* socket) {
  if (!weapon.attackAnimation.empty()) {
    c.effect(weapon.attackAnimation, user + " attackAnimation");
    if (socket) {
      socket->animations[DataSkeletons::animationName(weapon.attackAnimation)];
      socket->bones.insert("DF_1");
    }
  }
  if (!weapon.defaultImpactSkeleton.empty()) c.effect(weapon.defaultImpactSkeleton, user + " defaultImpactSkeleton");
  for (const dunefront::ImpactEntry& entry : weapon.impacts) {
    if (!entry.skeletonFile.empty()) c.effect(entry.skeletonFile, user + " impact " + entry.key);
  }
  if (!weapon.aoeImpactAnimation.empty()) c.effect(weapon.aoeImpactAnimation, user + " aoeImpactAnimation");
  // The loaders take a water impact only when it names a skeleton file.
  if (!weapon.aoeImpactAnimation.empty() && dunefront::Utility::isSpineAnimation(weapon.aoeWaterImpactAnimation)) {
    c.effect(weapon.aoeWaterImpactAnimation, user + " aoeWaterImpactAnimation");
  }
}

// The impacts a defender's socket plays: every single-target weapon of the data that can hurt it.
void collectImpactsReceived(SkeletonDemand& socket, const dunefront::UnitData& defender) {
  for (const dunefront::UnitData& attacker : dunefront::sUnitData) {
    for (const dunefront::CombatUnitData& weapon : attacker.combatData) {
      if (weapon.isAoeAttack) continue;
      // An airplane is tested under both categories, so a weapon that can hurt it only once landed
      // still adds its impact.
      for (int category : hitCategories(defender)) {
        const std::string impact = impactFor(weapon, category);
        if (weapon.getStrongAgainst(category) <= 0 || impact.empty()) continue;
        socket.animations[DataSkeletons::animationName(impact)];
        socket.bones.insert("IP_1");
      }
    }
  }
}

void collectTemplate(Collector& c, size_t id, const dunefront::UnitData& data) {
  const std::string user = templateLabel(id, data);
  SkeletonDemand* socket = nullptr;
  if (!data.spineSocket.empty()) {
    socket = &c.demand(data.spineSocket, kEmptyAtlas, user + " spineSocket");
    socket->bones.insert("root");
    collectImpactsReceived(*socket, data);
    if (!data.smokeMortarData.empty()) socket->animations["SmokeScreen"].insert({"Smoke", "SmokeFinished"});
  }
  const std::string death = data.animationData.empty() ? std::string() : data.animationData.front().skeletonFile;
  if (!death.empty()) {
    const std::string name = DataSkeletons::animationName(death);
    SkeletonDemand& effect = c.effect(death, user + " animation skeletonFile");
    // For "gfx/Boom.json" the file must hold both "Boom" and "BoomReverse".
    effect.animations[name + "Reverse"];
    if (socket) {
      // The recorder and the flag time the death by its "DeathFinished".
      socket->animations[name].insert("DeathFinished");
      socket->animations[name + "Reverse"];
      socket->bones.insert({"DP_1", "SP_1"});
    }
  }
  for (size_t w = 0; w < data.combatData.size(); ++w) {
    collectWeapon(c, data.combatData[w], user + " weapon " + std::to_string(w), socket);
  }
  const std::string propeller = data.airplaneData.empty() ? std::string() : data.airplaneData.front().animationName2;
  if (dunefront::Utility::isSpineAnimation(propeller)) c.effect(propeller, user + " airplane propeller");
}

// Fly-overs load with the atlas of their own name and start the next stage at an event of "FlyOver".
void collectFlyOver(Collector& c, const std::string& file, const std::string& user) {
  if (file.empty()) return;
  // Swaps a five-character extension: "gfx/Plane.json" becomes "gfx/Plane.txt". The extension
  // itself is not tested, so file is expected to end in ".json".
  const std::string atlas = file.size() > 5 ? file.substr(0, file.size() - 5) + ".txt" : ".txt";
  c.demand(file, atlas, user).animationsWithAnEvent.insert("FlyOver");
}

bool readWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

}  // namespace

std::string DataSkeletons::animationName(const std::string& file) {
  // The folder goes first, so a dot in a folder name cannot cut the result. Then only the last
  // extension goes: "a.b/Fire.v2.json" gives "Fire.v2".
  const size_t slash = file.find_last_of('/');
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

// Stops at the first file that fails, with error set. Tables filled from earlier files are not
// rolled back here, so after false collect would walk incomplete data.
bool DataSkeletons::loadCompiled(const std::string& dataDir, std::string& error) {
  // Tiles first: movement costs start from them.
  for (const char* name : {"level_tiles.dat", "level_units.dat", "level.dat"}) {
    const std::string path = dataDir + "/" + name;
    std::string bytes;
    if (!readWhole(path, bytes)) {
      error = path + ": missing";
      return false;
    }
    if (!dunefront::LevelData::loadDataBytes(path, bytes)) {
      error = path + ": refused by the level reader";
      return false;
    }
  }
  return true;
}

SkeletonDemands DataSkeletons::collect() {
  Collector c;
  // The index in the table is the template id shown in messages.
  for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) collectTemplate(c, id, dunefront::sUnitData[id]);
  for (const dunefront::AbilityData& ability : dunefront::sAbilityData) {
    const std::string user = "ability " + std::to_string(ability.id);
    if (const dunefront::DropUnitAbilityData* drop = ability.getDropUnitData()) {
      collectFlyOver(c, drop->text1, user + " fly-over");
    }
    if (const dunefront::AirstrikeAbilityData* strike = ability.getAirstrikeData()) {
      collectFlyOver(c, strike->text1, user + " fly-over");
      // Only an area strike loads its impacts.
      if (strike->areaDamage && !strike->text2.empty()) c.effect(strike->text2, user + " impact");
      if (strike->areaDamage && !strike->text2.empty() && dunefront::Utility::isSpineAnimation(strike->text3)) {
        c.effect(strike->text3, user + " water impact");
      }
    }
  }
  return c.take();
}

}  // namespace contentlint
