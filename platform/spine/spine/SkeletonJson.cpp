/*
 * Turns skeleton JSON text or a file into a spSkeletonData, or returns null and leaves the reason
 * in the spSkeletonJson's error. A reader made for each call walks the sections in dependency
 * order, resolving names to pointers or indexes in the data built so far. Unknown names, wrong
 * types and listed features the runtime does not play end the read at once. Lengths and positions
 * are multiplied by the scale while reading, so later users need not know it.
 */
#include "spine/SkeletonJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "base/Data.h"
#include "platform/FileUtils.h"
#include "spine/Animation.h"
#include "spine/AttachmentLoader.h"

namespace {

using nlohmann::json;

// Larger values could not be stored in a float, and no skeleton needs them.
constexpr double kLargestValue = 1e30;

// Serves a single read: it keeps a reference to the caller's error string, which must be empty at
// the start, and a pointer to the data being built. Its readers return true on success and false
// once a reason has been recorded.
class JsonReader {
 public:
  JsonReader(float scale, spAttachmentLoader* loader, std::string& error)
      : _scale(scale), _loader(loader), _error(error) {}

  // The caller owns the result and frees it with spSkeletonData_dispose.
  spSkeletonData* read(const char* text) {
    // The false turns exceptions off, so bad syntax comes back as a discarded value instead of a
    // throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
      fail("the file is not valid JSON");
      return nullptr;
    }
    auto data = std::make_unique<spSkeletonData>();
    _data = data.get();
    if (!root.is_object()) {
      fail("the file does not hold an object");
      return nullptr;
    }
    // The order matters: slots look up bones, skins look up slots, and animations look up bones,
    // slots and events. Moving a section ahead of one it depends on would make valid names fail as
    // undefined.
    if (!head(root) || !constraints(root) || !bones(root) || !slots(root) || !skins(root) || !events(root) ||
        !animations(root)) {
      return nullptr;
    }
    // Until this release the unique_ptr owns everything, so any failure above frees the half-built
    // data.
    return data.release();
  }

 private:
  // Keeps the first reason, which is the most specific one, and returns false so that callers can
  // write return fail(...).
  bool fail(const std::string& why) {
    if (_error.empty()) _error = why;
    return false;
  }

  // Gives null both for an absent key and for a parent that is not an object, so callers may ask
  // without checking the parent. A key holding JSON null is still returned; callers test for that
  // themselves.
  static const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  // An absent or null member takes the fallback and succeeds; a value of another type is an error,
  // not a fallback. The error names the place given in where.
  bool number(const json& object, const char* key, float fallback, float& out, const std::string& where) {
    const json* value = member(object, key);
    if (!value || value->is_null()) {
      out = fallback;
      return true;
    }
    if (!value->is_number()) return fail(where + ": '" + key + "' is not a number");
    const double v = value->get<double>();
    // Checked as a double, before the cast, because converting a double beyond float's range is
    // undefined.
    if (!std::isfinite(v) || std::fabs(v) > kLargestValue) return fail(where + ": '" + key + "' is out of range");
    out = static_cast<float>(v);
    return true;
  }

  // Goes through number, so 5.0 is accepted as 5 while 2.5 is refused. The limit of half the int
  // range keeps the cast defined and leaves callers room to add a small index without overflow.
  bool integer(const json& object, const char* key, int fallback, int& out, const std::string& where) {
    float value = 0;
    if (!number(object, key, static_cast<float>(fallback), value, where)) return false;
    if (value != std::floor(value) || std::fabs(value) > static_cast<float>(std::numeric_limits<int>::max() / 2)) {
      return fail(where + ": '" + key + "' is not an integer");
    }
    out = static_cast<int>(value);
    return true;
  }

  // When an optional member is absent or null, out is left untouched, so whatever the caller put
  // there beforehand is the default. Required only means present: an empty string passes.
  bool text(const json& object, const char* key, std::string& out, bool required, const std::string& where) {
    const json* value = member(object, key);
    if (!value || value->is_null()) {
      if (required) return fail(where + ": '" + key + "' is missing");
      return true;
    }
    if (!value->is_string()) return fail(where + ": '" + key + "' is not a string");
    out = value->get<std::string>();
    return true;
  }

  // Expects eight hex digits, two per channel in the order r, g, b, a. An absent or empty colour
  // leaves rgba as the caller set it, so callers must fill in their default first.
  bool colour(const json& object, const char* key, float* rgba, const std::string& where) {
    std::string hex;
    if (!text(object, key, hex, false, where)) return false;
    if (hex.empty()) return true;
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      return fail(where + ": bad colour '" + hex + "'");
    }
    // For "ff8000ff" the pairs give 255, 128, 0 and 255, so rgba becomes 1, about 0.502, 0 and 1.
    for (int i = 0; i < 4; ++i) {
      rgba[i] =
          static_cast<float>(std::strtol(hex.substr(static_cast<size_t>(i) * 2, 2).c_str(), nullptr, 16)) / 255.0f;
    }
    return true;
  }

  // An array member; absent gives null without an error.
  const json* list(const json& object, const char* key, bool& ok, const std::string& where) {
    const json* value = member(object, key);
    // Null alone is ambiguous, so ok tells the cases apart: true with null means absent, false
    // means the member has the wrong type. Callers with an optional section can therefore simply
    // return ok when they get null.
    ok = true;
    if (!value || value->is_null()) return nullptr;
    if (!value->is_array()) {
      ok = fail(where + ": '" + key + "' is not a list");
      return nullptr;
    }
    return value;
  }

  // The same contract as list, for a member that must be an object.
  const json* table(const json& object, const char* key, bool& ok, const std::string& where) {
    const json* value = member(object, key);
    ok = true;
    if (!value || value->is_null()) return nullptr;
    if (!value->is_object()) {
      ok = fail(where + ": '" + key + "' is not an object");
      return nullptr;
    }
    return value;
  }

  // The whole section is optional, and so is each of its members. Width and height are stored as
  // written, without the scale.
  bool head(const json& root) {
    bool ok = true;
    const json* skeleton = table(root, "skeleton", ok, "skeleton");
    if (!skeleton) return ok;
    return text(*skeleton, "hash", _data->hash, false, "skeleton") &&
           text(*skeleton, "spine", _data->version, false, "skeleton") &&
           number(*skeleton, "width", 0, _data->width, "skeleton") &&
           number(*skeleton, "height", 0, _data->height, "skeleton");
  }

  // Constraints would move bones in ways this runtime does not play.
  bool constraints(const json& root) {
    // Only a constraint section with content is refused; an empty list or object passes, since it
    // would change nothing.
    for (const char* key : {"ik", "transform", "path"}) {
      const json* value = member(root, key);
      if (value && !value->is_null() && !value->empty()) {
        return fail(std::string(key) + " constraints are not supported");
      }
    }
    return true;
  }

  // At least one bone is required. A bone's index is its position in the list, which timelines
  // later use to refer to it.
  bool bones(const json& root) {
    bool ok = true;
    const json* all = list(root, "bones", ok, "skeleton");
    if (!ok) return false;
    if (!all || all->empty()) return fail("the skeleton has no bones");
    for (const json& node : *all) {
      auto bone = std::make_unique<spBoneData>();
      const std::string where = "bone " + std::to_string(_data->bones.size());
      if (!node.is_object()) return fail(where + " is not an object");
      if (!text(node, "name", bone->name, true, where)) return false;
      const std::string named = "bone '" + bone->name + "'";
      // The bone itself is not in the list yet, so this finds earlier ones only. Names must be
      // unique because every later reference goes by name and would reach just the first.
      if (spSkeletonData_findBone(_data, bone->name.c_str())) return fail(named + " is defined twice");
      std::string parent;
      if (!text(node, "parent", parent, false, named)) return false;
      // Only bones read so far can be found, so a parent always has a lower index than its
      // children. That rules out cycles and a bone being its own parent, and lets a single pass in
      // index order meet each parent first. A bone without a parent is a root.
      if (!parent.empty()) {
        bone->parent = spSkeletonData_findBone(_data, parent.c_str());
        if (!bone->parent) return fail(named + " names parent '" + parent + "', which is not defined above it");
      }
      if (!number(node, "length", 0, bone->length, named) || !number(node, "x", 0, bone->x, named) ||
          !number(node, "y", 0, bone->y, named) || !number(node, "rotation", 0, bone->rotation, named) ||
          !number(node, "scaleX", 1, bone->scaleX, named) || !number(node, "scaleY", 1, bone->scaleY, named)) {
        return false;
      }
      std::string inherit = "normal";
      if (!text(node, "transform", inherit, false, named)) return false;
      if (inherit != "normal") return fail(named + ": transform mode '" + inherit + "' is not supported");
      // Only distances are scaled: at scale 0.5 an x of 100 becomes 50. Rotation and the scale
      // factors have no length unit and stay as they are.
      bone->x *= _scale;
      bone->y *= _scale;
      bone->length *= _scale;
      bone->index = static_cast<int>(_data->bones.size());
      _data->bones.push_back(std::move(bone));
    }
    return true;
  }

  // The order of the list gives each slot its index, and draw order keys are offsets from that
  // order. The attachment name is stored unchecked, because the skins that could hold it are read
  // afterwards.
  bool slots(const json& root) {
    bool ok = true;
    const json* all = list(root, "slots", ok, "skeleton");
    if (!all) return ok;
    for (const json& node : *all) {
      auto slot = std::make_unique<spSlotData>();
      const std::string where = "slot " + std::to_string(_data->slots.size());
      if (!node.is_object()) return fail(where + " is not an object");
      if (!text(node, "name", slot->name, true, where)) return false;
      const std::string named = "slot '" + slot->name + "'";
      if (spSkeletonData_findSlot(_data, slot->name.c_str())) return fail(named + " is defined twice");
      std::string bone;
      if (!text(node, "bone", bone, true, named)) return false;
      slot->boneData = spSkeletonData_findBone(_data, bone.c_str());
      if (!slot->boneData) return fail(named + " is on bone '" + bone + "', which does not exist");
      // Opaque white, which stays when the slot names no colour.
      float rgba[4] = {1, 1, 1, 1};
      if (!colour(node, "color", rgba, named) || !text(node, "attachment", slot->attachmentName, false, named)) {
        return false;
      }
      slot->r = rgba[0];
      slot->g = rgba[1];
      slot->b = rgba[2];
      slot->a = rgba[3];
      std::string blend = "normal";
      if (!text(node, "blend", blend, false, named)) return false;
      if (blend != "normal") return fail(named + ": blend mode '" + blend + "' is not supported");
      // Tests for presence alone, so even a null here is refused.
      if (member(node, "dark")) return fail(named + ": two-colour tinting is not supported");
      slot->index = static_cast<int>(_data->slots.size());
      _data->slots.push_back(std::move(slot));
    }
    return true;
  }

  bool skins(const json& root) {
    bool ok = true;
    const json* all = table(root, "skins", ok, "skeleton");
    if (!all) return ok;
    // The library's default object type iterates in key order, so skins are stored sorted by name
    // and not in file order. Object keys are unique too, which is why there is no check for
    // duplicates as there is for bones and slots.
    for (const auto& [skinName, slotsNode] : all->items()) {
      auto skin = std::make_unique<spSkin>();
      skin->name = skinName;
      const std::string where = "skin '" + skinName + "'";
      if (!slotsNode.is_object()) return fail(where + " is not an object");
      for (const auto& [slotName, attachments] : slotsNode.items()) {
        const int slotIndex = spSkeletonData_findSlotIndex(_data, slotName.c_str());
        if (slotIndex < 0) return fail(where + ": slot '" + slotName + "' does not exist");
        if (!attachments.is_object()) return fail(where + ": slot '" + slotName + "' is not an object");
        for (const auto& [name, node] : attachments.items()) {
          std::unique_ptr<spAttachment> attachment;
          if (!attachmentOf(name, node, where + " attachment '" + name + "'", attachment)) return false;
          // The key in the file becomes the lookup name within this slot, so two slots may use the
          // same attachment name.
          skin->attachments[slotIndex][name] = std::move(attachment);
        }
      }
      // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
      // skin at the same address, so the pointer stays valid.
      if (skinName == "default") _data->defaultSkin = skin.get();
      _data->skins.push_back(std::move(skin));
    }
    return true;
  }

  // A missing type means a region. Out is set only on success.
  bool attachmentOf(const std::string& name, const json& node, const std::string& where,
                    std::unique_ptr<spAttachment>& out) {
    if (!node.is_object()) return fail(where + " is not an object");
    std::string type = "region";
    if (!text(node, "type", type, false, where)) return false;
    if (type == "region") return regionOf(name, node, where, out);
    if (type == "boundingbox") return boxOf(name, node, where, out);
    return fail(where + ": attachment type '" + type + "' is not supported");
  }

  bool regionOf(const std::string& name, const json& node, const std::string& where,
                std::unique_ptr<spAttachment>& out) {
    // The path defaults to the attachment's name; a file gives its own path when the image is
    // named differently.
    std::string path = name;
    if (!text(node, "path", path, false, where)) return false;
    std::string error;
    // Without a loader the read fails here, at the first region, so a file with only bounding
    // boxes can be read with none. The loader's own message is passed on when it gives one.
    std::unique_ptr<spRegionAttachment> region(_loader ? _loader->createRegionAttachment(name, path, error) : nullptr);
    if (!region) return fail(where + ": " + (error.empty() ? "no attachment loader" : error));
    float rgba[4] = {1, 1, 1, 1};
    if (!number(node, "x", 0, region->x, where) || !number(node, "y", 0, region->y, where) ||
        !number(node, "rotation", 0, region->rotation, where) || !number(node, "scaleX", 1, region->scaleX, where) ||
        !number(node, "scaleY", 1, region->scaleY, where) || !number(node, "width", 32, region->width, where) ||
        !number(node, "height", 32, region->height, where) || !colour(node, "color", rgba, where)) {
      return false;
    }
    region->r = rgba[0];
    region->g = rgba[1];
    region->b = rgba[2];
    region->a = rgba[3];
    // Scaling comes before the corners are worked out, so that the offsets are in scaled units.
    // The default size is scaled as well: a missing width at scale 0.5 ends as 16.
    region->x *= _scale;
    region->y *= _scale;
    region->width *= _scale;
    region->height *= _scale;
    spRegionAttachment_updateOffset(region.get());
    spRegionAttachment_setUVs(region.get(), region->region);
    out = std::move(region);
    return true;
  }

  // Reads plain vertices in the bone's space. No vertices and a count of zero give an empty box,
  // not an error.
  bool boxOf(const std::string& name, const json& node, const std::string& where, std::unique_ptr<spAttachment>& out) {
    auto box = std::make_unique<spBoundingBoxAttachment>();
    box->name = name;
    int count = 0;
    if (!integer(node, "vertexCount", 0, count, where)) return false;
    bool ok = true;
    const json* vertices = list(node, "vertices", ok, where);
    if (!ok) return false;
    const size_t size = vertices ? vertices->size() : 0;
    // vertexCount counts points, so 4 needs exactly 8 numbers. The doubling is done as size_t
    // because the largest count that integer accepts would overflow an int.
    if (count < 0 || size != static_cast<size_t>(count) * 2) {
      return fail(where + ": the vertices do not match vertexCount (weighted boxes are not supported)");
    }
    for (size_t i = 0; i < size; ++i) {
      const json& v = (*vertices)[i];
      if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > kLargestValue) {
        return fail(where + ": vertex " + std::to_string(i) + " is not a number");
      }
      // Both coordinates are distances, so every value takes the scale.
      box->vertices.push_back(static_cast<float>(v.get<double>()) * _scale);
    }
    out = std::move(box);
    return true;
  }

  // These are the defaults of each event; an animation's event key may override them one by one.
  bool events(const json& root) {
    bool ok = true;
    const json* all = table(root, "events", ok, "skeleton");
    if (!all) return ok;
    for (const auto& [name, node] : all->items()) {
      auto event = std::make_unique<spEventData>();
      event->name = name;
      const std::string where = "event '" + name + "'";
      if (!node.is_object()) return fail(where + " is not an object");
      if (!integer(node, "int", 0, event->intValue, where) || !number(node, "float", 0, event->floatValue, where) ||
          !text(node, "string", event->stringValue, false, where)) {
        return false;
      }
      _data->events.push_back(std::move(event));
    }
    return true;
  }

  // Runs last, once the names that timelines refer to can be resolved. An animation is stored only
  // when all its timelines have been read.
  bool animations(const json& root) {
    bool ok = true;
    const json* all = table(root, "animations", ok, "skeleton");
    if (!all) return ok;
    for (const auto& [name, node] : all->items()) {
      auto animation = std::make_unique<spAnimation>();
      animation->name = name;
      const std::string where = "animation '" + name + "'";
      if (!node.is_object()) return fail(where + " is not an object");
      if (!animationOf(node, where, *animation)) return false;
      _data->animations.push_back(std::move(animation));
    }
    return true;
  }

  bool animationOf(const json& node, const std::string& where, spAnimation& animation) {
    // Kinds of timeline with no player are refused by name when they have content, so an animation
    // does not silently lose part of its movement.
    for (const char* key : {"ik", "transform", "paths", "path", "deform", "twoColor"}) {
      const json* value = member(node, key);
      if (value && !value->is_null() && !value->empty()) {
        return fail(where + ": timeline '" + key + "' is not supported");
      }
    }
    // Reset for each animation; otherwise a short one would inherit the length of a longer one
    // read before it. The readers below raise it through keysOf, so the duration is the latest key
    // time among bone, slot, draw order and event keys, and 0 with no keys.
    _duration = 0;
    if (!boneTimelines(node, where, animation) || !slotTimelines(node, where, animation) ||
        !drawOrderTimeline(node, where, animation) || !eventTimeline(node, where, animation)) {
      return false;
    }
    animation.duration = _duration;
    return true;
  }

  // The keys of one timeline: each an object with a time that does not go back.
  bool keysOf(const json& keys, const std::string& where) {
    // Must run before the keys of a timeline are read: callers then rely on each being an object
    // with a valid time.
    if (!keys.is_array()) return fail(where + " is not a list of keys");
    float last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      float time = 0;
      if (!keys[i].is_object()) return fail(where + ": key " + std::to_string(i) + " is not an object");
      if (!number(keys[i], "time", 0, time, where)) return false;
      // Equal neighbours are allowed: 0, 0.5, 0.5, 1.2 passes, while 0.5, 0.4 fails. A missing
      // time counts as 0, so it is accepted only while the keys before it are at 0 too.
      if (time < 0 || (i > 0 && time < last)) return fail(where + ": key times go back");
      last = time;
      if (time > _duration) _duration = time;
    }
    return true;
  }

  // Covers linear, the default, and stepped. Other curves, such as a list of Bézier numbers, are
  // refused, not approximated.
  bool curveOf(const json& key, spCurveType& curve, const std::string& where) {
    const json* value = member(key, "curve");
    curve = SP_CURVE_LINEAR;
    if (!value || value->is_null()) return true;
    if (value->is_string() && value->get<std::string>() == "stepped") {
      curve = SP_CURVE_STEPPED;
      return true;
    }
    if (value->is_string() && value->get<std::string>() == "linear") return true;
    return fail(where + ": curve '" + value->dump() + "' is not supported");
  }

  // Reads keys that hold up to a few named numbers. Names and fallbacks are parallel arrays with
  // at least count entries, and values[v] takes the member called names[v].
  bool curveKeys(const json& keys, const std::string& where, const char* const* names, const float* fallbacks,
                 int count, float scale, spCurveKeys& out) {
    if (!keysOf(keys, where)) return false;
    for (const json& key : keys) {
      spCurveKeys::Key k;
      if (!number(key, "time", 0, k.time, where) || !curveOf(key, k.curve, where)) return false;
      for (int v = 0; v < count; ++v) {
        if (!number(key, names[v], fallbacks[v], k.values[v], where)) return false;
        // The fallback is multiplied as well, which is harmless as long as a scaled timeline falls
        // back to 0, as translate does.
        k.values[v] *= scale;
      }
      out.keys.push_back(k);
    }
    return true;
  }

  // Each kind under a bone becomes a timeline of its own, holding the bone's index instead of a
  // pointer, so that it can be applied to any skeleton made from this data.
  bool boneTimelines(const json& node, const std::string& where, spAnimation& animation) {
    bool ok = true;
    const json* all = table(node, "bones", ok, where);
    if (!all) return ok;
    static const char* const kXY[] = {"x", "y"};
    static const char* const kAngle[] = {"angle"};
    static const float kZero[] = {0, 0};
    static const float kOne[] = {1, 1};
    for (const auto& [boneName, timelines] : all->items()) {
      const int bone = spSkeletonData_findBoneIndex(_data, boneName.c_str());
      if (bone < 0) return fail(where + ": bone '" + boneName + "' does not exist");
      if (!timelines.is_object()) return fail(where + ": bone '" + boneName + "' is not an object");
      for (const auto& [kind, keys] : timelines.items()) {
        auto timeline = std::make_unique<spBoneTimeline>();
        timeline->boneIndex = bone;
        const std::string what = where + " bone '" + boneName + "' " + kind;
        bool read = false;
        if (kind == "translate") {
          timeline->kind = SP_TIMELINE_TRANSLATE;
          // Translation is a distance and takes the scale; rotate and scale below pass 1. Missing
          // members mean no change: 0 for an offset or angle, 1 for a factor.
          read = curveKeys(keys, what, kXY, kZero, 2, _scale, timeline->frames);
        } else if (kind == "rotate") {
          timeline->kind = SP_TIMELINE_ROTATE;
          read = curveKeys(keys, what, kAngle, kZero, 1, 1, timeline->frames);
        } else if (kind == "scale") {
          timeline->kind = SP_TIMELINE_SCALE;
          read = curveKeys(keys, what, kXY, kOne, 2, 1, timeline->frames);
        } else {
          return fail(where + ": timeline '" + kind + "' is not supported");
        }
        if (!read) return false;
        animation.timelines.push_back(std::move(timeline));
      }
    }
    return true;
  }

  // Colour and attachment changes are stored as separate timelines even when they belong to the
  // same slot.
  bool slotTimelines(const json& node, const std::string& where, spAnimation& animation) {
    bool ok = true;
    const json* all = table(node, "slots", ok, where);
    if (!all) return ok;
    for (const auto& [slotName, timelines] : all->items()) {
      const int slot = spSkeletonData_findSlotIndex(_data, slotName.c_str());
      if (slot < 0) return fail(where + ": slot '" + slotName + "' does not exist");
      if (!timelines.is_object()) return fail(where + ": slot '" + slotName + "' is not an object");
      for (const auto& [kind, keys] : timelines.items()) {
        const std::string what = where + " slot '" + slotName + "' " + kind;
        if (kind == "color") {
          if (!colourTimeline(keys, what, slot, animation)) return false;
        } else if (kind == "attachment") {
          if (!attachmentTimeline(keys, what, slot, animation)) return false;
        } else {
          return fail(where + ": timeline '" + kind + "' is not supported");
        }
      }
    }
    return true;
  }

  bool colourTimeline(const json& keys, const std::string& what, int slot, spAnimation& animation) {
    if (!keysOf(keys, what)) return false;
    auto timeline = std::make_unique<spColorTimeline>();
    timeline->slotIndex = slot;
    for (const json& key : keys) {
      spCurveKeys::Key k;
      // Sets the default that colour leaves in place, so a key without a colour means opaque
      // white, not the slot's setup colour.
      for (float& v : k.values) v = 1;
      if (!number(key, "time", 0, k.time, what) || !curveOf(key, k.curve, what) ||
          !colour(key, "color", k.values, what)) {
        return false;
      }
      timeline->frames.keys.push_back(k);
    }
    animation.timelines.push_back(std::move(timeline));
    return true;
  }

  // Attachment keys have no curve, since a name cannot be blended. An absent or null name is
  // accepted and leaves the key's name as it was constructed.
  bool attachmentTimeline(const json& keys, const std::string& what, int slot, spAnimation& animation) {
    if (!keysOf(keys, what)) return false;
    auto timeline = std::make_unique<spAttachmentTimeline>();
    timeline->slotIndex = slot;
    for (const json& key : keys) {
      spAttachmentTimeline::Key k;
      if (!number(key, "time", 0, k.time, what) || !text(key, "name", k.name, false, what)) return false;
      timeline->keys.push_back(k);
    }
    animation.timelines.push_back(std::move(timeline));
    return true;
  }

  bool drawOrderTimeline(const json& node, const std::string& where, spAnimation& animation) {
    // Two spellings are accepted; the second is tried only if the first is absent, not if it is
    // null.
    const json* keys = member(node, "drawOrder");
    if (!keys) keys = member(node, "draworder");
    if (!keys || keys->is_null()) return true;
    const std::string what = where + " drawOrder";
    if (!keysOf(*keys, what)) return false;
    auto timeline = std::make_unique<spDrawOrderTimeline>();
    for (const json& key : *keys) {
      spDrawOrderTimeline::Key k;
      if (!number(key, "time", 0, k.time, what) || !drawOrderOf(key, what, k.order)) return false;
      timeline->keys.push_back(std::move(k));
    }
    animation.timelines.push_back(std::move(timeline));
    return true;
  }

  // Listed slots move by their offset from the setup order; the others keep their relative order
  // in the places left.
  bool drawOrderOf(const json& key, const std::string& what, std::vector<int>& order) {
    // The result maps places to slots: order[place] is the slot drawn there. A key without offsets
    // leaves order empty, while an empty offsets list yields the full setup order.
    bool ok = true;
    const json* offsets = list(key, "offsets", ok, what);
    if (!offsets) return ok;
    const int count = static_cast<int>(_data->slots.size());
    // Marks a free place with -1, because 0 is a valid slot index.
    order.assign(static_cast<size_t>(count), -1);
    std::vector<bool> moved(static_cast<size_t>(count), false);
    for (const json& entry : *offsets) {
      std::string slotName;
      int offset = 0;
      if (!text(entry, "slot", slotName, true, what) || !integer(entry, "offset", 0, offset, what)) return false;
      const int slot = spSkeletonData_findSlotIndex(_data, slotName.c_str());
      if (slot < 0) return fail(what + ": slot '" + slotName + "' does not exist");
      // With four slots, an offset of 2 on slot 0 targets place 2. Each slot may move once, to a
      // place that exists and that no other listed slot has taken; the fill below depends on this.
      const long target = static_cast<long>(slot) + offset;
      if (moved[static_cast<size_t>(slot)] || target < 0 || target >= count ||
          order[static_cast<size_t>(target)] >= 0) {
        return fail(what + ": slot '" + slotName + "' cannot move by " + std::to_string(offset));
      }
      moved[static_cast<size_t>(slot)] = true;
      order[static_cast<size_t>(target)] = slot;
    }
    // Continuing that example, slots 1, 2 and 3 fill places 0, 1 and 3, giving the order 1, 2, 0,
    // 3. Each moved slot took exactly one place, so there are as many free places as slots left
    // and the search for one cannot run off the end.
    size_t place = 0;
    for (int slot = 0; slot < count; ++slot) {
      if (moved[static_cast<size_t>(slot)]) continue;
      while (order[place] >= 0) ++place;
      order[place] = slot;
    }
    return true;
  }

  // Event keys go into the animation's own events member, apart from the timelines that pose the
  // skeleton.
  bool eventTimeline(const json& node, const std::string& where, spAnimation& animation) {
    const json* keys = member(node, "events");
    if (!keys || keys->is_null()) return true;
    const std::string what = where + " events";
    if (!keysOf(*keys, what)) return false;
    for (const json& key : *keys) {
      spEventTimeline::Key k;
      std::string name;
      if (!number(key, "time", 0, k.time, what) || !text(key, "name", name, true, what)) return false;
      // Points into the event list, which is complete by now; the definitions are held by
      // unique_ptr, so their addresses hold as long as the skeleton data lives.
      k.data = spSkeletonData_findEvent(_data, name.c_str());
      if (!k.data) return fail(what + ": event '" + name + "' is not defined");
      // Preset because text leaves it alone when the key has no string. The numbers get the same
      // effect through their fallbacks: an event defined with int 3 fires with 3 unless the key
      // says otherwise.
      k.stringValue = k.data->stringValue;
      if (!integer(key, "int", k.data->intValue, k.intValue, what) ||
          !number(key, "float", k.data->floatValue, k.floatValue, what) ||
          !text(key, "string", k.stringValue, false, what)) {
        return false;
      }
      animation.events.keys.push_back(std::move(k));
    }
    return true;
  }

  float _scale;
  spAttachmentLoader* _loader;
  std::string& _error;
  // Borrowed from the unique_ptr in read, and meaningful only while that call runs.
  spSkeletonData* _data = nullptr;
  // The latest key time seen so far in the animation being read.
  float _duration = 0;
};

}  // namespace

// A null loader is accepted; it matters only once a region attachment has to be made.
spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* loader) {
  auto* json = new spSkeletonJson();
  json->attachmentLoader = loader;
  return json;
}

void spSkeletonJson_dispose(spSkeletonJson* json) { delete json; }

spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* json, const char* text) {
  if (!json) return nullptr;
  // Clearing first drops the reason of an earlier failure, which fail would otherwise keep in
  // place of the new one.
  json->error.clear();
  if (!text) {
    json->error = "no text";
    return nullptr;
  }
  return JsonReader(json->scale, json->attachmentLoader, json->error).read(text);
}

spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* json, const char* path) {
  if (!json) return nullptr;
  json->error.clear();
  // A null or empty path skips the file system and gives empty data, so it ends in the same error
  // as an unreadable file.
  cocos2d::Data data = path && *path ? cocos2d::FileUtils::getInstance()->getDataFromFile(path) : cocos2d::Data();
  if (data.isNull()) {
    json->error = "the file cannot be read";
    return nullptr;
  }
  // The file's bytes carry no terminating zero, so they are copied by length into a string that
  // supplies one.
  const std::string text(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
  spSkeletonData* skeleton = spSkeletonJson_readSkeletonData(json, text.c_str());
  if (skeleton) {
    const std::string file(path);
    // "spine/hero.json" gives "hero.json". Without a slash the search returns npos, and npos + 1
    // wraps to 0, so the whole path is kept.
    skeleton->name = file.substr(file.find_last_of('/') + 1);
  }
  return skeleton;
}
