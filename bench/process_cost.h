#pragma once

#include <sys/types.h>

namespace el::bench {

// What a running process has cost so far, read from /proc.
struct ProcessCost {
  double cpuSeconds = 0;     // user and system time
  long contextSwitches = 0;  // voluntary and involuntary: each time it slept or was put aside
  long peakResidentKb = 0;   // the most memory it has held at once
};

// The cost of the process so far; all zero when it is gone.
ProcessCost ReadProcessCost(pid_t pid);

}  // namespace el::bench
