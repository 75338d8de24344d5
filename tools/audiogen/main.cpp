// brawnelle-audiogen: renders a music score (.score) or a sound-effect description
// (.sfx) to an Ogg Vorbis or WAV clip, and prints the clip's length and levels so the
// build log doubles as a listening report.
//
//   brawnelle-audiogen [--rate HZ] [--quality Q] [--name NAME] INPUT OUTPUT
//   brawnelle-audiogen --analyse FILE...     decode clips and print the same numbers
//                                            (a mono clip is read as an effect)

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audiogen/AudioFile.h"
#include "audiogen/Effect.h"
#include "audiogen/Loudness.h"
#include "audiogen/Mastering.h"
#include "audiogen/ParseError.h"
#include "audiogen/ScoreParser.h"
#include "audiogen/ScoreRenderer.h"
#include "audiogen/TextLines.h"
#include "audiogen/Translation.h"

namespace {

using namespace audiogen;

bool endsWith(const std::string& s, const std::string& suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the suffix. For "hit.sfx" and ".sfx" the comparison starts at 7 - 4 = 3.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string readText(const std::string& path) {
  // Binary mode keeps the bytes as stored; a carriage return before a newline counts as whitespace
  // when the lines are split.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A track is heard by its integrated loudness, an effect by its loudest 400 ms.
void report(const std::string& name, const AudioBuffer& audio, bool effect, bool loop) {
  const ClipStats s = measure(audio);
  // The same measure serves the clip and its phone version below, so their difference is a plain
  // loss in LU: -16.0 before and -19.5 after prints as "phone -3.5".
  auto loudness = effect ? maxMomentaryLoudness : integratedLoudness;
  const double lufs = loudness(audio);
  std::printf("%-20s %6.2f s  %s %5d Hz  %s %6.1f LUFS  true peak %5.1f dBTP  below 60 Hz %4.1f %%  phone -%4.1f LU",
              name.c_str(), s.seconds, audio.channels == 2 ? "stereo" : "mono  ", audio.rate, effect ? "loudest" : "loudness",
              lufs, truePeakDb(audio), 100.0 * energyShareBelow(audio, 60.0), lufs - loudness(phoneSpeaker(audio)));
  if (loop) std::printf("  loop seam %.2f", s.seam);
  std::printf("\n");
}

int usage() {
  std::fprintf(stderr,
               "usage: brawnelle-audiogen [--rate HZ] [--quality Q] [--name NAME] INPUT.score|INPUT.sfx OUTPUT.ogg|OUTPUT.wav\n"
               "       brawnelle-audiogen --analyse FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int rate = 44100;
  float quality = 0.3f;
  std::string name;
  std::vector<std::string> files;
  bool analyse = false;
  try {
    // Options and file names may come in any order. An option that takes a value consumes the next
    // argument through ++i. If it is the last argument, hasValue is false and it falls through to
    // the "--" test, which ends in the usage text like an unknown option.
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      bool hasValue = i + 1 < args.size();
      if (a == "--analyse") analyse = true;
      else if (a == "--rate" && hasValue) rate = static_cast<int>(parseNumber(args[++i], 0, "--rate"));
      else if (a == "--quality" && hasValue) quality = static_cast<float>(parseNumber(args[++i], 0, "--quality"));
      else if (a == "--name" && hasValue) name = args[++i];
      else if (a.rfind("--", 0) == 0) return usage();
      else files.push_back(a);
    }
  } catch (const ParseError& e) {
    std::fprintf(stderr, "brawnelle-audiogen: %s\n", e.message().c_str());
    return 2;
  }
  if (rate != 22050 && rate != 44100) {
    std::fprintf(stderr, "brawnelle-audiogen: the game plays 22050 or 44100 Hz clips\n");
    return 2;
  }

  if (analyse) {
    if (files.empty()) return usage();
    // Each file has its own try block, so an unreadable clip is reported and the remaining ones
    // are still measured. One failure is enough to make the exit status 1.
    int status = 0;
    for (const std::string& file : files) {
      try {
        AudioBuffer audio = readAudio(file);
        // A decoded clip does not tell what it was made from, so the channel count decides: mono
        // is measured as an effect, stereo as a looping track with its seam.
        report(file, audio, audio.channels == 1, audio.channels == 2);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "brawnelle-audiogen: %s\n", e.what());
        status = 1;
      }
    }
    return status;
  }

  // Rendering takes exactly one input and one output, in that order.
  if (files.size() != 2) return usage();
  const std::string& input = files[0];
  const std::string& output = files[1];
  if (name.empty()) name = output;
  try {
    const std::string text = readText(input);
    // The mix is declared outside the branches because both master functions hold a reference to
    // it and are called after their branch has ended.
    AudioBuffer mix;
    Master master;
    bool loop = false, effect = false;
    if (endsWith(input, ".score")) {
      Score score = parseScore(text);
      loop = score.loop;
      mix = mixScore(score, rate);
      // Works on a copy, so each call starts from the untouched mix and a second call with another
      // ceiling or boost does not master an already mastered track.
      master = [&mix, loop](double ceilingDb, double boostLu) {
        AudioBuffer track = mix;
        masterTrack(track, loop, ceilingDb, boostLu);
        return track;
      };
    } else if (endsWith(input, ".sfx")) {
      const Effect description = parseEffect(text);
      mix = mixEffect(description, rate);
      // The level is captured by value because the description ends with this branch. The boost is
      // added to it, so a level of -2 with a boost of 1 asks for -1.
      master = [&mix, level = description.levelLu](double ceilingDb, double boostLu) {
        AudioBuffer clip = mix;
        masterEffect(clip, level + boostLu, ceilingDb);
        return clip;
      };
      effect = true;
    } else {
      std::fprintf(stderr, "brawnelle-audiogen: %s: the input must be a .score or a .sfx file\n", input.c_str());
      return 2;
    }
    // Takes the mastering function instead of finished samples, along with the loudness measure
    // that suits the kind of clip.
    writeAudio(master, effect ? maxMomentaryLoudness : integratedLoudness, output, quality);
    // Report what the game will play: the decoded file, after lossy coding.
    report(name, readAudio(output), effect, loop);
  } catch (const ParseError& e) {
    // Errors in the input text are printed as file:line: error: message. Failures while rendering
    // or writing exit with 1, wrong usage with 2.
    std::fprintf(stderr, "%s:%d: error: %s\n", input.c_str(), e.line(), e.message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brawnelle-audiogen: %s\n", e.what());
    return 1;
  }
  return 0;
}
