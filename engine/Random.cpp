#include "engine/Random.h"

namespace engine {

namespace {

struct Product {
  uint64_t high, low;
};

// The full 128-bit product of two 64-bit numbers, from 32-bit halves, so that it
// needs no 128-bit integer type.
Product Multiply(uint64_t a, uint64_t b) {
  const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
  const uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
  const uint64_t lowLow = aLow * bLow;
  const uint64_t highLow = aHigh * bLow;
  const uint64_t lowHigh = aLow * bHigh;
  const uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffu) + (lowHigh & 0xffffffffu);
  return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xffffffffu)};
}

}  // namespace

uint64_t Random::Below(uint64_t count) {
  // Multiply-and-shift with rejection (Lemire, "Fast random integer generation in
  // an interval", 2019): the high half of draw * count is the result, and draws
  // whose low half falls in the uneven remainder are drawn again.
  Product product = Multiply(gen_(), count);
  if (product.low < count) {
    const uint64_t threshold = (0 - count) % count;
    while (product.low < threshold) product = Multiply(gen_(), count);
  }
  return product.high;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  return static_cast<int>(low + static_cast<int64_t>(Below(count)));
}

float Random::Range(float low, float high) {
  if (high <= low) return low;
  // Draw on a closed grid so that both ends can come out, as the game expects.
  constexpr uint64_t kSteps = 1u << 24;
  return low + (high - low) * static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace engine
