#include "coach/history_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "coach/history.h"
#include "console/own_file.h"

namespace el {
namespace {

// Whether a file that is not empty begins with the header line.
bool BeginsWithHeader(int fd) {
  char start[kHistoryHeader.size() + 2];
  ssize_t n;
  while ((n = ::pread(fd, start, sizeof start, 0)) < 0 && errno == EINTR) {
  }
  if (n < 0) return false;
  const std::string_view text(start, static_cast<std::size_t>(n));
  return text.starts_with(kHistoryHeader) &&
         (text.substr(kHistoryHeader.size()).starts_with('\n') ||
          text.substr(kHistoryHeader.size()).starts_with("\r\n"));
}

}  // namespace

Result<OpenedHistory> OpenHistoryFile(const std::string& path, HistoryAccess access) {
  Result<OwnFile> file = OpenOwnFile(path, access, true);
  if (!file) return file.failure();
  if (!file->fd.isOpen()) return OpenedHistory{};
  const struct stat& info = file->info;
  if (info.st_nlink != 1) {
    // A hard link made in a folder another user can write to could be any
    // file of the user's, a configuration file as well.
    return Failure{path + ": has more than one name (a hard link), so it may be another file"};
  }
  if (info.st_size > kLargestHistory) return Failure{path + ": " + std::string(kHistoryTooLarge)};
  if (info.st_size > 0 && !BeginsWithHeader(file->fd.get())) {
    return Failure{path + ": does not begin with the history's header line, so it is another file"};
  }
  return OpenedHistory{std::move(file->fd), info.st_size};
}

}  // namespace el
