#pragma once

namespace qzutil {

// An object holding audio-device objects that a lost device would force it to drop and rebuild.
class IAudioResource {
 public:
  virtual ~IAudioResource() = default;
  virtual void destroyState() = 0;
  virtual void restoreState() = 0;
};

}  // namespace qzutil
