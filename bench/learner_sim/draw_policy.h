#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace el::sim {

// A way of choosing a run's questions, played by the simulation: the cell
// of each question, and what it learns from each answer. Times are seconds
// since the epoch; every run is a program start of its own.
class DrawPolicy {
 public:
  virtual ~DrawPolicy() = default;
  virtual void startRun(std::int64_t now) = 0;
  // The cell (a dense index) of the next question.
  virtual int next(std::int64_t now) = 0;
  // The question of the cell was answered: clean without a wrong letter.
  virtual void finished(int cell, bool clean, std::int64_t now) = 0;
};

// A policy under a name, made afresh for each simulation from its seed.
struct NamedPolicy {
  std::string name;
  std::function<std::unique_ptr<DrawPolicy>(double seed)> make;
};

}  // namespace el::sim
