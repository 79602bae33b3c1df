#include "coach/question_draw.h"

#include <algorithm>
#include <bitset>

#include "coach/calendar.h"

namespace el {
namespace {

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

std::optional<CoachQuestion> QuestionDraw::next(const GrammarTables& tables,
                                                const Vocabulary& words,
                                                const Selections& selections,
                                                const CellBoxes& boxes, std::int64_t now,
                                                Random& random) const {
  const std::vector<int> allowed = AllowedCells(words, selections);
  if (allowed.empty()) return std::nullopt;
  auto isAllowed = [&](int cell) {
    return std::binary_search(allowed.begin(), allowed.end(), cell);
  };
  for (const Return& r : returns_) {
    const int cell = DenseIndex(r.missed.cell);
    if (r.wait <= 0 && isAllowed(cell))
      return WordsFor(tables, words, selections, cell, &r.missed, random);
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
    return WordsFor(tables, words, selections, Pick(LowestRecall(due, boxes, now), random), nullptr,
                    random);
  }
  return WordsFor(tables, words, selections, Pick(fresh.empty() ? open : fresh, random), nullptr,
                  random);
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
