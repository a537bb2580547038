/*
 * Checks a parsed recipe against itself and the atlas regions and writes it as skeleton JSON. A
 * Writer runs through bones, slots, skins, events and animations in that order, because later
 * stages rely on what earlier ones stored or checked: bones records each bone's world transform,
 * slots proves that its bones exist, and skins uses both to measure the skeleton. The head with
 * hash and size is filled last. The first broken rule stops the run with its reason in error.
 */
#include "SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

namespace skeletons {

using nlohmann::ordered_json;

namespace {

// Rounds to four decimals and writes whole results below 1e9 as integers: 39.99999 becomes 40,
// 1.50004 becomes 1.5. The integer path also turns a negative zero into plain 0.
ordered_json number(double value) {
  const double rounded = std::round(value * 10000.0) / 10000.0;
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e9) return static_cast<int64_t>(rounded);
  return rounded;
}

// Leaves out fields at their neutral value, 0 for position and rotation, 1 for scale, to keep the
// file short.
void putTransform(ordered_json& node, const Transform& t) {
  if (t.x != 0) node["x"] = number(t.x);
  if (t.y != 0) node["y"] = number(t.y);
  if (t.rotation != 0) node["rotation"] = number(t.rotation);
  if (t.scaleX != 1) node["scaleX"] = number(t.scaleX);
  if (t.scaleY != 1) node["scaleY"] = number(t.scaleY);
}

// A 2D affine map: (x, y) → (a·x + b·y + tx, c·x + d·y + ty).
struct Affine {
  // The defaults form the identity map.
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates by degrees, then moves. With rotation 90 and scaleX 2, the point
  // (1, 0) lands at (0, 2) plus the translation.
  static Affine of(const Transform& t) {
    const double r = t.rotation * 3.14159265358979323846 / 180.0;
    return Affine{
        std::cos(r) * t.scaleX, -std::sin(r) * t.scaleY, std::sin(r) * t.scaleX, std::cos(r) * t.scaleY, t.x, t.y};
  }
  // The result applies inner first and this map second, so parent.then(child) takes child
  // coordinates to the parent's outer space. A parent at (10, 0) turned by 90 degrees puts a child
  // at (5, 0) on (10, 5). Swapping the two gives a different result.
  Affine then(const Affine& inner) const {
    return Affine{a * inner.a + b * inner.c, a * inner.b + b * inner.d,        c * inner.a + d * inner.c,
                  c * inner.b + d * inner.d, a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty};
  }
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y + tx;
    oy = c * x + d * y + ty;
  }
};

// FNV-1a over the written file, in the URL-safe base64 alphabet: a stable fingerprint that changes
// whenever the content does.
std::string fingerprint(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  // Reading bytes as unsigned keeps non-ASCII text from sign-extending into the hash; the
  // multiplication is meant to wrap at 64 bits.
  for (unsigned char ch : text) hash = (hash ^ ch) * 1099511628211ull;
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  // Eleven characters of six bits cover all 64 bits. The lowest bits come first, and the last
  // character carries just the four that remain.
  for (int i = 0; i < 11; ++i, hash >>= 6) out += kAlphabet[hash & 63];
  return out;
}

// Good for a single write, since the bone transforms and the bounds accumulate and are not reset.
// It keeps references to the recipe and the error string, so both must outlive it.
class Writer {
 public:
  Writer(const SkeletonRecipe& recipe, const std::vector<Region>& regions, std::string& error)
      : recipe_(recipe), error_(error) {
    for (const Region& r : regions) regions_[r.name] = r;
  }

  bool write(ordered_json& out) {
    out = ordered_json::object();
    // Inserted empty to hold first place, as ordered_json keeps insertion order.
    out["skeleton"] = ordered_json::object();
    if (!bones(out) || !slots(out) || !skins(out) || !events(out) || !animations(out)) return false;
    // Taken after the stages have run: ordered_json stores members in a vector, so adding "bones"
    // and the rest could move this node.
    ordered_json& head = out["skeleton"];
    // The right side is evaluated before "hash" is inserted, so the hash covers the content with
    // an empty head and never itself. Filling other head fields earlier would change it.
    head["hash"] = fingerprint(out.dump());
    head["spine"] = SkeletonJson::kFormatVersion;
    // With no shown region the bounds are still inverted, and the size becomes 0.
    head["width"] = number(maxX_ > minX_ ? maxX_ - minX_ : 0);
    head["height"] = number(maxY_ > minY_ ? maxY_ - minY_ : 0);
    return true;
  }

 private:
  bool fail(const std::string& why) {
    error_ = why;
    return false;
  }

  // Parents must stand above their children, because a bone's world transform is built from its
  // parent's finished one.
  bool bones(ordered_json& out) {
    ordered_json list = ordered_json::array();
    for (const Bone& b : recipe_.bones) {
      const bool first = world_.empty();
      // One comparison catches both mistakes: a first bone with a parent and a later bone without
      // one.
      if (first != b.parent.empty()) {
        return fail(first ? "the first bone '" + b.name + "' must be the root (no parent)"
                          : "bone '" + b.name + "' needs a parent");
      }
      if (world_.count(b.name)) return fail("bone '" + b.name + "' is defined twice");
      if (!first && !world_.count(b.parent)) {
        return fail("bone '" + b.name + "' names parent '" + b.parent + "', which is not defined above it");
      }
      world_[b.name] = first ? Affine::of(b.local) : world_[b.parent].then(Affine::of(b.local));
      ordered_json node;
      node["name"] = b.name;
      if (!first) node["parent"] = b.parent;
      putTransform(node, b.local);
      list.push_back(node);
    }
    if (list.empty()) return fail("a skeleton needs at least its root bone");
    out["bones"] = list;
    return true;
  }

  const Slot* findSlot(const std::string& name) const {
    for (const Slot& s : recipe_.slots) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }

  static bool holds(const Slot& slot, const std::string& attachment) {
    for (const Attachment& a : slot.attachments) {
      if (a.name == attachment) return true;
    }
    return false;
  }

  // Runs after bones, whose world_ entries serve as the list of known bones. Slots keep the
  // recipe's order.
  bool slots(ordered_json& out) {
    ordered_json list = ordered_json::array();
    std::set<std::string> seen;
    for (const Slot& s : recipe_.slots) {
      if (!seen.insert(s.name).second) return fail("slot '" + s.name + "' is defined twice");
      if (!world_.count(s.bone)) return fail("slot '" + s.name + "' is on bone '" + s.bone + "', which does not exist");
      // An empty name means the slot starts with nothing shown; any other must be one of its own
      // attachments.
      if (!s.shown.empty() && !holds(s, s.shown)) {
        return fail("slot '" + s.name + "' shows '" + s.shown + "', which it has no attachment for");
      }
      ordered_json node;
      node["name"] = s.name;
      node["bone"] = s.bone;
      if (s.colour != "ffffffff") node["color"] = s.colour;
      if (!s.shown.empty()) node["attachment"] = s.shown;
      list.push_back(node);
    }
    out["slots"] = list;
    return true;
  }

  void grow(double x, double y) {
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }

  // Needs slots to have passed, since it looks up each slot's bone without checking.
  bool skins(ordered_json& out) {
    ordered_json skin = ordered_json::object();
    for (const Slot& s : recipe_.slots) {
      if (s.attachments.empty()) continue;
      // Creates the slot's entry. The reference stays good because nothing is added to skin until
      // the next slot.
      ordered_json& slotNode = skin[s.name];
      for (const Attachment& a : s.attachments) {
        if (slotNode.contains(a.name)) return fail("slot '" + s.name + "' has two attachments named '" + a.name + "'");
        ordered_json node;
        if (a.boundingBox) {
          node["type"] = "boundingbox";
          // Vertices are stored as flat x, y pairs, so six numbers are three corners.
          node["vertexCount"] = a.vertices.size() / 2;
          ordered_json vertices = ordered_json::array();
          for (double v : a.vertices) vertices.push_back(number(v));
          node["vertices"] = vertices;
          slotNode[a.name] = node;
          // Boxes need no atlas region and do not count towards the skeleton's size.
          continue;
        }
        const auto region = regions_.find(a.name);
        if (region == regions_.end()) {
          return fail("slot '" + s.name + "' shows region '" + a.name + "', which the atlas does not hold");
        }
        putTransform(node, a.placement);
        node["width"] = region->second.width;
        node["height"] = region->second.height;
        slotNode[a.name] = node;
        // The size covers what the slots show at the start; hidden alternatives don't enlarge it.
        // The map goes from region to bone to world.
        if (s.shown == a.name) growByRegion(world_[s.bone].then(Affine::of(a.placement)), region->second);
      }
    }
    out["skins"] = ordered_json::object();
    out["skins"]["default"] = skin;
    return true;
  }

  // The placement marks the region's centre, so a 100x40 region has corners at ±50, ±20. All four
  // are mapped because rotation can make any of them the outermost.
  void growByRegion(const Affine& m, const Region& r) {
    for (const double cx : {-0.5, 0.5}) {
      for (const double cy : {-0.5, 0.5}) {
        double x = 0, y = 0;
        m.apply(cx * r.width, cy * r.height, x, y);
        grow(x, y);
      }
    }
  }

  bool events(ordered_json& out) {
    ordered_json all = ordered_json::object();
    for (const EventDefinition& e : recipe_.events) {
      if (all.contains(e.name)) return fail("event '" + e.name + "' is defined twice");
      // Listeners read the string value to tell events apart, so it always carries the name.
      all[e.name] = ordered_json{{"int", e.intValue}, {"float", number(e.floatValue)}, {"string", e.name}};
    }
    if (!all.empty()) out["events"] = all;
    return true;
  }

  // Times must strictly grow, so two keys at the same time are refused.
  bool keysInOrder(const std::vector<Key>& keys, const std::string& what) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].time < 0 || (i > 0 && keys[i].time <= keys[i - 1].time)) {
        return fail(what + ": key times must start at 0 or later and grow");
      }
    }
    return true;
  }

  // Adds one timeline to the node of its bone or slot. The two nodes are built by animations and
  // shared by all timelines of one animation.
  bool timeline(const Timeline& t, ordered_json& bonesNode, ordered_json& slotsNode, const std::string& where) {
    // Indexed by the value of TimelineKind, so the order here must follow the enum.
    static const char* kNames[] = {"translate", "rotate", "scale", "color", "attachment"};
    const char* name = kNames[static_cast<int>(t.kind)];
    const std::string what = where + " line " + std::to_string(t.line);
    if (!keysInOrder(t.keys, what)) return false;
    const bool onSlot = t.kind == TimelineKind::Colour || t.kind == TimelineKind::Attachment;
    const Slot* slot = onSlot ? findSlot(t.target) : nullptr;
    // Colour and attachment timelines target slots, the rest target bones.
    if (onSlot ? !slot : !world_.count(t.target)) {
      return fail(what + ": " + (onSlot ? "slot '" : "bone '") + t.target + "' does not exist");
    }
    ordered_json keys = ordered_json::array();
    for (const Key& k : t.keys) {
      ordered_json key;
      key["time"] = number(k.time);
      switch (t.kind) {
        case TimelineKind::Translate:
        case TimelineKind::Scale:
          key["x"] = number(k.values[0]);
          key["y"] = number(k.values[1]);
          break;
        case TimelineKind::Rotate:
          key["angle"] = number(k.values[0]);
          break;
        case TimelineKind::Colour:
          key["color"] = k.text;
          break;
        case TimelineKind::Attachment:
          if (!k.text.empty() && !holds(*slot, k.text)) {
            return fail(what + ": slot '" + t.target + "' has no attachment '" + k.text + "'");
          }
          // Empty text, which the parser makes from "none", is written as null.
          key["name"] = k.text.empty() ? ordered_json() : ordered_json(k.text);
          break;
      }
      duration_ = std::max(duration_, k.time);
      keys.push_back(key);
    }
    ordered_json& owner = onSlot ? slotsNode[t.target] : bonesNode[t.target];
    // Asking for owner creates the target's node if needed, so contains finds a kind written by an
    // earlier timeline. Without the test the later one would silently replace it.
    if (owner.contains(name)) return fail(what + ": a second " + std::string(name) + " timeline for " + t.target);
    owner[name] = keys;
    return true;
  }

  bool drawOrder(const Animation& a, ordered_json& node) {
    ordered_json keys = ordered_json::array();
    // Starting below zero lets the first key sit at time 0 although times must strictly grow.
    double last = -1;
    for (const DrawOrderKey& k : a.drawOrder) {
      const std::string what = "animation '" + a.name + "' line " + std::to_string(k.line);
      if (k.time <= last) return fail(what + ": draw order keys must grow in time");
      last = k.time;
      ordered_json offsets = ordered_json::array();
      for (const auto& [slot, offset] : k.offsets) {
        if (!findSlot(slot)) return fail(what + ": slot '" + slot + "' does not exist");
        offsets.push_back(ordered_json{{"slot", slot}, {"offset", offset}});
      }
      ordered_json key;
      key["time"] = number(k.time);
      // A key without pairs is written with its time alone.
      if (!offsets.empty()) key["offsets"] = offsets;
      keys.push_back(key);
      duration_ = std::max(duration_, k.time);
    }
    if (!keys.empty()) node["drawOrder"] = keys;
    return true;
  }

  // Unlike draw order keys, event keys may share a time, so several events can fire at once.
  bool eventKeys(const Animation& a, ordered_json& node) {
    ordered_json keys = ordered_json::array();
    double last = -1;
    for (const EventKey& k : a.events) {
      const std::string what = "animation '" + a.name + "' line " + std::to_string(k.line);
      const EventDefinition* definition = nullptr;
      for (const EventDefinition& e : recipe_.events) {
        // At most one definition can match, because events has already refused duplicates.
        if (e.name == k.name) definition = &e;
      }
      if (!definition) return fail(what + ": event '" + k.name + "' is not defined");
      if (k.time < last) return fail(what + ": event keys must not go back in time");
      last = k.time;
      keys.push_back(ordered_json{{"time", number(k.time)},
                                  {"name", k.name},
                                  {"int", k.intValue.value_or(definition->intValue)},
                                  {"float", number(k.floatValue.value_or(definition->floatValue))},
                                  {"string", k.name}});
      duration_ = std::max(duration_, k.time);
    }
    if (!keys.empty()) node["events"] = keys;
    return true;
  }

  bool animations(ordered_json& out) {
    ordered_json all = ordered_json::object();
    for (const Animation& a : recipe_.animations) {
      if (all.contains(a.name)) return fail("animation '" + a.name + "' is defined twice");
      const std::string where = "animation '" + a.name + "'";
      ordered_json slotsNode = ordered_json::object();
      ordered_json bonesNode = ordered_json::object();
      // Reset for each animation; timelines, draw order and event keys then raise it to their
      // latest time. An animation whose keys all sit at 0 is refused below.
      duration_ = 0;
      for (const Timeline& t : a.timelines) {
        if (!timeline(t, bonesNode, slotsNode, where)) return false;
      }
      ordered_json node = ordered_json::object();
      if (!slotsNode.empty()) node["slots"] = slotsNode;
      if (!bonesNode.empty()) node["bones"] = bonesNode;
      if (!drawOrder(a, node) || !eventKeys(a, node)) return false;
      if (duration_ <= 0) return fail(where + " has no keys after time 0, so it would last no time");
      all[a.name] = node;
    }
    if (all.empty()) return fail("a skeleton file needs at least one animation");
    out["animations"] = all;
    return true;
  }

  const SkeletonRecipe& recipe_;
  std::string& error_;
  std::map<std::string, Region> regions_;
  // World transform of each bone by name, filled by bones and read by the later stages, also as
  // the test for whether a bone exists.
  std::map<std::string, Affine> world_;
  double duration_ = 0;
  // The bounds start inverted so that the first point sets both ends. lowest is needed for the
  // maxima, as min for double is the smallest positive value.
  double minX_ = std::numeric_limits<double>::max();
  double minY_ = std::numeric_limits<double>::max();
  double maxX_ = std::numeric_limits<double>::lowest();
  double maxY_ = std::numeric_limits<double>::lowest();
};

}  // namespace

// Makes a fresh Writer for each call, so no state carries over. On failure out may hold the stages
// finished so far.
bool SkeletonJson::write(const SkeletonRecipe& recipe, const std::vector<Region>& atlasRegions, ordered_json& out,
                         std::string& error) {
  return Writer(recipe, atlasRegions, error).write(out);
}

// Leaves out untouched on failure. The hash was taken from the compact dump, so the indentation
// chosen here does not affect it.
bool SkeletonJson::text(const SkeletonRecipe& recipe, const std::vector<Region>& atlasRegions, std::string& out,
                        std::string& error) {
  ordered_json json;
  if (!write(recipe, atlasRegions, json, error)) return false;
  out = json.dump(1) + "\n";
  return true;
}

}  // namespace skeletons
