/*
 * Indexes a zip archive's directory once through minizip, then inflates single entries on request
 * by jumping to their recorded positions. The constructor fills entries_, which answers lookups
 * without touching the archive; getFileData finds the entry there, sizes the output and lets
 * inflate fill it. Reading moves the one current-entry cursor inside archive_, so calls that read
 * from the same ZipFile must not overlap.
 */
#include "platform/ZipFile.h"

#include <unzip.h>

#include <cstdlib>
#include <vector>

#include "base/Log.h"

namespace cocos2d {

namespace {

// An entry that claims more than this is damaged or hostile; nothing the game packs comes close.
constexpr uint64_t kMaxEntrySize = 256u * 1024u * 1024u;
constexpr size_t kMaxNameLength = 1024;

}  // namespace

ZipFile::ZipFile(const std::string& zipFile, const std::string& filter) : path_(zipFile) {
  archive_ = unzOpen64(zipFile.c_str());
  if (archive_ == nullptr) {
    log("ZipFile: cannot open %s as a zip archive", zipFile.c_str());
    return;
  }
  // A directory that fails halfway discards the entries already gathered, and the null handle
  // keeps the destructor from closing the archive again.
  if (!index(filter)) {
    unzClose(archive_);
    archive_ = nullptr;
    entries_.clear();
  }
}

ZipFile::~ZipFile() {
  if (archive_) unzClose(archive_);
}

bool ZipFile::index(const std::string& filter) {
  int status = unzGoToFirstFile(archive_);
  while (status == UNZ_OK) {
    unz_file_info64 info{};
    char name[kMaxNameLength + 1];
    if (unzGetCurrentFileInfo64(archive_, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) {
      log("ZipFile: %s has a damaged directory", path_.c_str());
      return false;
    }
    // minizip ends the name with a zero only if there is room. A 1024-byte name fits the 1025-byte
    // buffer with its terminator; a longer one would leave it unterminated, so this test must come
    // before name is used as a string.
    if (info.size_filename > kMaxNameLength) {
      log("ZipFile: %s has an entry name longer than %zu bytes, skipped", path_.c_str(), kMaxNameLength);
    } else if (std::string(name).compare(0, filter.size(), filter) == 0) {
      unz64_file_pos position{};
      unzGetFilePos64(archive_, &position);
      // When a name occurs twice in the archive, the later entry replaces the earlier one.
      entries_[name] = Entry{position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size};
    }
    status = unzGoToNextFile(archive_);
  }
  // The loop also stops on an error, so only the end-of-list status means that the whole directory
  // was seen.
  if (status != UNZ_END_OF_LIST_OF_FILE) {
    log("ZipFile: %s has a damaged directory", path_.c_str());
    return false;
  }
  return true;
}

bool ZipFile::fileExists(const std::string& fileName) const { return entries_.count(fileName) > 0; }

bool ZipFile::inflate(const std::string& fileName, const Entry& entry, unsigned char* out) {
  const unz64_file_pos position{entry.directoryOffset, entry.fileNumber};
  if (unzGoToFilePos64(archive_, &position) != UNZ_OK || unzOpenCurrentFile(archive_) != UNZ_OK) {
    log("ZipFile: cannot open entry %s of %s", fileName.c_str(), path_.c_str());
    return false;
  }
  uint64_t done = 0;
  int n = 0;
  while (done < entry.uncompressedSize) {
    const uint64_t left = entry.uncompressedSize - done;
    // Reads at most 1 MiB per call: with 2.5 MiB left, the requests are 1, 1 and 0.5 MiB if each
    // is filled.
    const unsigned chunk = left > (1u << 20) ? (1u << 20) : static_cast<unsigned>(left);
    n = unzReadCurrentFile(archive_, out + done, chunk);
    if (n <= 0) break;
    done += static_cast<uint64_t>(n);
  }
  // Reading past the declared size must yield nothing, and the checksum is verified on close.
  unsigned char extra = 0;
  const bool complete = done == entry.uncompressedSize && n >= 0 && unzReadCurrentFile(archive_, &extra, 1) == 0;
  // Closes the entry even after a failed read, and before the result is judged, because the
  // checksum verdict comes from this call.
  const int closed = unzCloseCurrentFile(archive_);
  if (!complete || closed != UNZ_OK) {
    log("ZipFile: entry %s of %s is damaged", fileName.c_str(), path_.c_str());
    return false;
  }
  return true;
}

unsigned char* ZipFile::getFileData(const std::string& fileName, ssize_t* size) {
  if (size) *size = 0;
  Data data;
  ResizableBufferAdapter<Data> adapter(&data);
  if (!getFileData(fileName, &adapter)) return nullptr;
  size_t length = 0;
  unsigned char* bytes = data.takeBuffer(&length);
  if (size) *size = static_cast<ssize_t>(length);
  return bytes;
}

bool ZipFile::getFileData(const std::string& fileName, ResizableBuffer* buffer) {
  if (archive_ == nullptr || buffer == nullptr) return false;
  const auto found = entries_.find(fileName);
  if (found == entries_.end()) return false;
  const Entry& entry = found->second;
  // The size comes from the archive's own directory, so it is checked before any memory is
  // requested for it.
  if (entry.uncompressedSize > kMaxEntrySize) {
    log("ZipFile: entry %s of %s is too large (%llu bytes)", fileName.c_str(), path_.c_str(),
        static_cast<unsigned long long>(entry.uncompressedSize));
    return false;
  }
  const size_t size = static_cast<size_t>(entry.uncompressedSize);
  buffer->resize(size);
  // An empty entry is still opened and closed to verify it; the read loop never runs, so the null
  // output is not written to.
  if (size == 0) return inflate(fileName, entry, nullptr);
  auto* out = static_cast<unsigned char*>(buffer->buffer());
  if (out == nullptr || !inflate(fileName, entry, out)) {
    // Drops partly inflated bytes, so a failed read does not leave damaged data in the buffer.
    buffer->resize(0);
    return false;
  }
  return true;
}

}  // namespace cocos2d
