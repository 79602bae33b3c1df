#pragma once

#include <sys/stat.h>

#include <string>

#include "console/file_descriptor.h"
#include "console/result.h"

namespace el {

enum class OwnFileAccess { Read, Append };

// A file of the user's own, opened; no descriptor held when it is missing.
struct OwnFile {
  FileDescriptor fd;
  struct stat info {};
};

// Opens a file of the user's own the way the program's own files are
// opened, whoever runs it (root included), walking to it folder by folder
// through descriptors, so that nothing can be put in the place of a folder
// or of the file meanwhile. The folder above the file's own one
// (".../endungslehrer") is the user's to choose, and a link to it is
// followed; the file's own folder is used only when it belongs to the user,
// or is a link of the user's own to one: another user's link there is never
// followed. With inOwnFolder false the file's folder is the one chosen (a
// file named on the command line). The file itself is never a link, is
// opened so that a named pipe in its place cannot block, and is used only
// when it is a regular file of the user's. For appending, the missing
// folders are made with mode 0700 and the file with mode 0600, but a folder
// only inside one of the user's own or root's: never in another user's
// HOME. Fails, with "name: reason", when the file is not to be used.
Result<OwnFile> OpenOwnFile(const std::string& path, OwnFileAccess access, bool inOwnFolder);

}  // namespace el
