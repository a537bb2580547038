#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skeletons {

// A placement relative to the parent: translation, rotation in degrees (counter-clockwise), scale.
struct Transform {
  double x = 0;
  double y = 0;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
};

struct Bone {
  std::string name;
  std::string parent;  // empty only for the root
  Transform local;
};

// A region attachment shows the atlas region of the same name; a bounding box is a polygon in the
// bone's space that the game tests touches and hits against.
struct Attachment {
  std::string name;
  bool boundingBox = false;
  Transform placement;
  std::vector<double> vertices;  // x0, y0, x1, y1, … for a bounding box
};

struct Slot {
  std::string name;
  std::string bone;
  std::string shown;                // the attachment of the setup pose, empty for none
  std::string colour = "ffffffff";  // rrggbbaa
  std::vector<Attachment> attachments;
};

struct EventDefinition {
  std::string name;
  int intValue = 0;
  double floatValue = 0;
};

// One key: its time in seconds and either numbers (translate, rotate, scale) or a text (colour,
// attachment; "" for an attachment key that hides the slot).
struct Key {
  double time = 0;
  std::vector<double> values;
  std::string text;
};

enum class TimelineKind { Translate, Rotate, Scale, Colour, Attachment };

struct Timeline {
  TimelineKind kind = TimelineKind::Translate;
  std::string target;  // a bone, or a slot for colour and attachment
  std::vector<Key> keys;
  int line = 0;
};

struct DrawOrderKey {
  double time = 0;
  std::vector<std::pair<std::string, int>> offsets;  // slot, how far it moves in the draw order
  int line = 0;
};

// One firing of an event; a key may carry its own int and float values (a shot number, a draw order)
// instead of the definition's.
struct EventKey {
  double time = 0;
  std::string name;
  int line = 0;
  std::optional<int> intValue;
  std::optional<double> floatValue;
};

struct Animation {
  std::string name;
  std::vector<Timeline> timelines;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<EventKey> events;
};

// Everything one skeleton file holds, as its recipe in content/skeletons/ describes it. Sizes of
// region attachments come from the atlas, not from here.
struct SkeletonRecipe {
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<EventDefinition> events;
  std::vector<Animation> animations;
};

}  // namespace skeletons
