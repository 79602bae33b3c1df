#pragma once

// Coach mode measured: a learner's long history to start from, and its
// figures beside the design's.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "figures.h"
#include "session_measures.h"

namespace el::bench {

// Writes the history of a learner who has practised in coach mode for
// years, `questions` lines of it, to the file: every selection on, so the
// coach's own draw takes its cells from all of them by their boxes; one to
// three runs of twenty on most evenings, a day off now and then, the last
// run two days before now. A cell is missed the less often the higher its
// box, and now and then an answer is shown. The lines are made by the
// coach's own HistoryLine, and read back with its own ReadHistory before
// they are used, every one of them valid.
void WriteLearnerHistory(const std::filesystem::path& file, int questions, std::int64_t now);

// The benchmark's folders for coach mode's state, each one a value for
// XDG_STATE_HOME with its history at endungslehrer/history.tsv, all of
// them removed with the object.
class CoachStates {
 public:
  CoachStates(int longHistoryQuestions, std::int64_t now);
  ~CoachStates();
  CoachStates(const CoachStates&) = delete;
  CoachStates& operator=(const CoachStates&) = delete;

  int longHistoryQuestions() const { return longQuestions_; }
  // A new folder whose history holds only its header line: what a first
  // run in coach mode leaves when it finishes no question. The program
  // then reads and opens the file as it does any other, and adds nothing.
  std::string headerOnly();
  // A new folder with a copy of the long history.
  std::string longHistory();
  // Where a file of the benchmark's own may go.
  std::filesystem::path file(const std::string& name) const { return root_ / name; }

  static std::filesystem::path historyIn(const std::string& state) {
    return std::filesystem::path(state) / "endungslehrer" / "history.tsv";
  }

 private:
  std::string newState();

  std::filesystem::path root_;
  std::filesystem::path longFile_;
  int longQuestions_;
  int states_ = 0;
};

// Coach mode in a pseudo-terminal, from the drill's settings, its history
// in the state folder.
PtySession::Options CoachOptions(double flagSpeed, bool beep, const std::string& stateHome);

// The starts in coach mode beside the design's, measured together
// (MeasureStarts): with a history of its header only, and with the long one.
std::vector<Figure> CoachStartFigures(const StartFigures& design, const StartFigures& headerOnly,
                                      const StartFigures& longHistory, int longQuestions);

// The rest of coach mode's figures: idle, the refused letters against the
// fewest bytes that show their reason and against the design's (measured
// the same way in the same run), the writes to the history, and the
// memory with the long history.
std::vector<Figure> MeasureCoach(const Plan& plan, CoachStates& states);

}  // namespace el::bench
