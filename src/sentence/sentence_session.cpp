/*
 * Keeps the learner's standing in two sets of boxes, one for grammar cells and one for the words
 * that decide a case, and ties them to the history and the draw. Construction replays the history
 * into the boxes; after that each finished question updates both, informs the draw and is appended
 * to the history. Draws, due counts and maps are all worked out from these boxes. The statistics
 * text at the end needs no session and replays the history into boxes of its own.
 */
#include "sentence/sentence_session.h"

#include "coach/calendar.h"
#include "coach/word_draw.h"

namespace el {

// The reader records into cells_ and deciders_, so both must be constructed before it runs. It
// also holds now and progress by reference and must not be called after the constructor returns.
SentenceSession::SentenceSession(const GrammarTables& tables, const Vocabulary& words,
                                 const HistoryLocation& location, std::int64_t now,
                                 const ReadProgress& progress)
    : tables_(tables),
      words_(words),
      draw_(tables, words),
      history_(location, [&](const std::string& path) {
        // Both kinds of box are replayed as the lines are read.
        return ReadSentenceHistory(
            path, now,
            [this](const HistoryEntry& entry, const CaseDecided& decided) {
              cells_.record(entry.cell, entry.time,
                            CellClean(entry.wrong, decided.caseMisses, entry.shown));
              deciders_.record(decided.decider, entry.time,
                               CaseFound(decided.caseMisses, entry.shown));
            },
            progress);
      }) {
  // A read that failed part way may already have recorded some lines, so both sets start again
  // empty.
  if (!history_.wasRead()) {
    cells_ = CellBoxes();
    deciders_ = DeciderBoxes();
  }
}

int SentenceSession::dueCells(const Selections& selections, std::int64_t day) {
  int due = 0;
  for (int cell : AllowedCells(words_, selections)) {
    // Box 0 marks a cell not yet practised; startRun counts it as new, so it is kept out of the
    // due count here.
    if (draw_.drawable(cell) && cells_[cell].box > 0 && cells_.isDue(cell, day)) ++due;
  }
  return due;
}

SentenceSession::RunStart SentenceSession::startRun(const Selections& selections,
                                                    std::int64_t now) {
  draw_.newRun();
  const std::int64_t day = LocalDay(now);
  RunStart start;
  for (int cell : AllowedCells(words_, selections)) {
    if (!draw_.drawable(cell)) continue;
    // A cell that has a box but isn't due adds to neither figure. Of 10 drawable cells, 4 in box 0
    // and 3 due give fresh 4 and due 3.
    if (cells_[cell].box == 0) {
      ++start.fresh;
    } else if (cells_.isDue(cell, day)) {
      ++start.due;
    }
  }
  // Deciders are counted whatever the selections are.
  start.due += DecidersDue(deciders_, day);
  return start;
}

std::optional<SentenceQuestion> SentenceSession::next(const Selections& selections,
                                                      std::int64_t now, Random& random) {
  return draw_.next(selections, cells_, deciders_, now, random);
}

void SentenceSession::finished(const FinishedSentence& finished, Random& random) {
  const FinishedQuestion& line = finished.line;
  const bool clean = CellClean(line.wrong, finished.caseMisses, line.shown);
  const bool found = CaseFound(finished.caseMisses, line.shown);
  const SentenceFrame& frame = SentenceFrames()[static_cast<std::size_t>(finished.question.frame)];
  // Uses the same two tests as the replay in the constructor. They must stay alike, or the boxes
  // would differ after the next start.
  cells_.record(finished.question.cell, line.time, clean);
  deciders_.record(frame.historyCode, line.time, found);
  // The draw is told of a miss if either the cell or the case went wrong.
  draw_.finished(finished.question, !clean || !found, random);
  history_.append(
      HistoryLine(line, {.decider = frame.historyCode, .caseMisses = finished.caseMisses}),
      line.time);
}

EndingsMap SentenceSession::map(const Selections& selections, const MapFigures& run,
                                std::int64_t now) {
  const std::int64_t today = LocalDay(now);
  EndingsMap map = BuildEndingsMap(tables_, cells_, today, run, FiguresScope::ThisRun);
  map.future = history_.future();
  // Counted when the map is built, so answers from this run are already in it. Deciders are left
  // out, unlike in startRun's due figure.
  map.stillDue = dueCells(selections, today);
  return map;
}

CasesMap SentenceSession::cases(const CaseFigures& run, std::int64_t now) const {
  return BuildCasesMap(deciders_, LocalDay(now), run, FiguresScope::ThisRun);
}

std::string CasesStatsText(const HistoryLocation& location, std::int64_t now,
                           const TextStyle& style) {
  if (!location) return {};
  DeciderBoxes deciders;
  CaseFigures figures;
  const Result<HistoryRead> history = ReadSentenceHistory(
      *location, now, [&](const HistoryEntry& entry, const CaseDecided& decided) {
        const bool found = CaseFound(decided.caseMisses, entry.shown);
        deciders.record(decided.decider, entry.time, found);
        ++figures.questions;
        if (found) ++figures.found;
      });
  // A failed read gives no text even if some lines were counted before it stopped.
  if (!history || figures.questions == 0) return {};
  return MapPageText(
      CasesMapPage(BuildCasesMap(deciders, LocalDay(now), figures, FiguresScope::AllRuns)), style);
}

}  // namespace el
