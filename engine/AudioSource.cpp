/*
 * Turns a source's play, stop and volume calls into trace entries and calls on the audio device,
 * keyed by a voice number that is requested from the engine on first need.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace engine {

AudioSource::~AudioSource() {
  if (voice_) engine().audio().Stop(voice_);
}

// Zero means no voice yet, so a source that never needed one has nothing to stop.
int AudioSource::voice() {
  if (!voice_) voice_ = engine().NewVoice();
  return voice_;
}

void AudioSource::SetVolume(float v) {
  volume_ = Clamp01(v);
  engine().audio().SetVolume(voice(), volume_);
  if (ignoreListenerVolume) engine().trace().Music("volume", clip ? clip->path : "", volume_);
}

void AudioSource::Play() {
  const std::string path = clip ? clip->path : "";
  if (ignoreListenerVolume) engine().trace().Music("play", path, volume_);
  else engine().trace().Sound(name.empty() ? gameObject().name() : name, path);
  if (clip) engine().audio().Play(voice(), *clip, volume_, loop, ignoreListenerVolume);
}

void AudioSource::Stop() {
  if (ignoreListenerVolume) engine().trace().Music("stop", clip ? clip->path : "", volume_);
  if (voice_) engine().audio().Stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && engine().audio().IsPlaying(voice_); }

}  // namespace engine
