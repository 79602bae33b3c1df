#include "output_watch.h"

namespace el::bench {

std::vector<Arrival> ReadUntilQuiet(PtySession& session, double quietSeconds,
                                    double firstWithinSeconds, double maxSeconds) {
  std::vector<Arrival> arrivals;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(maxSeconds));
  std::size_t seen = session.received().size();
  // The predicate never holds, so each call reads until its time is up; it
  // is asked after every piece read and stamps the piece on arrival.
  const auto stamp = [&] {
    if (session.received().size() != seen) {
      seen = session.received().size();
      arrivals.push_back({Clock::now(), seen});
    }
    return false;
  };
  const auto first = [&] { return stamp() || !arrivals.empty(); };
  if (firstWithinSeconds > quietSeconds && !session.waitUntil(first, firstWithinSeconds)) {
    return arrivals;
  }
  while (Clock::now() < end) {
    const std::size_t before = arrivals.size();
    session.waitUntil(stamp, quietSeconds);
    if (arrivals.size() == before) break;
  }
  return arrivals;
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace el::bench
