#include "console/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace el {

FileDescriptor OpenToRead(const std::string& path, bool followLink) {
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  return FileDescriptor(::open(path.c_str(), flags));
}

Result<> RegularFile(const struct stat& info) {
  const mode_t type = info.st_mode & S_IFMT;
  if (type == S_IFREG) return {};
  const char* kind = type == S_IFDIR                      ? "a folder"
                     : type == S_IFIFO                    ? "a named pipe"
                     : type == S_IFCHR || type == S_IFBLK ? "a device"
                     : type == S_IFSOCK                   ? "a socket"
                     : type == S_IFLNK                    ? "a link"
                                                          : "something";
  return Failure{std::string(kind) + ", not a file"};
}

Result<> OwnRegularFile(const struct stat& info) {
  Result<> regular = RegularFile(info);
  if (regular && info.st_uid != ::geteuid()) return Failure{"belongs to another user"};
  return regular;
}

Result<std::string> ReadUpTo(const FileDescriptor& file, std::size_t limit) {
  std::string bytes;
  char chunk[1 << 14];
  while (bytes.size() < limit) {
    const ssize_t n = ::read(file.get(), chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{std::strerror(errno)};
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace el
