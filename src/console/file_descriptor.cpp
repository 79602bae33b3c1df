#include "console/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace el {

int FileDescriptor::closeChecked() noexcept {
  const int fd = release();
  if (fd < 0) return 0;
  // The descriptor is gone even when close() fails (also on EINTR, on
  // Linux): it is never closed a second time, which could close another.
  return ::close(fd) == 0 ? 0 : errno;
}

void FileDescriptor::reset() noexcept {
  const int savedErrno = errno;
  closeChecked();
  // A descriptor let go on a failed path keeps that failure's errno.
  errno = savedErrno;
}

}  // namespace el
