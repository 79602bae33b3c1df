#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/file_descriptor.h"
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

enum class HistoryAccess { Read, Append };

// The history file, opened; no descriptor held when it is missing.
struct OpenedHistory {
  FileDescriptor fd;
  std::int64_t size = 0;  // when it was opened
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
// Fails, with "name: reason", when the file is not to be used.
Result<OpenedHistory> OpenHistoryFile(const std::string& path, HistoryAccess access);

}  // namespace el
