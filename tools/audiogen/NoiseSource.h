#pragma once
// Seeded white noise. Every note and hit owns one, seeded from its place in the
// score, so a clip renders the same bytes on every build.

#include <cstdint>

namespace audiogen {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 0x6d2b79f5u;
  }

  std::uint32_t nextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform in [-1, 1).
  float next() { return static_cast<float>(nextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(nextBits() >> 8) / 16777216.0; }

 private:
  std::uint32_t state_;
};

inline std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h;
}

}  // namespace audiogen
