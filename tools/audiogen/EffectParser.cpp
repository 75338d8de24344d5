/*
 * Turns the text of an effect into an Effect, or throws a ParseError with the line at fault. The
 * first word of a line picks the setting; layer lines pile up in order, while for the other
 * settings the last line wins. A layer starts from the defaults of EffectLayer, and each value
 * found replaces one of them. The range checks matter beyond this parser, because the renderer
 * divides by decays and frequencies without testing them again.
 */
#include <algorithm>
#include <string>

#include "audiogen/Effect.h"
#include "audiogen/ParamList.h"
#include "audiogen/ParseError.h"
#include "audiogen/TextLines.h"

namespace audiogen {

namespace {

using Source = EffectLayer::Source;
using FilterKind = EffectLayer::FilterKind;

constexpr std::pair<std::string_view, Source> kSources[] = {
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"saw", Source::Saw},
    {"square", Source::Square}, {"noise", Source::Noise},     {"metal", Source::Metal},
    {"bell", Source::Bell},   {"crackle", Source::Crackle},   {"fm", Source::Fm},
};

// Lets 0 through and hands the value back, so a check can wrap the read it belongs to.
double positive(double v, std::string_view what, int line) {
  if (v < 0.0) throw ParseError(line, std::string(what) + " must not be negative");
  return v;
}

// words[0] is 'layer' and words[1] the source, so the settings are read from index 2.
EffectLayer parseLayer(const std::vector<std::string>& words, int line) {
  if (words.size() < 2) throw ParseError(line, "write 'layer <source> settings...'");
  EffectLayer layer;
  layer.line = line;
  bool found = false;
  for (const auto& [name, source] : kSources) {
    if (words[1] == name) {
      layer.source = source;
      found = true;
    }
  }
  if (!found) throw ParseError(line, "unknown source '" + words[1] + "' (sine triangle saw square noise metal bell crackle fm)");
  ParamList p(words, 2, line);
  // A new setting has to be added to this list as well as read below.
  p.requireKnown({"at", "attack", "hold", "decay", "freq", "sweep", "linear", "lowpass", "highpass", "bandpass", "q",
                  "gain", "drive", "fm", "vib", "trem", "density", "repeat", "every", "jitter", "pitchjit", "gainstep",
                  "seed"});
  layer.at = positive(p.number("at", layer.at), "at", line);
  layer.attack = positive(p.number("attack", layer.attack), "attack", line);
  layer.hold = positive(p.number("hold", layer.hold), "hold", line);
  layer.decay = p.number("decay", layer.decay);
  // Zero is refused too, since renderStrike divides by the decay.
  if (layer.decay <= 0.0) throw ParseError(line, "decay must be above 0");
  layer.freq = p.sweep("freq", layer.freq);
  // An exponential sweep takes the ratio of end to start, so neither may be 0, and the check holds
  // for linear sweeps as well.
  if (layer.freq.first <= 0.0 || layer.freq.second <= 0.0) throw ParseError(line, "freq must be above 0 Hz");
  layer.sweep = positive(p.number("sweep", layer.sweep), "sweep", line);
  layer.linear = p.flag("linear");
  // Each filter key found overwrites the one before, so the count is what turns down a layer with
  // two of them.
  int filters = 0;
  for (auto [key, kind] : {std::pair{"lowpass", FilterKind::Lowpass}, std::pair{"highpass", FilterKind::Highpass},
                           std::pair{"bandpass", FilterKind::Bandpass}}) {
    if (!p.has(key)) continue;
    ++filters;
    layer.filter = kind;
    layer.cutoff = p.sweep(key, layer.cutoff);
    if (layer.cutoff.first <= 0.0 || layer.cutoff.second <= 0.0) throw ParseError(line, "filter cutoff must be above 0 Hz");
  }
  if (filters > 1) throw ParseError(line, "a layer takes one filter: lowpass, highpass or bandpass");
  layer.q = p.number("q", layer.q);
  if (layer.q < 0.3 || layer.q > 30.0) throw ParseError(line, "q must lie between 0.3 and 30");
  layer.gain = positive(p.number("gain", layer.gain), "gain", line);
  layer.drive = positive(p.number("drive", layer.drive), "drive", line);
  // The braces hold the fallbacks in the order the values are written: ratio first, then index.
  auto fm = p.numbers("fm", {layer.fmRatio, layer.fmIndex});
  layer.fmRatio = fm[0];
  layer.fmIndex = fm[1];
  auto vib = p.numbers("vib", {layer.vibratoRate, layer.vibratoDepth});
  layer.vibratoRate = vib[0];
  layer.vibratoDepth = vib[1];
  auto trem = p.numbers("trem", {layer.tremoloRate, layer.tremoloDepth});
  layer.tremoloRate = trem[0];
  layer.tremoloDepth = trem[1];
  // The renderer multiplies by 1 minus up to this depth; above 1 the gain would go negative and
  // flip the wave.
  if (layer.tremoloDepth < 0.0 || layer.tremoloDepth > 1.0) throw ParseError(line, "tremolo depth must lie between 0 and 1");
  layer.density = positive(p.number("density", layer.density), "density", line);
  double repeat = p.number("repeat", layer.repeat);
  // Read as a double so that 2.5 is refused instead of becoming 2. The range tests come first
  // because casting a value too large for int is undefined.
  if (repeat < 1 || repeat > 64 || repeat != static_cast<int>(repeat)) throw ParseError(line, "repeat must be a whole number from 1 to 64");
  layer.repeat = static_cast<int>(repeat);
  layer.every = positive(p.number("every", layer.every), "every", line);
  layer.jitter = positive(p.number("jitter", layer.jitter), "jitter", line);
  layer.pitchJitter = positive(p.number("pitchjit", layer.pitchJitter), "pitchjit", line);
  layer.gainStep = positive(p.number("gainstep", layer.gainStep), "gainstep", line);
  // Without a seed the line number serves, so two layers with equal settings still get different
  // noise. Moving such a layer to another line therefore changes its sound.
  layer.seed = static_cast<std::uint32_t>(positive(p.number("seed", line), "seed", line));
  return layer;
}

}  // namespace

Effect parseEffect(std::string_view text) {
  Effect effect;
  // Starts at 1 so that a text without any lines still reports a valid line.
  int lastLine = 1;
  for (const TextLine& line : splitLines(text)) {
    const auto& w = line.words;
    lastLine = line.number;
    // w[0] is read without a test, which relies on splitLines giving only lines with at least one
    // word.
    if (w[0] == "layer") {
      effect.layers.push_back(parseLayer(w, line.number));
    } else if (w[0] == "level") {
      if (w.size() != 2) throw ParseError(line.number, "write 'level <LU against the music>', e.g. 'level +4'");
      effect.levelLu = parseNumber(w[1], line.number, "level");
      if (effect.levelLu < -20.0 || effect.levelLu > 10.0) throw ParseError(line.number, "level must lie between -20 and +10 LU");
    } else if (w[0] == "drive") {
      if (w.size() != 2) throw ParseError(line.number, "write 'drive <amount>'");
      effect.drive = parseNumber(w[1], line.number, "drive");
      if (effect.drive < 0.0 || effect.drive > 10.0) throw ParseError(line.number, "drive must lie between 0 and 10");
    } else if (w[0] == "length") {
      if (w.size() != 2) throw ParseError(line.number, "write 'length <seconds>'");
      effect.maxSeconds = parseNumber(w[1], line.number, "length");
      // Zero is refused because a maxSeconds of 0 means no limit to the renderer.
      if (effect.maxSeconds <= 0.0 || effect.maxSeconds > 10.0) throw ParseError(line.number, "length must lie between 0 and 10 seconds");
    } else if (w[0] == "reverb") {
      ParamList p(w, 1, line.number);
      p.requireKnown({"size", "level"});
      // Values out of range are pulled in here rather than refused: size 1.5 becomes 1. A bare
      // 'reverb' gives level 0.3, while leaving the line out keeps the level at 0 and the room
      // off.
      effect.reverbSize = std::clamp(p.number("size", 0.5), 0.0, 1.0);
      effect.reverbLevel = std::clamp(p.number("level", 0.3), 0.0, 4.0);
    } else {
      throw ParseError(line.number, "unknown setting '" + w[0] + "' (layer level drive length reverb)");
    }
  }
  if (effect.layers.empty()) throw ParseError(lastLine, "the effect has no layers");
  return effect;
}

}  // namespace audiogen
