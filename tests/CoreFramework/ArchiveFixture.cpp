/*
 * Packs named byte strings into a new zip file for the archive tests, XORing each entry with a
 * repeating key before it is compressed.
 */
#include "ArchiveFixture.h"

#include <zip.h>

namespace fwtest {

std::string scramble(const std::string& bytes, const std::string& key) {
  std::string out = bytes;
  if (key.empty()) return out;
  // XOR undoes itself, so a second call with the same key restores the bytes. The key starts anew
  // with each call, hence with each entry.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
  return out;
}

bool writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
              const std::string& key) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  bool ok = true;
  for (const auto& [name, bytes] : entries) {
    const std::string stored = scramble(bytes, key);
    // After one failure the && skips every later zip call, while the loop runs on.
    ok = ok && zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, stored.data(), static_cast<unsigned>(stored.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  // zipClose stands first so that the archive is closed even when an entry failed.
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace fwtest
