#pragma once
// The one source of random draws of a run. Seedable so that tests and the driver
// replay a session exactly.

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
  std::mt19937_64 gen_;
};

}  // namespace engine
