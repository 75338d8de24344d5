/*
 * Play and Stop go to the silent base class first and then to the host, while both volume calls go
 * to the host alone.
 */
#include "platform/web/WebAudioDevice.h"

#include "platform/web/Imports.h"

namespace platform::web {

void WebAudioDevice::Play(int voice, const engine::AudioClip& clip, float volume, bool loop, bool music) {
  SilentAudioDevice::Play(voice, clip, volume, loop, music);
  // An empty clip reaches only the base class.
  if (!clip.empty()) brawnelle_sound_play(voice, clip.file.data(), clip.file.size(), volume, loop ? 1 : 0, music ? 1 : 0);
}

void WebAudioDevice::Stop(int voice) {
  SilentAudioDevice::Stop(voice);
  brawnelle_sound_stop(voice);
}

void WebAudioDevice::SetVolume(int voice, float volume) { brawnelle_sound_volume(voice, volume); }

void WebAudioDevice::SetListenerVolume(float volume) { brawnelle_listener_volume(volume); }

}  // namespace platform::web
