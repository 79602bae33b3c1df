#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/file_descriptor.h"
#include "console/own_file.h"
#include "console/result.h"

namespace el {

// The largest history that is read: 256 MB. A learner's line is some 60
// bytes, so a hundred questions a day for ten years make about 25 MB; a file
// ten times that is not a learner's history, and reading it would hold the
// start up for seconds.
inline constexpr std::int64_t kLargestHistory = std::int64_t{256} << 20;

// Why a file past that size is not read.
inline constexpr std::string_view kHistoryTooLarge =
    "is over 256 MB, far more than any learner's history";

// Read, or append to it.
using HistoryAccess = OwnFileAccess;

// The history file, opened; no descriptor held when it is missing.
struct OpenedHistory {
  FileDescriptor fd;
  std::int64_t size = 0;  // when it was opened
};

// Opens the history file at path (".../endungslehrer/history.tsv") as a file
// of the user's own in its own folder (OpenOwnFile): missing folders are
// made for appending, another user's folder, link or file refused. A file
// with more than one name may be another program's, and a file that does
// not begin with the header line is some other file.
// Fails, with "name: reason", when the file is not to be used.
Result<OpenedHistory> OpenHistoryFile(const std::string& path, HistoryAccess access);

}  // namespace el
