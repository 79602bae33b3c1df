#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "e2e/pty_session.h"

namespace el::bench {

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

}  // namespace el::bench
