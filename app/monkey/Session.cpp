/*
 * Keeps the script in step with play: lines are recorded and announced first, then parsed and run
 * as one batch.
 */
#include "app/monkey/Session.h"

namespace monkey {

Session::Session(const std::vector<std::string>& setup) : script_(setup) { Play(setup); }

void Session::Send(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    script_.push_back(line);
    if (onLine) onLine(line);
  }
  Play(lines);
}

void Session::Play(const std::vector<std::string>& lines) {
  if (error_) return;
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  driver::ParsedScript script = driver::ParseScript(text);
  // A batch that does not parse is not run at all.
  error_ = script.error ? script.error : driver_.Run(script.commands);
}

}  // namespace monkey
