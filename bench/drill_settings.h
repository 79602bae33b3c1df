#pragma once

#include <cstdio>
#include <string>

#include "e2e/pty_session.h"

namespace el::bench {

// The settings file every measured run of the drill starts from: only the
// nominative, feminine nouns and the definite article, so every phrase is
// "die" + adjective + "e" + noun and the right letters are known; the beep
// on unless asked otherwise, the clock off, and the flag at the speed.
inline std::string DrillSettings(double flagSpeed, bool beep = true) {
  char speed[32];
  std::snprintf(speed, sizeof speed, "%g", flagSpeed);
  return std::string("1000\n0100\n10000000000\n0") + (beep ? "1" : "0") + "0\n" + speed + "\n";
}

// The design's drill in a pseudo-terminal, from those settings.
inline PtySession::Options DrillOptions(double flagSpeed, bool beep = true) {
  return {.adjdef = DrillSettings(flagSpeed, beep)};
}

}  // namespace el::bench
