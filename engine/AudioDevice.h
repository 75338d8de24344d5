#pragma once
// What a runtime provides to make sound. The engine's audio sources drive it; a
// source that ignores the listener volume is the music and plays on the music
// stream, every other source on a sound channel scaled by the listener volume.

#include "engine/Resources.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // `voice` names the source for as long as it lives.
  virtual void Play(int voice, const AudioClip& clip, float volume, bool loop, bool music) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetListenerVolume(float volume) = 0;
  // Called once a frame with real elapsed time (the headless device keeps its
  // own clock to know when a clip has played out).
  virtual void Advance(double /*seconds*/) {}
};

// A device that plays nothing, but knows how long a clip plays; used by tests and
// tools, and when no sound output can be opened.
class SilentAudioDevice : public AudioDevice {
 public:
  void Play(int voice, const AudioClip& clip, float volume, bool loop, bool music) override;
  void Stop(int voice) override;
  void SetVolume(int, float) override {}
  bool IsPlaying(int voice) const override;
  void SetListenerVolume(float) override {}
  void Advance(double seconds) override { now_ += seconds; }

 private:
  struct Voice {
    int id;
    double endsAt;  // negative: loops until stopped
  };
  double now_ = 0;
  std::vector<Voice> voices_;
};

}  // namespace engine
