#pragma once

// What a program in a pseudo-terminal costs: its process as /proc tells
// it, its output as it arrives, its frames against the fewest bytes that
// would show them, and its start, idle time and keys.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"

namespace el::bench {

// What a running process has cost so far, read from /proc.
struct ProcessCost {
  double cpuSeconds = 0;     // user and system time
  long contextSwitches = 0;  // voluntary and involuntary: each time it slept or was put aside
  long peakResidentKb = 0;   // the most memory it has held at once
};

// The cost of the process so far; all zero when it is gone.
ProcessCost ReadProcessCost(pid_t pid);

using Clock = std::chrono::steady_clock;

// One piece of output as the harness read it: when, and how many bytes the
// program had written in all by then.
struct Arrival {
  Clock::time_point time;
  std::size_t total;
};

// Reads the session's output until none has come for quietSeconds, or
// until maxSeconds have passed, and tells when each piece arrived. The first
// piece may take up to firstWithinSeconds (at least quietSeconds) to come.
std::vector<Arrival> ReadUntilQuiet(PtySession& session, double quietSeconds,
                                    double firstWithinSeconds = 0, double maxSeconds = 60);

// The bytes written since the session had written `before` bytes.
inline std::size_t BytesSince(const PtySession& session, std::size_t before) {
  return session.received().size() - before;
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to);

// What the emulator shows, cell by cell, row after row.
struct Snapshot {
  int rows = 0;
  int cols = 0;
  std::vector<PtySession::Cell> cells;
};

Snapshot TakeSnapshot(const PtySession& session, int rows = 25, int cols = 80);

// The fewest bytes an xterm needs to turn the first screen into the second,
// as far as a frame-by-frame reckoning goes: for every row, the changed
// cells, each stretch reached with one cursor move (or by writing the few
// unchanged cells between, when that is shorter), the colours set where
// they change, and the glyphs in UTF-8, a long stretch of blanks erased
// rather than written. The cursor position and colours before the update
// are taken as unknown, so the first stretch pays a full move and a full
// colour setting.
int MinimumBytes(const Snapshot& before, const Snapshot& after);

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
