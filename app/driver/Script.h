#pragma once
// A driver script: one command a line, `#` starts a comment. The whole script is
// read and checked before the game runs, so a typo on line 40 does not leave half
// a session behind.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace driver {

struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// A mistake in a script, with the line it is on.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Commands that configure the run and must come before its first frame.
bool IsSetupCommand(const std::string& name);

// Reads and checks every line: known command, right number and kind of arguments.
std::vector<Command> ParseScript(std::istream& in);

}  // namespace driver
