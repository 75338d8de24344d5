/*
 * Plays sound effects on mixer channels and music on the mixer's single stream, addressing both by
 * the caller's voice number. Play loads a file through a cache keyed by path, starts it, and
 * records the voice in voices_ and the channel's user in channelOwner_. The two records are
 * compared before a channel is touched, because a finished sound's channel may already serve
 * another voice. Until Open succeeds, playback calls do nothing, though the listener volume is
 * still remembered.
 */
#include "platform/sdl/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {

namespace {

// Maps 0..1 to the mixer's 0..128, clamping first: 0.3 gives 38.4, rounded to 38, and 1.5 gives
// 128.
int MixerVolume(float unit) {
  return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) return;
  // Playback stops before the cached sounds and music are freed, and the device closes after them.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  for (auto& [file, music] : music_)
    if (music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay. On failure the earlier
  // steps are undone here, since the destructor skips a device that is not open.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by the number of channels the mixer really allocated; owner 0 means no voice.
  channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
  open_ = true;
  return true;
}

Mix_Chunk* MixerAudioDevice::Chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    // The file is opened and closed here: SDL_mixer does not close it on every
    // failure path when asked to.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
      chunk = Mix_LoadWAV_RW(source, 0);
      SDL_RWclose(source);
    }
    // A failed load is stored as null too, so the file is not read again until ReleaseIdle drops
    // the entry.
    it = chunks_.emplace(file, chunk).first;
  }
  return it->second;
}

Mix_Music* MixerAudioDevice::Music(const std::string& file) {
  auto it = music_.find(file);
  if (it == music_.end()) it = music_.emplace(file, Mix_LoadMUS(file.c_str())).first;
  return it->second;
}

void MixerAudioDevice::ReleaseIdle() {
  if (!open_) return;
  // Freeing a chunk halts the channels playing it, so chunks still sounding are collected first
  // and kept.
  std::set<Mix_Chunk*> playing;
  for (size_t channel = 0; channel < channelOwner_.size(); ++channel)
    if (Mix_Playing(static_cast<int>(channel)))
      if (Mix_Chunk* chunk = Mix_GetChunk(static_cast<int>(channel))) playing.insert(chunk);
  std::erase_if(chunks_, [&](const auto& entry) {
    if (playing.contains(entry.second)) return false;
    if (entry.second) Mix_FreeChunk(entry.second);
    return true;
  });
  const bool musicPlays = musicVoice_ != 0 && Mix_PlayingMusic();
  std::erase_if(music_, [&](const auto& entry) {
    if (musicPlays && entry.first == musicFile_) return false;
    if (entry.second) Mix_FreeMusic(entry.second);
    return true;
  });
}

void MixerAudioDevice::ApplyVolume(int channel, float volume) const { Mix_Volume(channel, MixerVolume(volume * listener_)); }

// A voice keeps its entry after its sound ends by itself. If voice 5 finished on channel 2 and
// voice 9 then started there, the owner is 9 and voice 5 no longer controls it.
bool MixerAudioDevice::HoldsChannel(int voice, int channel) const {
  return channel >= 0 && channelOwner_[static_cast<size_t>(channel)] == voice;
}

void MixerAudioDevice::Play(int voice, const engine::AudioClip& clip, float volume, bool loop, bool music) {
  // Runs before the empty check, so playing an empty clip silences the voice.
  Stop(voice);
  if (!open_ || clip.empty()) return;
  if (music) {
    Mix_Music* track = Music(clip.file);
    if (!track) return;
    // One stream: the new music replaces whatever played.
    musicVoice_ = voice;
    musicFile_ = clip.file;
    Mix_VolumeMusic(MixerVolume(volume));
    // The loop counts differ: music takes 1 to play once, while a channel takes 0, the number of
    // extra repeats. Both take -1 for endless.
    Mix_PlayMusic(track, loop ? -1 : 1);
    return;
  }
  Mix_Chunk* chunk = Chunk(clip.file);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: open more rather than drop the sound.
    const int count = Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) + kChannels / 2);
    channelOwner_.resize(static_cast<size_t>(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;
  }
  if (static_cast<size_t>(channel) >= channelOwner_.size()) channelOwner_.resize(static_cast<size_t>(channel) + 1, 0);
  // Overwriting the owner is what cuts off the voice that used this channel before.
  channelOwner_[static_cast<size_t>(channel)] = voice;
  voices_[voice] = {channel, volume};
  // A channel keeps the volume of its previous sound, so each start sets it anew.
  ApplyVolume(channel, volume);
}

void MixerAudioDevice::Stop(int voice) {
  if (!open_) return;
  if (voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
  }
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  const int channel = it->second.channel;
  if (HoldsChannel(voice, channel)) {
    Mix_HaltChannel(channel);
    channelOwner_[static_cast<size_t>(channel)] = 0;
  }
  // The entry goes even when the channel has passed to another voice, whose sound plays on.
  voices_.erase(it);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  if (!open_) return;
  if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Kept unscaled, so SetListenerVolume can recompute the channel: 0.5 under a listener of 0.5
  // gives 32 of 128.
  it->second.volume = volume;
  const int channel = it->second.channel;
  if (HoldsChannel(voice, channel)) ApplyVolume(channel, volume);
}

bool MixerAudioDevice::IsPlaying(int voice) const {
  // Voice 0 is refused because 0 stands for no music in musicVoice_ and for a free channel.
  if (!open_ || voice == 0) return false;
  if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const int channel = it->second.channel;
  return HoldsChannel(voice, channel) && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::SetListenerVolume(float volume) {
  // Stored before the open check, so sounds started after a later Open use it.
  listener_ = std::clamp(volume, 0.0f, 1.0f);
  if (!open_) return;
  // Only sound channels: the music keeps its own volume.
  for (size_t channel = 0; channel < channelOwner_.size(); ++channel)
    if (auto it = voices_.find(channelOwner_[channel]); it != voices_.end())
      ApplyVolume(static_cast<int>(channel), it->second.volume);
}

}  // namespace platform
