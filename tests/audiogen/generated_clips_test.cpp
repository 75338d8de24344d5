// The clips the build generated, as the game will load them: every score and effect
// under assets/ has its clip, it decodes, it never reaches full scale, a looping
// track is a long theme whose end runs into its start, a jingle and an effect are short.
// And as a phone player hears them: every track at one loudness, every effect where
// its source places it against the music, nothing over the true-peak ceiling, little
// energy where a phone speaker plays nothing, and not much lost through that speaker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audiogen/AudioFile.h"
#include "audiogen/Effect.h"
#include "audiogen/Loudness.h"
#include "audiogen/Mastering.h"
#include "audiogen/ScoreParser.h"
#include "audiogen/Translation.h"

namespace {

namespace fs = std::filesystem;
using namespace audiogen;

const fs::path kSources = AUDIOGEN_ASSET_SOURCES;
const fs::path kOutput = AUDIOGEN_ASSET_OUTPUT;

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

float peakOf(const AudioBuffer& audio) {
  float peak = 0.0f;
  for (float s : audio.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The sample rates and channel layouts the asset contract allows.
void expectPlayable(const AudioBuffer& clip, const std::string& name) {
  EXPECT_TRUE(clip.rate == 22050 || clip.rate == 44100) << name;
  EXPECT_TRUE(clip.channels == 1 || clip.channels == 2) << name;
  // Decoded samples stay under full scale, so nothing clips on the way to 16 bits.
  EXPECT_LT(peakOf(clip), 0.99f) << name;
  // Brought up to level, not left near silence.
  EXPECT_GT(peakOf(clip), 0.25f) << name;
}

class GeneratedClips : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(kOutput / "Music")) GTEST_SKIP() << "no generated audio in " << kOutput;
  }
};

TEST_F(GeneratedClips, ThemesLoopSeamlesslyAndJinglesAreShort) {
  for (const auto& entry : fs::directory_iterator(kSources / "music")) {
    if (entry.path().extension() != ".score") continue;
    const std::string name = "Music/" + entry.path().stem().string();
    const Score score = parseScore(readText(entry.path()));
    const fs::path clipPath = kOutput / (name + ".ogg");
    ASSERT_TRUE(fs::exists(clipPath)) << name;
    const AudioBuffer clip = readAudio(clipPath.string());
    expectPlayable(clip, name);
    const ClipStats stats = measure(clip);
    if (score.loop) {
      EXPECT_GT(stats.seconds, 30.0) << name << " is a theme that repeats; it should not wear out in seconds";
      EXPECT_LT(stats.seam, 2.0) << name << " clicks where it loops";
      // Exactly the length of its form, so the beat does not stumble at the loop.
      EXPECT_NEAR(stats.seconds, score.formBeats() * score.secondsPerBeat(), 1.0 / clip.rate) << name;
    } else {
      EXPECT_LT(stats.seconds, 12.0) << name << " is a jingle";
    }
  }
}

TEST_F(GeneratedClips, EffectsAreShortAndBeginAtOnce) {
  for (const auto& entry : fs::directory_iterator(kSources / "sound")) {
    if (entry.path().extension() != ".sfx") continue;
    const std::string name = "Sound/" + entry.path().stem().string();
    const fs::path clipPath = kOutput / (name + ".ogg");
    ASSERT_TRUE(fs::exists(clipPath)) << name;
    const AudioBuffer clip = readAudio(clipPath.string());
    expectPlayable(clip, name);
    EXPECT_LT(clip.seconds(), 3.0) << name;
    // An effect is played on the frame its event happens: no leading silence (a
    // swish may swell, but it begins at once).
    const std::size_t early = std::min(clip.samples.size(), static_cast<std::size_t>(0.02 * clip.rate) * clip.channels);
    float earlyPeak = 0.0f;
    for (std::size_t i = 0; i < early; ++i) earlyPeak = std::max(earlyPeak, std::abs(clip.samples[i]));
    EXPECT_GT(earlyPeak, 0.002f) << name << " starts with silence";
  }
}

// What a phone player must hear, in LU against the music (loudest 400 ms of the
// effect against the music's integrated loudness, both at the default volumes of 1):
// a button tap and a whip over the battle music, a punch clearly above it.
constexpr double kMusicToleranceLu = 1.0;     // every track within this of the target
constexpr double kEffectToleranceLu = 1.0;    // every effect within this of its level
constexpr double kMaxLowShare = 0.10;         // of a clip's energy below 60 Hz
constexpr double kMaxPhoneLossLu = 6.0;       // through the phone speaker
struct MustBeHeard {
  const char* name;
  double atLeastLu;
};
constexpr MustBeHeard kMustBeHeard[] = {
    {"Click", -4.0}, {"Whip", 0.0}, {"Slap", -3.0}, {"Punch1", 2.0}, {"Punch2", 3.0}, {"FireHand", 2.0},
    {"WaterHand", 2.0}, {"GroggyFinish", 4.0},
};

std::vector<fs::path> sources(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kSources / folder)) {
    if (entry.path().extension() == extension) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void expectCarriesOnAPhone(const AudioBuffer& clip, double loudness, double phoneLoudness, const std::string& name) {
  EXPECT_LE(truePeakDb(clip), kCeilingDbTp) << name;
  EXPECT_LE(energyShareBelow(clip, 60.0), kMaxLowShare) << name << " spends its energy where a phone plays nothing";
  EXPECT_LE(loudness - phoneLoudness, kMaxPhoneLossLu) << name << " fades away on a phone speaker";
}

TEST_F(GeneratedClips, TracksShareOneLoudnessAndCarryOnAPhone) {
  for (const fs::path& source : sources("music", ".score")) {
    const std::string name = "Music/" + source.stem().string();
    const AudioBuffer clip = readAudio((kOutput / (name + ".ogg")).string());
    const double loudness = integratedLoudness(clip);
    EXPECT_NEAR(loudness, kMusicLufs, kMusicToleranceLu) << name;
    expectCarriesOnAPhone(clip, loudness, integratedLoudness(phoneSpeaker(clip)), name);
  }
}

TEST_F(GeneratedClips, EffectsSitWhereTheySayAgainstTheMusicAndCarryOnAPhone) {
  for (const fs::path& source : sources("sound", ".sfx")) {
    const std::string name = "Sound/" + source.stem().string();
    const Effect effect = parseEffect(readText(source));
    const AudioBuffer clip = readAudio((kOutput / (name + ".ogg")).string());
    const double loudness = maxMomentaryLoudness(clip);
    EXPECT_NEAR(loudness, kMusicLufs + effect.levelLu, kEffectToleranceLu) << name;
    expectCarriesOnAPhone(clip, loudness, maxMomentaryLoudness(phoneSpeaker(clip)), name);
    for (const MustBeHeard& heard : kMustBeHeard) {
      if (source.stem() == heard.name) {
        EXPECT_GE(effect.levelLu, heard.atLeastLu) << name << " drowns in the music";
      }
    }
  }
}

// Octave bands of a clip's spectrum, in dB relative to its whole energy.
std::vector<double> octaveBands(const AudioBuffer& clip) {
  std::vector<double> bands;
  for (double low = 62.5; low < 16000.0; low *= 2.0) {
    const double share = energyShareBelow(clip, 2.0 * low) - energyShareBelow(clip, low);
    bands.push_back(10.0 * std::log10(std::max(share, 1e-6)));
  }
  return bands;
}

TEST_F(GeneratedClips, TheBombAndTheFinishingBlowSoundApart) {
  const std::vector<double> bomb = octaveBands(readAudio((kOutput / "Sound/Bomb.ogg").string()));
  const std::vector<double> finish = octaveBands(readAudio((kOutput / "Sound/GroggyFinish.ogg").string()));
  double apart = 0.0;
  for (std::size_t i = 0; i < bomb.size(); ++i) apart += std::abs(bomb[i] - finish[i]);
  apart /= static_cast<double>(bomb.size());
  std::printf("bomb and finishing blow: %.1f dB apart per octave band\n", apart);
  EXPECT_GT(apart, 6.0);
}

}  // namespace
