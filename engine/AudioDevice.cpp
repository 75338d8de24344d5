/*
 * Makes no sound; it records when each voice's clip would end, and answers whether it is playing
 * by comparing that with now_.
 */
#include "engine/AudioDevice.h"

#include <algorithm>

namespace engine {

void SilentAudioDevice::Play(int voice, const AudioClip& clip, float, bool loop, bool) {
  Stop(voice);
  if (clip.empty()) return;
  // A negative end marks a loop, which lasts until Stop.
  voices_.push_back({voice, loop ? -1.0 : now_ + clip.length});
}

void SilentAudioDevice::Stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioDevice::IsPlaying(int voice) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id == voice && (v.endsAt < 0 || v.endsAt > now_); });
}

}  // namespace engine
