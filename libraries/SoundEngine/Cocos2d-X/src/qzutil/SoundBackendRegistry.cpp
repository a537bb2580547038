/*
 * Keeps one table from backend names to the functions that build them, and serves lookups,
 * replacements and the reset from it. The table starts with three built-in entries, and a backend
 * is built only when create() is called for its name.
 */
#include "qzutil/SoundBackendRegistry.h"

#include <map>

#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"
#include "qzutil/backend/NullSound/SoundBackendNullSound.h"
#include "qzutil/backend/OpenAL/SoundBackendOpenAL.h"

namespace qzutil {

namespace {

std::map<std::string, SoundBackendRegistry::Factory> defaults() {
  return {
      {"SoundBackendAVAudioPlayer", [] { return SoundBackend::createSoundBackend<SoundBackendAVAudioPlayer>(); }},
      {"SoundBackendOpenAL", [] { return SoundBackend::createSoundBackend<SoundBackendOpenAL>(); }},
      {"SoundBackendNullSound", [] { return SoundBackend::createSoundBackend<SoundBackendNullSound>(); }},
  };
}

// Built on first use, so a caller running during static initialisation still finds a constructed
// table.
std::map<std::string, SoundBackendRegistry::Factory>& table() {
  static std::map<std::string, SoundBackendRegistry::Factory> factories = defaults();
  return factories;
}

}  // namespace

SoundBackend* SoundBackendRegistry::create(const std::string& name) {
  auto it = table().find(name);
  if (it == table().end() || !it->second) return nullptr;
  return it->second();
}

void SoundBackendRegistry::setFactory(const std::string& name, const Factory& factory) {
  if (factory) {
    table()[name] = factory;
  } else {
    // Removing a name that has no entry does nothing.
    table().erase(name);
  }
}

void SoundBackendRegistry::resetToDefaults() { table() = defaults(); }

}  // namespace qzutil
