#include "coach/question_draw.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "coach/calendar.h"
#include "drill/question_generation.h"
#include "settings/settings_file.h"

namespace el {
namespace {

bool NounFits(const GrammarTables& tables, const Selections& selections, const GrammarCell& cell,
              int noun) {
  const int gender = tables.Nouns[noun].Gender;
  if (cell.genderColumn == GenderColumn::Plural) {
    return gender >= 1 && gender < kPluralColumn && !selections.genders.isOff(gender);
  }
  return gender == IndexOf(cell.genderColumn);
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
  question.number =
      question.cell.genderColumn == GenderColumn::Plural ? Number::Plural : Number::Singular;
  const bool avoid = missed != nullptr && PairCount(tables, selections, question.cell) > 1;
  do {
    question.noun = DrawUntil(random, kNouns, [&](int noun) {
      return NounFits(tables, selections, question.cell, noun);
    });
    question.adjective =
        DrawSelected(random, kAdjectives, Selection(tables.Nouns[question.noun].AdjectiveMask));
  } while (avoid && question.noun == missed->noun && question.adjective == missed->adjective);
  return question;
}

int Pick(const std::vector<int>& cells, Random& random) {
  return cells[static_cast<std::size_t>(random.draw(static_cast<int>(cells.size())) - 1)];
}

// Recalls this close count as the same: the cells asked at one moment with
// one answer are drawn among at random.
constexpr double kSameRecall = 1e-12;

// The due cells the learner is likeliest to have forgotten now.
std::vector<int> LowestRecall(const std::vector<int>& due, const CellBoxes& boxes,
                              std::int64_t now) {
  std::vector<int> lowest;
  double recall = 2;
  for (int cell : due) {
    const double r = boxes.recall(cell, now);
    if (r < recall - kSameRecall) {
      recall = r;
      lowest.clear();
    }
    if (r <= recall + kSameRecall) lowest.push_back(cell);
  }
  return lowest;
}

}  // namespace

std::vector<int> AllowedCells(const GrammarTables& tables, const Selections& selections) {
  std::array<bool, kGenderColumns + 1> genderAllowed{};
  for (int noun = 1; noun <= kNouns; ++noun) {
    const int gender = tables.Nouns[noun].Gender;
    if (gender < 1 || gender >= kPluralColumn || selections.genders.isOff(gender)) continue;
    genderAllowed[gender] = true;
    genderAllowed[kPluralColumn] =
        genderAllowed[kPluralColumn] || selections.genders.isOn(kPluralColumn);
  }
  std::vector<int> allowed;
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    if (!selections.cases.isOff(IndexOf(cell.caseIndex)) &&
        !selections.articles.isOff(IndexOf(cell.articleType)) &&
        genderAllowed[IndexOf(cell.genderColumn)]) {
      allowed.push_back(index);
    }
  }
  return allowed;
}

std::optional<CoachQuestion> QuestionDraw::next(const GrammarTables& tables,
                                                const Selections& selections,
                                                const CellBoxes& boxes, std::int64_t now,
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

  // A cell asked in this run is due on a later day, or waiting to come
  // back: what is due has not been asked yet.
  const std::int64_t day = LocalDay(now);
  std::vector<int> due;
  std::vector<int> fresh;
  for (int cell : open) {
    if (boxes[cell].box == 0) {
      fresh.push_back(cell);
    } else if (boxes.isDue(cell, day)) {
      due.push_back(cell);
    }
  }
  if (!due.empty()) {
    return WordsFor(tables, selections, Pick(LowestRecall(due, boxes, now), random), nullptr,
                    random);
  }
  return WordsFor(tables, selections, Pick(fresh.empty() ? open : fresh, random), nullptr, random);
}

void QuestionDraw::finished(const CoachQuestion& question, bool missed, Random& random) {
  const int cell = DenseIndex(question.cell);
  for (Return& r : returns_) {
    if (DenseIndex(r.missed.cell) != cell) --r.wait;
  }
  std::erase_if(returns_, [cell](const Return& r) { return DenseIndex(r.missed.cell) == cell; });
  if (missed) returns_.push_back({question, 7 + random.draw(3)});
  last_ = cell;
}

}  // namespace el
