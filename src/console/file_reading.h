#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace el {

// Opens a file for reading so that nothing can hold the program up: not
// blocking (a named pipe or a terminal in a file's place answers at once),
// never making a terminal the program's own. With followLink false a
// symbolic link is not opened (ELOOP). -1 with errno on failure.
int OpenToRead(const std::string& path, bool followLink);

// What a file that is not a regular one is, for a message ("a named pipe,
// not a file"); empty for a regular file. Only regular files are read:
// reading a pipe, a device or a terminal could block or never end.
std::string NotAFile(const struct stat& info);

// The same for a file of the user's own, as the settings and the history
// are: also "belongs to another user" for a file of anyone else's.
std::string NotOwnFile(const struct stat& info);

// Reads from an open regular file until its end or limit bytes; false with
// errno when a read fails.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes);

}  // namespace el
