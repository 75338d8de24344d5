// The audio generator: loops without seams, output that cannot clip, mistakes in a
// score reported at their line, and the pitch arithmetic the scores rely on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "audiogen/AudioFile.h"
#include "audiogen/Effect.h"
#include "audiogen/Loudness.h"
#include "audiogen/Mastering.h"
#include "audiogen/ParseError.h"
#include "audiogen/Pitch.h"
#include "audiogen/ScoreParser.h"
#include "audiogen/ScoreRenderer.h"
#include "audiogen/Translation.h"

namespace {

using namespace audiogen;

constexpr int kRate = 22050;  // 120 bpm gives a whole 11025 frames per beat

// A pad holds its last chord over the loop point; echo and room ring past the end.
std::string loopingScore(const std::string& loop, const std::string& form) {
  return "tempo 120\nmeter 4/4\nkey G\nloop " + loop + "\ntail 6\n" +
         "reverb size=0.7 damp=0.3 level=1.2\necho beats=0.75 feedback=0.45\n"
         "inst pad saw voices=3 detune=20 lowpass=2000 env=0.3,0.5,0.8,1.5 vol=0.4 oct=4 rev=0.6 gate=1\n"
         "inst lead pulse duty=0.3 env=0.01,0.2,0.6,0.4 vol=0.3 rev=0.3 echo=0.5\n"
         "inst bass saw lowpass=600 env=0.005,0.2,0.6,0.3 vol=0.4 oct=2 bass\n"
         "inst kit drums vol=0.5 rev=0.3\n"
         "section A\n"
         "chords G | D/F# | Em | C\n"
         "pad *:1\n"
         "lead d5:8 g5 b5 d6 _:2 | c6:4 a5 f5 d5 | e5:2 g5 | e5:1\n"
         "bass 1:4 1 5 1\n"
         "kit k...s...k.k.s..o\n"
         "section B like A\n"
         "chords C | D | G/B | D7\n"
         "lead e5:4 g5 c6 e6 | d6:2 a5 | b5:4 d6 g6 d6 | c6:2 a5:8 f5 d5 c5\n"
         "form " + form + "\n";
}

TEST(AudioGenLoop, ClipEndRunsIntoItsStartAsWhenItRepeats) {
  const Score looped = parseScore(loopingScore("on", "A B"));
  const Score twice = parseScore(loopingScore("off", "A B A B"));
  const AudioBuffer loop = mixScore(looped, kRate);
  const AudioBuffer linear = mixScore(twice, kRate);
  const std::size_t n = loop.frames();
  ASSERT_EQ(n, static_cast<std::size_t>(16 * 2 * 11025));  // 16 bars of 2 s
  ASSERT_GE(linear.frames(), 2 * n);

  // The loop equals the second pass of the music played twice in a row: everything
  // ringing over from its own end is there at its start.
  float peak = 0.0f, worst = 0.0f;
  for (std::size_t i = 0; i < n * 2; ++i) {
    peak = std::max(peak, std::abs(loop.samples[i]));
    worst = std::max(worst, std::abs(loop.samples[i] - linear.samples[2 * n + i]));
  }
  EXPECT_LT(worst, 1e-4f * peak);
}

TEST(AudioGenLoop, LastSampleStepsToTheFirstLikeAnyOther) {
  // Smooth voices only, so a seam could not hide among drum transients.
  const std::string score =
      "tempo 120\nreverb size=0.6 level=1\n"
      "inst pad saw voices=3 detune=20 lowpass=1500 env=0.4,0.5,0.8,2 vol=0.4 oct=4 rev=0.6 gate=1\n"
      "inst low sine env=0.05,0.5,0.9,1.5 vol=0.5 oct=2 gate=1\n"
      "section A\nchords C | Am | F | G7\npad *:1\nlow 1:2 5\n";
  const AudioBuffer finished = renderScore(parseScore(score), kRate);
  EXPECT_LT(measure(finished).seam, 1.5);

  // The same measure catches the seam of a clip that is merely cut where it ends
  // (at one of a few nearby frames: a single one may fall on a zero crossing).
  const AudioBuffer once = renderScore(parseScore("loop off\n" + score), kRate);
  double worstCut = 0.0;
  for (std::size_t back = 0; back < 8; ++back) {
    AudioBuffer cut = once;
    cut.samples.resize(finished.samples.size() - 2 * 37 * back);
    worstCut = std::max(worstCut, measure(cut).seam);
  }
  EXPECT_GT(worstCut, 5.0);
}

TEST(AudioGenLoop, RendersTheSameSamplesEveryTime) {
  const Score score = parseScore(loopingScore("on", "A B"));
  EXPECT_EQ(renderScore(score, kRate).samples, renderScore(score, kRate).samples);
}

TEST(AudioGenLevels, NothingReachesFullScaleHoweverHotTheInput) {
  // Everything at maximum: doubled voices, accented drums, the loudest target.
  const std::string hot =
      "tempo 150\nloop off\n"
      "inst a saw voices=8 detune=40 vol=2 rev=1\n"
      "inst b square vol=2 oct=3 rev=1\n"
      "inst kit drums vol=2\n"
      "section A\nchords C | F\n"
      "a [c4 e4 g4 c5 e5 g5]:1 | [f4 a4 c5 f5 a5 c6]:1\n"
      "b *:8 * * * * * * * | 1:16 5 8 5 1 5 8 5 1 5 8 5 1 5 8 5\n"
      "kit KKSSKKSSCCPPBBKK | KKSSKKSSCCPPBBKK\n";
  const std::string loudEffect =
      "level +10\nlayer noise gain=40 drive=10 decay=0.3\nlayer sine freq=80>40 gain=60 decay=0.5\n";
  const std::vector<AudioBuffer> clips = {renderScore(parseScore(hot), kRate),
                                          renderEffect(parseEffect(loudEffect), kRate)};
  const float ceiling = static_cast<float>(dbToGain(kCeilingDbTp));
  // Named for this process: the normal and the sanitizer builds may run it at once.
  const std::string stem = "audiogen_test_hot_" + std::to_string(::getpid());
  const auto wav = std::filesystem::temp_directory_path() / (stem + ".wav");
  const auto ogg = std::filesystem::temp_directory_path() / (stem + ".ogg");
  for (const AudioBuffer& clip : clips) {
    ASSERT_FALSE(clip.samples.empty());
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, ceiling);
    EXPECT_LE(truePeakDb(clip), kCeilingDbTp);  // between the samples too
    EXPECT_GT(peak, 0.5f * ceiling);  // brought up to level, not merely left quiet

    // Through 16-bit PCM and back: no sample wraps around to the other sign.
    writeWav(clip, wav.string());
    const AudioBuffer back = readAudio(wav.string());
    ASSERT_EQ(back.samples.size(), clip.samples.size());
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
      ASSERT_NEAR(back.samples[i], clip.samples[i], 1.0f / 16384.0f) << "sample " << i;
    }

    // Through lossy coding, which overshoots sharp transients, and back: still under
    // full scale, and the length kept to the sample (loops depend on it).
    writeAudio(clip, ogg.string(), 0.1f);
    const AudioBuffer decoded = readAudio(ogg.string());
    ASSERT_EQ(decoded.samples.size(), clip.samples.size());
    EXPECT_LE(truePeakDb(decoded), kCeilingDbTp);
  }
  std::filesystem::remove(wav);
  std::filesystem::remove(ogg);
}

TEST(AudioGenLevels, TracksShareOneLoudnessAndEffectsSitWhereTheySay) {
  // A quiet and a hot arrangement of the same music end at the same loudness.
  for (const std::string volume : {"0.05", "2"}) {
    std::string text = loopingScore("on", "A B");
    for (std::size_t at = text.find("vol=0.4"); at != std::string::npos; at = text.find("vol=0.4", at + 1)) {
      text.replace(at + 4, 3, volume);
    }
    const AudioBuffer track = renderScore(parseScore(text), kRate);
    EXPECT_NEAR(integratedLoudness(track), kMusicLufs, 0.3) << volume;
    EXPECT_LE(truePeakDb(track), kCeilingDbTp) << volume;
  }
  for (double level : {-8.0, -4.0}) {
    const std::string text = "level " + std::to_string(level) +
                             "\nlayer sine freq=180>60 sweep=0.05 decay=0.25 drive=1\nlayer noise bandpass=2000 decay=0.08 gain=0.5\n";
    const AudioBuffer effect = renderEffect(parseEffect(text), kRate);
    EXPECT_NEAR(maxMomentaryLoudness(effect), kMusicLufs + level, 0.3) << level;
    EXPECT_LE(truePeakDb(effect), kCeilingDbTp) << level;
  }
}

AudioBuffer tone(std::vector<std::pair<double, double>> partials, double seconds, int rate = 48000, double phase = 0.0) {
  AudioBuffer audio;
  audio.rate = rate;
  audio.channels = 1;
  audio.samples.resize(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    double v = 0.0;
    for (auto [hz, amplitude] : partials) v += amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate + phase);
    audio.samples[i] = static_cast<float>(v);
  }
  return audio;
}

// The meters the generator levels by, against the reference points of the loudness
// recommendation: a full-scale 997 Hz sine in one channel reads -3.01 LUFS; silence
// and quiet passages are gated out; a sine sampled off its crests reads its crest.
TEST(AudioGenMeters, ReadTheReferenceSignalsRight) {
  for (int rate : {48000, 44100, 22050}) {
    EXPECT_NEAR(integratedLoudness(tone({{997.0, 1.0}}, 5.0, rate)), -3.01, 0.05) << rate;
    EXPECT_NEAR(integratedLoudness(tone({{997.0, 0.1}}, 5.0, rate)), -23.01, 0.05) << rate;
  }
  // Ten seconds of tone, ten of silence: the silence does not count.
  AudioBuffer gated = tone({{997.0, 0.1}}, 10.0);
  gated.samples.resize(gated.samples.size() * 2, 0.0f);
  EXPECT_NEAR(integratedLoudness(gated), -23.01, 0.1);
  // Stereo counts both channels: the same sine in each reads 3 LU louder.
  AudioBuffer stereo = tone({{997.0, 0.1}}, 5.0);
  stereo.channels = 2;
  stereo.samples.resize(stereo.samples.size() * 2);
  for (std::size_t i = stereo.samples.size() / 2; i-- > 0;) stereo.samples[2 * i] = stereo.samples[2 * i + 1] = stereo.samples[i];
  EXPECT_NEAR(integratedLoudness(stereo), -20.0, 0.05);
  // K-weighting: 40 Hz weighs well under 1 kHz, 4 kHz a little over.
  EXPECT_LT(integratedLoudness(tone({{40.0, 0.1}}, 5.0)), -23.01 - 3.0);
  EXPECT_NEAR(integratedLoudness(tone({{4000.0, 0.1}}, 5.0)), -23.01 + 3.7, 0.5);
  // A 100 ms burst in its loudest 400 ms window: a quarter of the power, -6 LU.
  EXPECT_NEAR(maxMomentaryLoudness(tone({{997.0, 1.0}}, 0.1)), -3.01 - 6.02, 0.1);

  // A quarter-rate sine shifted by 45 degrees: every sample at 0.707, crests at 1.
  const AudioBuffer offCrest = tone({{12000.0, 1.0}}, 1.0, 48000, std::numbers::pi / 4.0);
  float samplePeak = 0.0f;
  for (float s : offCrest.samples) samplePeak = std::max(samplePeak, std::abs(s));
  EXPECT_NEAR(samplePeak, 0.7071f, 0.001f);
  EXPECT_NEAR(truePeakDb(offCrest), 0.0, 0.3);
}

TEST(AudioGenMeters, PhoneSpeakerKeepsTheMidsAndLosesTheLowEnd) {
  const AudioBuffer mid = tone({{2000.0, 0.3}}, 2.0, 44100);
  const AudioBuffer low = tone({{60.0, 0.3}}, 2.0, 44100);
  EXPECT_NEAR(integratedLoudness(phoneSpeaker(mid)), integratedLoudness(mid), 0.2);
  EXPECT_LT(integratedLoudness(phoneSpeaker(low)), integratedLoudness(low) - 40.0);
  // Equal power at 40 Hz and 1 kHz: half of it below 60 Hz.
  EXPECT_NEAR(energyShareBelow(tone({{40.0, 0.3}, {1000.0, 0.3}}, 2.0, 44100), 60.0), 0.5, 0.02);
  EXPECT_LT(energyShareBelow(mid, 60.0), 0.001);
}

TEST(AudioGenLevels, LimiterHoldsTheTruePeakAndALoopStaysWhole) {
  // A loud square wave whose loudness drops at the loop point: the limiter's gain
  // is taken round the circle, so the last sample still steps into the first.
  AudioBuffer loud = tone({{220.0, 1.2}, {660.0, 0.4}, {1100.0, 0.25}}, 4.0, kRate);
  for (std::size_t i = loud.samples.size() / 2; i < loud.samples.size(); ++i) loud.samples[i] *= 0.3f;
  limitTruePeak(loud, kLimiterCeilingDb, true);
  EXPECT_LE(truePeakDb(loud), kLimiterCeilingDb + 0.2);
  EXPECT_LT(measure(loud).seam, 2.0);
}

TEST(AudioGenParse, MistakesAreReportedAtTheirLine) {
  const std::string head = "tempo 120\ninst lead square\ninst kit drums\n";  // lines 1-3
  struct Case {
    std::string text;
    int line;
    std::string says;
  };
  const std::vector<Case> cases = {
      {head + "section A\nlead c5:4 d5 e5 f5 | g5:1\nlead c5:4 d5 e5 f5 g5 |\n", 6, "holds 5 beats"},
      {head + "section A\nlead c5:1\nkit k...s...|k...\nkit k.q.\n", 7, "'q' is not a drum"},
      {head + "section A\nleed c5:1\n", 5, "unknown voice 'leed'"},
      {head + "section A\nlead c5:2 h5\n", 5, "'h5' is not a note"},
      {head + "section A\nchords C | Fmaj13\nlead 1:1 | 3\n", 5, "unknown chord kind 'maj13'"},
      {head + "section A\nlead 1:4 3 5 8\n", 5, "has no chords line"},
      {head + "section A\nlead c5:1 | d5\nkit k...|k...|k...\n", 5, "does not divide"},
      {head + "section A\nlead c5:3\n", 5, "not a duration"},
      {head + "section A\nlead c5:1\nsection B like C\n", 6, "no earlier section"},
      {head + "section A\nlead c5:1\nform A B\n", 6, "section 'B', which is not defined"},
      {"tempo 120\ninst lead square vool=0.3\n", 2, "unknown setting 'vool'"},
      {"tempo 120\ninst lead organ\n", 2, "unknown wave 'organ'"},
      {"tempo 120\nkey H\n", 2, "unknown key 'H'"},
  };
  for (const Case& c : cases) {
    try {
      parseScore(c.text);
      ADD_FAILURE() << "accepted:\n" << c.text;
    } catch (const ParseError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
    }
  }

  const std::vector<Case> effects = {
      {"level -3\nlayer sine freq=300>80 decay=0.2\nlayer buzz decay=0.1\n", 3, "unknown source 'buzz'"},
      {"peak -3\nlayer sine freq=300>80 decay=0.2\n", 1, "unknown setting 'peak'"},
      {"layer noise lowpass=2000 highpass=300\n", 1, "one filter"},
      {"level -3\nlength 0.5\n\n# nothing here\n", 2, "no layers"},
  };
  for (const Case& c : effects) {
    try {
      parseEffect(c.text);
      ADD_FAILURE() << "accepted:\n" << c.text;
    } catch (const ParseError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(AudioGenPitch, NotesFollowTheKeySignatureAndChordsVoiceSmoothly) {
  struct NoteCase {
    const char* key;
    const char* note;
    int midi;
  };
  const std::vector<NoteCase> notes = {
      {"C", "a4", 69}, {"C", "c4", 60}, {"D", "f5", 78}, {"D", "fn5", 77}, {"D", "c5", 73},
      {"Bb", "e4", 63}, {"Bb", "b3", 58}, {"F#m", "g4", 68}, {"Am", "g#4", 68}, {"Eb", "bb3", 58},
  };
  for (const NoteCase& c : notes) EXPECT_EQ(parseNote(c.note, parseKey(c.key, 1), 1), c.midi) << c.key << " " << c.note;

  const Chord dm7 = parseChord("Dm7", 1);
  EXPECT_EQ(chordDegree(dm7, 1, 50), 50);
  EXPECT_EQ(chordDegree(dm7, 3, 50), 53);
  EXPECT_EQ(chordDegree(dm7, 5, 50), 57);
  EXPECT_EQ(chordDegree(dm7, 7, 50), 60);
  EXPECT_EQ(chordDegree(dm7, 10, 50), 65);
  EXPECT_EQ(parseChord("D/F#", 1).bass, 6);

  // Moving C -> F -> G around the same centre keeps every voice within a few steps.
  std::vector<int> previous = chordVoicing(parseChord("C", 1), 66);
  for (const char* next : {"F", "G", "Am", "C"}) {
    std::vector<int> voicing = chordVoicing(parseChord(next, 1), 66);
    ASSERT_EQ(voicing.size(), previous.size());
    for (std::size_t i = 0; i < voicing.size(); ++i) EXPECT_LE(std::abs(voicing[i] - previous[i]), 5) << next;
    previous = voicing;
  }
}

}  // namespace
