#pragma once
// A parsed score: header settings, instruments, and sections of notes and drum hits
// timed in quarter-note beats from the start of their section.

#include <cstdint>
#include <string>
#include <vector>

#include "audiogen/DrumKit.h"
#include "audiogen/Instrument.h"

namespace audiogen {

struct ScoreNote {
  int instrument = 0;
  double beat = 0.0;
  double length = 1.0;     // beats the note is held, before the instrument's gate
  int pitch = 60;          // MIDI note
  float velocity = 0.8f;
  std::uint32_t seed = 0;  // identical in every repeat of its section
};

struct DrumHit {
  int instrument = 0;
  double beat = 0.0;
  DrumKind kind = DrumKind::Kick;
  float velocity = 0.8f;
  std::uint32_t seed = 0;
};

struct Section {
  std::string name;
  int line = 0;
  double beats = 0.0;
  int transpose = 0;       // semitones added to every note
  std::vector<ScoreNote> notes;
  std::vector<DrumHit> hits;
};

struct ReverbSettings {
  double size = 0.6;       // 0..1, room size
  double damping = 0.4;    // 0..1, high-frequency loss
  double level = 1.0;      // wet level of the reverb return
};

struct EchoSettings {
  double beats = 0.75;     // delay time
  double feedback = 0.35;
  double damping = 0.3;    // high-frequency loss per repeat
};

struct Score {
  std::string title;
  double tempo = 120.0;    // quarter notes per minute
  int meterTop = 4;
  int meterBottom = 4;
  bool loop = true;        // the clip's end runs straight into its start
  double tail = 4.0;       // seconds allowed for the ring-out of a clip that does not loop
  ReverbSettings reverb;
  EchoSettings echo;
  std::vector<Instrument> instruments;
  std::vector<Section> sections;
  std::vector<int> form;   // section indices in playing order

  double barBeats() const { return meterTop * 4.0 / meterBottom; }
  double secondsPerBeat() const { return 60.0 / tempo; }
  double formBeats() const;
};

}  // namespace audiogen
