#pragma once
// One voice of a score: how its notes are synthesised and where they sit in the mix.

#include <string>
#include <vector>

#include "audiogen/ParamList.h"

namespace audiogen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Fm, Pluck, Timpani, Noise, Drums };

struct Instrument {
  std::string name;
  Wave wave = Wave::Sine;
  int line = 0;

  double volume = 0.5;
  double pan = 0.0;          // -1 left .. 1 right
  int octave = 4;            // octave of the root for chord degrees
  double gate = 0.92;        // part of a note's length before it is released
  bool bass = false;         // degree 1 plays a slash chord's bass note

  double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.12;  // seconds, level

  double duty = 0.5;         // pulse width
  int unison = 1;            // detuned copies, spread across the stereo field
  double detune = 0.0;       // cents between the outermost copies
  std::vector<double> harmonics;  // sine partial levels (1st, 2nd, ...): organs, flutes

  double lowpass = 0.0;      // Hz, 0 = open
  double resonance = 0.7;    // filter Q
  double filterEnv = 0.0;    // octaves the cutoff opens at the note start
  double filterDecay = 0.2;  // seconds for that opening to close
  double highpass = 0.0;     // Hz, 0 = open

  double vibratoRate = 5.0, vibratoDepth = 0.0, vibratoDelay = 0.25;  // Hz, semitones, s

  double fmRatio = 2.0, fmIndex = 1.0, fmDecay = 0.4, fmSustain = 0.2;
  double pluckBright = 0.5, pluckDecay = 2.0;  // 0..1, seconds to fade by 60 dB
  double breath = 0.0;       // noise blown into the tone (flutes, whistles)

  double reverbSend = 0.2;
  double echoSend = 0.0;
  double drumTune = 1.0;     // pitch factor of a drum kit
};

// Reads "inst <name> <wave> key=value ..." (words[0] is "inst").
Instrument parseInstrument(const std::vector<std::string>& words, int line);

}  // namespace audiogen
