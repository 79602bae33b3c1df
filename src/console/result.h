#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "console/problems.h"

namespace el {

// Why an operation failed, in the words the learner reads ("adjdef:
// Permission denied"), for a Result to carry.
struct Failure {
  std::string problem;
};

// What an operation that can meet a problem gives back, the program's one
// way of reporting one: its value, or none when it failed; and the problems
// it met, each once: the reason it failed, or what it put right on the way
// while still giving its value (a damaged field replaced by its delivered
// value). Where a problem shows (the exit box, standard error, a report)
// is its caller's choice. Result<> is an operation that gives no value.
template <class T = std::monostate>
class Result {
 public:
  // Done, with nothing to give: Result<>'s success.
  Result() requires std::is_same_v<T, std::monostate> : value_(T{}) {}
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) { note(std::move(failure.problem)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }

  // Every problem met, in order; empty when all went well.
  const Problems& problems() const { return problems_; }
  // The first of them: for a failure, why it failed.
  const std::string& problem() const { return problems_.front(); }
  // The failure, for a caller that fails with it.
  Failure failure() const { return Failure{problem()}; }
  // Notes one more, once however often it recurs.
  void note(const std::string& problem) { NoteProblem(problems_, problem); }

 private:
  std::optional<T> value_;
  Problems problems_;
};

}  // namespace el
