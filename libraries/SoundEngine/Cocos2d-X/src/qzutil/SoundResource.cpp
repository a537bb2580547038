/*
 * Stores the file name; the pool argument plays no part.
 */
#include "qzutil/SoundResource.h"

namespace qzutil {

bool SoundResource::initWithFile(SoundPool*, const std::string& file) {
  fileName_ = file;
  return true;
}

}  // namespace qzutil
