#pragma once

// The design's drill measured: its settings, the steps a learner takes
// through it, its figures, and the workload counted under callgrind.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "figures.h"
#include "session_measures.h"

namespace el::bench {

// The settings file every measured run of the drill starts from: only the
// nominative, feminine nouns and the definite article, so every phrase is
// "die" + adjective + "e" + noun and the right letters are known; the beep
// on unless asked otherwise, the clock off, and the flag at the speed.
inline std::string DrillSettings(double flagSpeed, bool beep = true) {
  char speed[32];
  std::snprintf(speed, sizeof speed, "%g", flagSpeed);
  return std::string("1000\n0100\n10000000000\n0") + (beep ? "1" : "0") + "0\n" + speed + "\n";
}

// The design's drill in a pseudo-terminal, from those settings.
inline PtySession::Options DrillOptions(double flagSpeed, bool beep = true) {
  return {.adjdef = DrillSettings(flagSpeed, beep)};
}

// The fastest flag, as a learner in a hurry has it: the practice runs'
// and the workload counted under callgrind.
inline constexpr double kFastestFlag = 0.0625;

// A key the program waits for after a pause, to cut the pause short.
inline constexpr char kSpace[] = " ";
inline constexpr char kWrongLetter[] = "x";

// The steps a learner takes through the drill, each waiting until the
// screen shows that the program has got there.

// The question's number, and its blanks waiting for the first letter.
void WaitForQuestion(PtySession& session, int number);
// The title window, passed with a key, up to the first question.
void PassTitle(PtySession& session);
// The column of the ending's first blank: after "___ " and the adjective.
int EndingColumn(const PtySession& session);
// Types the right answer, letter by letter as a learner would.
void AnswerRight(PtySession& session);
// Cuts the praise word's pause short, lets the flag of an error-free answer
// run to its end (at the speed; none after an error) and cuts the pause at
// the end of the question short. The flag's pieces as they arrived.
std::vector<Arrival> FinishQuestion(PtySession& session, std::optional<double> flagSpeed);
// After the twentieth question: the results, passed with a key.
void PassResults(PtySession& session);
// Coach mode's map of endings after the results, passed with a key.
void PassEndingsMap(PtySession& session);
// The exit question, shown in full.
void WaitForExitQuestion(PtySession& session);

// The bytes keys cost against the fewest that would show their change.
struct FrameFigures {
  std::vector<double> ratios;
  std::vector<double> bytes;
  std::vector<double> minimums;

  // Types the key and reads its answer until it has paused for the seconds.
  void add(PtySession& session, const char* key, double quietSeconds);
  // The median ratio against a target of 1.5, the median bytes and
  // minimum in the name.
  Figure figure(const std::string& name) const;
};

// Runs the program over the scripted terminal, from its title through the
// questions, each answered right; time is virtual, so only the program's own
// work is done. The workload that is counted under callgrind.
void RunScriptedQuestions(int questions);

struct QuestionInstructions {
  double all = 0;
  // Without the scripted backend's recording of every frame shown (the
  // flag shows well over a hundred): the program's own work.
  double program = 0;
};

// The instructions spent on one question through the scripted backend,
// counted by callgrind; none when valgrind is missing.
std::optional<QuestionInstructions> InstructionsPerQuestion();

struct DrillResults {
  CommonFigures common;
  // The figures only this program has: the answer entry's other keys, the
  // pop-ups, the flag and the whole run.
  std::vector<Figure> own;
};

// Measures the drill through its real terminal backend in a pseudo-terminal,
// all but its start, which is measured beside coach mode's (MeasureStarts).
DrillResults MeasureDrill(const Plan& plan);

}  // namespace el::bench
