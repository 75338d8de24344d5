#include "engine/Random.h"

namespace engine {

int Random::Range(int low, int high) {
  if (high <= low) return low;
  std::uniform_int_distribution<int> dist(low, high - 1);
  return dist(gen_);
}

float Random::Range(float low, float high) {
  if (high <= low) return low;
  // Draw on a closed grid so that both ends can come out, as the game expects.
  constexpr uint64_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint64_t> dist(0, kSteps);
  return low + (high - low) * static_cast<float>(dist(gen_)) / static_cast<float>(kSteps);
}

}  // namespace engine
