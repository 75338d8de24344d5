#include "app/monkey/Session.h"

#include <sstream>

namespace monkey {

namespace {

std::vector<driver::Command> Parse(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  std::istringstream in(text);
  return driver::ParseScript(in);
}

}  // namespace

Session::Session(const std::vector<std::string>& setup) : script_(setup) { driver_.Run(Parse(setup)); }

void Session::Send(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    script_.push_back(line);
    if (onLine) onLine(line);
  }
  driver_.Run(Parse(lines));
}

}  // namespace monkey
