#pragma once
// Interleaved float samples in [-1, 1] with their rate and channel count.

#include <cstddef>
#include <vector>

namespace audiogen {

struct AudioBuffer {
  int rate = 44100;
  int channels = 2;
  std::vector<float> samples;  // interleaved

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double seconds() const { return static_cast<double>(frames()) / rate; }
};

}  // namespace audiogen
