#pragma once

#include <string>
#include <vector>

namespace dunefront {

// A frame animation of the animation chunk; the engine's animation cache gets one per record.
struct AnimationRecord {
  std::string name;
  int framesPerSecond = 0;
  std::vector<std::string> frames;

  template <class V>
  void fields(V& v) {
    v.str("name", name);
    v.unusedI32();
    v.unusedI32();
    v.unusedI32();
    v.i32("framesPerSecond", framesPerSecond);
    v.strList("frames", frames);
  }

  // Replaces the cache's animation of this name; frames the sprite-frame cache lacks are skipped
  // with a log line. A record without a positive frame rate is refused (false, logged).
  bool addToCache() const;
};

}  // namespace dunefront
