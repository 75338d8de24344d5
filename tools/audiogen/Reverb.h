#pragma once
// Stereo room reverb: eight damped feedback combs in parallel and four all-passes in
// series per side, the right side's delays a little longer so the room is wide.

#include <vector>

namespace audiogen {

class Reverb {
 public:
  Reverb(int rate, double size, double damping);

  // Reads the send (mono), adds the room into left/right. `frames` long.
  void process(const float* send, float* left, float* right, std::size_t frames, float level);

 private:
  struct Delay {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  static float comb(Delay& d, float in, float feedback, float damp);
  static float allpass(Delay& d, float in);

  std::vector<Delay> combsL_, combsR_, passesL_, passesR_;
  float feedback_;
  float damp_;
};

}  // namespace audiogen
