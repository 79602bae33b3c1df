#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace el {

// Puts the process in a time zone for a test, and back afterwards.
class FixedZone {
 public:
  explicit FixedZone(const char* zone) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~FixedZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  FixedZone(const FixedZone&) = delete;
  FixedZone& operator=(const FixedZone&) = delete;

 private:
  std::optional<std::string> old_;
};

// Central European time, with its summer time, as a POSIX rule: no time
// zone database is needed.
inline constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace el
