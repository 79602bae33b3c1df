#include "session_measures.h"

#include <stdexcept>
#include <vector>

#include "frame_cost.h"
#include "output_watch.h"
#include "process_cost.h"
#include "statistics.h"

namespace el::bench {

StartFigures MeasureStart(const PtySession::Options& options, int repetitions) {
  std::vector<double> times;
  std::vector<double> sizes;
  double minimum = 0;
  for (int i = 0; i < repetitions; ++i) {
    const Clock::time_point start = Clock::now();
    PtySession session(options);
    // The first screen is complete once the program waits: nothing more
    // comes until a key is typed.
    const std::vector<Arrival> arrivals = ReadUntilQuiet(session, 0.1, 5);
    if (arrivals.empty()) throw std::runtime_error("the program showed nothing");
    times.push_back(MillisecondsBetween(start, arrivals.back().time));
    sizes.push_back(static_cast<double>(arrivals.back().total));
    const Snapshot blank{25, 80, std::vector<PtySession::Cell>(25 * 80)};
    minimum = MinimumBytes(blank, TakeSnapshot(session));
  }
  return {Median(times), Median(sizes), minimum};
}

IdleFigures MeasureIdle(PtySession& session, double seconds) {
  const std::size_t before = session.received().size();
  const ProcessCost first = ReadProcessCost(session.pid());
  session.readFor(seconds);
  const ProcessCost last = ReadProcessCost(session.pid());
  return {100 * (last.cpuSeconds - first.cpuSeconds) / seconds,
          static_cast<double>(last.contextSwitches - first.contextSwitches) / seconds,
          static_cast<double>(BytesSince(session, before)) / seconds};
}

KeyFigures MeasureKey(PtySession& session, std::string_view key, double quietSeconds,
                      double firstWithinSeconds) {
  const std::size_t before = session.received().size();
  const Clock::time_point sent = Clock::now();
  session.send(key);
  const std::vector<Arrival> arrivals = ReadUntilQuiet(session, quietSeconds, firstWithinSeconds);
  KeyFigures figures;
  if (!arrivals.empty()) figures.latencyMs = MillisecondsBetween(sent, arrivals.front().time);
  figures.bytes = static_cast<double>(BytesSince(session, before));
  return figures;
}

void Require(bool holds, const std::string& what, const PtySession& session) {
  if (!holds) throw std::runtime_error(what + "; the screen:\n" + session.screenDump());
}

void Settle(PtySession& session, double quietSeconds) {
  ReadUntilQuiet(session, quietSeconds);
}

}  // namespace el::bench
