/*
 * Opens a path, checks through the descriptor that it is a regular file within the size limit,
 * then reads it into the caller's string. Failures after the open share one exit that closes the
 * descriptor.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cocos2d {

WholeFile::Result WholeFile::read(const std::string& path, std::string* bytes, size_t maxBytes) {
  bytes->clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? Result::Missing : Result::Unreadable;
  struct stat info {};
  Result result = Result::Read;
  if (::fstat(fd, &info) != 0) {
    result = Result::Unreadable;
  } else if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    result = Result::Unreadable;
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    errno = EFBIG;
    result = Result::Unreadable;
  } else {
    bytes->resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes->size()) {
      // A read may return fewer bytes than asked, so the loop continues from done; an interrupted
      // call is simply retried.
      const ssize_t n = ::read(fd, &(*bytes)[done], bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = Result::Unreadable;
        break;
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    // A file that shrank meanwhile gives what it still holds.
    bytes->resize(result == Result::Read ? done : 0);
  }
  // close may overwrite errno, which callers read to learn the reason for a failure.
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

}  // namespace cocos2d
