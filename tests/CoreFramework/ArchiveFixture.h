#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fwtest {

// Writes a zip archive with the given entries (name, bytes), each XORed with key first when a
// key is given, the way the build packs a scrambled resource archive.
bool writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
              const std::string& key = std::string());

std::string scramble(const std::string& bytes, const std::string& key);

}  // namespace fwtest
