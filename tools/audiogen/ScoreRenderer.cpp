#include "audiogen/ScoreRenderer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "audiogen/DrumKit.h"
#include "audiogen/Echo.h"
#include "audiogen/Mastering.h"
#include "audiogen/NoiseSource.h"
#include "audiogen/NoteSynth.h"
#include "audiogen/Pitch.h"
#include "audiogen/Reverb.h"

namespace audiogen {

namespace {

// Longer than the ring-out of the largest room and the longest echo chain.
constexpr double kWarmUpSeconds = 12.0;

// A player is never exactly on the grid nor exactly even: each note lands up to
// this much behind the beat and this much softer or louder (drummers keep tighter
// time). Only behind: a note pulled before the first beat of a loop would sound at
// its end and cut into the seam.
constexpr double kNoteTimingSeconds = 0.012, kHitTimingSeconds = 0.005;
constexpr double kNoteVelocitySpread = 0.12, kHitVelocitySpread = 0.14;

std::size_t frameAt(double seconds, int rate) { return static_cast<std::size_t>(std::llround(seconds * rate)); }

// The track under construction: the dry mix and the two effect sends.
class Buses {
 public:
  Buses(std::size_t frames, bool wrap) : wrap_(wrap) { resize(frames); }

  std::size_t frames() const { return dryL.size(); }

  // Adds a block starting at `start`, folded onto the start when the track loops.
  void add(std::size_t start, const std::vector<float>& left, const std::vector<float>& right, double gainL,
           double gainR, double reverb, double echo) {
    const std::size_t n = left.size();
    if (!wrap_ && start + n > frames()) resize(start + n);
    const float gl = static_cast<float>(gainL), gr = static_cast<float>(gainR);
    const float rv = static_cast<float>(reverb * 0.5), ec = static_cast<float>(echo);
    std::size_t pos = start % frames();
    for (std::size_t i = 0; i < n; ++i) {
      float l = left[i] * gl;
      float r = right[i] * gr;
      dryL[pos] += l;
      dryR[pos] += r;
      send[pos] += (l + r) * rv;
      echoL[pos] += l * ec;
      echoR[pos] += r * ec;
      if (++pos == frames()) pos = 0;
    }
  }

  void resize(std::size_t frames) {
    for (auto* v : {&dryL, &dryR, &send, &echoL, &echoR}) v->resize(frames, 0.0f);
  }

  std::vector<float> dryL, dryR, send, echoL, echoR;

 private:
  bool wrap_;
};

// A kit plays each drum from a few takes in turn, as a drum machine does: the hits
// differ only in their noise, and rendering each once keeps long tracks quick.
class DrumCache {
 public:
  explicit DrumCache(int rate) : rate_(rate) {}

  const std::vector<float>& hit(const DrumHit& hit, double tune) {
    const std::uint32_t take = hit.seed % kTakes;
    for (Entry& e : entries_) {
      if (e.kind == hit.kind && e.tune == tune && e.take == take) return e.samples;
    }
    Entry e{hit.kind, tune, take, {}};
    renderDrum(hit.kind, tune, rate_, mixSeed(static_cast<std::uint32_t>(hit.kind) + 1, take), e.samples);
    entries_.push_back(std::move(e));
    return entries_.back().samples;
  }

 private:
  static constexpr std::uint32_t kTakes = 4;
  struct Entry {
    DrumKind kind;
    double tune;
    std::uint32_t take;
    std::vector<float> samples;
  };
  int rate_;
  std::deque<Entry> entries_;  // references handed out stay valid as it grows
};

void panGains(double pan, double& left, double& right) {
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  left = std::cos(angle) * std::numbers::sqrt2;
  right = std::sin(angle) * std::numbers::sqrt2;
}

// Runs the echo and the room over the sends. For a loop the effects are first run
// over the clip's last seconds and their output dropped: they then already hold the
// ring-out of the clip's end when its start plays, as they do when it repeats.
void applyEffects(const Score& score, int rate, Buses& b) {
  const std::size_t n = b.frames();
  const std::size_t warm = score.loop ? std::min(n, static_cast<std::size_t>(kWarmUpSeconds * rate)) : 0;
  const std::size_t from = n - warm;
  std::vector<float> scratchL(warm, 0.0f), scratchR(warm, 0.0f);

  Echo echo(rate, score.echo.beats * score.secondsPerBeat(), score.echo.feedback, score.echo.damping);
  std::vector<float> echoOutL(n, 0.0f), echoOutR(n, 0.0f);
  echo.process(b.echoL.data() + from, b.echoR.data() + from, scratchL.data(), scratchR.data(), warm);
  echo.process(b.echoL.data(), b.echoR.data(), echoOutL.data(), echoOutR.data(), n);
  // Echoes sound in the room too.
  for (std::size_t i = 0; i < n; ++i) {
    b.dryL[i] += echoOutL[i];
    b.dryR[i] += echoOutR[i];
    b.send[i] += 0.25f * (echoOutL[i] + echoOutR[i]);
  }

  Reverb room(rate, score.reverb.size, score.reverb.damping);
  const float level = static_cast<float>(score.reverb.level);
  room.process(b.send.data() + from, scratchL.data(), scratchR.data(), warm, level);
  room.process(b.send.data(), b.dryL.data(), b.dryR.data(), n, level);
}

}  // namespace

AudioBuffer mixScore(const Score& score, int rate) {
  const double spb = score.secondsPerBeat();
  const double formSeconds = score.formBeats() * spb;
  const std::size_t formFrames = static_cast<std::size_t>(std::llround(formSeconds * rate));
  Buses buses(std::max<std::size_t>(formFrames, 1), score.loop);
  NoteSynth synth(rate);
  NoteBlock block;
  DrumCache drums(rate);

  double sectionStart = 0.0;
  for (int index : score.form) {
    const Section& section = score.sections[static_cast<std::size_t>(index)];
    for (const ScoreNote& note : section.notes) {
      const Instrument& inst = score.instruments[static_cast<std::size_t>(note.instrument)];
      NoiseSource humanise(note.seed);
      float velocity = note.velocity * static_cast<float>(1.0 + kNoteVelocitySpread * (humanise.unit() - 0.5));
      const double late = kNoteTimingSeconds * humanise.unit();
      double frequency = noteFrequency(note.pitch + section.transpose);
      synth.render(inst, frequency, velocity, note.length * spb * inst.gate, note.seed, block);
      double gl = 0.0, gr = 0.0;
      panGains(inst.pan, gl, gr);
      const std::size_t start = frameAt((sectionStart + note.beat) * spb + late, rate);
      const std::vector<float>& right = block.stereo ? block.right : block.left;
      buses.add(start, block.left, right, gl * inst.volume, gr * inst.volume, inst.reverbSend, inst.echoSend);
    }
    for (const DrumHit& hit : section.hits) {
      const Instrument& kit = score.instruments[static_cast<std::size_t>(hit.instrument)];
      const std::vector<float>& drum = drums.hit(hit, kit.drumTune);
      double gl = 0.0, gr = 0.0;
      panGains(kit.pan + drumPan(hit.kind), gl, gr);
      NoiseSource humanise(mixSeed(hit.seed, 0x68697473u));
      const double gain = kit.volume * hit.velocity * (1.0 + kHitVelocitySpread * (humanise.unit() - 0.5));
      const double late = kHitTimingSeconds * humanise.unit();
      const std::size_t start = frameAt((sectionStart + hit.beat) * spb + late, rate);
      buses.add(start, drum, drum, gl * gain, gr * gain, kit.reverbSend, kit.echoSend);
    }
    sectionStart += section.beats;
  }
  if (!score.loop) buses.resize(buses.frames() + static_cast<std::size_t>(score.tail * rate));
  applyEffects(score, rate, buses);

  AudioBuffer out;
  out.rate = rate;
  out.channels = 2;
  out.samples.resize(buses.frames() * 2);
  for (std::size_t i = 0; i < buses.frames(); ++i) {
    out.samples[2 * i] = buses.dryL[i];
    out.samples[2 * i + 1] = buses.dryR[i];
  }
  if (!score.loop) trimRingOut(out);
  return out;
}

AudioBuffer renderScore(const Score& score, int rate) {
  AudioBuffer audio = mixScore(score, rate);
  masterTrack(audio, score.loop);
  return audio;
}

}  // namespace audiogen
