#include "session_measures.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "session_measures.h"

namespace el::bench {
namespace {

constexpr std::string_view kTitlePrompt = "Press any key to continue";

}  // namespace

namespace {

std::string ProcFile(pid_t pid, const char* name) {
  return "/proc/" + std::to_string(pid) + "/" + name;
}

// The CPU time in nanoseconds from the scheduler's own account, which is
// exact where the tick-counted utime and stime only see 10 ms steps.
bool ReadScheduledTime(pid_t pid, double& seconds) {
  std::ifstream in(ProcFile(pid, "schedstat"));
  double nanoseconds = 0;
  if (!(in >> nanoseconds)) return false;
  seconds = nanoseconds / 1e9;
  return true;
}

double ReadTickedTime(pid_t pid) {
  std::ifstream in(ProcFile(pid, "stat"));
  std::string line;
  std::getline(in, line);
  // The fields after the command name, which is in brackets and may hold
  // blanks; utime and stime are the 12th and 13th of them.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

ProcessCost ReadProcessCost(pid_t pid) {
  ProcessCost cost;
  std::ifstream status(ProcFile(pid, "status"));
  for (std::string name; status >> name;) {
    long value = 0;
    if (name == "VmHWM:" && status >> value) cost.peakResidentKb = value;
    if ((name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:") &&
        status >> value) {
      cost.contextSwitches += value;
    }
  }
  if (!ReadScheduledTime(pid, cost.cpuSeconds)) cost.cpuSeconds = ReadTickedTime(pid);
  return cost;
}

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

namespace {

int Digits(int n) {
  return static_cast<int>(std::to_string(n).size());
}

int Utf8Length(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  if (ch < 0x10000) return 3;
  return 4;
}

bool SameCell(const PtySession::Cell& a, const PtySession::Cell& b) {
  return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold;
}

// ESC [ row ; col H
int MoveTo(int row, int col) {
  return 4 + Digits(row) + Digits(col);
}
// ESC [ n C
int MoveRight(int n) {
  return 3 + Digits(n);
}

// One colour setting such as ESC [ 97 ; 41 m when both colours change,
// ESC [ 41 m when one does.
int ColourChange(const PtySession::Cell& pen, const PtySession::Cell& cell, bool penKnown) {
  const bool fg = !penKnown || pen.fg != cell.fg || pen.bold != cell.bold;
  const bool bg = !penKnown || pen.bg != cell.bg;
  if (fg && bg) return 8;
  return fg || bg ? 5 : 0;
}

}  // namespace

Snapshot TakeSnapshot(const PtySession& session, int rows, int cols) {
  Snapshot snapshot{rows, cols, {}};
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) snapshot.cells.push_back(session.cell(row, col));
  }
  return snapshot;
}

int MinimumBytes(const Snapshot& before, const Snapshot& after) {
  int bytes = 0;
  bool started = false;
  PtySession::Cell pen;
  for (int row = 1; row <= after.rows; ++row) {
    const auto at = [&](int col) {
      return static_cast<std::size_t>((row - 1) * after.cols + col - 1);
    };
    int cursor = 0;  // the column after the last cell written on this row, 0 for none
    for (int col = 1; col <= after.cols; ++col) {
      const PtySession::Cell& cell = after.cells[at(col)];
      if (SameCell(before.cells[at(col)], cell)) continue;
      if (cursor == col) {
        bytes += ColourChange(pen, cell, started);
      } else if (cursor == 0) {
        bytes += MoveTo(row, col) + ColourChange(pen, cell, started);
      } else {
        // Either a move to the right, or the unchanged cells between written
        // again in their own colours.
        const int viaMove = MoveRight(col - cursor) + ColourChange(pen, cell, true);
        int viaGap = 0;
        PtySession::Cell gapPen = pen;
        for (int c = cursor; c < col; ++c) {
          const PtySession::Cell& gap = after.cells[at(c)];
          viaGap += ColourChange(gapPen, gap, true) + Utf8Length(gap.ch);
          gapPen = gap;
        }
        viaGap += ColourChange(gapPen, cell, true);
        bytes += std::min(viaMove, viaGap);
      }
      // A stretch of changed blanks in one colour may be erased instead:
      // ESC [ n X and a move past it, or ESC [ K up to the end of the row.
      int blanks = 0;
      while (col + blanks <= after.cols && after.cells[at(col + blanks)].ch == U' ' &&
             SameCell(after.cells[at(col + blanks)], cell) &&
             !SameCell(before.cells[at(col + blanks)], cell)) {
        ++blanks;
      }
      const int erase = col + blanks > after.cols ? 3 : 3 + Digits(blanks) + MoveRight(blanks);
      if (blanks > 0 && erase < blanks) {
        bytes += erase;
      } else {
        blanks = 1;
        bytes += Utf8Length(cell.ch);
      }
      pen = cell;
      started = true;
      cursor = col + blanks;
      col += blanks - 1;
    }
  }
  return bytes;
}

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
      // Our title window's prompt is the last of its first screen to be
      // written, and comes in the same write as the rest; a peer's first
      // screen is what it shows before it falls quiet.
      const bool ours = !programs[p].program;
      while (ours && session.text(21, 27, static_cast<int>(kTitlePrompt.size())) != kTitlePrompt) {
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
