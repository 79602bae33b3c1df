#pragma once

#include "draw_policy.h"

namespace el::sim {

// The design's draw: the drill's own question generation, every selection
// on, with no memory from one question to the next.
NamedPolicy DesignDraw();

}  // namespace el::sim
