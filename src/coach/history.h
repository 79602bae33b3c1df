#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/cell.h"
#include "console/file_descriptor.h"
#include "console/result.h"
#include "grammar/grammar_tables.h"

namespace el {

// Where the history lives (its path), or why there is no place for it.
using HistoryLocation = Result<std::string>;

// $XDG_STATE_HOME/endungslehrer/history.tsv, or under ~/.local/state when
// XDG_STATE_HOME is unset, empty or not absolute. Takes the two variables'
// values (null when unset).
HistoryLocation HistoryLocationFrom(const char* stateHome, const char* home);

// The first line of every history file.
inline constexpr std::string_view kHistoryHeader =
    "time\tarticle\tcase\tgender\tnoun\tadjective\tanswer\twrong\tshown\tseconds";

// A question that was completed or shown with F10.
struct FinishedQuestion {
  CoachQuestion question;
  std::string_view noun;       // as shown, code page 437
  std::string_view adjective;  // as shown, code page 437
  std::string_view answer;     // determiner and adjective with its ending ("dem guten")
  int wrong = 0;               // wrong letters typed
  bool shown = false;          // F10 showed the answer
  double seconds = 0;          // from the display to the last letter or F10
  std::int64_t time = 0;       // when it finished, seconds since the epoch
};

// The question's line of the history, in UTF-8, with its line end.
std::string HistoryLine(const FinishedQuestion& question);

// Whether the history can hold a time: the reader takes "YYYY-MM-DDThh:mm:ssZ"
// from 1970 on, so a clock set before 1970 (or past 9999) must not write one
// it would refuse for ever.
inline constexpr bool IsHistoryTime(std::int64_t time) {
  return time >= 0 && time <= std::int64_t{253402300799};  // 9999-12-31T23:59:59Z
}

// The most wrong letters a line gives a question: more are counted as this
// many, so that no sum of a history's counts can overflow.
inline constexpr int kMostWrongLetters = 9999;

// What the coach reads back from a line.
struct HistoryEntry {
  std::int64_t time = 0;
  int cell = 0;   // DenseIndex
  int wrong = 0;  // at most kMostWrongLetters
  bool shown = false;
  int tenths = 0;  // seconds, in tenths
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// Reads lines of the history: one that is torn, edited out of shape or
// names what the tables do not know gives nothing.
class HistoryParser {
 public:
  HistoryParser();
  // One line without its line end.
  std::optional<HistoryEntry> parse(std::string_view line);

 private:
  std::optional<std::int64_t> time(std::string_view text);

  std::array<std::string, kCoachRows + 1> labels_;  // UTF-8, as written
  char lastDate_[10] = {};                          // "2026-12-23" of the last time read
  std::int64_t lastDay_ = 0;
};

// Splits the bytes of a history into lines and reads each, handing every
// entry to take in the file's order but those dated after now (a clock set
// back makes them: they are counted apart, not as damage). Fed in chunks of any size, byte by byte
// or all at once, it finds the same entries and skips the same lines: an
// empty line, one of more than 1024 bytes (not held in memory to find out),
// one that does not parse and a last line without its line end are
// counted; a header line is not (two runs that make the file at the same
// moment may both write one).
class HistoryReader {
 public:
  HistoryReader(std::int64_t now, std::function<void(const HistoryEntry&)> take);
  void feed(std::string_view bytes);
  // The end of the bytes; how many lines were skipped.
  std::int64_t finish();
  // How many sound lines were dated after now.
  std::int64_t future() const { return future_; }

 private:
  void line(std::string_view text);

  HistoryParser parser_;
  std::int64_t now_;
  std::function<void(const HistoryEntry&)> take_;
  std::string partial_;    // the start of a line whose end is still to come
  bool overlong_ = false;  // the line being fed is already counted and dropped
  std::int64_t skipped_ = 0;
  std::int64_t future_ = 0;
};

// How reading the history went, when the file could be read.
struct HistoryRead {
  std::int64_t skipped = 0;  // lines that did not parse
  std::int64_t future = 0;   // lines dated after now, left out
};

// Told, before each chunk of the history is read, how many of the file's
// bytes were read and how many it has. It may end the read by throwing: a
// signal to end the program must not wait for a long file.
using ReadProgress = std::function<void(std::int64_t done, std::int64_t size)>;

// Reads the history file in chunks and hands each entry to take, in the
// file's order (but those dated after now), so that memory stays the same however long the history
// grows. A missing file is an empty history; a file that cannot be read or
// is not to be used (OpenHistoryFile) fails with the reason (and take may
// have seen some of its entries before it: they are to be forgotten).
Result<HistoryRead> ReadHistory(const std::string& path, std::int64_t now,
                                const std::function<void(const HistoryEntry&)>& take,
                                const ReadProgress& progress = {});

// The same, the entries kept.
struct History {
  std::vector<HistoryEntry> entries;  // in the file's order
  std::int64_t skipped = 0;
  std::int64_t future = 0;
};
Result<History> ReadHistory(const std::string& path, std::int64_t now);

// The history opened for appending: each line with one write on a
// descriptor in append mode, so lines of two runs at once never mix, under a
// lock held only for the moment of the append, so that the look at whether
// the file ends in a line end and the write that follows are one step.
class HistoryLog {
 public:
  // Opens the file as OpenHistoryFile does, and gives an empty one its
  // header; fails with why the history cannot be written.
  static Result<HistoryLog> Open(const std::string& path);

  // Appends one line; fails with the reason when it was not written. After
  // a torn line (a crash, a full disk, another run's) it starts with a line
  // end of its own, so the torn line never swallows it.
  Result<> append(std::string_view line);

 private:
  HistoryLog(std::string path, FileDescriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

  std::string path_;
  FileDescriptor fd_;
};

}  // namespace el
