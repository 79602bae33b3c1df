#pragma once

#include <utility>

namespace el {

// An open file descriptor, owned: closed once, when its owner lets it go,
// unless it was released. Moved, never copied, so no descriptor is closed
// twice or left open by a path that returns early.
class FileDescriptor {
 public:
  FileDescriptor() noexcept = default;
  // -1 holds none.
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Hands the descriptor over; this one holds none after.
  int release() noexcept { return std::exchange(fd_, -1); }
  // Closes it now, if it holds one; errno stays as it was, so a failure
  // being reported keeps its reason.
  void reset() noexcept;
  // Closes it now and says how that went: the errno of the close, or 0
  // when it closed or there was none. What was written is only known to be
  // stored when this is 0 (a file system may report a failed write only
  // here).
  int closeChecked() noexcept;

 private:
  int fd_ = -1;
};

}  // namespace el
