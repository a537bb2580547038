/*
 * Replaces files through a uniquely named temporary beside the target. write() creates, fills,
 * syncs, closes and renames the temporary in that order, then syncs the directory; a failure in
 * any step up to the rename goes through fail(), which cleans up and logs. The process id in the
 * temporary's name lets removeStaleTemporaries() tell the leftovers of ended processes from writes
 * still in progress. The shared state is two atomics: the name counter and the one-shot test
 * fault.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <signal.h>

#include "base/Log.h"

namespace cocos2d {

namespace {

constexpr long long kNoFault = -1;
std::atomic<long long> injectedFailureAfter{kNoFault};
std::atomic<unsigned> temporaryCounter{0};

std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr const char* kTemporaryMark = ".tmp.";

// The process id in "<name>.tmp.<pid>.<counter>", or 0 when the name is not one of ours.
pid_t temporaryOwner(const std::string& name) {
  // The last mark counts, so a target whose own name contains ".tmp." still parses.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string rest = name.substr(mark + std::strlen(kTemporaryMark));
  const size_t dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (i != dot && (rest[i] < '0' || rest[i] > '9')) return 0;
  }
  // At most nine digits keep the number inside a 32-bit pid_t: 999999999 is below 2147483647.
  if (dot > 9) return 0;
  return static_cast<pid_t>(std::atol(rest.substr(0, dot).c_str()));
}

// Signal 0 only tests for the process; EPERM means it exists but belongs to another user.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A name no other writer (thread or process) picks at the same time.
int createTemporary(const std::string& path, std::string* temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temporaryCounter++);
    // O_EXCL refuses a name that already exists, such as one left by an ended process that had the
    // same id; the loop then tries the next counter value. Any other error is returned at once.
    const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
  size_t allowed = size;
  // The exchange spends the fault on this write even if it does not trigger. With a fault of 40
  // and 100 bytes, 40 are written and the call fails with ENOSPC; with 40 bytes or fewer it
  // succeeds.
  const long long fault = injectedFailureAfter.exchange(kNoFault);
  const bool failing = fault != kNoFault && static_cast<unsigned long long>(fault) < size;
  if (failing) allowed = static_cast<size_t>(fault);

  size_t done = 0;
  while (done < allowed) {
    const ssize_t n = ::write(fd, bytes + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  if (failing) errno = ENOSPC;
  return !failing;
}

void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool fail(const std::string& path, const char* step, int fd, const std::string& temporary) {
  // Saved first, because close and unlink may overwrite errno before it is logged.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!temporary.empty()) ::unlink(temporary.c_str());
  log("AtomicFile: cannot write %s (%s: %s)", path.c_str(), step, std::strerror(error));
  return false;
}

}  // namespace

bool AtomicFile::write(const std::string& path, const void* bytes, size_t size) {
  if (path.empty() || (bytes == nullptr && size > 0)) {
    log("AtomicFile: refused a write with no path or no data");
    return false;
  }
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    return fail(path, "target", -1, std::string());
  }

  std::string temporary;
  const int fd = createTemporary(path, &temporary);
  if (fd < 0) return fail(path, "create", -1, std::string());
  // A replaced file keeps its permissions; a new one gets the usual ones through the umask.
  if (S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
  if (!writeAll(fd, static_cast<const unsigned char*>(bytes), size)) return fail(path, "write", fd, temporary);
  // The data must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fsync(fd) != 0) return fail(path, "fsync", fd, temporary);
  // The descriptor is given up even when close reports an error, so fail() gets -1 and does not
  // close it again.
  if (::close(fd) != 0) return fail(path, "close", -1, temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(path, "rename", -1, temporary);
  syncDirectory(directoryOf(path));
  return true;
}

bool AtomicFile::write(const std::string& path, const std::string& contents) {
  return write(path, contents.data(), contents.size());
}

int AtomicFile::removeStaleTemporaries(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    const pid_t owner = temporaryOwner(entry.path().filename().string());
    // Owner 0 marks a foreign name. This process's own temporaries stay too, since it is running.
    if (owner <= 0 || !entry.is_regular_file(error) || processRuns(owner)) continue;
    if (fs::remove(entry.path(), error)) ++removed;
  }
  if (removed > 0) log("AtomicFile: removed %d unfinished temporary file(s) in %s", removed, directory.c_str());
  return removed;
}

void AtomicFile::injectFailureAfter(size_t bytes) { injectedFailureAfter = static_cast<long long>(bytes); }

void AtomicFile::clearInjectedFailure() { injectedFailureAfter = kNoFault; }

}  // namespace cocos2d
