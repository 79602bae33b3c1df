#include "sentence_bench.h"

#include "drill_bench.h"

namespace el::bench {
namespace {

// How much longer sentence mode may take to start than coach mode.
constexpr double kStartAllowanceMs = 10;
constexpr int kSentenceRow = 16;
constexpr int kFirstReasonRow = 23;
constexpr int kLastReasonRow = 24;

// The sentence of the question of the number, waiting for its first key.
void WaitForSentence(PtySession& session, int number) {
  const std::string counted = "Question " + std::to_string(number) + " ";
  Require(session.waitUntil([&] {
    return session.rowText(14).find(counted) != std::string::npos &&
           session.text(kSentenceRow, 5, 72).find("___ ") != std::string::npos;
  }),
          "no sentence " + std::to_string(number), session);
  Settle(session);
}

// The screen outside the reason's rows.
std::vector<std::string> RowsAroundReason(const PtySession& session) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) {
    if (row < kFirstReasonRow || row > kLastReasonRow) rows.push_back(session.rowText(row));
  }
  return rows;
}

// From the answered sentence to the next one on screen: the key that ends
// the praise (and, when it is still to come, the one that ends the flag),
// all the bytes until the next sentence waits, against the fewest that
// turn the one screen into the other.
void NextSentence(PtySession& session, int number, FrameFigures& frames) {
  const Snapshot before = TakeSnapshot(session);
  const std::size_t sent = session.received().size();
  const std::string counted = "Question " + std::to_string(number) + " ";
  const auto shown = [&] { return session.rowText(14).find(counted) != std::string::npos; };
  session.send(kSpace);
  ReadUntilQuiet(session, 0.05);
  if (!shown()) session.send(kSpace);
  WaitForSentence(session, number);
  const double bytes = static_cast<double>(BytesSince(session, sent));
  const double minimum = MinimumBytes(before, TakeSnapshot(session));
  frames.bytes.push_back(bytes);
  frames.minimums.push_back(minimum);
  frames.ratios.push_back(bytes / minimum);
}

struct SentenceRun {
  IdleFigures idle;
  FrameFigures refused;
  FrameFigures frames;
};

// Question after question: ENTER where the determiner's first letter is
// wanted, refused with its reason; then the answer, and the key that cuts
// the pause after it short, which brings the next sentence.
SentenceRun Play(const Plan& plan, const std::string& state) {
  PtySession session(SentenceOptions(kFastestFlag, true, state));
  Require(session.waitForText(8, 8, "EndungsLehrer"), "no title window", session);
  Settle(session);
  session.send(kSpace);
  WaitForSentence(session, 1);
  SentenceRun run;
  run.idle = MeasureIdle(session, plan.idleSeconds);
  for (int number = 1; number <= plan.repetitions; ++number) {
    const std::vector<std::string> around = RowsAroundReason(session);
    run.refused.add(session, "\r", 0.05);
    Require(RowsAroundReason(session) == around &&
                session.text(kFirstReasonRow, 3, 76).find_first_not_of(' ') != std::string::npos,
            "a refused key changed other rows than the reason's, or not those", session);
    session.send("die e ");
    Require(session.waitUntil(
                [&] { return session.text(kSentenceRow, 5, 72).find('_') == std::string::npos; }),
            "the sentence was not completed", session);
    Settle(session);
    if (number % 20 == 0) {
      session.send(kSpace);
      PassResults(session);
      for (const char* title : {"Your endings", "Your cases"}) {
        Require(
            session.waitUntil([&] { return session.rowText(1).find(title) != std::string::npos; }),
            std::string("no map page ") + title, session);
        Settle(session);
        session.send(kSpace);
      }
      WaitForExitQuestion(session);
      session.send("n");
      Require(session.waitForText(8, 8, "EndungsLehrer"), "no title window", session);
      Settle(session);
      session.send(kSpace);
      WaitForSentence(session, 1);
    } else {
      NextSentence(session, number + 1, run.frames);
    }
  }
  return run;
}

}  // namespace

PtySession::Options SentenceOptions(double flagSpeed, bool beep, const std::string& stateHome) {
  PtySession::Options options = DrillOptions(flagSpeed, beep);
  options.arguments = {"--sentences"};
  options.environment = {{"XDG_STATE_HOME", stateHome}};
  return options;
}

std::vector<Figure> SentenceStartFigures(const StartFigures& coach, const StartFigures& sentences) {
  Figure f =
      AtMost("sentence mode with a history of its header only: start to the complete title window",
             sentences.ms, "ms", coach.ms + kStartAllowanceMs);
  f.target += " (coach mode's start + 10 ms)";
  return {f};
}

std::vector<Figure> MeasureSentences(const Plan& plan, CoachStates& states) {
  const SentenceRun run = Play(plan, states.headerOnly());
  return {
      AtMost("sentence mode: waiting for an answer key: CPU", run.idle.cpuPercent, "% of a core",
             0.01),
      AtMost("sentence mode: waiting for an answer key: wake-ups", run.idle.wakeupsPerSecond,
             "per s", 0),
      AtMost("sentence mode: waiting for an answer key: bytes written", run.idle.bytesPerSecond,
             "B/s", 0),
      run.refused.figure("sentence mode: a refused key and its reason, beep on"),
      run.frames.figure("sentence mode: the frame of a new sentence"),
  };
}

}  // namespace el::bench
