#include "console/own_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/file_reading.h"

namespace el {
namespace {

Failure Because(const std::string& name, int error) {
  return Failure{name + ": " + std::strerror(error)};
}

// The folder a path names its file in: "." for a bare name.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The name of the path's last part, inside its folder.
std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a missing folder may be made inside this one: a folder of the
// user's own, or of root's (such as /tmp), who can remove anything. Inside
// anyone else's, as root running with another user's HOME (which sudo may
// keep), it would be a folder that its owner can neither use nor remove.
bool MayMakeFolderIn(const struct stat& parent) {
  return parent.st_uid == ::geteuid() || parent.st_uid == 0;
}

Failure NoFolderIn(const std::string& parent) {
  return Failure{parent + ": belongs to another user, so no folder is made in it"};
}

// Makes the missing folders of a path, mode 0700, as the state folders of
// one user's programs are.
Result<> MakeFolders(const std::string& path) {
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

// The file's own folder in the chosen one: a folder of the user's own, or a
// link of the user's own to one. Each is looked at through a descriptor of
// what was opened, never by its name again, so nothing can be put in its
// place meanwhile. No descriptor held when it is missing.
Result<FileDescriptor> OpenFolder(int root, const std::string& rootPath, const std::string& name,
                                  bool make) {
  const std::string folder = rootPath == "/" ? "/" + name : rootPath + "/" + name;
  FileDescriptor fd(::openat(root, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!fd.isOpen() && errno == ENOENT && make) {
    if (::fstat(root, &info) == 0 && !MayMakeFolderIn(info)) return NoFolderIn(rootPath);
    if (::mkdirat(root, name.c_str(), 0700) != 0 && errno != EEXIST) {
      return Because(folder, errno);
    }
    fd = FileDescriptor(::openat(root, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  }
  if (fd.isOpen() && ::fstat(fd.get(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (info.st_uid != ::geteuid()) {
      return Failure{folder + ": a link that belongs to another user"};
    }
    char target[4096];
    const ssize_t length = ::readlinkat(fd.get(), "", target, sizeof target - 1);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target - 1) {
      return Because(folder, length < 0 ? errno : ENAMETOOLONG);
    }
    target[length] = '\0';
    // A relative target starts in the chosen folder, where the link is.
    fd = FileDescriptor(::openat(root, target, O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (!fd.isOpen()) {
    if (errno != ENOENT || make) return Because(folder, errno);
    return FileDescriptor();
  }
  if (::fstat(fd.get(), &info) != 0) return Because(folder, errno);
  if (!S_ISDIR(info.st_mode)) return Failure{folder + ": not a folder"};
  if (info.st_uid != ::geteuid()) return Failure{folder + ": belongs to another user"};
  return fd;
}

// What a learner can act on when the file could not be opened, rather than
// "too many levels of links".
Failure WhyNotOpened(int folder, const std::string& name, const std::string& path, int error) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) return Failure{path + ": is a symbolic link"};
    if (Result<> regular = RegularFile(info); !regular) {
      return Failure{path + ": " + regular.problem()};
    }
  }
  return Because(path, error);
}

}  // namespace

Result<OwnFile> OpenOwnFile(const std::string& path, OwnFileAccess access, bool inOwnFolder) {
  const bool append = access == OwnFileAccess::Append;
  const std::string folder = ParentOf(path);
  const std::string root = inOwnFolder ? ParentOf(folder) : folder;
  const std::string name = NameOf(path);
  if (append) {
    if (Result<> made = MakeFolders(root); !made) return made.failure();
  }
  // The chosen folder is the user's to choose: a link to it is followed.
  const FileDescriptor rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!rootFd.isOpen()) {
    if (errno != ENOENT || append) return Because(root, errno);
    return OwnFile{};
  }
  Result<FileDescriptor> folderFd = FileDescriptor();
  if (inOwnFolder) {
    folderFd = OpenFolder(rootFd.get(), root, NameOf(folder), append);
    if (!folderFd) return folderFd.failure();
    if (!folderFd->isOpen()) return OwnFile{};
  }
  const int at = inOwnFolder ? folderFd->get() : rootFd.get();
  const int flags = append ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY | O_NOCTTY;
  // Not following a link and not blocking on a pipe put in its place.
  OwnFile file{FileDescriptor(
      ::openat(at, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600))};
  if (!file.fd.isOpen()) {
    if (errno != ENOENT || append) return WhyNotOpened(at, name, path, errno);
    return OwnFile{};
  }
  if (::fstat(file.fd.get(), &file.info) != 0) return Because(path, errno);
  if (Result<> own = OwnRegularFile(file.info); !own) return Failure{path + ": " + own.problem()};
  return file;
}

}  // namespace el
