#pragma once

#include "draw_policy.h"

namespace el::sim {

// Coach mode's draw before it scheduled by the memory model, kept to
// compare with: the Leitner ladder (a cell due again 0, 1, 3, 7 or 21 days
// after its last question in box 1 to 5; a first right answer to box 2, a
// miss to box 1), four draws in five of what is due, lowest box first and
// in a box what fell due first, new cells only when no review is due, and
// the fifth draw any cell; a miss back after three to five others.
NamedPolicy PreviousCoachDraw();

}  // namespace el::sim
