#include "console/random.h"

#include <cstring>

namespace el {

void Random::seed(double x) {
  // The seed's bits, so that fractions of a second give different runs.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  state_ = bits ^ 0x9E3779B97F4A7C15ULL;
}

double Random::next() {
  // splitmix64: tiny, fast and well mixed; the top 53 bits make the double.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// next() * n is never negative, so its integer part is its floor.
int Random::draw(int n) {
  return static_cast<int>(next() * n) + 1;
}

}  // namespace el
