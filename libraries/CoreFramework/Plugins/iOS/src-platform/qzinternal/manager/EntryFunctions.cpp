/*
 * Implements the byte copy and settings hand-over shared by the entry functions.
 */
#include "qzinternal/manager/EntryFunctions.h"

#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"

namespace qzbridge {

Data copyBytes(const unsigned char* bytes, long long length) {
  if (!bytes || length <= 0) return Data();
  return Data(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + length);
}

BackendData takeBackendData() {
  // Read before the clear below; the other order would lose the settings.
  BackendData data = dfplatform::BackendDictionary::current();
  FrameworkWrapper_clearDictionary();
  return data;
}

}  // namespace qzbridge
