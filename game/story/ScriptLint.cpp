/*
 * Checks the Korean and the English script of a Part against its cue book and collects what it
 * finds as messages. LintPart reads both scripts, then for each readable one finds the segments,
 * tests that cue lines fall inside them and checks the speakers; if both could be read it also
 * compares them line by line. The segment map made by PartLint::Segments is what the later checks
 * work on, so that step has to come first. All checks append to one shared list, so messages stand
 * in the order of the checks and not sorted by line.
 */
#include "game/story/ScriptLint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "game/story/Part1Book.h"
#include "game/story/Part2Cues.h"
#include "game/story/Part3Cues.h"
#include "game/story/StoryData.h"

namespace game::story {

namespace {

struct Segment {
  int start = -1;  // index of the "[start]" line
  int end = -1;    // index of the "[end]" line
  bool found() const { return start >= 0 && end >= 0; }
  bool inside(int line) const { return start >= 0 && end > start && line > start && line < end; }
};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Goes by the text alone, whatever the tag, so markers of other segments and of unknown tags are
// caught as well.
bool IsMarker(const StoryData::Contents& line) { return line.sTalk == kStartMarker || line.sTalk == kEndMarker; }

// Runs the checks for one book. It keeps references to the book and to the message list, so both
// must outlive it.
class PartLint {
 public:
  PartLint(const StoryBook& book, std::vector<LintMessage>& out) : book_(book), out_(out) {}

  // Takes a zero-based index and stores a one-based line. An index of -1 gives 0, which stands for
  // the whole file; the missing-marker messages use that.
  void Error(const std::string& file, int index, std::string text) { out_.push_back({file, index + 1, true, std::move(text)}); }
  void Warning(const std::string& file, int index, std::string text) {
    out_.push_back({file, index + 1, false, std::move(text)});
  }

  // Parses a script and reports what cannot be read.
  std::optional<StoryData> Read(const ScriptSource& source) {
    if (!source.present) {
      out_.push_back({source.file, 0, true, "the script is missing"});
      return std::nullopt;
    }
    std::vector<StoryData::Problem> problems;
    StoryData data = StoryData::Parse(source.text, &problems);
    // Parse problems are reported but do not stop the check: whatever lines could be read still go
    // through the later steps.
    for (const auto& problem : problems) Error(source.file, problem.line, problem.message);
    // Without a single line the later checks would only repeat that everything is missing, so the
    // script counts as unreadable.
    if (data.Llist.empty()) {
      out_.push_back({source.file, 0, true, "the script is empty"});
      return std::nullopt;
    }
    return data;
  }

  // The segment of every stage of the book, with missing and doubled markers.
  std::map<int, Segment> Segments(const std::string& file, const StoryData& data) {
    std::map<int, Segment> segments;
    for (const StageDirection& stage : book_.stages) {
      Segment segment;
      int starts = 0, ends = 0;
      // The scan goes on past the first [end], since a doubled marker can stand anywhere behind
      // it.
      for (int i = 0; i < static_cast<int>(data.Llist.size()); ++i) {
        const auto& line = data.Llist[static_cast<size_t>(i)];
        if (line.sTalker != stage.tag) continue;
        if (line.sTalk == kStartMarker) {
          if (++starts > 1) Error(file, i, "segment \"" + std::string(stage.tag) + "\" has a second [start]");
          // Follows the way the game finds its segment: a later [start] replaces an earlier one
          // until the first [end] is met. With starts at 3 and 9 and an end at 20 the segment
          // opens at 9, and the second start is reported all the same.
          if (ends == 0) segment.start = i;
        } else if (line.sTalk == kEndMarker) {
          if (++ends > 1) Error(file, i, "segment \"" + std::string(stage.tag) + "\" has a second [end]");
          if (ends == 1) segment.end = i;
        }
      }
      if (starts == 0) Error(file, -1, "segment \"" + std::string(stage.tag) + "\" has no [start] line");
      if (ends == 0) Error(file, -1, "segment \"" + std::string(stage.tag) + "\" has no [end] line");
      // With [start] at 4 and [end] at 5 there is nothing to show, as the lines would run from 5
      // to 4.
      if (segment.start >= 0 && segment.end >= 0 && segment.end <= segment.start + 1)
        Error(file, segment.end, "segment \"" + std::string(stage.tag) + "\" has no line between its markers");
      // Stored even when a marker is missing, because the later checks look up each stage with
      // at(), which throws on an absent key. They test found() instead.
      segments[stage.stage] = segment;
    }
    // Markers of tags the book does not know.
    for (int i = 0; i < static_cast<int>(data.Llist.size()); ++i) {
      const auto& line = data.Llist[static_cast<size_t>(i)];
      if (!IsMarker(line)) continue;
      const bool known = std::any_of(book_.stages.begin(), book_.stages.end(),
                                     [&](const StageDirection& s) { return s.tag == line.sTalker; });
      if (!known) Warning(file, i, "marker of the unknown segment tag \"" + line.sTalker + "\"");
    }
    return segments;
  }

  // Every cue and forced line inside its stage's segment.
  void CueSpans(const std::string& file, const std::map<int, Segment>& segments) {
    for (const StageDirection& stage : book_.stages) {
      const Segment& segment = segments.at(stage.stage);
      // A segment without both markers has been reported already; checking its cues would add one
      // more error for each of them.
      if (!segment.found()) continue;
      for (const LineCue& cue : stage.lines)
        if (!segment.inside(cue.line))
          Error(file, cue.line, "cue line " + std::to_string(cue.line) + " of stage " + std::to_string(stage.stage) +
                                    " lies outside its segment \"" + std::string(stage.tag) + "\" (lines " +
                                    std::to_string(segment.start + 1) + " to " + std::to_string(segment.end - 1) + ")");
      for (const HighlightRow& row : book_.highlights) {
        if (!Contains(row.stages, stage.stage)) continue;
        for (int forced : row.forced) {
          // A row shared by two stages names lines of either segment.
          const bool inSome = std::any_of(row.stages.begin(), row.stages.end(), [&](int s) {
            auto it = segments.find(s);
            return it != segments.end() && it->second.inside(forced);
          });
          // The loop comes past a shared row once for each of its stages. Tying the message to the
          // first stage of the row keeps it from appearing twice.
          if (!inSome && stage.stage == row.stages.front())
            Error(file, forced, "forced highlight line " + std::to_string(forced) + " lies outside the segments of its stages");
        }
      }
    }
    // These tables carry no stage, so a line is accepted if it falls into any segment of the Part.
    // Lines meant for a segment with a missing marker therefore show up here too.
    for (const auto* table : {&book_.endCues, &book_.moves, &book_.afterMoves})
      for (const LineSteps& row : *table)
        for (int line : row.lines) {
          const bool inSome = std::any_of(segments.begin(), segments.end(),
                                          [&](const auto& entry) { return entry.second.inside(line); });
          if (!inSome) Error(file, line, "line " + std::to_string(line) + " of a Part-wide cue table lies in no segment");
        }
  }

  void Speakers(const std::string& file, const StoryData& data, const std::map<int, Segment>& segments) {
    for (const StageDirection& stage : book_.stages) {
      const Segment& segment = segments.at(stage.stage);
      if (!segment.found()) continue;
      for (int i = segment.start + 1; i < segment.end && i < static_cast<int>(data.Llist.size()); ++i) {
        const auto& line = data.Llist[static_cast<size_t>(i)];
        // The span ends at the first [end] of its own tag and starts at the last [start] before
        // it, so a marker found here belongs to another tag.
        if (IsMarker(line)) {
          Error(file, i, "marker line of \"" + line.sTalker + "\" inside segment \"" + std::string(stage.tag) + "\"");
          continue;
        }
        // An empty key is an error. A key without a row is a warning, since the game still shows
        // the line and merely finds no portrait by that speaker.
        if (line.sTalker.empty()) Error(file, i, "the line has no speaker key");
        else if (line.sTalker != kNarration && !RowOf(stage.stage, &HighlightRow::speakers, line.sTalker))
          Warning(file, i, "speaker \"" + line.sTalker + "\" is known to no highlight row of stage " +
                               std::to_string(stage.stage));
      }
      // A portrait that enters on a line is normally the one who speaks it; of two
      // that enter together one speaks.
      for (const LineCue& cue : stage.lines) {
        if (!segment.inside(cue.line) || cue.line >= static_cast<int>(data.Llist.size())) continue;
        const auto& line = data.Llist[static_cast<size_t>(cue.line)];
        if (line.sTalker == kNarration) continue;
        std::string entering;
        bool someoneSpeaks = false;
        for (const Step& step : cue.cue) {
          if (step.op != Op::TweenCharacter) continue;
          const HighlightRow* row = RowOf(stage.stage, &HighlightRow::portraits, step.object);
          // A portrait that no row of the stage can light has no speaker to compare with and is
          // left out.
          if (!row) continue;
          entering += (entering.empty() ? "" : " and ") + std::string(step.object);
          someoneSpeaks = someoneSpeaks || Contains(row->speakers, line.sTalker) || Contains(row->forced, cue.line);
        }
        if (!entering.empty() && !someoneSpeaks)
          Warning(file, cue.line, entering + " enters on a line spoken by \"" + line.sTalker + "\"");
      }
    }
  }

  // The two languages: same length, markers at the same indices, narration at the
  // same indices, and one English key for each Korean key.
  void Pair(const ScriptSource& korean, const StoryData& k, const ScriptSource& english, const StoryData& e) {
    // A difference in length is reported once for the file; the loop below then compares as far as
    // the shorter script reaches. One missing line usually makes many later lines differ as well,
    // so the first message is the one to look at.
    if (k.Llist.size() != e.Llist.size())
      out_.push_back({english.file, 0, true,
                      "has " + std::to_string(e.Llist.size()) + " lines, " + korean.file + " has " +
                          std::to_string(k.Llist.size())});
    std::map<std::string, std::pair<std::string, int>> mapping;
    const size_t n = std::min(k.Llist.size(), e.Llist.size());
    for (size_t i = 0; i < n; ++i) {
      const auto& kl = k.Llist[i];
      const auto& el = e.Llist[i];
      const int index = static_cast<int>(i);
      if (IsMarker(kl) || IsMarker(el)) {
        // Markers are not translated: tag and text must be equal in both scripts.
        if (kl.sTalker != el.sTalker || kl.sTalk != el.sTalk)
          Error(english.file, index, "marker differs from " + korean.file + " (\"" + kl.sTalker + "\" " + kl.sTalk +
                                         " against \"" + el.sTalker + "\" " + el.sTalk + ")");
        continue;
      }
      if ((kl.sTalker == kNarration) != (el.sTalker == kNarration)) {
        Error(english.file, index, "narration in one language only (\"" + kl.sTalker + "\" / \"" + el.sTalker + "\")");
        continue;
      }
      if (kl.sTalker == kNarration) continue;
      auto [it, fresh] = mapping.emplace(kl.sTalker, std::make_pair(el.sTalker, index));
      if (!fresh && it->second.first != el.sTalker)
        Warning(english.file, index, "the Korean key \"" + kl.sTalker + "\" is \"" + el.sTalker + "\" here but \"" +
                                         it->second.first + "\" on line " + std::to_string(it->second.second + 1));
    }
  }

  // Within a segment, the Korean and the English key of a line name the same
  // character: the same highlight row knows both.
  void SameCharacter(const ScriptSource& english, const StoryData& k, const StoryData& e,
                     const std::map<int, Segment>& segments) {
    const std::string& file = english.file;
    for (const StageDirection& stage : book_.stages) {
      const Segment& segment = segments.at(stage.stage);
      if (!segment.found()) continue;
      for (int i = segment.start + 1; i < segment.end; ++i) {
        // The segments come from the Korean script, so their indices may run past the end of a
        // shorter English one.
        if (i >= static_cast<int>(k.Llist.size()) || i >= static_cast<int>(e.Llist.size())) break;
        const std::string& keyK = k.Llist[static_cast<size_t>(i)].sTalker;
        const std::string& keyE = e.Llist[static_cast<size_t>(i)].sTalker;
        const HighlightRow* rowK = RowOf(stage.stage, &HighlightRow::speakers, keyK);
        const HighlightRow* rowE = RowOf(stage.stage, &HighlightRow::speakers, keyE);
        // Rows are compared by address: both keys must lead to the same entry of the book. If
        // either key has no row there is nothing to compare, and the speaker check has warned
        // about it.
        if (rowK && rowE && rowK != rowE)
          Error(file, i, "\"" + keyK + "\" and \"" + keyE + "\" are different characters");
      }
    }
  }

 private:
  // The first highlight row of the stage whose speakers (or portraits) name `name`.
  const HighlightRow* RowOf(int stage, std::vector<std::string_view> HighlightRow::*names,
                            std::string_view name) const {
    // Takes the first match, as the controller does when it lights a speaker. The result points
    // into the book and stays valid as long as the book is unchanged.
    for (const HighlightRow& row : book_.highlights)
      if (Contains(row.stages, stage) && Contains(row.*names, name)) return &row;
    return nullptr;
  }

  const StoryBook& book_;
  std::vector<LintMessage>& out_;
};

}  // namespace

std::string LintMessage::Format() const {
  std::string where = file;
  if (line > 0) where += ":" + std::to_string(line);
  return where + ": " + (error ? "error" : "warning") + ": " + text;
}

std::vector<LintMessage> LintPart(const StoryBook& book, const ScriptSource& korean, const ScriptSource& english) {
  std::vector<LintMessage> out;
  PartLint lint(book, out);
  // Both scripts are read before either is checked, so a missing or empty file is reported ahead
  // of the detailed messages.
  const std::optional<StoryData> k = lint.Read(korean);
  const std::optional<StoryData> e = lint.Read(english);
  // Each script on its own; the Korean segments also pair the two scripts' lines.
  auto checkScript = [&lint](const ScriptSource& source, const std::optional<StoryData>& data) {
    std::map<int, Segment> segments;
    // An unreadable script gives an empty map. That is harmless here, because the comparison that
    // uses the map runs only when both scripts were read.
    if (!data) return segments;
    segments = lint.Segments(source.file, *data);
    lint.CueSpans(source.file, segments);
    lint.Speakers(source.file, *data, segments);
    return segments;
  };
  const std::map<int, Segment> koreanSegments = checkScript(korean, k);
  // The English segments are not kept: Pair reports markers that differ between the scripts, so
  // the Korean spans serve for both.
  checkScript(english, e);
  if (k && e) {
    lint.Pair(korean, *k, english, *e);
    lint.SameCharacter(english, *k, *e, koreanSegments);
  }
  return out;
}

std::vector<const StoryBook*> AllBooks() { return {&Part1Book(), &Story2Book(), &Story3Book()}; }

}  // namespace game::story
