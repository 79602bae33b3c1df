#include "process_cost.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace el::bench {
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

}  // namespace el::bench
