#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "console/file_descriptor.h"
#include "console/result.h"

namespace el {

// Opens a file for reading so that nothing can hold the program up: not
// blocking (a named pipe or a terminal in a file's place answers at once),
// never making a terminal the program's own. With followLink false a
// symbolic link is not opened (ELOOP). None held, with errno, on failure.
FileDescriptor OpenToRead(const std::string& path, bool followLink);

// Whether a file is a regular one, or what it is instead, for a message ("a
// named pipe, not a file"). Only regular files are read: reading a pipe, a
// device or a terminal could block or never end.
Result<> RegularFile(const struct stat& info);

// The same for a file of the user's own, as the settings and the history
// are: also "belongs to another user" for a file of anyone else's.
Result<> OwnRegularFile(const struct stat& info);

// Reads from an open regular file until its end or limit bytes; the
// system's reason when a read fails.
Result<std::string> ReadUpTo(const FileDescriptor& file, std::size_t limit);

}  // namespace el
