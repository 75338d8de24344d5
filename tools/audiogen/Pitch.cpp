/*
 * Turns key names, note words and chord symbols into numbers by table lookup, then chords into
 * pitches. The offsets from parseKey are what parseNote falls back on when a word has no
 * accidental. parseChord yields a root, a bass and an interval list; chordDegree reads just the
 * intervals, chordVoicing the root as well, and neither looks at the bass or the silent flag. Text
 * that matches no table or pattern raises ParseError with the caller's line number.
 */
#include "audiogen/Pitch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "audiogen/ParseError.h"

namespace audiogen {

namespace {

// Indexed by letterIndex, in the same c-to-b order as KeySignature::offsets, so one index serves
// both.
constexpr std::array<int, 7> kLetterSemitone = {0, 2, 4, 5, 7, 9, 11};  // c d e f g a b

int letterIndex(char c) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'c': return 0;
    case 'd': return 1;
    case 'e': return 2;
    case 'f': return 3;
    case 'g': return 4;
    case 'a': return 5;
    case 'b': return 6;
    default: return -1;
  }
}

struct KeyRow {
  std::string_view name;
  int sharps;  // negative: flats
};

// A minor key carries the count of its relative major: F#m and A both have 3. Names must match
// exactly, case included.
constexpr KeyRow kKeys[] = {
    {"C", 0},   {"G", 1},    {"D", 2},    {"A", 3},    {"E", 4},    {"B", 5},   {"F#", 6},  {"C#", 7},
    {"F", -1},  {"Bb", -2},  {"Eb", -3},  {"Ab", -4},  {"Db", -5},  {"Gb", -6}, {"Cb", -7},
    {"Am", 0},  {"Em", 1},   {"Bm", 2},   {"F#m", 3},  {"C#m", 4},  {"G#m", 5}, {"D#m", 6}, {"A#m", 7},
    {"Dm", -1}, {"Gm", -2},  {"Cm", -3},  {"Fm", -4},  {"Bbm", -5}, {"Ebm", -6}, {"Abm", -7},
};

// Letters in the order sharps and flats are added to a signature.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};  // f c g d a e b
constexpr std::array<int, 7> kFlatOrder = {6, 2, 5, 1, 4, 0, 3};   // b e a d g c f

struct ChordRow {
  std::string_view suffix;
  std::vector<int> intervals;
};

// Built on first use and shared afterwards. A ninth is written 14, above the octave, while 2 marks
// a suspended second.
const std::vector<ChordRow>& chordTable() {
  static const std::vector<ChordRow> table = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},   {"m7b5", {0, 3, 6, 10}},   {"aug", {0, 4, 8}},
      {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}}, {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}}, {"5", {0, 7}},          {"mmaj7", {0, 3, 7, 11}},
  };
  return table;
}

// Parses "C", "F#", "Bb" at the start of `s`; returns the characters used (0: none).
std::size_t parsePitchClass(std::string_view s, int& pc) {
  // Chord roots must be upper case and looksLikeNote demands lower case, which keeps the two
  // apart. When 0 is returned, pc is untouched.
  if (s.empty() || letterIndex(s[0]) < 0 || !std::isupper(static_cast<unsigned char>(s[0]))) return 0;
  pc = kLetterSemitone[static_cast<std::size_t>(letterIndex(s[0]))];
  std::size_t used = 1;
  if (used < s.size() && (s[used] == '#' || s[used] == 'b')) {
    pc += s[used] == '#' ? 1 : -1;
    ++used;
  }
  // Wraps spellings that leave the octave: Cb gives -1 and becomes 11, B# gives 12 and becomes 0.
  pc = (pc + 12) % 12;
  return used;
}

}  // namespace

KeySignature parseKey(std::string_view name, int line) {
  for (const KeyRow& row : kKeys) {
    if (row.name != name) continue;
    KeySignature key;
    // Takes the first letters of the order: F#m has 3 sharps, so slots 0 to 2 raise f, c and g.
    for (int i = 0; i < std::abs(row.sharps); ++i) {
      std::size_t slot = static_cast<std::size_t>(i);
      if (row.sharps > 0) key.offsets[static_cast<std::size_t>(kSharpOrder[slot])] = 1;
      else key.offsets[static_cast<std::size_t>(kFlatOrder[slot])] = -1;
    }
    return key;
  }
  throw ParseError(line, "unknown key '" + std::string(name) + "' (write e.g. D, Bb, F#m, Am)");
}

bool looksLikeNote(std::string_view word) {
  if (word.empty() || letterIndex(word[0]) < 0 || !std::islower(static_cast<unsigned char>(word[0]))) return false;
  // Scanning starts after the letter, so "b3" is the note b and "bb3" is b flat.
  std::size_t i = 1;
  while (i < word.size() && (word[i] == '#' || word[i] == 'b' || word[i] == 'n')) ++i;
  return i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]));
}

int parseNote(std::string_view word, const KeySignature& key, int line) {
  if (!looksLikeNote(word)) throw ParseError(line, "'" + std::string(word) + "' is not a note (write e.g. d5, f#4, bb3)");
  int letter = letterIndex(word[0]);
  int semitone = kLetterSemitone[static_cast<std::size_t>(letter)];
  std::size_t i = 1;
  bool explicitAccidental = false;
  int accidental = 0;
  while (i < word.size() && (word[i] == '#' || word[i] == 'b' || word[i] == 'n')) {
    explicitAccidental = true;
    if (word[i] == '#') ++accidental;
    if (word[i] == 'b') --accidental;
    ++i;
  }
  // A written accidental replaces the signature's instead of adding to it. The flag is needed
  // because "fn4" also leaves the count at 0, yet must stay natural in D major.
  if (!explicitAccidental) accidental = key.offsets[static_cast<std::size_t>(letter)];
  int octave = 0;
  for (; i < word.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) {
      throw ParseError(line, "'" + std::string(word) + "' is not a note (write e.g. d5, f#4, bb3)");
    }
    octave = octave * 10 + (word[i] - '0');
  }
  if (octave > 9) throw ParseError(line, "octave of '" + std::string(word) + "' is out of range");
  // The + 1 puts c4 at 60. In D major f4 gives 5 * 12 + 5 + 1 = 66. The octave belongs to the
  // letter, so cb4 is 59.
  return (octave + 1) * 12 + semitone + accidental;
}

Chord parseChord(std::string_view symbol, int line) {
  Chord chord;
  // The interval list stays empty, so chordVoicing returns no notes for this chord.
  if (symbol == "N") {
    chord.silent = true;
    return chord;
  }
  std::string_view body = symbol;
  std::string_view slash;
  if (std::size_t s = symbol.find('/'); s != std::string_view::npos) {
    body = symbol.substr(0, s);
    slash = symbol.substr(s + 1);
  }
  std::size_t used = parsePitchClass(body, chord.root);
  if (used == 0) throw ParseError(line, "'" + std::string(symbol) + "' is not a chord (write e.g. D, Bm, G7, D/F#)");
  std::string_view suffix = body.substr(used);
  const auto& table = chordTable();
  auto row = std::find_if(table.begin(), table.end(), [&](const ChordRow& r) { return r.suffix == suffix; });
  if (row == table.end()) throw ParseError(line, "unknown chord kind '" + std::string(suffix) + "' in '" + std::string(symbol) + "'");
  chord.intervals = row->intervals;
  chord.bass = chord.root;
  if (!slash.empty() || symbol.find('/') != std::string_view::npos) {
    // The whole remainder must be a pitch class, so "D/F#m" fails. "D/" needs the separate empty
    // test, since 0 characters used would equal its size of 0.
    if (parsePitchClass(slash, chord.bass) != slash.size() || slash.empty()) {
      throw ParseError(line, "bad bass note in '" + std::string(symbol) + "'");
    }
  }
  return chord;
}

int chordDegree(const Chord& chord, int degree, int rootNote) {
  auto has = [&](int semis) { return std::find(chord.intervals.begin(), chord.intervals.end(), semis) != chord.intervals.end(); };
  // A suspended chord plays its 2 or 5 where the third would be; a bare fifth chord falls back to
  // a major third.
  int third = has(3) ? 3 : has(4) ? 4 : has(2) ? 2 : has(5) ? 5 : 4;
  int fifth = has(7) ? 7 : has(6) ? 6 : has(8) ? 8 : 7;
  // The 9 counts as a seventh only beside a 6, as in dim7. In a sixth chord it is the added sixth,
  // so degree 7 plays the octave, 12.
  int seventh = has(10) ? 10 : has(11) ? 11 : has(9) && has(6) ? 9 : 12;
  // Degrees repeat every seven: 10 gives one octave and degree 3, so the third plus 12.
  int octaves = (degree - 1) / 7;
  int semis = 0;
  switch ((degree - 1) % 7 + 1) {
    case 1: semis = 0; break;
    case 2: semis = 2; break;
    case 3: semis = third; break;
    case 4: semis = 5; break;
    case 5: semis = fifth; break;
    case 6: semis = 9; break;
    default: semis = seventh; break;
  }
  return rootNote + semis + 12 * octaves;
}

// Tries each rotation of the pitch classes in four octaves and keeps the one whose midpoint
// between lowest and highest note is nearest. For C around 60, root position 60 64 67 misses by
// 3.5, while 55 60 64 misses by 0.5 and wins.
std::vector<int> chordVoicing(const Chord& chord, int centre) {
  std::vector<int> classes;
  for (int interval : chord.intervals) {
    int pc = (chord.root + interval) % 12;
    if (std::find(classes.begin(), classes.end(), pc) == classes.end()) classes.push_back(pc);
  }
  std::vector<int> best;
  double bestDistance = 1e9;
  for (std::size_t inversion = 0; inversion < classes.size(); ++inversion) {
    for (int lowOctave = centre / 12 - 2; lowOctave <= centre / 12 + 1; ++lowOctave) {
      std::vector<int> notes;
      int previous = -1;
      for (std::size_t k = 0; k < classes.size(); ++k) {
        int pc = classes[(inversion + k) % classes.size()];
        // Raised by octaves until above the previous note, so the stack ascends in rotation order:
        // 7, 0, 4 from octave 4 becomes 55, 60, 64.
        int note = lowOctave * 12 + pc;
        while (note <= previous) note += 12;
        notes.push_back(note);
        previous = note;
      }
      double middle = (notes.front() + notes.back()) / 2.0;
      double distance = std::abs(middle - centre);
      // Strictly less, so a tie keeps the earlier inversion and the lower octave.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = notes;
      }
    }
  }
  return best;
}

// Fractional notes are valid, which lets detune and vibrato be given in semitones; 12 more doubles
// the frequency.
double noteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace audiogen
