#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/endings_map.h"
#include "sentence/decider_boxes.h"
#include "sentence/sentence.h"

namespace el {

// How the deciding words of a stretch of questions went.
struct CaseFigures {
  std::int64_t questions = 0;  // finished
  std::int64_t found = 0;      // with the case found: no wrong key a right case avoids
};

// The map's second page, "Your cases": every deciding word of the frames
// with its case and its box, under the case it decides, and the figures.
struct CasesMap {
  struct Word {
    std::string_view word;  // as row 23 names it: "mit", "the subject"
    Case decides = Case::Nominative;
    int box = 0;
  };
  std::vector<Word> words;  // by case, in the frames' order
  CaseFigures figures;
  FiguresScope scope = FiguresScope::ThisRun;
  int dueTomorrow = 0;  // deciding words once asked due on the next local day
};

// The deciding words of the frames once asked that are due on a day, those
// due before it included.
int DecidersDue(const DeciderBoxes& boxes, std::int64_t day);

CasesMap BuildCasesMap(const DeciderBoxes& boxes, std::int64_t today, const CaseFigures& figures,
                       FiguresScope scope);

MapPage CasesMapPage(const CasesMap& map);

}  // namespace el
