// brawnelle-lint [--werror] [script folder]
//
// Reads the six story scripts (Part<N>DataK.txt and Part<N>DataE.txt) from the
// folder (the source tree's assets/Data by default), checks them against the cue
// tables of the three Parts and prints every fault as "file:line: error: ...".
// Exits with 1 when there is an error (or, with --werror, a warning), else 0.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/story/ScriptLint.h"

namespace {

game::story::ScriptSource ReadScript(const std::filesystem::path& folder, const std::string& name) {
  game::story::ScriptSource source;
  source.file = (folder / name).string();
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) {
    source.present = false;
    return source;
  }
  std::ostringstream text;
  text << in.rdbuf();
  source.text = text.str();
  return source;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = BRAWNELLE_SCRIPT_DIR;
  bool warningsAreErrors = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--werror") warningsAreErrors = true;
    else if (arg == "-h" || arg == "--help") {
      std::cout << "usage: brawnelle-lint [--werror] [script folder]\n";
      return 0;
    } else folder = arg;
  }

  int errors = 0, warnings = 0;
  int part = 1;
  for (const game::story::StoryBook* book : game::story::AllBooks()) {
    const std::string stem = "Part" + std::to_string(part++) + "Data";
    const auto messages = game::story::LintPart(*book, ReadScript(folder, stem + "K.txt"), ReadScript(folder, stem + "E.txt"));
    for (const auto& message : messages) {
      (message.error ? std::cerr : std::cout) << message.Format() << "\n";
      (message.error ? errors : warnings) += 1;
    }
  }
  std::cout << errors << " error(s), " << warnings << " warning(s)\n";
  return errors > 0 || (warningsAreErrors && warnings > 0) ? 1 : 0;
}
