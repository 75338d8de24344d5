#pragma once
// The one source of random draws of a run. Seedable so that tests and the driver
// replay a session exactly.
//
// The ranges are our own rather than the standard distributions, whose draws
// differ from one standard library to the next: the same seed must give the same
// session on the desktop, in the tests and in the browser.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // Whole numbers from low up to but not including high; low when the range is empty.
  int Range(int low, int high);
  // Any value from low to high, both included.
  float Range(float low, float high);

 private:
  // Evenly one of 0 .. count - 1 (count > 0).
  uint64_t Below(uint64_t count);

  std::mt19937_64 gen_;  // its sequence is fixed by the standard itself
};

}  // namespace engine
