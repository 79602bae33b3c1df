#pragma once

#include <optional>
#include <string>

#include "figures.h"
#include "session_measures.h"

namespace el::bench {

// The peer, a terminal typing drill from Debian's packages, found on the
// PATH; none when it is not installed.
std::optional<std::string> FindPeer();

// Measures the peer typing its first drill, the same way as our program.
CommonFigures MeasurePeer(const std::string& program, const Plan& plan);

}  // namespace el::bench
