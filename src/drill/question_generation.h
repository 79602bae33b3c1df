#pragma once

#include "drill/drill.h"
#include "settings/settings_file.h"

namespace el {

// Draws a new phrase into the drill's question that respects the case, gender
// and article selections and the noun's adjective mask: the design's draw.
// With the drill's words it draws theirs, an adjective that names the
// noun's kind and a preposition of that kind; the tables' when none of
// their nouns has a gender that is on.
void GenerateQuestion(Drill& drill);

// An item from 1 to count, drawn again until fits takes it: how every part
// of a phrase is drawn.
template <class Fits>
int DrawUntil(Random& random, int count, const Fits& fits) {
  int item;
  do {
    item = random.draw(count);
  } while (!fits(item));
  return item;
}

// An item from 1 to count that the selection does not switch off.
int DrawSelected(Random& random, int count, const Selection& selection);

}  // namespace el
