#include "peer_bench.h"

#include <vector>

#include "figures.h"
#include "session_measures.h"

namespace el::bench {
namespace {

constexpr char kPeerName[] = "gtypist";
// Its first lesson series, its first lesson, and the three pages of text
// before that lesson's first drill.
constexpr const char* kWayToFirstDrill[] = {"\r", "\r", " ", " ", " "};
constexpr int kDrillRow = 4;

std::string TrimmedRow(const PtySession& session, int row) {
  std::string text = session.rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::optional<std::string> FindPeer() {
  return FindProgram(kPeerName);
}

CommonFigures MeasurePeer(const std::string& program, const Plan& plan) {
  const PtySession::Options options{.program = program};
  CommonFigures figures;
  const StartFigures start = MeasureStart(options, plan.repetitions);
  figures.startMs = start.ms;
  figures.startBytes = start.bytes;
  figures.startMinimumBytes = start.minimumBytes;

  PtySession session(options);
  Settle(session, 0.15);
  for (const char* key : kWayToFirstDrill) MeasureKey(session, key, 0.15);
  Require(session.rowText(2).starts_with("(1)"), "not at the first drill", session);
  const std::string line = TrimmedRow(session, kDrillRow);
  Require(line.size() > static_cast<std::size_t>(plan.repetitions), "the drill line is too short",
          session);

  // Its letters typed right, one by one, with a wait in the middle of the
  // line: the peer waits for the next letter there.
  std::vector<double> bytes, latencies;
  const std::size_t middle = line.size() / 2;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == middle) {
      const IdleFigures idle = MeasureIdle(session, plan.idleSeconds);
      figures.idleCpuPercent = idle.cpuPercent;
      figures.idleWakeupsPerSecond = idle.wakeupsPerSecond;
      figures.idleBytesPerSecond = idle.bytesPerSecond;
    }
    // The last letter ends the drill: not a typed character's answer.
    if (i + 1 == line.size()) break;
    const KeyFigures key = MeasureKey(session, std::string(1, line[i]));
    bytes.push_back(key.bytes);
    latencies.push_back(key.latencyMs);
  }
  figures.bytesPerKey = Median(bytes);
  figures.keyToEchoP50Ms = Percentile(latencies, 0.5);
  figures.keyToEchoP99Ms = Percentile(latencies, 0.99);
  figures.peakResidentKb = static_cast<double>(ReadProcessCost(session.pid()).peakResidentKb);
  return figures;
}

}  // namespace el::bench
