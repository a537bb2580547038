#pragma once

#include <memory>
#include <string>
#include <vector>

// Animations and their timelines. A timeline samples its keys at a time and writes the result into
// a skeleton's pose: translate and rotate add to the setup pose, scale multiplies it, colour and
// attachment replace it. alpha blends the result with what the pose holds (1 = replace).

struct spSkeleton;
struct spEvent;
struct spEventData;

enum spCurveType { SP_CURVE_LINEAR, SP_CURVE_STEPPED };

struct spTimeline {
  virtual ~spTimeline() = default;
  // Writes the pose for time. Timelines whose keys all lie after time leave the pose as it is.
  virtual void apply(spSkeleton* skeleton, float time, float alpha) const = 0;
  virtual float duration() const = 0;
};

// Keys of up to four numbers, linear or stepped towards the next key.
struct spCurveKeys {
  struct Key {
    float time = 0;
    float values[4] = {};
    spCurveType curve = SP_CURVE_LINEAR;
  };
  std::vector<Key> keys;

  // False when time lies before the first key; otherwise the sampled values.
  bool sample(float time, int count, float* out) const;
  float duration() const { return keys.empty() ? 0.0f : keys.back().time; }
};

enum spBoneTimelineKind { SP_TIMELINE_TRANSLATE, SP_TIMELINE_ROTATE, SP_TIMELINE_SCALE };

struct spBoneTimeline : spTimeline {
  spBoneTimelineKind kind = SP_TIMELINE_TRANSLATE;
  int boneIndex = 0;
  spCurveKeys frames;
  void apply(spSkeleton* skeleton, float time, float alpha) const override;
  float duration() const override { return frames.duration(); }
};

struct spColorTimeline : spTimeline {
  int slotIndex = 0;
  spCurveKeys frames;  // r, g, b, a
  void apply(spSkeleton* skeleton, float time, float alpha) const override;
  float duration() const override { return frames.duration(); }
};

struct spAttachmentTimeline : spTimeline {
  struct Key {
    float time = 0;
    std::string name;  // empty hides the slot
  };
  int slotIndex = 0;
  std::vector<Key> keys;
  void apply(spSkeleton* skeleton, float time, float alpha) const override;
  float duration() const override { return keys.empty() ? 0.0f : keys.back().time; }
};

struct spDrawOrderTimeline : spTimeline {
  struct Key {
    float time = 0;
    std::vector<int> order;  // slot indices back to front; empty: the setup order
  };
  std::vector<Key> keys;
  void apply(spSkeleton* skeleton, float time, float alpha) const override;
  float duration() const override { return keys.empty() ? 0.0f : keys.back().time; }
};

// Event keys in time order (several may share a time).
struct spEventTimeline {
  struct Key {
    float time = 0;
    const spEventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };
  std::vector<Key> keys;
};

struct spAnimation {
  std::string name;
  float duration = 0;
  std::vector<std::unique_ptr<spTimeline>> timelines;
  spEventTimeline events;
};

// Every timeline of the animation at time (already wrapped into the animation for a loop).
void spAnimation_apply(const spAnimation* animation, spSkeleton* skeleton, float time, float alpha);
