#include "coach/question_draw.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "drill/question_generation.h"
#include "settings/settings_file.h"

namespace el {
namespace {

// The plural is drilled only when its character is "1".
bool PluralDrilled(std::string_view genders) {
  return IsOn(genders, kPluralColumn);
}

bool NounFits(const GrammarTables& tables, const Selections& selections, const GrammarCell& cell,
              int noun) {
  const int gender = tables.Nouns[noun].Gender;
  if (cell.genderColumn == kPluralColumn) {
    return gender >= 1 && gender < kPluralColumn && !IsSwitchedOff(selections.genders, gender);
  }
  return gender == cell.genderColumn;
}

// How many (noun, adjective) pairs a cell can be asked with.
int PairCount(const GrammarTables& tables, const Selections& selections, const GrammarCell& cell) {
  int pairs = 0;
  for (int noun = 1; noun <= kNouns; ++noun) {
    if (!NounFits(tables, selections, cell, noun)) continue;
    const std::string_view mask = tables.Nouns[noun].AdjectiveMask;
    for (int adjective = 1; adjective <= kAdjectives; ++adjective) {
      if (!IsSwitchedOff(mask, adjective)) ++pairs;
    }
  }
  return pairs;
}

// The words for a cell, drawn as the drill draws them: a noun until one
// fits, then an adjective until the noun's mask allows it; for a cell asked
// again, drawn anew until the pair differs from the missed one's.
CoachQuestion WordsFor(const GrammarTables& tables, const Selections& selections, int index,
                       const CoachQuestion* missed, Random& random) {
  CoachQuestion question;
  question.cell = CellAt(index);
  question.number = question.cell.genderColumn == kPluralColumn ? 2 : 1;
  const bool avoid = missed != nullptr && PairCount(tables, selections, question.cell) > 1;
  do {
    do {
      question.noun = random.draw(kNouns);
    } while (!NounFits(tables, selections, question.cell, question.noun));
    question.adjective =
        DrawSelected(random, kAdjectives, tables.Nouns[question.noun].AdjectiveMask);
  } while (avoid && question.noun == missed->noun && question.adjective == missed->adjective);
  return question;
}

int Pick(const std::vector<int>& cells, Random& random) {
  return cells[static_cast<std::size_t>(random.draw(static_cast<int>(cells.size())) - 1)];
}

// The order in which due cells are taken: the boxes upwards, a known miss
// first, and what was never asked last, so that what falls due comes back
// however many cells are still new.
constexpr std::array<int, kTopBox + 1> kDueOrder = {1, 2, 3, 4, 5, 0};

}  // namespace

std::vector<int> AllowedCells(const GrammarTables& tables, const Selections& selections) {
  std::array<bool, kGenderColumns + 1> genderAllowed{};
  for (int noun = 1; noun <= kNouns; ++noun) {
    const int gender = tables.Nouns[noun].Gender;
    if (gender < 1 || gender >= kPluralColumn || IsSwitchedOff(selections.genders, gender))
      continue;
    genderAllowed[gender] = true;
    genderAllowed[kPluralColumn] =
        genderAllowed[kPluralColumn] || PluralDrilled(selections.genders);
  }
  std::vector<int> allowed;
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    if (!IsSwitchedOff(selections.cases, cell.caseIndex) &&
        !IsSwitchedOff(selections.articles, cell.articleType) && genderAllowed[cell.genderColumn]) {
      allowed.push_back(index);
    }
  }
  return allowed;
}

std::optional<CoachQuestion> QuestionDraw::next(const GrammarTables& tables,
                                                const Selections& selections,
                                                const CellBoxes& boxes, std::int64_t day,
                                                Random& random) const {
  const std::vector<int> allowed = AllowedCells(tables, selections);
  if (allowed.empty()) return std::nullopt;
  auto isAllowed = [&](int cell) {
    return std::binary_search(allowed.begin(), allowed.end(), cell);
  };
  for (const Return& r : returns_) {
    const int cell = DenseIndex(r.missed.cell);
    if (r.wait <= 0 && isAllowed(cell))
      return WordsFor(tables, selections, cell, &r.missed, random);
  }
  // A miss waiting to come back is not asked before its time, nor is the
  // last cell asked again, as long as something else is allowed.
  std::bitset<kGrammarCells> waiting;
  for (const Return& r : returns_) waiting.set(static_cast<std::size_t>(DenseIndex(r.missed.cell)));
  std::vector<int> open;
  for (int cell : allowed) {
    if (cell != last_ && !waiting.test(static_cast<std::size_t>(cell))) open.push_back(cell);
  }
  if (open.empty()) {
    for (int cell : allowed) {
      if (cell != last_) open.push_back(cell);
    }
  }
  if (open.empty()) open = allowed;

  if (random.draw(5) <= 4) {
    std::array<std::vector<int>, kTopBox + 1> due;
    for (int cell : open) {
      if (boxes.isDue(cell, day)) {
        due[static_cast<std::size_t>(boxes[cell].box)].push_back(cell);
      }
    }
    for (int box : kDueOrder) {
      std::vector<int>& cells = due[static_cast<std::size_t>(box)];
      if (cells.empty()) continue;
      // Within the box, the cells that fell due first, so that none waits
      // behind the ones that fell due after it.
      std::int64_t first = boxes.dueDay(cells.front());
      for (int cell : cells) first = std::min(first, boxes.dueDay(cell));
      std::erase_if(cells, [&](int cell) { return boxes.dueDay(cell) != first; });
      return WordsFor(tables, selections, Pick(cells, random), nullptr, random);
    }
  }
  return WordsFor(tables, selections, Pick(open, random), nullptr, random);
}

void QuestionDraw::finished(const CoachQuestion& question, bool missed, Random& random) {
  const int cell = DenseIndex(question.cell);
  for (Return& r : returns_) {
    if (DenseIndex(r.missed.cell) != cell) --r.wait;
  }
  std::erase_if(returns_, [cell](const Return& r) { return DenseIndex(r.missed.cell) == cell; });
  if (missed) returns_.push_back({question, 2 + random.draw(3)});
  last_ = cell;
}

}  // namespace el
