#pragma once

#include <cstdint>

namespace el {

// The program's random source: the same sequence for the same seed on every
// compiler and standard library (no standard distributions are involved).
class Random {
 public:
  void seed(double x);
  // Uniform in [0, 1).
  double next();
  // An integer from 1 to n: the integer part of next() * n, plus 1.
  int draw(int n);

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace el
