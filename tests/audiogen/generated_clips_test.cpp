// The clips the build generated, as the game will load them: every score and effect
// under assets/ has its clip, it decodes, it never reaches full scale, a looping
// track is a long theme whose end runs into its start, a jingle and an effect are short.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audiogen/AudioFile.h"
#include "audiogen/Mastering.h"
#include "audiogen/ScoreParser.h"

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

}  // namespace
