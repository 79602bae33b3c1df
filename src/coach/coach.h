#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach_session.h"
#include "coach/history.h"
#include "drill/drill.h"
#include "drill/drill_hooks.h"
#include "grammar/grammar_tables.h"

namespace el {

// Coach mode, as the drill meets it through its hooks: it draws the next
// question from the return list and the boxes, explains every refused
// letter on rows 23 and 24, writes each finished question to the history,
// lets a key end the praise flag, and shows the map of endings after the
// evaluation.
// The progress of the history's read on the terminal: a long history is
// said to be read on the blank screen before the title (which draws over
// every cell of it), and between the chunks a signal to end the program
// ends the read (ProgramExit).
ReadProgress ReadingOnScreen(TextScreen& screen);

class Coach : public DrillHooks {
 public:
  // The clock tells the time of day in seconds since the epoch.
  using Clock = std::function<std::int64_t()>;

  // Reads the history at the location (and opens it for appending), the
  // progress told of the read; draws the questions from the words, which
  // must outlive the coach.
  Coach(const HistoryLocation& location, Clock clock, const Vocabulary& words,
        const ReadProgress& progress = {});

  std::vector<std::string> runStarted(Drill& drill) override;
  bool drawQuestion(Drill& drill) override;
  void questionShown(Drill& drill) override;
  void letterRefused(Drill& drill, LetterKind kind) override;
  double questionFinished(Drill& drill, const Answer& answer) override;
  bool keyEndsFlag() const override { return true; }
  // The reason on rows 23 and 24 says what was wrong; a praise word beside
  // it would read as praise.
  bool wordAfterWrongLetter() const override { return false; }
  void evaluationShown(Drill& drill) override;
  std::optional<std::string> exitNotice() const override;

  // What to say on standard error once the terminal is restored: why the
  // history was not read or written, and how many of its lines were skipped.
  std::vector<std::string> messages() const;

 private:
  Clock clock_;
  CoachSession session_;
  // The question on screen: when it was first shown, and its wrong letters
  // however often it was shown again after a menu or a declined exit.
  bool newQuestion_ = true;
  double shownAt_ = 0;
  int wrongLetters_ = 0;
};

}  // namespace el
