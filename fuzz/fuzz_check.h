#pragma once

#include <cstdio>
#include <cstdlib>

namespace el {

// Stops the run when a property the code promises is broken; libFuzzer then
// saves the input that broke it as a crash.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", property);
  std::abort();
}

}  // namespace el
