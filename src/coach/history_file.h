#pragma once

#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace el {

// The largest history that is read: 256 MB. A learner's line is some 60
// bytes, so a hundred questions a day for ten years make about 25 MB; a file
// ten times that is not a learner's history, and reading it would hold the
// start up for seconds.
inline constexpr std::int64_t kLargestHistory = std::int64_t{256} << 20;

// Why a file past that size is not read.
inline constexpr std::string_view kHistoryTooLarge =
    "is over 256 MB, far more than any learner's history";

enum class HistoryAccess { Read, Append };

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The history file, opened.
struct OpenedHistory {
  Descriptor fd;          // open when the file is used
  std::int64_t size = 0;  // when it was opened
  std::string problem;    // "name: reason" when it is not used; both empty when it is missing
};

// Opens the history file at path (".../endungslehrer/history.tsv") the way
// a file of the user's own is opened, whoever runs the program (root
// included): its folder, below the state root, and the file are used only
// when they belong to the user. Another user's link there is never
// followed (the user's own link to the folder is), a file with more than one
// name may be another program's, and a file that does not begin with the
// header line is some other file. For appending, the missing folders are
// made with mode 0700 and the file with mode 0600, but a folder only inside
// one of the user's own or root's: never in another user's HOME.
OpenedHistory OpenHistoryFile(const std::string& path, HistoryAccess access);

}  // namespace el
