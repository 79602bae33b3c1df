/*
 * Replays the stored answers into boxes, draws the questions of a run from them and writes each
 * finished question back as a line of history. The constructor reads the history before it opens
 * the log; startRun then begins a run, in which next reads the boxes and finished changes both
 * them and the draw. Trouble with the history goes into problems_ while the boxes in memory keep
 * working. MakeStatsReport needs no session: it fills boxes, figures and practice record of its
 * own in one read and turns them into text.
 */
#include "coach/coach_session.h"

#include "coach/calendar.h"
#include "coach/practice_record.h"

namespace el {
namespace {

// For standard error: the lines that were skipped, and apart from them
// those dated after now, which a clock set back makes of sound lines.
std::vector<std::string> ReadNotes(const std::string& path, const Result<HistoryRead>& history) {
  std::vector<std::string> notes;
  if (!history) return notes;
  const HistoryRead& read = *history;
  if (read.skipped > 0) {
    notes.push_back(path + ": " + std::to_string(read.skipped) +
                    (read.skipped == 1 ? " line" : " lines") + " that could not be read " +
                    (read.skipped == 1 ? "was" : "were") + " skipped");
  }
  if (read.future > 0) notes.push_back(path + ": " + FutureLinesNote(read.future));
  return notes;
}

// A clock set back before every line: the history is sound, only early.
std::string AllInTheFutureText(std::int64_t lines) {
  return "Every line of the history (" + std::to_string(lines) +
         ") is dated in the future: is the clock\nset back? The map shows them from the day they "
         "were written.\n";
}

}  // namespace

CoachSession::CoachSession(const HistoryLocation& location, std::int64_t now,
                           const Vocabulary& words, const ReadProgress& progress)
    : words_(words), path_(location ? *location : std::string()) {
  // From here and from a failed read below, the constructor returns with log_ empty, and
  // finished() then keeps the boxes up to date without writing.
  if (!location) {
    NoteProblem(problems_, location.problem());
    return;
  }
  // The boxes are replayed as the lines are read.
  const Result<HistoryRead> history = ReadHistory(
      path_, now, [this](const HistoryEntry& entry) { boxes_.record(entry); }, progress);
  readNotes_ = ReadNotes(path_, history);
  if (!history) {
    // The read may fail after some lines have already been recorded, so the boxes start empty
    // again instead of standing for part of a history.
    boxes_ = CellBoxes();
    NoteProblem(problems_, history.problem());
    return;
  }
  future_ = history->future;
  Result<HistoryLog> log = HistoryLog::Open(path_);
  if (log) {
    log_.emplace(std::move(*log));
  } else {
    NoteProblem(problems_, log.problem());
  }
}

CoachSession::RunStart CoachSession::count(const Selections& selections, std::int64_t day) const {
  // A cell adds to one count at most: of three allowed cells, one in box 0, one in box 2 and due,
  // one in box 4 and not yet due, fresh is 1 and due is 1.
  RunStart start;
  for (int cell : AllowedCells(words_, selections)) {
    if (boxes_[cell].box == 0) {
      ++start.fresh;
    } else if (boxes_.isDue(cell, day)) {
      ++start.due;
    }
  }
  return start;
}

CoachSession::RunStart CoachSession::startRun(const Selections& selections, std::int64_t now) {
  // Only the draw starts over; the boxes carry the results of earlier runs on into this one.
  draw_.newRun();
  return count(selections, LocalDay(now));
}

std::optional<CoachQuestion> CoachSession::next(const GrammarTables& tables,
                                                const Selections& selections, std::int64_t now,
                                                Random& random) const {
  return draw_.next(tables, words_, selections, boxes_, now, random);
}

void CoachSession::finished(const FinishedQuestion& question, Random& random) {
  const bool clean = question.wrong == 0 && !question.shown;
  // Boxes and draw come before the test for a log, so the coach also learns from answers that
  // cannot be stored.
  boxes_.record(DenseIndex(question.question.cell), question.time, clean);
  draw_.finished(question.question, !clean, random);
  if (!log_) return;
  if (!IsHistoryTime(question.time)) {
    NoteProblem(problems_,
                "the clock is set before 1970 or after 9999, so the history misses questions of "
                "this run");
  } else if (const Result<> written = log_->append(HistoryLine(question)); !written) {
    NoteProblem(problems_, written.problem());
  }
}

EndingsMap CoachSession::map(const GrammarTables& tables, const Selections& selections,
                             const MapFigures& run, std::int64_t now) const {
  const std::int64_t today = LocalDay(now);
  EndingsMap map = BuildEndingsMap(tables, boxes_, today, run, FiguresScope::ThisRun);
  // BuildEndingsMap leaves these two at 0, as it knows neither the lines left out nor the
  // selections.
  map.future = future_;
  map.stillDue = count(selections, today).due;
  return map;
}

bool StatsInColour(bool toTerminal, int colours, const char* noColor) {
  // Only the first character counts, so NO_COLOR set to "0" turns the colours off too.
  return toTerminal && colours >= 8 && (noColor == nullptr || noColor[0] == '\0');
}

StatsReport MakeStatsReport(const GrammarTables& tables, const HistoryLocation& location,
                            std::int64_t now, const TextStyle& style) {
  StatsReport report;
  if (!location) {
    report.errors.push_back(location.problem());
    report.out = kNoHistoryText;
    return report;
  }
  CellBoxes boxes;
  MapFigures figures;
  PracticeRecord record(LocalDay(now));
  const Result<HistoryRead> history = ReadHistory(*location, now, [&](const HistoryEntry& entry) {
    boxes.record(entry);
    CountInFigures(tables, entry, figures);
    record.take(entry);
  });
  if (!history) report.errors.push_back(history.problem());
  report.failed = !history;
  for (std::string& note : ReadNotes(*location, history)) report.errors.push_back(note);
  // Each entry handed over adds one question, so 0 questions beside future lines means that no
  // line could be counted yet.
  if (history && figures.questions == 0 && history->future > 0) {
    report.out = AllInTheFutureText(history->future);
    return report;
  }
  // A failed read ends here even if some entries were counted, so figures of part of a history are
  // not printed.
  if (!history || figures.questions == 0) {
    report.out = kNoHistoryText;
    return report;
  }
  EndingsMap map = BuildEndingsMap(tables, boxes, LocalDay(now), figures, FiguresScope::AllRuns);
  map.future = history->future;
  report.out = EndingsMapText(map, style) + record.text(tables);
  return report;
}

}  // namespace el
