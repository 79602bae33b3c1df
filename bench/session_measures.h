#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"

namespace el::bench {

// The figures both programs are measured on, the same way.
struct CommonFigures {
  double startMs = 0;  // from the start to the last byte of the first complete screen
  double startBytes = 0;
  double startMinimumBytes = 0;  // the fewest that would show that screen
  double idleCpuPercent = 0;     // of one core, while waiting for a key
  double idleWakeupsPerSecond = 0;
  double idleBytesPerSecond = 0;
  double bytesPerKey = 0;  // the median for a right letter
  double keyToEchoP50Ms = 0;
  double keyToEchoP99Ms = 0;
  double peakResidentKb = 0;
};

struct StartFigures {
  double ms = 0;
  double bytes = 0;
  double minimumBytes = 0;
};

// Starts the program again and again and takes the median time to its first
// screen, the one it shows before it waits for a key.
StartFigures MeasureStart(const PtySession::Options& options, int repetitions);

// The same for programs that show the title window first, started one after
// the other, round after round, so that the machine's drift over the run
// falls on each alike. A screen that does not yet show the title window's
// prompt is read on until it does: a pause before the screen is drawn (a
// long file read) cannot pass for its end.
std::vector<StartFigures> MeasureStarts(const std::vector<PtySession::Options>& programs,
                                        int repetitions);

struct IdleFigures {
  double cpuPercent = 0;
  double wakeupsPerSecond = 0;
  double bytesPerSecond = 0;
};

// What the program costs while nobody types, over the seconds.
IdleFigures MeasureIdle(PtySession& session, double seconds);

struct KeyFigures {
  double latencyMs = 0;  // from sending the key to the first byte of the answer
  double bytes = 0;      // all the bytes of the answer
};

// Types the key and reads the whole answer to it: the output until it has
// paused for quietSeconds, its first piece awaited for up to
// firstWithinSeconds (0 for a key that should have no answer).
KeyFigures MeasureKey(PtySession& session, std::string_view key, double quietSeconds = 0.03,
                      double firstWithinSeconds = 2);

// The program of the name on the PATH; none when it is not there.
std::optional<std::string> FindProgram(std::string_view name);

// Stops the benchmark, showing the screen, when the program is not where
// the benchmark expects it.
void Require(bool holds, const std::string& what, const PtySession& session);

// Reads output until none has come for the seconds.
void Settle(PtySession& session, double quietSeconds = 0.05);

}  // namespace el::bench
