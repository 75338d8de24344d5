#pragma once
// Sound through SDL_mixer: the music source plays on the one music stream, every
// other source on a channel of its own whose loudness is the source's volume
// times the listener volume. A clip is read once by its file when first played
// and kept until the scene goes (`ReleaseIdle`); a clip that cannot be read stays
// silent. Music is streamed from its file.

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

namespace platform {

class MixerAudioDevice : public engine::AudioDevice {
 public:
  // Channels opened at the start; more are added when all are busy.
  static constexpr int kChannels = 32;

  MixerAudioDevice() = default;
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // Opens the sound output; false (with the reason in `error`) when there is none.
  bool Open(std::string& error);

  void Play(int voice, const engine::AudioClip& clip, float volume, bool loop, bool music) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void SetListenerVolume(float volume) override;

  // Lets go of every clip that is not playing, so a scene keeps only the sounds
  // it plays: called when a scene goes.
  void ReleaseIdle();
  // Clips held, sounds and music together.
  size_t clipsHeld() const { return chunks_.size() + music_.size(); }

 private:
  struct Voice {
    int channel = -1;  // the sound channel it last played on
    float volume = 1;
  };
  Mix_Chunk* Chunk(const std::string& file);
  Mix_Music* Music(const std::string& file);
  void ApplyVolume(int channel, float volume) const;
  // Whether `voice` still plays on the channel it was given: a channel passes on
  // to the next sound once its own has stopped.
  bool HoldsChannel(int voice, int channel) const;

  bool open_ = false;
  float listener_ = 1;
  std::unordered_map<int, Voice> voices_;
  std::vector<int> channelOwner_;  // voice per channel, 0 for none
  int musicVoice_ = 0;
  std::string musicFile_;  // what the music voice plays
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
};

}  // namespace platform
