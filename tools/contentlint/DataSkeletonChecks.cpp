// The skeletons the compiled level data names, against the built files of both sets.
#include <nlohmann/json.hpp>
#include <set>

#include "ContentLint.h"
#include "NameList.h"

namespace {

using nlohmann::json;

// Names come out in the set's sorted order, so the same demands give the same message: {"B", "A"}
// gives "A, B", and an empty set gives an empty string.
std::string joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Event names keyed in each animation of a skeleton file.
std::map<std::string, std::multiset<std::string>> eventKeys(const json& doc) {
  std::map<std::string, std::multiset<std::string>> keys;
  const json animations = doc.value("animations", json::object());
  for (auto a = animations.begin(); a != animations.end(); ++a) {
    // The entry is made before the animation is looked into, so an animation without events still
    // has a key. checkDataSkeleton relies on that to tell a missing animation from a silent one.
    std::multiset<std::string>& names = keys[a.key()];
    if (!a->is_object()) continue;
    for (const json& key : a->value("events", json::array())) {
      if (key.is_object()) names.insert(key.value("name", ""));
    }
  }
  return keys;
}

}  // namespace

// A missing atlas is reported and the check goes on, since bones and animations can still be
// judged. A missing or malformed skeleton ends it, as nothing is left to compare.
void ContentLint::checkDataSkeleton(const std::string& dir, const contentlint::SkeletonDemand& demand) {
  const std::string path = dir + "/" + demand.file;
  const std::string who = " (named by " + joined(demand.users) + ")";
  std::string text;
  if (!content::readWholeFile(dir + "/" + demand.atlasFile(), text)) {
    problem(dir + "/" + demand.atlasFile() + ": missing, the atlas of " + demand.file + who);
  }
  if (!content::readWholeFile(path, text)) {
    problem(path + ": missing" + who);
    return;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which is no object and so fails
  // the test below.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("bones") || !doc["bones"].is_array()) {
    problem(path + ": not a skeleton file" + who);
    return;
  }
  std::set<std::string> bones;
  for (const json& bone : doc["bones"]) {
    if (bone.is_object()) bones.insert(bone.value("name", ""));
  }
  for (const std::string& bone : demand.bones) {
    if (!bones.count(bone)) problem(path + ": lacks bone '" + bone + "'" + who);
  }
  const auto keys = eventKeys(doc);
  for (const auto& [animation, events] : demand.animations) {
    const auto found = keys.find(animation);
    if (found == keys.end()) {
      problem(path + ": lacks animation '" + animation + "'" + who);
      continue;
    }
    // An animation demanded with an empty event set only has to exist; this loop then does
    // nothing.
    for (const std::string& event : events) {
      if (!found->second.count(event))
        problem(path + ": animation '" + animation + "' never fires '" + event + "'" + who);
    }
  }
  // Here the event's name does not matter: one key of any name is enough.
  for (const std::string& animation : demand.animationsWithAnEvent) {
    const auto found = keys.find(animation);
    if (found == keys.end()) {
      problem(path + ": lacks animation '" + animation + "'" + who);
    } else if (found->second.empty()) {
      problem(path + ": animation '" + animation + "' fires no event to go on from" + who);
    }
  }
}

void ContentLint::checkDataSkeletons(const contentlint::SkeletonDemands& demands) {
  for (const auto& [file, demand] : demands) {
    // Reported once per file, ahead of the loop over the two sets, because the conflict lies in
    // the records and not in the built files.
    if (!demand.otherAtlases.empty()) {
      problem(file + " is loaded with " + demand.atlasFile() + " and with " + joined(demand.otherAtlases) +
              "; the skeleton cache keeps whichever comes first (named by " + joined(demand.users) + ")");
    }
    for (const std::string& dir : {resDir_ + "/gfx", resDir_ + "/gfx-hd/gfx"}) checkDataSkeleton(dir, demand);
  }
}
