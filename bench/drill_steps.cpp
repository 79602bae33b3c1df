#include "drill_steps.h"

#include <cmath>

#include "drill/feedback_flag.h"
#include "frame_cost.h"
#include "session_measures.h"
#include "statistics.h"

namespace el::bench {

// The question's number stands right-aligned before column 41.
void WaitForQuestion(PtySession& session, int number) {
  const std::string digits = std::to_string(number);
  Require(session.waitForText(15, 41 - static_cast<int>(digits.size()), digits) &&
              session.waitForText(14, 49, "___ "),
          "question " + digits + " did not appear", session);
  Settle(session);
}

void PassTitle(PtySession& session) {
  Require(session.waitForText(8, 8, "EndungsLehrer"), "no title window", session);
  Settle(session);
  session.send(kSpace);
  WaitForQuestion(session, 1);
}

int EndingColumn(const PtySession& session) {
  int col = 53;
  while (col < 80 && session.cell(14, col).ch != U'_') ++col;
  return col;
}

void AnswerRight(PtySession& session) {
  for (const char* letter : {"d", "i", "e"}) MeasureKey(session, letter);
  session.send("e");
}

std::vector<Arrival> FinishQuestion(PtySession& session, std::optional<double> flagSpeed) {
  Require(session.waitUntil([&] { return session.cell(21, 4).ch != U' '; }), "no praise word",
          session);
  Settle(session);
  session.send(kSpace);
  // The flag is over once no step has come for many of its delays.
  const double quiet = flagSpeed ? 0.05 + 20 * std::floor(100 * *flagSpeed) * kFlagDelayUnit : 0.05;
  std::vector<Arrival> flag = ReadUntilQuiet(session, quiet, flagSpeed ? 3 : 0);
  session.send(kSpace);
  return flag;
}

void PassResults(PtySession& session) {
  Require(session.waitForText(9, 25, "Results of Practice Session"), "no results", session);
  Settle(session);
  session.send(kSpace);
}

void PassEndingsMap(PtySession& session) {
  Require(session.waitForText(1, 35, "Your endings"), "no map of endings", session);
  Settle(session);
  session.send(kSpace);
}

void WaitForExitQuestion(PtySession& session) {
  Require(session.waitForText(8, 22, "Exit from program."), "no exit question", session);
  Settle(session);
}

void FrameFigures::add(PtySession& session, const char* key, double quietSeconds) {
  const Snapshot before = TakeSnapshot(session);
  const KeyFigures sent = MeasureKey(session, key, quietSeconds);
  const double minimum = MinimumBytes(before, TakeSnapshot(session));
  bytes.push_back(sent.bytes);
  minimums.push_back(minimum);
  ratios.push_back(minimum > 0 ? sent.bytes / minimum : 0);
}

Figure FrameFigures::figure(const std::string& name) const {
  Figure f = AtMost(name + ", bytes / minimum", Median(ratios), "", 1.5);
  f.target = "<= 1.5";
  f.name += " (" + std::to_string(static_cast<long>(Median(bytes))) + " B, minimum " +
            std::to_string(static_cast<long>(Median(minimums))) + " B)";
  return f;
}

}  // namespace el::bench
