#pragma once

#include <optional>
#include <string>

#include "console/result.h"

namespace el {

// Why a result failed, for a test to compare; nothing when it did not.
template <class T>
std::optional<std::string> FailureOf(const Result<T>& result) {
  if (result) return std::nullopt;
  return result.problem();
}

}  // namespace el
