#pragma once
// Renders one note of an instrument into a block of its own; the score renderer then
// pans and mixes the block into the track.

#include <cstdint>
#include <vector>

#include "audiogen/Instrument.h"

namespace audiogen {

struct NoteBlock {
  std::vector<float> left;
  std::vector<float> right;  // same as left in content when the note is mono
  bool stereo = false;
};

class NoteSynth {
 public:
  explicit NoteSynth(int rate) : rate_(rate) {}

  // gateSeconds: how long the key is held; the block also holds the release.
  void render(const Instrument& inst, double frequency, float velocity, double gateSeconds, std::uint32_t seed,
              NoteBlock& out) const;

 private:
  int rate_;
};

}  // namespace audiogen
