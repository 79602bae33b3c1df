#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/boxes.h"
#include "coach/endings_map.h"
#include "coach/history.h"
#include "coach/question_draw.h"
#include "console/problems.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"

namespace el {

// One coach run: the boxes replayed from the history, the draw, and the
// history appended to. Nothing here stops the drill: what goes wrong with
// the history becomes a problem to report.
class CoachSession {
 public:
  // Reads the history at the location and opens it for appending; a
  // history that cannot be read is not written either. The progress is told
  // of the read (ReadHistory). The questions are drawn from the words,
  // which must outlive the session.
  CoachSession(const HistoryLocation& location, std::int64_t now, const Vocabulary& words,
               const ReadProgress& progress = {});

  // A new run begins, drawn afresh. Says how many of the cells the
  // selections allow are due today and how many were never asked.
  struct RunStart {
    int due = 0;
    int fresh = 0;
  };
  RunStart startRun(const Selections& selections, std::int64_t now);

  // The next question, or nothing when the selections allow no cell.
  std::optional<CoachQuestion> next(const GrammarTables& tables, const Selections& selections,
                                    std::int64_t now, Random& random) const;
  // A question was completed or shown: its cell's box, the return list and
  // one line of the history.
  void finished(const FinishedQuestion& question, Random& random);

  // The map after the run, with the run's figures and how many of the
  // cells the selections allow are still due today.
  EndingsMap map(const GrammarTables& tables, const Selections& selections, const MapFigures& run,
                 std::int64_t now) const;

  // The words the questions are drawn from.
  const Vocabulary& words() const { return words_; }

  // Why the history is not read or written, each reason once.
  const std::vector<std::string>& problems() const { return problems_; }
  // For standard error: how many lines of the history were skipped, and
  // how many are dated in the future, if any.
  const std::vector<std::string>& readNotes() const { return readNotes_; }

 private:
  RunStart count(const Selections& selections, std::int64_t day) const;

  const Vocabulary& words_;
  std::string path_;
  CellBoxes boxes_;
  QuestionDraw draw_;
  std::optional<HistoryLog> log_;
  std::vector<std::string> readNotes_;
  std::int64_t future_ = 0;
  Problems problems_;
};

// Whether --stats colours its text: on a terminal whose description gives
// it the eight ANSI colours or more, unless NO_COLOR is set to something
// (its value, null when unset).
bool StatsInColour(bool toTerminal, int colours, const char* noColor);

// What --stats prints: the map of the whole history on standard output,
// problems and skipped lines for standard error.
struct StatsReport {
  std::string out;
  std::vector<std::string> errors;
  // A history that exists but could not be read: the report is no answer.
  bool failed = false;
};
StatsReport MakeStatsReport(const GrammarTables& tables, const HistoryLocation& location,
                            std::int64_t now, const TextStyle& style);

}  // namespace el
