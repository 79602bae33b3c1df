#include "console/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace el {

int OpenToRead(const std::string& path, bool followLink) {
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  return ::open(path.c_str(), flags);
}

std::string NotAFile(const struct stat& info) {
  const mode_t type = info.st_mode & S_IFMT;
  if (type == S_IFREG) return {};
  const char* kind = type == S_IFDIR                      ? "a folder"
                     : type == S_IFIFO                    ? "a named pipe"
                     : type == S_IFCHR || type == S_IFBLK ? "a device"
                     : type == S_IFSOCK                   ? "a socket"
                     : type == S_IFLNK                    ? "a link"
                                                          : "something";
  return std::string(kind) + ", not a file";
}

std::string NotOwnFile(const struct stat& info) {
  std::string refusal = NotAFile(info);
  if (refusal.empty() && info.st_uid != ::geteuid()) refusal = "belongs to another user";
  return refusal;
}

bool ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
  char chunk[1 << 14];
  while (bytes.size() < limit) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace el
