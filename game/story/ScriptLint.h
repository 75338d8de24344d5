#pragma once
// The content checker of the story scripts: every break of the contract between a
// Part's two scripts and its book of cue tables, with the file and line where it
// stands. The game itself never reports; this is what finds the faults first.

#include <string>
#include <string_view>
#include <vector>

#include "game/story/CueTable.h"

namespace game::story {

struct LintMessage {
  std::string file;
  int line = 0;  // 1-based line of the file; 0 for the file as a whole
  bool error = true;
  std::string text;

  // "Data/Part1DataE.txt:12: error: ..."
  std::string Format() const;
};

// One script as the checker reads it: a name to report and its stored text
// (`present` false when the file could not be read).
struct ScriptSource {
  std::string file;
  std::string text;
  bool present = true;
};

// Checks a Part: both scripts on their own, against each other and against the book.
std::vector<LintMessage> LintPart(const StoryBook& book, const ScriptSource& korean, const ScriptSource& english);

// The books of the three Parts, in order.
std::vector<const StoryBook*> AllBooks();

}  // namespace game::story
