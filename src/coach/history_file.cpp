#include "coach/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "coach/history.h"
#include "console/file_reading.h"

namespace el {
namespace {

std::string Because(const std::string& name, int error) {
  return name + ": " + std::strerror(error);
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// Whether a missing folder may be made inside this one: a folder of the
// user's own, or of root's (such as /tmp), who can remove anything. Inside
// anyone else's, as root running with another user's HOME (which sudo may
// keep), it would be a folder that its owner can neither use nor remove.
bool MayMakeFolderIn(const struct stat& parent) {
  return parent.st_uid == ::geteuid() || parent.st_uid == 0;
}

std::string NoFolderIn(const std::string& parent) {
  return parent + ": belongs to another user, so no folder is made in it";
}

// Makes the missing folders of a path, mode 0700, as the state folders of
// one user's programs are.
std::string MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
      if (errno != ENOENT) return Because(folder, errno);
      const std::string parent = ParentOf(folder);
      if (::stat(parent.c_str(), &info) == 0 && !MayMakeFolderIn(info)) {
        return NoFolderIn(parent);
      }
      if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Because(folder, errno);
    }
    if (slash == std::string::npos) return {};
  }
}

// The history's folder in the state root: a folder of the user's own, or a
// link of the user's own to one. Each is looked at through a descriptor of
// what was opened, never by its name again, so nothing can be put in its
// place meanwhile. An invalid descriptor with no problem when it is missing.
Descriptor OpenFolder(int root, const std::string& rootPath, const std::string& name, bool make,
                      std::string& problem) {
  const std::string folder = rootPath == "/" ? "/" + name : rootPath + "/" + name;
  Descriptor fd(::openat(root, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 && errno == ENOENT && make) {
    if (::fstat(root, &info) == 0 && !MayMakeFolderIn(info)) {
      problem = NoFolderIn(rootPath);
      return Descriptor();
    }
    if (::mkdirat(root, name.c_str(), 0700) != 0 && errno != EEXIST) {
      problem = Because(folder, errno);
      return Descriptor();
    }
    fd = Descriptor(::openat(root, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  }
  if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (info.st_uid != ::geteuid()) {
      problem = folder + ": a link that belongs to another user";
      return Descriptor();
    }
    char target[4096];
    const ssize_t length = ::readlinkat(fd.get(), "", target, sizeof target - 1);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target - 1) {
      problem = Because(folder, length < 0 ? errno : ENAMETOOLONG);
      return Descriptor();
    }
    target[length] = '\0';
    // A relative target starts in the state root, where the link is.
    fd = Descriptor(::openat(root, target, O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (fd.get() < 0) {
    if (errno != ENOENT || make) problem = Because(folder, errno);
    return Descriptor();
  }
  if (::fstat(fd.get(), &info) != 0) {
    problem = Because(folder, errno);
  } else if (!S_ISDIR(info.st_mode)) {
    problem = folder + ": not a folder";
  } else if (info.st_uid != ::geteuid()) {
    problem = folder + ": belongs to another user";
  }
  return problem.empty() ? std::move(fd) : Descriptor();
}

// What a learner can act on when the file could not be opened, rather than
// "too many levels of links".
std::string WhyNotOpened(int folder, const std::string& name, const std::string& path, int error) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) return path + ": is a symbolic link";
    if (!S_ISREG(info.st_mode)) return path + ": " + NotAFile(info);
  }
  return Because(path, error);
}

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

OpenedHistory OpenHistoryFile(const std::string& path, HistoryAccess access) {
  const bool append = access == HistoryAccess::Append;
  const std::string folder = ParentOf(path);
  const std::string root = ParentOf(folder);
  const std::string name = path.substr(folder.size() + 1);
  OpenedHistory opened;
  if (append) opened.problem = MakeFolders(root);
  if (!opened.problem.empty()) return opened;
  // The state root is the user's to choose: a link to it is followed.
  const Descriptor rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (rootFd.get() < 0) {
    if (errno != ENOENT || append) opened.problem = Because(root, errno);
    return opened;
  }
  const Descriptor folderFd =
      OpenFolder(rootFd.get(), root, folder.substr(root.size() + (root == "/" ? 0 : 1)), append,
                 opened.problem);
  if (folderFd.get() < 0) return opened;
  const int flags = append ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY | O_NOCTTY;
  // Not following a link and not blocking on a pipe put in its place.
  Descriptor fd(
      ::openat(folderFd.get(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (fd.get() < 0) {
    if (errno != ENOENT || append) opened.problem = WhyNotOpened(folderFd.get(), name, path, errno);
    return opened;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    opened.problem = Because(path, errno);
  } else if (const std::string refusal = NotOwnFile(info); !refusal.empty()) {
    opened.problem = path + ": " + refusal;
  } else if (info.st_nlink != 1) {
    // A hard link made in a folder another user can write to could be any
    // file of the user's, a configuration file as well.
    opened.problem = path + ": has more than one name (a hard link), so it may be another file";
  } else if (info.st_size > kLargestHistory) {
    opened.problem = path + ": " + std::string(kHistoryTooLarge);
  } else if (info.st_size > 0 && !BeginsWithHeader(fd.get())) {
    opened.problem =
        path + ": does not begin with the history's header line, so it is another file";
  }
  if (!opened.problem.empty()) return opened;
  opened.size = info.st_size;
  opened.fd = std::move(fd);
  return opened;
}

}  // namespace el
