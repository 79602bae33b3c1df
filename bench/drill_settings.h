#pragma once

#include <cstdio>
#include <string>

namespace el::bench {

// The settings file every measured run of the drill starts from: only the
// nominative, feminine nouns and the definite article, so every phrase is
// "die" + adjective + "e" + noun and the right letters are known; the beep
// on, the clock off, and the flag at the speed.
inline std::string DrillSettings(double flagSpeed) {
  char speed[32];
  std::snprintf(speed, sizeof speed, "%g", flagSpeed);
  return std::string("1000\n0100\n10000000000\n010\n") + speed + "\n";
}

}  // namespace el::bench
