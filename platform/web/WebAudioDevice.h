#pragma once
// Sound through the host's WebAudio. Whether a voice still plays is kept here, on
// the game's own clock and the clip's length (as the headless runtime does), so
// the game sees the same thing whether the browser has unlocked sound yet or not.

#include "engine/AudioDevice.h"

namespace platform::web {

class WebAudioDevice : public engine::SilentAudioDevice {
 public:
  void Play(int voice, const engine::AudioClip& clip, float volume, bool loop, bool music) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetListenerVolume(float volume) override;
};

}  // namespace platform::web
