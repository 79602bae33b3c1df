#include "previous_coach_draw.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "coach/boxes.h"
#include "coach/calendar.h"
#include "console/random.h"
#include "learner.h"

namespace el::sim {
namespace {

// The days after its last question that a cell of each box is due again.
constexpr std::array<int, kTopBox + 1> kDueAfterDays = {0, 0, 1, 3, 7, 21};

struct CellState {
  int box = 0;
  std::int64_t last = 0;
};

class PreviousDraw final : public DrawPolicy {
 public:
  explicit PreviousDraw(double seed) { random_.seed(seed); }

  void startRun(std::int64_t) override {
    returns_.clear();
    asked_.reset();
    last_ = -1;
  }

  int next(std::int64_t now) override {
    for (const Return& r : returns_) {
      if (r.wait <= 0) return r.cell;
    }
    std::bitset<kSimulatedCells> waiting;
    for (const Return& r : returns_) waiting.set(static_cast<std::size_t>(r.cell));
    std::vector<int> open;
    for (int cell = 0; cell < kSimulatedCells; ++cell) {
      if (cell != last_ && !waiting.test(static_cast<std::size_t>(cell))) open.push_back(cell);
    }
    if (open.empty()) {
      for (int cell = 0; cell < kSimulatedCells; ++cell) {
        if (cell != last_) open.push_back(cell);
      }
    }
    if (random_.draw(5) <= 4) {
      if (std::optional<int> cell = dueCell(open, LocalDay(now))) return *cell;
    }
    return Pick(open);
  }

  void finished(int cell, bool clean, std::int64_t now) override {
    for (Return& r : returns_) {
      if (r.cell != cell) --r.wait;
    }
    std::erase_if(returns_, [cell](const Return& r) { return r.cell == cell; });
    if (!clean) returns_.push_back({cell, 2 + random_.draw(3)});
    CellState& state = cells_[static_cast<std::size_t>(cell)];
    state.box = !clean ? 1 : state.box == 0 ? kFirstRightBox : std::min(state.box + 1, kTopBox);
    state.last = now;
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

  static std::int64_t dueDay(const CellState& state) {
    return LocalDay(state.last) + kDueAfterDays[static_cast<std::size_t>(state.box)];
  }

  // A review that is due not yet asked in the run, lowest box first and in
  // it the cells that fell due on the earliest day; else a cell never
  // asked; nothing when neither is there.
  std::optional<int> dueCell(const std::vector<int>& open, std::int64_t day) {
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
    if (reviews.empty()) {
      if (fresh.empty()) return std::nullopt;
      return Pick(fresh);
    }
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

  Random random_;
  std::array<CellState, kSimulatedCells> cells_{};
  std::vector<Return> returns_;
  std::bitset<kSimulatedCells> asked_;
  int last_ = -1;
};

}  // namespace

NamedPolicy PreviousCoachDraw() {
  return {"previous coach draw", [](double seed) { return std::make_unique<PreviousDraw>(seed); }};
}

}  // namespace el::sim
