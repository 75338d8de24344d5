#pragma once
// Ping-pong echo: each repeat crosses to the other side and loses some treble.

#include <vector>

namespace audiogen {

class Echo {
 public:
  Echo(int rate, double seconds, double feedback, double damping);

  void process(const float* sendL, const float* sendR, float* left, float* right, std::size_t frames);

 private:
  std::vector<float> lineL_, lineR_;
  std::size_t pos_ = 0;
  float feedback_;
  float damp_;
  float toneL_ = 0.0f, toneR_ = 0.0f;
};

}  // namespace audiogen
