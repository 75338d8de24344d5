/*
 * Builds an Instrument from the words of one 'inst' line. The name and wave come first by
 * position; the rest are named settings, each read with the Instrument's own default as its
 * fallback and then checked against a range. The first value out of range throws, so a returned
 * instrument has passed all the checks.
 */
#include "audiogen/Instrument.h"

#include <string_view>
#include <utility>

#include "audiogen/ParseError.h"

namespace audiogen {

namespace {

// The names are repeated in the error for an unknown wave, so a new wave needs adding in both
// places.
constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"pulse", Wave::Pulse},     {"fm", Wave::Fm},
    {"pluck", Wave::Pluck}, {"timpani", Wave::Timpani},   {"noise", Wave::Noise},
    {"drums", Wave::Drums},
};

// Both bounds are allowed. Fallbacks pass through here as well, so a default in Instrument must
// itself lie in the range or every line that omits the setting fails.
double within(double value, double low, double high, std::string_view what, int line) {
  if (value < low || value > high) {
    throw ParseError(line, std::string(what) + " must lie between " + std::to_string(low) + " and " +
                               std::to_string(high));
  }
  return value;
}

}  // namespace

Instrument parseInstrument(const std::vector<std::string>& words, int line) {
  if (words.size() < 3) throw ParseError(line, "write 'inst <name> <wave> settings...'");
  Instrument inst;
  inst.name = words[1];
  inst.line = line;
  bool found = false;
  for (const auto& [name, wave] : kWaves) {
    if (words[2] == name) {
      inst.wave = wave;
      found = true;
    }
  }
  if (!found) {
    throw ParseError(line, "unknown wave '" + words[2] +
                               "' (sine triangle saw square pulse fm pluck timpani noise drums)");
  }

  ParamList p(words, 3, line);
  // A setting read below but not listed here could not be used.
  p.requireKnown({"vol", "pan", "oct", "gate", "bass", "env", "duty", "voices", "detune", "harm", "lowpass", "q",
                  "fenv", "highpass", "vib", "fm", "pluck", "breath", "rev", "echo", "tune"});
  inst.volume = within(p.number("vol", inst.volume), 0.0, 2.0, "vol", line);
  inst.pan = within(p.number("pan", inst.pan), -1.0, 1.0, "pan", line);
  // The range is tested before the cast cuts off the fraction: 4.7 becomes 4, but 8.5 is refused
  // rather than passing as 8. 'voices' works the same way.
  inst.octave = static_cast<int>(within(p.number("oct", inst.octave), 0, 8, "oct", line));
  inst.gate = within(p.number("gate", inst.gate), 0.05, 1.0, "gate", line);
  inst.bass = p.flag("bass");
  // The values are taken by position: attack, decay, sustain, release. Attack may be 0, while
  // decay and release stay at 0.001 s or more and so never reach zero.
  auto env = p.numbers("env", {inst.attack, inst.decay, inst.sustain, inst.release});
  inst.attack = within(env[0], 0.0, 10.0, "attack", line);
  inst.decay = within(env[1], 0.001, 20.0, "decay", line);
  inst.sustain = within(env[2], 0.0, 1.0, "sustain", line);
  inst.release = within(env[3], 0.001, 10.0, "release", line);
  inst.duty = within(p.number("duty", inst.duty), 0.05, 0.95, "duty", line);
  inst.unison = static_cast<int>(within(p.number("voices", inst.unison), 1, 8, "voices", line));
  inst.detune = within(p.number("detune", inst.detune), 0.0, 100.0, "detune", line);
  // This list has no fallback values, so it is read only when given; otherwise the harmonics the
  // Instrument started with remain.
  if (p.has("harm")) inst.harmonics = p.numbers("harm", {});
  inst.lowpass = within(p.number("lowpass", inst.lowpass), 0.0, 20000.0, "lowpass", line);
  inst.resonance = within(p.number("q", inst.resonance), 0.5, 12.0, "q", line);
  auto fenv = p.numbers("fenv", {inst.filterEnv, inst.filterDecay});
  // The amount may be negative, unlike the decay after it, which must stay above 0.
  inst.filterEnv = within(fenv[0], -4.0, 8.0, "fenv amount", line);
  inst.filterDecay = within(fenv[1], 0.001, 10.0, "fenv decay", line);
  inst.highpass = within(p.number("highpass", inst.highpass), 0.0, 10000.0, "highpass", line);
  auto vib = p.numbers("vib", {inst.vibratoRate, inst.vibratoDepth, inst.vibratoDelay});
  inst.vibratoRate = within(vib[0], 0.0, 20.0, "vibrato rate", line);
  inst.vibratoDepth = within(vib[1], 0.0, 2.0, "vibrato depth", line);
  inst.vibratoDelay = within(vib[2], 0.0, 5.0, "vibrato delay", line);
  auto fm = p.numbers("fm", {inst.fmRatio, inst.fmIndex, inst.fmDecay, inst.fmSustain});
  inst.fmRatio = within(fm[0], 0.01, 16.0, "fm ratio", line);
  inst.fmIndex = within(fm[1], 0.0, 20.0, "fm index", line);
  inst.fmDecay = within(fm[2], 0.001, 10.0, "fm decay", line);
  inst.fmSustain = within(fm[3], 0.0, 1.0, "fm sustain", line);
  auto pluck = p.numbers("pluck", {inst.pluckBright, inst.pluckDecay});
  inst.pluckBright = within(pluck[0], 0.0, 1.0, "pluck brightness", line);
  inst.pluckDecay = within(pluck[1], 0.05, 20.0, "pluck decay", line);
  inst.breath = within(p.number("breath", inst.breath), 0.0, 1.0, "breath", line);
  inst.reverbSend = within(p.number("rev", inst.reverbSend), 0.0, 1.0, "rev", line);
  inst.echoSend = within(p.number("echo", inst.echoSend), 0.0, 1.0, "echo", line);
  inst.drumTune = within(p.number("tune", inst.drumTune), 0.25, 4.0, "tune", line);
  return inst;
}

}  // namespace audiogen
