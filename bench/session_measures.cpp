#include "session_measures.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "frame_cost.h"
#include "output_watch.h"
#include "process_cost.h"
#include "statistics.h"

namespace el::bench {
namespace {

constexpr std::string_view kTitlePrompt = "Press any key to continue";

}  // namespace

StartFigures MeasureStart(const PtySession::Options& options, int repetitions) {
  return MeasureStarts({options}, repetitions).front();
}

std::vector<StartFigures> MeasureStarts(const std::vector<PtySession::Options>& programs,
                                        int repetitions) {
  const std::size_t count = programs.size();
  std::vector<std::vector<double>> times(count), sizes(count);
  std::vector<double> minimums(count);
  for (int i = 0; i < repetitions; ++i) {
    for (std::size_t p = 0; p < count; ++p) {
      const Clock::time_point start = Clock::now();
      PtySession session(programs[p]);
      // The first screen is complete once the program waits: nothing more
      // comes until a key is typed.
      std::vector<Arrival> arrivals = ReadUntilQuiet(session, 0.1, 5);
      if (arrivals.empty()) throw std::runtime_error("the program showed nothing");
      // The title window's prompt is the last of the first screen to be
      // written, and comes in the same write as the rest.
      while (session.text(21, 27, static_cast<int>(kTitlePrompt.size())) != kTitlePrompt) {
        const std::vector<Arrival> more = ReadUntilQuiet(session, 0.1, 5);
        if (more.empty()) {
          throw std::runtime_error("the first screen is not the title window:\n" +
                                   session.screenDump());
        }
        arrivals.insert(arrivals.end(), more.begin(), more.end());
      }
      const Snapshot shown = TakeSnapshot(session);
      times[p].push_back(MillisecondsBetween(start, arrivals.back().time));
      sizes[p].push_back(static_cast<double>(arrivals.back().total));
      const Snapshot blank{25, 80, std::vector<PtySession::Cell>(25 * 80)};
      minimums[p] = MinimumBytes(blank, shown);
    }
  }
  std::vector<StartFigures> figures;
  for (std::size_t p = 0; p < count; ++p) {
    figures.push_back({Median(times[p]), Median(sizes[p]), minimums[p]});
  }
  return figures;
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

std::optional<std::string> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

void Require(bool holds, const std::string& what, const PtySession& session) {
  if (!holds) throw std::runtime_error(what + "; the screen:\n" + session.screenDump());
}

void Settle(PtySession& session, double quietSeconds) {
  ReadUntilQuiet(session, quietSeconds);
}

}  // namespace el::bench
