#pragma once
// A source of sound on a scene object: one clip, played from the beginning.

#include <string>

#include "engine/Component.h"
#include "engine/Resources.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  ClipRef clip;
  // The name the logs give this source; the object's name when empty (a bank
  // carries many sources on one object).
  std::string name;
  bool loop = false;
  // The music source ignores the listener volume, so the sound-effect volume does
  // not change the music.
  bool ignoreListenerVolume = false;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  void Play();              // restarts from the beginning if already playing
  void Stop();
  bool isPlaying() const;

 private:
  int voice();
  int voice_ = 0;  // given by the engine on first use
  float volume_ = 1;
};

}  // namespace engine
