/*
 * Shapes a note by handing out one gain for each call of next(), which also moves the frame
 * counter, so every note needs a fresh instance. While the gate is open the level climbs in a
 * straight line to 1 and then nears the sustain level; afterwards it fades out, and calls past
 * length() return 0.
 */
#pragma once
// Attack-decay-sustain-release envelope, stepped once per sample. The release ends
// exactly at zero (an exponential fall times a linear ramp), so note ends never click.

#include <cmath>
#include <cstddef>

namespace audiogen {

class Adsr {
 public:
  // After `decay` seconds the distance to the sustain level has shrunk to e^-5, about 0.7 percent.
  // An attack of 0 reaches full level on the first sample.
  Adsr(double attack, double decay, double sustain, double release, int rate, std::size_t gateFrames)
      : attackStep_(attack > 0.0 ? 1.0 / (attack * rate) : 1.0),
        decayCoef_(std::exp(-5.0 / (decay * rate))),
        sustain_(sustain),
        releaseCoef_(std::exp(-4.0 / (release * rate))),
        gateFrames_(gateFrames),
        releaseFrames_(static_cast<std::size_t>(release * rate) + 1) {}

  std::size_t length() const { return gateFrames_ + releaseFrames_; }

  float next() {
    if (frame_ < gateFrames_) {
      if (attacking_) {
        level_ += attackStep_;
        if (level_ >= 1.0) {
          level_ = 1.0;
          attacking_ = false;
        }
      } else {
        level_ = sustain_ + (level_ - sustain_) * decayCoef_;
      }
      ++frame_;
      return static_cast<float>(level_);
    }
    // Starts the fade from the level reached, so a note let go during its attack does not jump.
    // With a gate of 0 that level is 0 and the note is silent.
    if (frame_ == gateFrames_) releaseFall_ = level_;
    std::size_t intoRelease = frame_ - gateFrames_;
    ++frame_;
    if (intoRelease >= releaseFrames_) return 0.0f;
    double ramp = 1.0 - static_cast<double>(intoRelease) / static_cast<double>(releaseFrames_);
    double value = releaseFall_ * ramp;
    releaseFall_ *= releaseCoef_;
    return static_cast<float>(value);
  }

 private:
  double attackStep_;
  double decayCoef_;
  double sustain_;
  double releaseCoef_;
  std::size_t gateFrames_;
  std::size_t releaseFrames_;
  std::size_t frame_ = 0;
  double level_ = 0.0;
  double releaseFall_ = 0.0;
  bool attacking_ = true;
};

}  // namespace audiogen
