// SDL_mixer sound on the dummy output: one music stream beside many sound
// channels, the listener volume on sounds only, unreadable clips silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/sdl/MixerAudioDevice.h"

namespace {

namespace fs = std::filesystem;

// A second of a quiet tone as 16-bit mono PCM WAV.
void WriteTone(const fs::path& file, double seconds) {
  // For 2 seconds this gives 22050 * 2 = 44100 samples and, at two bytes each, 88200 bytes.
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // The bytes go out in memory order, and WAV wants the low byte first, so this relies on a
  // little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers plus the
  // samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  out << "data";
  u32(bytes);
  // The sign flips every 20 samples, a period of 40, so the tone is about 22050 / 40 = 551 Hz.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 20) % 2 ? 2000 : -2000));
}

class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  // The driver is chosen through the environment before Open starts the sound output; setting it
  // afterwards would come too late.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes running side by side out of each other's folder.
    folder_ = fs::temp_directory_path() / ("brawnelle-mixer-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    WriteTone(folder_ / "tone.wav", 2);
    std::string error;
    if (!device_.Open(error)) GTEST_SKIP() << "no sound output, even the dummy one: " << error;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Nothing checks that the file exists, so a wrong name only matters once the clip is played.
  engine::AudioClip Clip(const char* name) const {
    engine::AudioClip clip;
    clip.path = name;
    clip.file = (folder_ / name).string();
    return clip;
  }
  // The mixer volume (0..128) of the channel playing `voice`'s sound; -1 if none.
  static int PlayingChannelVolumes(int& playing) {
    playing = 0;
    int volume = -1;
    // An argument of -1 asks for the number of channels without changing it, as it does for the
    // volume below.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
      if (Mix_Playing(channel)) {
        ++playing;
        // The last playing channel wins, so the volume is meaningful only while a single sound
        // plays.
        volume = Mix_Volume(channel, -1);
      }
    return volume;
  }

  fs::path folder_;
  platform::MixerAudioDevice device_;
};

TEST_F(MixerAudioDeviceTest, ListenerVolumeScalesSoundsButNotMusic) {
  device_.SetListenerVolume(0.5f);
  // The last two arguments are looping and music. 0.8 * 128 = 102.4 gives the 102 expected below,
  // untouched by the listener's 0.5.
  device_.Play(1, Clip("tone.wav"), 0.8f, true, true);  // music
  // 1.0 * 0.5 * 128 = 64 on the sound's channel.
  device_.Play(2, Clip("tone.wav"), 1.0f, false, false);
  EXPECT_TRUE(device_.IsPlaying(1));
  EXPECT_TRUE(device_.IsPlaying(2));
  int playing = 0;
  EXPECT_EQ(PlayingChannelVolumes(playing), 64);
  EXPECT_EQ(playing, 1) << "the music is not on a sound channel";
  EXPECT_EQ(Mix_VolumeMusic(-1), 102);
  device_.SetListenerVolume(0.25f);
  EXPECT_EQ(PlayingChannelVolumes(playing), 32) << "a sound already playing follows the listener";
  EXPECT_EQ(Mix_VolumeMusic(-1), 102);
  device_.SetVolume(1, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  device_.Stop(1);
  device_.Stop(2);
  EXPECT_FALSE(device_.IsPlaying(1));
  EXPECT_FALSE(device_.IsPlaying(2));
}

TEST_F(MixerAudioDeviceTest, ThirtySoundsPlayAtOnceAndMore) {
  EXPECT_GE(Mix_AllocateChannels(-1), 30);
  for (int voice = 1; voice <= 40; ++voice) device_.Play(voice, Clip("tone.wav"), 1, false, false);
  for (int voice = 1; voice <= 40; ++voice) EXPECT_TRUE(device_.IsPlaying(voice)) << voice;
  // Voice 5 is still playing, so its new sound replaces the old one and the count stays 40, not
  // 41.
  device_.Play(5, Clip("tone.wav"), 1, false, false);  // a source restarts its own sound only
  int playing = 0;
  PlayingChannelVolumes(playing);
  EXPECT_EQ(playing, 40);
}

TEST_F(MixerAudioDeviceTest, SceneChangeReleasesOnlyClipsNotPlaying) {
  WriteTone(folder_ / "short.wav", 0.05);
  device_.Play(1, Clip("tone.wav"), 1, true, true);    // music that goes on
  device_.Play(2, Clip("short.wav"), 1, true, true);   // replaces it: idle now
  device_.Play(2, Clip("tone.wav"), 1, true, true);
  device_.Play(3, Clip("tone.wav"), 1, true, false);   // a looping sound
  device_.Play(4, Clip("short.wav"), 1, false, false);
  device_.Stop(4);
  // Two files make four clips, because the same file counts once as music and once as a sound.
  EXPECT_EQ(device_.clipsHeld(), 4u);
  device_.ReleaseIdle();
  EXPECT_EQ(device_.clipsHeld(), 2u) << "the playing music and the looping sound stay";
  EXPECT_TRUE(device_.IsPlaying(2));
  EXPECT_TRUE(device_.IsPlaying(3));
  device_.Stop(2);
  device_.Stop(3);
  device_.ReleaseIdle();
  EXPECT_EQ(device_.clipsHeld(), 0u);
  device_.Play(5, Clip("short.wav"), 1, false, false);
  EXPECT_TRUE(device_.IsPlaying(5)) << "a released clip is read again when played";
}

TEST_F(MixerAudioDeviceTest, ClipThatCannotBeReadIsSilent) {
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // played.
  std::ofstream(folder_ / "broken.ogg") << "not a sound";
  device_.Play(1, Clip("broken.ogg"), 1, false, false);
  device_.Play(2, Clip("missing.wav"), 1, false, true);
  device_.Play(3, engine::AudioClip{}, 1, false, false);
  EXPECT_FALSE(device_.IsPlaying(1));
  EXPECT_FALSE(device_.IsPlaying(2));
  EXPECT_FALSE(device_.IsPlaying(3));
  device_.Play(4, Clip("tone.wav"), 1, false, true);
  EXPECT_TRUE(device_.IsPlaying(4));
  // New music has to be read before the old is halted; the other order would silence voice 4.
  device_.Play(5, Clip("missing.wav"), 1, false, true);
  EXPECT_TRUE(device_.IsPlaying(4)) << "unreadable music does not stop the music that plays";
}

}  // namespace
