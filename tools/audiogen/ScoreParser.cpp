/*
 * Turns the text of a score into a compiled Score in two passes. The first pass walks the lines in
 * order, storing settings and instruments at once and keeping each section's voice lines as raw
 * words. The second compiles every section in written order: inherited voices are gathered, words
 * become timed steps or drum letters, shorter voices repeat to fill the section, and chord degrees
 * become MIDI pitches. The form is resolved last, because its names may refer to sections written
 * below it. Mistakes are reported by throwing a ParseError with a line number, so no partial score
 * is handed out.
 */
#include "audiogen/ScoreParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "audiogen/NoiseSource.h"
#include "audiogen/ParamList.h"
#include "audiogen/ParseError.h"
#include "audiogen/Pitch.h"
#include "audiogen/TextLines.h"

namespace audiogen {

namespace {

// Tolerance in beats for comparing sums of durations. Triplets are not exact in binary: an eighth
// triplet is 1/3 beat, so twelve of them may miss 4.0 by a rounding error.
constexpr double kEpsilon = 1e-6;
constexpr float kNormal = 0.8f, kAccent = 1.0f, kSoft = 0.5f;
constexpr float kDrumNormal = 0.72f, kDrumAccent = 1.0f;

// Words that cannot name an instrument. "chords" is listed although readLine has no branch for it:
// it travels as a voice and compileSection picks it out by name.
constexpr std::string_view kDirectives[] = {"title", "tempo", "meter",  "key",  "loop", "tail",
                                            "reverb", "echo", "inst",   "form", "section", "chords"};

bool isDirective(std::string_view word) {
  return std::find(std::begin(kDirectives), std::end(kDirectives), word) != std::end(kDirectives);
}

std::string beatsText(double beats) {
  std::string s = std::to_string(beats);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

struct RawLine {
  int number = 0;
  std::vector<std::string> words;  // after the voice name
};

struct RawVoice {
  std::string name;
  std::vector<RawLine> lines;
};

struct RawSection {
  std::string name;
  int line = 0;
  // Index into raw_ of the section copied from. It is always lower than this section's own index,
  // so following the chain ends. An index also survives raw_ reallocating as it grows, which a
  // pointer would not.
  std::optional<std::size_t> like;
  // Unset means inherit from the "like" section, which differs from a written transpose=0.
  std::optional<int> transpose;
  std::vector<RawVoice> voices;
  std::vector<std::string> silenced;  // voices a "like" copy must not inherit
};

// One written event of a melodic line, durations already resolved.
struct PitchRef {
  enum class Kind { Note, Degree, WholeChord } kind = Kind::Note;
  int value = 0;      // MIDI note, or chord degree
  int octaves = 0;    // ' and , marks after a degree
};

// One word of a melodic line. A Hold has no pitches of its own; its beats are added to the notes
// of the last Sound step.
struct Step {
  enum class Kind { Sound, Rest, Hold } kind = Kind::Sound;
  std::vector<PitchRef> pitches;
  double beats = 1.0;
  float velocity = kNormal;
  int line = 0;
};

// Beats count from the start of the chords line, not of the section, since the progression may
// repeat within a section.
struct ChordSpan {
  double beat = 0.0;
  double length = 0.0;
  Chord chord;
};

class ScoreReader {
 public:
  // Sections are compiled only after the last line is read, so the final key and meter apply to
  // the whole score, wherever they are written. Moving score_ out leaves the reader spent: use one
  // reader per text.
  Score read(std::string_view text) {
    for (const TextLine& line : splitLines(text)) readLine(line);
    if (raw_.empty()) throw ParseError(lastLine_, "the score has no sections");
    for (std::size_t s = 0; s < raw_.size(); ++s) score_.sections.push_back(compileSection(s));
    resolveForm();
    return std::move(score_);
  }

 private:
  // Needs at least one word on the line, as w[0] is read unchecked. A head that is no setting is
  // taken as a voice line of the current section.
  void readLine(const TextLine& line) {
    const auto& w = line.words;
    const int n = line.number;
    lastLine_ = n;
    const std::string& head = w[0];
    if (head == "title") {
      score_.title.clear();
      for (std::size_t i = 1; i < w.size(); ++i) score_.title += (i > 1 ? " " : "") + w[i];
    } else if (head == "tempo") {
      score_.tempo = single(line, "tempo");
      if (score_.tempo < 20 || score_.tempo > 320) throw ParseError(n, "tempo must lie between 20 and 320");
    } else if (head == "meter") {
      readMeter(line);
    } else if (head == "key") {
      if (w.size() != 2) throw ParseError(n, "write 'key D' or 'key F#m'");
      key_ = parseKey(w[1], n);
    } else if (head == "loop") {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw ParseError(n, "write 'loop on' or 'loop off'");
      score_.loop = w[1] == "on";
    } else if (head == "tail") {
      score_.tail = single(line, "tail");
      if (score_.tail < 0 || score_.tail > 20) throw ParseError(n, "tail must lie between 0 and 20 seconds");
    } else if (head == "reverb") {
      // Values already held serve as defaults, so a second reverb line changes only the parameters
      // it names. Size out of range is an error, while damp and level are pulled into range:
      // level=6 becomes 4.
      ParamList p(w, 1, n);
      p.requireKnown({"size", "damp", "level"});
      // Larger rooms ring longer than a loop's warm-up (see ScoreRenderer).
      score_.reverb.size = p.number("size", score_.reverb.size);
      if (score_.reverb.size < 0.0 || score_.reverb.size > 0.9) throw ParseError(n, "reverb size must lie between 0 and 0.9");
      score_.reverb.damping = std::clamp(p.number("damp", score_.reverb.damping), 0.0, 1.0);
      score_.reverb.level = std::clamp(p.number("level", score_.reverb.level), 0.0, 4.0);
    } else if (head == "echo") {
      ParamList p(w, 1, n);
      p.requireKnown({"beats", "feedback", "damp"});
      score_.echo.beats = p.number("beats", score_.echo.beats);
      score_.echo.feedback = p.number("feedback", score_.echo.feedback);
      score_.echo.damping = std::clamp(p.number("damp", score_.echo.damping), 0.0, 0.95);
      // A delay of 0 beats is refused, exactly 8 is accepted.
      if (score_.echo.beats <= 0 || score_.echo.beats > 8) throw ParseError(n, "echo beats must lie between 0 and 8");
      if (score_.echo.feedback < 0 || score_.echo.feedback > 0.9) throw ParseError(n, "echo feedback must lie between 0 and 0.9");
    } else if (head == "inst") {
      readInstrument(line);
    } else if (head == "form") {
      // formLine_ doubles as the "form seen" flag, which relies on line numbers never being 0. The
      // names are checked only in resolveForm.
      if (formLine_ != 0) throw ParseError(n, "the form is already given on line " + std::to_string(formLine_));
      formLine_ = n;
      formNames_.assign(w.begin() + 1, w.end());
      if (formNames_.empty()) throw ParseError(n, "the form names no sections");
    } else if (head == "section") {
      readSection(line);
    } else {
      readVoiceLine(line);
    }
  }

  double single(const TextLine& line, std::string_view what) const {
    if (line.words.size() != 2) throw ParseError(line.number, "write '" + std::string(what) + " <number>'");
    return parseNumber(line.words[1], line.number, what);
  }

  void readMeter(const TextLine& line) {
    const int n = line.number;
    // npos stands for both a wrong word count and a missing slash, so one test below covers the
    // two.
    std::size_t slash = line.words.size() == 2 ? line.words[1].find('/') : std::string::npos;
    if (slash == std::string::npos) throw ParseError(n, "write 'meter 4/4'");
    std::string_view m = line.words[1];
    double top = parseNumber(m.substr(0, slash), n, "meter");
    double bottom = parseNumber(m.substr(slash + 1), n, "meter");
    // The bottom number turns the bar into quarter-note beats in barBeats: 6/8 gives 6 * 4 / 8 =
    // 3.
    if (top < 1 || top > 16 || (bottom != 2 && bottom != 4 && bottom != 8)) throw ParseError(n, "meter must be like 3/4, 4/4 or 6/8");
    score_.meterTop = static_cast<int>(top);
    score_.meterBottom = static_cast<int>(bottom);
  }

  void readInstrument(const TextLine& line) {
    Instrument inst = parseInstrument(line.words, line.number);
    // readLine tests settings first, so a voice with such a name could never be reached; "chords"
    // would be read as the progression.
    if (isDirective(inst.name)) throw ParseError(line.number, "'" + inst.name + "' is a keyword, not a voice name");
    if (findInstrument(inst.name)) throw ParseError(line.number, "instrument '" + inst.name + "' is declared twice");
    score_.instruments.push_back(std::move(inst));
  }

  // Notes and hits store this index. It stays valid because instruments are only ever appended.
  std::optional<int> findInstrument(std::string_view name) const {
    for (std::size_t i = 0; i < score_.instruments.size(); ++i) {
      if (score_.instruments[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  // "like" must come straight after the name, since everything from word i on is read as
  // parameters. The new section joins raw_ only at the end, so it cannot be found as its own base.
  void readSection(const TextLine& line) {
    const auto& w = line.words;
    const int n = line.number;
    if (w.size() < 2) throw ParseError(n, "write 'section <name> [like <section>] [transpose=<semitones>]'");
    RawSection section;
    section.name = w[1];
    section.line = n;
    for (const RawSection& s : raw_) {
      if (s.name == section.name) throw ParseError(n, "section '" + section.name + "' is defined twice");
    }
    std::size_t i = 2;
    if (i < w.size() && w[i] == "like") {
      if (i + 1 >= w.size()) throw ParseError(n, "'like' needs the name of an earlier section");
      auto base = std::find_if(raw_.begin(), raw_.end(), [&](const RawSection& s) { return s.name == w[i + 1]; });
      if (base == raw_.end()) throw ParseError(n, "'like " + w[i + 1] + "': no earlier section has that name");
      section.like = static_cast<std::size_t>(base - raw_.begin());
      i += 2;
    }
    ParamList p(w, i, n);
    p.requireKnown({"transpose"});
    if (p.has("transpose")) {
      double t = p.number("transpose", 0);
      if (t != std::floor(t) || std::abs(t) > 24) throw ParseError(n, "transpose must be whole semitones within two octaves");
      section.transpose = static_cast<int>(t);
    }
    raw_.push_back(std::move(section));
  }

  // Adds the line to the latest section. Instruments must be declared above the first line that
  // plays them, because the name is looked up here and not in the second pass.
  void readVoiceLine(const TextLine& line) {
    const std::string& voice = line.words[0];
    if (raw_.empty()) throw ParseError(line.number, "'" + voice + "' is neither a setting nor inside a section");
    if (voice != "chords" && !findInstrument(voice)) {
      std::string known;
      for (const Instrument& inst : score_.instruments) known += " " + inst.name;
      throw ParseError(line.number, "unknown voice '" + voice + "' (instruments:" + known + ", or chords)");
    }
    RawSection& section = raw_.back();
    // A lone "-" only blocks inheritance: if the section also writes lines for that voice, they
    // still play.
    if (line.words.size() == 2 && line.words[1] == "-") {
      section.silenced.push_back(voice);
      return;
    }
    if (line.words.size() < 2) throw ParseError(line.number, "'" + voice + "' has nothing to play");
    RawLine raw{line.number, {line.words.begin() + 1, line.words.end()}};
    // Further lines of a voice in the same section continue it in time: two lines of four bars
    // make eight bars.
    auto it = std::find_if(section.voices.begin(), section.voices.end(), [&](const RawVoice& v) { return v.name == voice; });
    if (it == section.voices.end()) section.voices.push_back(RawVoice{voice, {std::move(raw)}});
    else it->lines.push_back(std::move(raw));
  }

  // A section "like" another starts from the other's voices and replaces the ones it
  // writes out itself.
  std::vector<RawVoice> voicesOf(std::size_t index) const {
    // Recursion carries voices through a chain of "like" sections, so a voice silenced in the
    // middle one stays out of those built on it unless written again. "chords" is inherited like
    // any voice, so a section can replace just the chords and the inherited parts written in
    // degrees follow the new ones.
    const RawSection& section = raw_[index];
    std::vector<RawVoice> voices = section.voices;
    if (section.like) {
      for (const RawVoice& inherited : voicesOf(*section.like)) {
        bool own = std::any_of(voices.begin(), voices.end(), [&](const RawVoice& v) { return v.name == inherited.name; });
        bool silenced = std::find(section.silenced.begin(), section.silenced.end(), inherited.name) != section.silenced.end();
        if (!own && !silenced) voices.push_back(inherited);
      }
    }
    return voices;
  }

  // The nearest written transpose wins and nothing is summed: if the base has 2 and the copy
  // writes 5, the result is 5, not 7.
  int transposeOf(std::size_t index) const {
    const RawSection& section = raw_[index];
    if (section.transpose) return *section.transpose;
    return section.like ? transposeOf(*section.like) : 0;
  }

  // ---- durations and pitches ------------------------------------------------

  double parseDuration(std::string_view text, int line) const {
    // The number is a fraction of a whole note of four beats: "8" is 0.5, "8." is 0.75 and "8t" is
    // 1/3. The dot must come before the t, so "8t." is rejected as leftover text.
    std::size_t i = 0;
    int value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
    if (i == 0 || (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32)) {
      throw ParseError(line, "'" + std::string(text) + "' is not a duration (1 2 4 8 16 32, then . or t)");
    }
    double beats = 4.0 / value;
    if (i < text.size() && text[i] == '.') {
      beats *= 1.5;
      ++i;
    }
    if (i < text.size() && text[i] == 't') {
      beats *= 2.0 / 3.0;
      ++i;
    }
    if (i != text.size()) throw ParseError(line, "'" + std::string(text) + "' is not a duration (1 2 4 8 16 32, then . or t)");
    return beats;
  }

  // Tries "*", then a note name, then a degree with octave marks: "10'" gives degree 10 and one
  // octave up. Degrees stay unresolved here because the chord depends on when the step sounds,
  // which compileSteps works out for each repeat.
  PitchRef parsePitch(std::string_view word, int line) const {
    PitchRef ref;
    if (word == "*") {
      ref.kind = PitchRef::Kind::WholeChord;
      return ref;
    }
    if (looksLikeNote(word)) {
      ref.value = parseNote(word, key_, line);
      return ref;
    }
    std::size_t i = 0;
    int degree = 0;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) degree = degree * 10 + (word[i++] - '0');
    if (i == 0) {
      throw ParseError(line, "'" + std::string(word) +
                                 "' is not a note (d5, f#4), rest (r), hold (_), chord degree (1-13, *) or bar line (|)");
    }
    if (degree < 1 || degree > 13) throw ParseError(line, "chord degree '" + std::string(word) + "' must lie between 1 and 13");
    ref.kind = PitchRef::Kind::Degree;
    ref.value = degree;
    for (; i < word.size(); ++i) {
      if (word[i] == '\'') ++ref.octaves;
      else if (word[i] == ',') --ref.octaves;
      else throw ParseError(line, "'" + std::string(word) + "': only ' (octave up) and , (octave down) may follow a degree");
    }
    return ref;
  }

  // Turns one voice's words into steps and checks its bar lines.
  std::vector<Step> parseSteps(const RawVoice& voice, double& lengthBeats) const {
    std::vector<Step> steps;
    // A written duration sticks until the next one, across bar lines and written lines: "c4:8 d4
    // e4:4" gives 0.5, 0.5 and 1 beat. Each voice starts again at a quarter note.
    double duration = 1.0;
    double position = 0.0, barStart = 0.0;
    const double bar = score_.barBeats();
    int lastLine = 0;
    auto barLine = [&](int line) {
      // Accepts a full bar or an empty one. The empty case lets a line begin or end with "|",
      // where the check runs twice at the same position.
      if (std::abs(position - barStart - bar) > kEpsilon && std::abs(position - barStart) > kEpsilon) {
        throw ParseError(line, "a bar of '" + voice.name + "' holds " + beatsText(position - barStart) + " beats; a " +
                                   std::to_string(score_.meterTop) + "/" + std::to_string(score_.meterBottom) +
                                   " bar holds " + beatsText(bar));
      }
      // Taking the real position, rather than adding a bar length, keeps rounding errors from
      // building up in the check.
      barStart = position;
    };
    // A bar line, and the end of a written line, must fall between bars.
    for (const RawLine& line : voice.lines) {
      lastLine = line.number;
      for (std::string word : line.words) {
        if (word == "|") {
          barLine(line.number);
          continue;
        }
        Step step;
        step.line = line.number;
        // The mark is the last character, after any duration, so it must be stripped first:
        // "d5:8!" leaves "d5:8". It affects this step alone, unlike the duration.
        if (!word.empty() && (word.back() == '!' || word.back() == '?')) {
          step.velocity = word.back() == '!' ? kAccent : kSoft;
          word.pop_back();
        }
        std::string body = word;
        // Only a colon with no "]" after it starts a duration, so "[1 3 5]:2" splits into the
        // chord and two beats, while a colon inside the brackets stays in the body.
        if (std::size_t colon = word.rfind(':'); colon != std::string::npos && word.find(']', colon) == std::string::npos) {
          body = word.substr(0, colon);
          duration = parseDuration(std::string_view(word).substr(colon + 1), line.number);
        }
        step.beats = duration;
        if (body == "r") {
          step.kind = Step::Kind::Rest;
        } else if (body == "_") {
          step.kind = Step::Kind::Hold;
          // A hold may follow another hold, as that one already had a note to extend. It also
          // follows that a voice never begins with a hold, so a repeat cannot reach back into the
          // previous one.
          if (steps.empty() || steps.back().kind == Step::Kind::Rest) {
            throw ParseError(line.number, "'_' holds the note before it, but there is none");
          }
        } else if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
          // splitLines serves here just to cut the bracket's content into words. Notes and degrees
          // may be mixed; they share the step's duration and velocity.
          for (const TextLine& inner : splitLines(std::string_view(body).substr(1, body.size() - 2))) {
            for (const std::string& w : inner.words) step.pitches.push_back(parsePitch(w, line.number));
          }
          if (step.pitches.empty()) throw ParseError(line.number, "empty chord '[]'");
        } else {
          step.pitches.push_back(parsePitch(body, line.number));
        }
        position += duration;
        steps.push_back(std::move(step));
      }
      barLine(line.number);
    }
    // std::remainder measures to the nearest multiple, so a total just under a full bar passes
    // too. The second test catches a voice made only of bar lines, whose length of 0 would later
    // be used as a divisor.
    if (std::abs(std::remainder(position, bar)) > kEpsilon || position < kEpsilon) {
      throw ParseError(lastLine, "'" + voice.name + "' lasts " + beatsText(position) +
                                     " beats, which does not end on a bar line (a bar holds " + beatsText(bar) + ")");
    }
    lengthBeats = position;
    return steps;
  }

  // Bars of words split at '|' (also inside a word, as in drum grids "k...|k..."); the
  // end of a written line also ends a bar.
  static std::vector<std::pair<int, std::vector<std::string>>> bars(const RawVoice& voice) {
    // Empty bars are dropped, so a leading, trailing or doubled "|" adds no time. Each bar
    // returned holds at least one non-empty word, and the divisions by word or letter count in
    // parseChords and compileGrid depend on that.
    std::vector<std::pair<int, std::vector<std::string>>> out;
    for (const RawLine& line : voice.lines) {
      std::vector<std::string> current;
      auto close = [&] {
        // A moved-from vector has an unspecified content, hence the clear that follows.
        if (!current.empty()) out.emplace_back(line.number, std::move(current));
        current.clear();
      };
      for (const std::string& w : line.words) {
        std::size_t pos = 0;
        for (;;) {
          std::size_t bar = w.find('|', pos);
          std::string part = w.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
          if (!part.empty()) current.push_back(part);
          if (bar == std::string::npos) break;
          close();
          pos = bar + 1;
        }
      }
      close();
    }
    return out;
  }

  // The symbols of a bar share it equally: in 4/4, "Dm G | C" gives spans of 2, 2 and 4 beats
  // starting at 0, 2 and 4.
  std::vector<ChordSpan> parseChords(const RawVoice& voice) const {
    std::vector<ChordSpan> spans;
    const double bar = score_.barBeats();
    double position = 0.0;
    for (const auto& [line, symbols] : bars(voice)) {
      double each = bar / static_cast<double>(symbols.size());
      for (const std::string& symbol : symbols) {
        spans.push_back({position, each, parseChord(symbol, line)});
        position += each;
      }
    }
    return spans;
  }

  // ---- section compilation --------------------------------------------------

  Section compileSection(std::size_t index) {
    const RawSection& raw = raw_[index];
    Section section;
    section.name = raw.name;
    section.line = raw.line;
    section.transpose = transposeOf(index);
    // Measured keeps pointers into this vector, so it must outlive them and not change.
    const std::vector<RawVoice> voices = voicesOf(index);
    const double bar = score_.barBeats();

    std::vector<ChordSpan> chords;
    double chordBeats = 0.0;
    int chordLine = raw.line;
    struct Measured {
      const RawVoice* voice;
      int instrument;
      std::vector<Step> steps;                       // melodic voices
      std::vector<std::pair<int, std::string>> grid;  // drum voices: line, letters of one bar
      double beats;
    };
    std::vector<Measured> measured;
    for (const RawVoice& voice : voices) {
      if (voice.name == "chords") {
        chords = parseChords(voice);
        chordBeats = chords.empty() ? 0.0 : chords.back().beat + chords.back().length;
        chordLine = voice.lines.front().number;
        continue;
      }
      // Dereferenced without a check because readVoiceLine admits only declared instruments and
      // "chords".
      int inst = *findInstrument(voice.name);
      Measured m{&voice, inst, {}, {}, 0.0};
      if (score_.instruments[static_cast<std::size_t>(inst)].wave == Wave::Drums) {
        for (const auto& [line, words] : bars(voice)) {
          std::string letters;
          // Spaces within a bar carry no time: "k... s..." is the same eight letters as
          // "k...s...".
          for (const std::string& w : words) letters += w;
          m.grid.emplace_back(line, letters);
        }
        m.beats = static_cast<double>(m.grid.size()) * bar;
      } else {
        m.steps = parseSteps(voice, m.beats);
      }
      measured.push_back(std::move(m));
    }

    section.beats = chordBeats;
    // The longest voice, or the chords, sets the section's length; the others repeat to fill it.
    for (const Measured& m : measured) section.beats = std::max(section.beats, m.beats);
    if (section.beats < kEpsilon) throw ParseError(raw.line, "section '" + raw.name + "' has nothing to play");
    // Only whole repeats are allowed: two bars fit a section of four, three do not (4 / 3). The
    // caller's line number points the message at the voice that fails.
    auto mustDivide = [&](double beats, int line, const std::string& name) {
      double repeats = section.beats / beats;
      if (std::abs(repeats - std::round(repeats)) > kEpsilon) {
        throw ParseError(line, "'" + name + "' lasts " + beatsText(beats / bar) + " bars, which does not divide the " +
                                   beatsText(section.beats / bar) + " bars of section '" + raw.name + "'");
      }
    };
    if (chordBeats > 0.0) mustDivide(chordBeats, chordLine, "chords");
    for (const Measured& m : measured) mustDivide(m.beats, m.voice->lines.front().number, m.voice->name);

    for (const Measured& m : measured) {
      // The seed comes from the positions of the section and the instrument in the score, so
      // reordering either feeds different numbers into it.
      std::uint32_t voiceSeed = mixSeed(static_cast<std::uint32_t>(index + 1), static_cast<std::uint32_t>(m.instrument + 1));
      const Instrument& inst = score_.instruments[static_cast<std::size_t>(m.instrument)];
      // Rounded, because a quotient such as 1.9999999 passes mustDivide and a plain cast would
      // lose a repeat.
      int repeats = static_cast<int>(std::lround(section.beats / m.beats));
      // Runs on across the repeats, so each copy of a short voice mixes in new numbers. When the
      // form plays the section again, the same compiled notes and seeds are reused.
      std::uint32_t ordinal = 0;
      for (int r = 0; r < repeats; ++r) {
        double offset = r * m.beats;
        if (inst.wave == Wave::Drums) {
          compileGrid(m.grid, m.instrument, offset, voiceSeed, ordinal, section);
        } else {
          compileSteps(m.steps, inst, m.instrument, offset, chords, chordBeats, raw.name, voiceSeed, ordinal, section);
        }
      }
    }
    return section;
  }

  void compileGrid(const std::vector<std::pair<int, std::string>>& grid, int instrument, double offset,
                   std::uint32_t seed, std::uint32_t& ordinal, Section& section) const {
    const double bar = score_.barBeats();
    for (std::size_t b = 0; b < grid.size(); ++b) {
      const auto& [line, letters] = grid[b];
      // Every bar sets its own grid: in 4/4, 16 letters are 0.25 beat apart and 12 letters 1/3, so
      // the fifth letter of 16 falls on beat 1.
      double step = bar / static_cast<double>(letters.size());
      for (std::size_t i = 0; i < letters.size(); ++i) {
        char c = letters[i];
        if (c == '.' || c == '-') continue;
        std::optional<DrumKind> kind = drumForLetter(c);
        if (!kind) {
          throw ParseError(line, std::string("'") + c + "' is not a drum (k s p h o c r l m t x i b; '.' is silence)");
        }
        bool accent = std::isupper(static_cast<unsigned char>(c)) != 0;
        section.hits.push_back({instrument, offset + static_cast<double>(b) * bar + static_cast<double>(i) * step, *kind,
                                accent ? kDrumAccent : kDrumNormal, mixSeed(seed, ordinal++)});
      }
    }
  }

  // Appends one pass of the voice, starting at offset. Pitches are stored without the section's
  // transpose, which the renderer adds to written notes and chord degrees alike.
  void compileSteps(const std::vector<Step>& steps, const Instrument& inst, int instrument, double offset,
                    const std::vector<ChordSpan>& chords, double chordBeats, const std::string& sectionName,
                    std::uint32_t seed, std::uint32_t& ordinal, Section& section) const {
    double position = offset;
    // Index of the first note of the last sounded step. Holds lengthen everything from here to the
    // end of the list: after "[1 3 5]:4 _:8" three notes last 1.5 beats. This works because no
    // other voice adds notes during the call.
    std::size_t groupStart = section.notes.size();
    for (const Step& step : steps) {
      if (step.kind == Step::Kind::Rest) {
        position += step.beats;
        groupStart = section.notes.size();
        continue;
      }
      if (step.kind == Step::Kind::Hold) {
        // If the last step fell on a silent chord, its group is empty: nothing is lengthened and
        // only time moves on.
        for (std::size_t i = groupStart; i < section.notes.size(); ++i) section.notes[i].length += step.beats;
        position += step.beats;
        continue;
      }
      groupStart = section.notes.size();
      for (const PitchRef& ref : step.pitches) {
        std::vector<int> pitches;
        if (ref.kind == PitchRef::Kind::Note) {
          pitches.push_back(ref.value);
        } else {
          if (chords.empty()) {
            throw ParseError(step.line, "'" + inst.name + "' plays chord degrees, but section '" + sectionName +
                                            "' has no chords line");
          }
          // The progression repeats under the section: with 8 beats of chords, a step at beat 9
          // reads them at beat 1.
          double at = std::fmod(position, chordBeats);
          // The tolerance gives a step that rounding left at 3.9999999 the chord that starts at 4,
          // not the one ending there.
          auto span = std::find_if(chords.begin(), chords.end(),
                                   [&](const ChordSpan& c) { return at < c.beat + c.length - kEpsilon; });
          const Chord& chord = span == chords.end() ? chords.back().chord : span->chord;
          // Skips only the notes; the step's time is still added after the loop.
          if (chord.silent) continue;
          // MIDI number of the C in the instrument's octave: octave 4 gives 12 * 5 = 60.
          int base = 12 * (inst.octave + 1);
          if (ref.kind == PitchRef::Kind::WholeChord) {
            pitches = chordVoicing(chord, base + 6);
          } else if (ref.value == 1 && inst.bass) {
            // On a bass instrument degree 1 plays the chord's bass, which may differ from its
            // root; the other degrees still count from the root.
            pitches.push_back(base + chord.bass + 12 * ref.octaves);
          } else {
            pitches.push_back(chordDegree(chord, ref.value, base + chord.root) + 12 * ref.octaves);
          }
        }
        for (int pitch : pitches) {
          // Every pitch of a chord gets its own seed, and the renderer draws timing and loudness
          // variation from it, so the notes of a chord do not move as one.
          section.notes.push_back({instrument, position, step.beats, pitch, step.velocity, mixSeed(seed, ordinal++)});
        }
      }
      position += step.beats;
    }
  }

  // Must run after all sections are compiled, as it stores indices into score_.sections. Without a
  // form line each section plays once in written order. Names may repeat, so "A A B" gives 0, 0,
  // 1; a section left out is still compiled and checked.
  void resolveForm() {
    if (formNames_.empty()) {
      for (std::size_t i = 0; i < score_.sections.size(); ++i) score_.form.push_back(static_cast<int>(i));
      return;
    }
    for (const std::string& name : formNames_) {
      auto it = std::find_if(score_.sections.begin(), score_.sections.end(), [&](const Section& s) { return s.name == name; });
      if (it == score_.sections.end()) throw ParseError(formLine_, "the form names section '" + name + "', which is not defined");
      score_.form.push_back(static_cast<int>(it - score_.sections.begin()));
    }
  }

  Score score_;
  KeySignature key_;
  // Kept in step with score_.sections: the same index means the same section in both.
  std::vector<RawSection> raw_;
  std::vector<std::string> formNames_;
  int formLine_ = 0;
  int lastLine_ = 0;
};

}  // namespace

Score parseScore(std::string_view text) { return ScoreReader().read(text); }

// Counts a section each time the form plays it: A A B with 16, 16 and 8 beats gives 40. The
// renderer sizes its buffers from this.
double Score::formBeats() const {
  double beats = 0.0;
  for (int s : form) beats += sections[static_cast<std::size_t>(s)].beats;
  return beats;
}

}  // namespace audiogen
