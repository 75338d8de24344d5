#pragma once
// A driver script: one command a line, `#` starts a comment. The whole script is
// read and checked before the game runs, so a typo on line 40 does not leave half
// a session behind.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// A mistake in a script, with the line it is on.
struct ScriptError {
  int line = 0;
  std::string message;
  // "line 3: unknown command 'jump'"
  std::string what() const { return "line " + std::to_string(line) + ": " + message; }
};

// What a step of the driver gives back: nothing when it went well.
using Outcome = std::optional<ScriptError>;

struct ParsedScript {
  std::vector<Command> commands;
  Outcome error;  // the first mistake; the commands then stop before its line
};

// Commands that configure the run and must come before its first frame.
bool IsSetupCommand(const std::string& name);

// Reads and checks every line: known command, right number and kind of arguments.
ParsedScript ParseScript(std::string_view text);

}  // namespace driver
