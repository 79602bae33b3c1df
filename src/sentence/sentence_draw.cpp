/*
 * Chooses the questions of a run. next() gathers the cells that the selections allow and some
 * frame can hold, brings back a miss whose wait has run out, and otherwise ranks cells and
 * deciding words by their boxes; wordsFor() then finds a noun and an adjective that fit.
 * finished() has to follow each answered question, since it counts down the waits, queues a new
 * miss and remembers the cell just asked. draws() caches what it finds, because proving that no
 * pair of words fits means trying them all.
 */
#include "sentence/sentence_draw.h"

#include <algorithm>
#include <numeric>

#include "coach/calendar.h"
#include "coach/cell.h"
#include "coach/word_draw.h"

namespace el {
namespace {

// Recalls this close count as the same.
constexpr double kSameRecall = 1e-12;

// The order in which to try indices 0 to count - 1: a uniform shuffle.
std::vector<int> Shuffled(int count, Random& random) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Works from the back, swapping place i with one of 0 to i. random.draw(n) gives 1 to n, hence
  // the minus one: for a count of 3 it draws from 1 to 3, then from 1 to 2. A count of 0 or 1
  // draws nothing.
  for (int i = count - 1; i > 0; --i) {
    std::swap(order[static_cast<std::size_t>(i)],
              order[static_cast<std::size_t>(random.draw(i + 1) - 1)]);
  }
  return order;
}

// The list must not be empty, as there would be no index to draw. An item listed twice is twice as
// likely.
template <class T>
T Pick(const std::vector<T>& items, Random& random) {
  return items[static_cast<std::size_t>(random.draw(static_cast<int>(items.size())) - 1)];
}

// Of the items, those due with the lowest recall now; when none is due,
// those never asked; when none is that either, all of them.
template <class T, class Memory, class Recall>
std::vector<T> MostNeeded(const std::vector<T>& items, std::int64_t day, const Memory& memoryOf,
                          const Recall& recallOf) {
  std::vector<T> lowest;
  std::vector<T> fresh;
  // Starts above any probability, so the first due item sets the lowest recall.
  double recall = 2;
  for (const T& item : items) {
    const CellMemory& memory = memoryOf(item);
    // Box 0 marks an item never asked. It has no recall to compare, so it is kept aside and used
    // only when nothing is due.
    if (memory.box == 0) {
      fresh.push_back(item);
      continue;
    }
    if (!(memoryOf.dueDay(item) <= day)) continue;
    const double r = recallOf(item);
    // A clearly lower recall starts the list afresh, and one within the tolerance joins it: 0.5,
    // 0.3 and 0.3 leave the last two. Without the tolerance, rounding could split such a tie.
    if (r < recall - kSameRecall) {
      recall = r;
      lowest.clear();
    }
    if (r <= recall + kSameRecall) lowest.push_back(item);
  }
  if (!lowest.empty()) return lowest;
  return fresh.empty() ? items : fresh;
}

}  // namespace

SentenceCell SentenceCellOf(int index) {
  const GrammarCell cell = CellAt(index);
  // A sentence cell says "no determiner" with an empty optional only, so two such cells compare
  // equal.
  return {.articleType = cell.articleType == ArticleType::NoDeterminer
                             ? std::nullopt
                             : std::optional<ArticleType>(cell.articleType),
          .grammaticalCase = cell.caseIndex,
          .gender = cell.genderColumn};
}

// Keeps references, so the tables and the vocabulary must outlive the draw. The cache is not
// cleared later: the words must not change under it.
SentenceDraw::SentenceDraw(const GrammarTables& tables, const Vocabulary& words)
    : tables_(tables),
      words_(words),
      draws_(SentenceFrames().size() * static_cast<std::size_t>(kGrammarCells), 0) {}

bool SentenceDraw::draws(int frame, int cell) {
  signed char& known = draws_[static_cast<std::size_t>(frame * kGrammarCells + cell)];
  if (known == 0) {
    const SentenceFrame& f = SentenceFrames()[static_cast<std::size_t>(frame)];
    const SentenceCell at = SentenceCellOf(cell);
    // Assume the frame does not fit until a pair of words proves it does. A cell that is none, or
    // of another case, keeps this 2 without a search.
    known = 2;
    if (IsCell(CellAt(cell)) && f.grammaticalCase == at.grammaticalCase) {
      for (const WordNoun& noun : words_.nouns) {
        for (const WordAdjective& adjective : words_.adjectives) {
          if (FrameTakes(tables_, f, at, noun, adjective)) {
            known = 1;
            break;
          }
        }
        if (known == 1) break;
      }
    }
  }
  return known == 1;
}

bool SentenceDraw::drawable(int cell) {
  for (int f = 0; f < static_cast<int>(SentenceFrames().size()); ++f) {
    if (draws(f, cell)) return true;
  }
  return false;
}

// Takes the first pair that fits in shuffled order, so the noun is chosen evenly first and then an
// adjective for it. With a missed question given, only that very pair of noun and adjective is
// avoided; one of the two may come again.
std::optional<SentenceQuestion> SentenceDraw::wordsFor(const Selections& selections, int frame,
                                                       int cell, const SentenceQuestion* missed,
                                                       Random& random) const {
  const SentenceFrame& f = SentenceFrames()[static_cast<std::size_t>(frame)];
  const SentenceCell at = SentenceCellOf(cell);
  const std::vector<int> nouns = Shuffled(static_cast<int>(words_.nouns.size()), random);
  const std::vector<int> adjectives = Shuffled(static_cast<int>(words_.adjectives.size()), random);
  std::optional<SentenceQuestion> first;
  // A plural is drawn of a gender that is on, when there is one.
  for (bool genderOn : {true, false}) {
    for (int n : nouns) {
      const WordNoun& noun = words_.nouns[static_cast<std::size_t>(n)];
      if (genderOn && selections.genders.isOff(IndexOf(noun.gender))) continue;
      for (int a : adjectives) {
        if (!FrameTakes(tables_, f, at, noun, words_.adjectives[static_cast<std::size_t>(a)])) {
          continue;
        }
        const SentenceQuestion question{cell, frame, n, a};
        if (missed == nullptr || question != *missed) return question;
        // Reached only by the missed pair itself. It is kept in case no other pair fits, and is
        // returned before the search widens to genders that are off.
        if (!first) first = question;
      }
    }
    if (first) return first;
  }
  return first;
}

std::optional<SentenceQuestion> SentenceDraw::next(const Selections& selections,
                                                   const CellBoxes& cells,
                                                   const DeciderBoxes& deciders, std::int64_t now,
                                                   Random& random) {
  const int frameCount = static_cast<int>(SentenceFrames().size());
  auto framesOf = [&](int cell) {
    std::vector<int> frames;
    for (int f = 0; f < frameCount; ++f) {
      if (draws(f, cell)) frames.push_back(f);
    }
    return frames;
  };
  std::vector<int> allowed;
  for (int cell : AllowedCells(words_, selections)) {
    if (drawable(cell)) allowed.push_back(cell);
  }
  if (allowed.empty()) return std::nullopt;
  // The binary search needs the cells in ascending order, as AllowedCells has to give them; the
  // filter above keeps that order.
  auto isAllowed = [&](int cell) {
    return std::binary_search(allowed.begin(), allowed.end(), cell);
  };
  // The entry stays in the list until finished() gets its cell, so a second draw before that
  // brings the same cell back. A miss whose cell is switched off is passed over and goes on
  // waiting.
  for (const Return& r : returns_) {
    if (r.wait <= 0 && isAllowed(r.missed.cell))
      return wordsFor(selections, r.missed.frame, r.missed.cell, &r.missed, random);
  }
  // Neither a miss waiting to come back nor the cell just asked, as long as
  // something else is allowed.
  auto waiting = [&](int cell) {
    return std::any_of(returns_.begin(), returns_.end(),
                       [cell](const Return& r) { return r.missed.cell == cell; });
  };
  std::vector<int> open;
  for (int cell : allowed) {
    if (cell != last_ && !waiting(cell)) open.push_back(cell);
  }
  // Waiting misses are let in before the cell just asked is, which repeats only when it is the
  // sole cell allowed.
  if (open.empty()) {
    for (int cell : allowed) {
      if (cell != last_) open.push_back(cell);
    }
  }
  if (open.empty()) open = allowed;

  const std::int64_t day = LocalDay(now);
  // These two give cells and codes the same shape, a call for the memory and dueDay(), so that
  // MostNeeded serves both.
  struct CellSchedule {
    const CellBoxes& boxes;
    const CellMemory& operator()(int cell) const { return boxes[cell]; }
    std::int64_t dueDay(int cell) const { return boxes.dueDay(cell); }
  };
  struct WordSchedule {
    const DeciderBoxes& boxes;
    const CellMemory& operator()(std::string_view code) const { return boxes[code]; }
    std::int64_t dueDay(std::string_view code) const { return boxes.dueDay(code); }
  };
  const CellSchedule cellSchedule{cells};
  const WordSchedule wordSchedule{deciders};
  const auto codeOf = [](int frame) {
    return SentenceFrames()[static_cast<std::size_t>(frame)].historyCode;
  };
  // The frame for a cell: of its deciding words, the most needed.
  auto frameFor = [&](int cell) {
    const std::vector<int> frames = framesOf(cell);
    // Frames may share a code, so one can stand here more than once; the frames are then chosen by
    // code, and a word with more frames weighs more in a tie.
    std::vector<std::string_view> codes;
    for (int f : frames) codes.push_back(codeOf(f));
    const std::vector<std::string_view> needed =
        MostNeeded(codes, day, wordSchedule,
                   [&](std::string_view code) { return deciders.recall(code, now); });
    std::vector<int> chosen;
    for (int f : frames) {
      if (std::find(needed.begin(), needed.end(), codeOf(f)) != needed.end()) chosen.push_back(f);
    }
    return Pick(chosen, random);
  };

  // Only asked whether it is empty: when some cell is due, MostNeeded at the end finds the due
  // ones among the open cells itself.
  std::vector<int> dueCells;
  for (int cell : open) {
    if (cells[cell].box > 0 && cells.isDue(cell, day)) dueCells.push_back(cell);
  }
  if (dueCells.empty()) {
    // A deciding word due, though no cell is: in one of the cells it can
    // hold, the most needed of them.
    std::vector<std::string_view> dueWords;
    for (int f = 0; f < frameCount; ++f) {
      const std::string_view code = codeOf(f);
      if (deciders[code].box == 0 || !deciders.isDue(code, day)) continue;
      if (std::find(dueWords.begin(), dueWords.end(), code) != dueWords.end()) continue;
      if (std::any_of(open.begin(), open.end(), [&](int cell) { return draws(f, cell); })) {
        dueWords.push_back(code);
      }
    }
    if (!dueWords.empty()) {
      const std::string_view code =
          Pick(MostNeeded(dueWords, day, wordSchedule,
                          [&](std::string_view c) { return deciders.recall(c, now); }),
               random);
      // Cannot end up empty, since a word joined dueWords only when one of its frames draws an
      // open cell.
      std::vector<int> candidates;
      for (int cell : open) {
        for (int f = 0; f < frameCount; ++f) {
          if (codeOf(f) == code && draws(f, cell)) {
            candidates.push_back(cell);
            break;
          }
        }
      }
      const int cell = Pick(
          MostNeeded(candidates, day, cellSchedule, [&](int c) { return cells.recall(c, now); }),
          random);
      std::vector<int> frames;
      for (int f : framesOf(cell)) {
        if (codeOf(f) == code) frames.push_back(f);
      }
      return wordsFor(selections, Pick(frames, random), cell, nullptr, random);
    }
  }
  const int cell = Pick(
      MostNeeded(open, day, cellSchedule, [&](int c) { return cells.recall(c, now); }), random);
  return wordsFor(selections, frameFor(cell), cell, nullptr, random);
}

void SentenceDraw::finished(const SentenceQuestion& question, bool missed, Random& random) {
  // The waits go down before the new miss is added, so a question does not count towards its own
  // wait.
  for (Return& r : returns_) {
    if (r.missed.cell != question.cell) --r.wait;
  }
  std::erase_if(returns_, [&](const Return& r) { return r.missed.cell == question.cell; });
  // Any older entry of the cell is gone by now, so a cell waits once at most. A draw of 1 gives a
  // wait of 8: after eight questions on other cells it is 0 and next() returns the miss.
  if (missed) returns_.push_back({question, 7 + random.draw(3)});
  last_ = question.cell;
}

void SentenceDraw::newRun() {
  returns_.clear();
  last_ = -1;
}

}  // namespace el
