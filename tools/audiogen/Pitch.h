#pragma once
// Note names, key signatures and chord symbols. Pitches are MIDI note numbers
// (c4 = 60, a4 = 69 = 440 Hz).

#include <array>
#include <string_view>
#include <vector>

namespace audiogen {

// Semitone offset that the key signature gives each letter c d e f g a b.
struct KeySignature {
  std::array<int, 7> offsets{};
};

// "C", "D", "Bb", "F#m", "Am" ...; throws ParseError for an unknown key.
KeySignature parseKey(std::string_view name, int line);

// Is this word a note name (letter, accidentals, octave)? Used to tell notes from
// other words before parsing them.
bool looksLikeNote(std::string_view word);

// "d5", "f#4", "bb3", "fn4" (natural). A letter without an accidental takes the key
// signature's, as a player reads a sheet.
int parseNote(std::string_view word, const KeySignature& key, int line);

struct Chord {
  int root = 0;                 // pitch class 0..11
  int bass = 0;                 // pitch class of the lowest note (slash chords)
  std::vector<int> intervals;   // semitones above the root, ascending, starting with 0
  bool silent = false;          // "N": no chord
};

// "D", "Bm", "G7", "Cmaj7", "F#m7b5", "Asus4", "D/F#", "N".
Chord parseChord(std::string_view symbol, int line);

// Pitch of chord degree `degree` (1 root, 3 third, 5 fifth, 7 seventh or octave,
// 8 octave, 9, 10, 12 ...) above the root placed at `rootNote`.
int chordDegree(const Chord& chord, int degree, int rootNote);

// The chord's tones voiced close around `centre` (the inversion whose middle lies
// nearest), so pads move smoothly from chord to chord.
std::vector<int> chordVoicing(const Chord& chord, int centre);

double noteFrequency(double note);

}  // namespace audiogen
