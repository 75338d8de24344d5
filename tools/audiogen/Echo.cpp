/*
 * Adds a stereo echo to the output from two ring buffers that feed each other, with a one-pole
 * low-pass in each crossing.
 */
#include "audiogen/Echo.h"

#include <algorithm>

namespace audiogen {

// Both lines share pos_, so they must be equally long, and at least one sample so that process has
// something to read. A feedback below 1 makes the repeats die away.
Echo::Echo(int rate, double seconds, double feedback, double damping)
    : lineL_(std::max<std::size_t>(1, static_cast<std::size_t>(seconds * rate)), 0.0f),
      lineR_(lineL_.size(), 0.0f),
      feedback_(static_cast<float>(feedback)),
      damp_(static_cast<float>(damping)) {}

void Echo::process(const float* sendL, const float* sendR, float* left, float* right, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float outL = lineL_[pos_];
    float outR = lineR_[pos_];
    toneL_ += (1.0f - damp_) * (outL - toneL_);
    toneR_ += (1.0f - damp_) * (outR - toneR_);
    // The send enters on the left; every repeat then crosses to the other side.
    lineL_[pos_] = 0.5f * (sendL[i] + sendR[i]) + toneR_ * feedback_;
    // Only the left line takes the send, so the first repeat sounds left and the second right.
    lineR_[pos_] = toneL_ * feedback_;
    if (++pos_ == lineL_.size()) pos_ = 0;
    left[i] += outL;
    right[i] += outR;
  }
}

}  // namespace audiogen
