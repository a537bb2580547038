/*
 * Reads the start of a small file in the writable directory and then deletes it, so that the next
 * call finds nothing. The checks go from type to size to content, and only an oversized file or
 * one read without error is deleted. No value means nothing was taken, while an empty string means
 * a file was there but gave no bytes.
 */
#include "qzinternal/LegacyDialogFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace qzinternal {

namespace {

std::string legacyPath(const std::string& name) {
  std::string path = cocos2d::FileUtils::getInstance()->getWritablePath();
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

void deleteLegacyFile(const std::filesystem::path& path) {
  std::error_code error;
  // remove also answers false for a file that is already gone, but then without an error, so only
  // a real failure is logged.
  if (!std::filesystem::remove(path, error) && error) {
    cocos2d::log("Warning: Legacy dialog file %s could not be deleted: %s", path.c_str(), error.message().c_str());
  }
}

}  // namespace

std::optional<std::string> takeLegacyDialogFile(const std::string& name, size_t wanted) {
  const std::filesystem::path path = legacyPath(name);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Tested before error, because status may set error for a missing file too, and that case needs
  // no log line.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (error || status.type() != std::filesystem::file_type::regular) {
    cocos2d::log("Warning: Legacy dialog file %s is not a readable file and is left in place", path.c_str());
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > static_cast<std::uintmax_t>(kLegacyDialogFileLimit)) {
    cocos2d::log("Warning: Legacy dialog file %s is too large to be one and is deleted unread", path.c_str());
    deleteLegacyFile(path);
    return std::string();
  }
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    cocos2d::log("Warning: Legacy dialog file %s cannot be read and is left in place", path.c_str());
    return std::nullopt;
  }
  std::string bytes(wanted, '\0');
  // A file of 5 bytes with 8 wanted gives a string of 5, without zero padding.
  bytes.resize(std::fread(bytes.data(), 1, wanted, file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    cocos2d::log("Warning: Legacy dialog file %s cannot be read and is left in place", path.c_str());
    return std::nullopt;
  }
  deleteLegacyFile(path);
  return bytes;
}

}  // namespace qzinternal
