#include "candidate_draw.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <vector>

#include "coach/boxes.h"
#include "coach/calendar.h"
#include "coach/memory_model.h"
#include "console/random.h"

namespace el::sim {
namespace {

constexpr double kSecondsPerDay = 86400;
// The ladder coach mode had before it scheduled by the memory model: the
// days after its last question that a cell of each box is due again.
constexpr std::array<int, kTopBox + 1> kDueAfterDays = {0, 0, 1, 3, 7, 21};

struct CellState {
  int box = 0;
  std::int64_t last = 0;
  bool missedLast = false;
  Memory memory;  // the model's estimate, once asked
};

class Candidate final : public DrawPolicy {
 public:
  Candidate(const CandidateRules& rules, double seed) : rules_(rules) { random_.seed(seed); }

  void startRun(std::int64_t) override {
    returns_.clear();
    asked_.reset();
    missedInRun_.reset();
    last_ = -1;
  }

  int next(std::int64_t now) override {
    for (const Return& r : returns_) {
      if (r.wait <= 0) return r.cell;
    }
    std::bitset<kGrammarCells> waiting;
    for (const Return& r : returns_) waiting.set(static_cast<std::size_t>(r.cell));
    std::vector<int> open;
    for (int cell = 0; cell < kGrammarCells; ++cell) {
      if (cell != last_ && !waiting.test(static_cast<std::size_t>(cell))) open.push_back(cell);
    }
    if (open.empty()) {
      for (int cell = 0; cell < kGrammarCells; ++cell) {
        if (cell != last_) open.push_back(cell);
      }
    }
    if (rules_.newWhenNoneDue || random_.draw(5) <= 4) {
      if (std::optional<int> cell = dueCell(open, now)) return *cell;
    }
    return Pick(open);
  }

  void finished(int cell, bool clean, std::int64_t now) override {
    for (Return& r : returns_) {
      if (r.cell != cell) --r.wait;
    }
    std::erase_if(returns_, [cell](const Return& r) { return r.cell == cell; });
    if (!clean && !rules_.noReturns)
      returns_.push_back({cell, (rules_.laterReturn ? 7 : 2) + random_.draw(3)});

    CellState& state = cells_[static_cast<std::size_t>(cell)];
    const Grade grade = clean ? Grade::Good : Grade::Again;
    if (state.box == 0) {
      state.memory = model_.first(grade);
    } else {
      const double days = static_cast<double>(now - state.last) / kSecondsPerDay;
      state.memory = model_.review(state.memory, model_.recall(days, state.memory.stability),
                                   LocalDay(now) == LocalDay(state.last), grade);
    }
    if (!clean) {
      state.box = 1;
    } else if (rules_.relearnReturns && missedInRun_.test(static_cast<std::size_t>(cell))) {
      state.box = 1;
    } else if (rules_.firstRightToBox2 && state.box == 0) {
      state.box = 2;
    } else {
      state.box = std::min(state.box + 1, kTopBox);
    }
    state.last = now;
    state.missedLast = !clean;
    if (!clean) missedInRun_.set(static_cast<std::size_t>(cell));
    asked_.set(static_cast<std::size_t>(cell));
    last_ = cell;
  }

 private:
  struct Return {
    int cell;
    int wait;
  };

  int Pick(const std::vector<int>& cells) {
    return cells[static_cast<std::size_t>(random_.draw(static_cast<int>(cells.size())) - 1)];
  }

  std::int64_t dueDay(const CellState& state) const {
    if (rules_.modelIntervals && !state.missedLast) {
      const double days = model_.interval(state.memory.stability, rules_.targetRecall);
      return LocalDay(state.last) + std::max<std::int64_t>(1, std::llround(days));
    }
    if (rules_.missesNextDay && state.box == 1) return LocalDay(state.last) + 1;
    return LocalDay(state.last) + kDueAfterDays[static_cast<std::size_t>(state.box)];
  }

  // How urgent a due review is, the larger the more: its predicted recall
  // lost, or how far overdue it is against its interval; box 1 first.
  double urgency(const CellState& state, std::int64_t now, std::int64_t day) const {
    if (rules_.modelIntervals) {
      const double days = static_cast<double>(now - state.last) / kSecondsPerDay;
      return 1 - model_.recall(days, state.memory.stability);
    }
    if (state.box == 1) return 1e9;
    const std::int64_t interval = kDueAfterDays[static_cast<std::size_t>(state.box)];
    return static_cast<double>(day - LocalDay(state.last)) / static_cast<double>(interval);
  }

  // A review that is due, else a cell never asked, as the rules order them;
  // nothing when neither is there.
  std::optional<int> dueCell(const std::vector<int>& open, std::int64_t now) {
    const std::int64_t day = LocalDay(now);
    std::vector<int> reviews;
    std::vector<int> fresh;
    for (int cell : open) {
      if (asked_.test(static_cast<std::size_t>(cell))) continue;
      const CellState& state = cells_[static_cast<std::size_t>(cell)];
      if (state.box == 0) {
        fresh.push_back(cell);
      } else if (dueDay(state) <= day) {
        reviews.push_back(cell);
      }
    }
    if (!reviews.empty()) {
      if (rules_.mostOverdueFirst || rules_.modelIntervals) return mostUrgent(reviews, now, day);
      return lowestBoxFirst(reviews);
    }
    if (!fresh.empty()) return Pick(fresh);
    return std::nullopt;
  }

  int mostUrgent(const std::vector<int>& reviews, std::int64_t now, std::int64_t day) {
    double top = -1;
    std::vector<int> first;
    for (int cell : reviews) {
      const double u = urgency(cells_[static_cast<std::size_t>(cell)], now, day);
      if (u > top + 1e-12) {
        top = u;
        first.clear();
      }
      if (std::abs(u - top) <= 1e-12) first.push_back(cell);
    }
    return Pick(first);
  }

  // The program's order: the lowest box that has a due review, and in it
  // the cells that fell due on the earliest day.
  int lowestBoxFirst(const std::vector<int>& reviews) {
    int box = kTopBox;
    for (int cell : reviews) box = std::min(box, cells_[static_cast<std::size_t>(cell)].box);
    std::vector<int> inBox;
    std::int64_t earliest = INT64_MAX;
    for (int cell : reviews) {
      const CellState& state = cells_[static_cast<std::size_t>(cell)];
      if (state.box != box) continue;
      const std::int64_t due = dueDay(state);
      if (due < earliest) {
        earliest = due;
        inBox.clear();
      }
      if (due == earliest) inBox.push_back(cell);
    }
    return Pick(inBox);
  }

  CandidateRules rules_;
  MemoryModel model_;
  Random random_;
  std::array<CellState, kGrammarCells> cells_{};
  std::vector<Return> returns_;
  std::bitset<kGrammarCells> asked_;
  std::bitset<kGrammarCells> missedInRun_;
  int last_ = -1;
};

}  // namespace

std::string RulesName(const CandidateRules& rules) {
  std::string name = "ladder";
  if (rules.modelIntervals) {
    name = "model intervals to " + std::to_string(std::lround(rules.targetRecall * 100)) + " %";
  }
  if (rules.firstRightToBox2) name += " +box2";
  if (rules.relearnReturns) name += " +relearn";
  if (rules.newWhenNoneDue) name += " +new";
  if (rules.mostOverdueFirst) name += " +overdue";
  if (rules.laterReturn) name += " +late";
  if (rules.noReturns) name += " +no returns";
  if (rules.missesNextDay) name += " +misses next day";
  return name;
}

NamedPolicy CandidateDraw(const CandidateRules& rules) {
  return {RulesName(rules),
          [rules](double seed) { return std::make_unique<Candidate>(rules, seed); }};
}

}  // namespace el::sim
