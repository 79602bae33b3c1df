#pragma once

#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "figures.h"
#include "output_watch.h"

namespace el::bench {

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

}  // namespace el::bench
