#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/cell.h"
#include "grammar/grammar_tables.h"

namespace el {

// Where the history lives, or why there is no place for it.
struct HistoryLocation {
  std::string path;     // empty when there is no place
  std::string problem;  // empty when there is
};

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
std::string HistoryLine(const GrammarTables& tables, const FinishedQuestion& question);

// What the coach reads back from a line.
struct HistoryEntry {
  std::int64_t time = 0;
  int cell = 0;  // DenseIndex
  int wrong = 0;
  bool shown = false;
  int tenths = 0;  // seconds, in tenths
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// Reads lines of the history: one that is torn, edited out of shape or
// names what the tables do not know gives nothing.
class HistoryParser {
 public:
  explicit HistoryParser(const GrammarTables& tables);
  // One line without its line end.
  std::optional<HistoryEntry> parse(std::string_view line);

 private:
  std::optional<std::int64_t> time(std::string_view text);

  std::array<std::string, kArticleTypes + 1> labels_;  // UTF-8, as written
  char lastDate_[10] = {};                             // "2026-12-23" of the last time read
  std::int64_t lastDay_ = 0;
};

// How reading the history went.
struct HistoryRead {
  int skipped = 0;                     // lines that did not parse
  int future = 0;                      // lines dated after now, left out
  std::optional<std::string> problem;  // why the file could not be read
};

// Reads the history file line by line and hands each entry to take, in
// the file's order (but those dated after now, which a clock set back
// makes: they are counted apart), so that memory stays the same however long the history
// grows. A missing file is an empty history; for a file that cannot be
// read, or is not a regular file of the user's, the reason (and take may
// have seen some of its entries before it: they are to be forgotten).
HistoryRead ReadHistory(const std::string& path, const GrammarTables& tables, std::int64_t now,
                        const std::function<void(const HistoryEntry&)>& take);

// The same, the entries kept.
struct History {
  std::vector<HistoryEntry> entries;  // in the file's order
  int skipped = 0;
  int future = 0;
  std::optional<std::string> problem;
};
History ReadHistory(const std::string& path, const GrammarTables& tables, std::int64_t now);

// The history opened for appending: one write per line on a descriptor in
// append mode, so lines of two runs at once never mix.
class HistoryLog {
 public:
  // Creates the folders (mode 0700) and the file (mode 0600, with its
  // header) when they are missing.
  explicit HistoryLog(const std::string& path);
  ~HistoryLog();
  HistoryLog(const HistoryLog&) = delete;
  HistoryLog& operator=(const HistoryLog&) = delete;

  // Why the history cannot be written, if it cannot.
  const std::optional<std::string>& problem() const { return problem_; }
  // Appends one line; the reason when it was not written.
  std::optional<std::string> append(std::string_view line);

 private:
  std::string path_;
  int fd_ = -1;
  // The file ends in a torn line: the next line starts on a line of its own.
  bool lineEndFirst_ = false;
  std::optional<std::string> problem_;
};

}  // namespace el
