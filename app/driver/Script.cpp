/*
 * Turns the text of a script into commands and stops at the first mistake. ParseScript splits each
 * line into a name and arguments, finds the name in the Commands table and tests the arguments
 * with Fits against the forms listed there. What depends on the game, such as key names and object
 * paths, is left to the driver.
 */
#include "app/driver/Script.h"

#include <sstream>

#include "engine/Numbers.h"

namespace driver {

namespace {

enum class Arg { Word, Int, Number, Seconds, Rest };

// The longest wait a script may ask for at once: an hour of play.
constexpr float kLongestWait = 3600;

struct Syntax {
  std::string_view name;
  std::vector<std::vector<Arg>> forms;  // the argument lists the command accepts
};

// A new command needs a row here and a branch in the driver, and a set-up command also a place in
// IsSetupCommand. The double braces of dump and quit mean one form that takes no arguments.
const std::vector<Syntax>& Commands() {
  static const std::vector<Syntax> table = {
      {"lang", {{Arg::Word}}},
      {"screen", {{Arg::Int, Arg::Int}}},
      {"seed", {{Arg::Int}}},
      {"prefs", {{Arg::Rest}}},
      {"pref", {{Arg::Word, Arg::Word}}},
      {"frames", {{Arg::Int}}},
      {"wait", {{Arg::Seconds}}},
      {"tap", {{Arg::Number, Arg::Number}, {Arg::Word}}},
      {"key", {{Arg::Word}}},
      {"drag", {{Arg::Word, Arg::Number}}},
      {"wheel", {{Arg::Word, Arg::Number}}},
      {"resize", {{Arg::Int, Arg::Int}}},
      {"stage", {{Arg::Int}}},
      {"load", {{Arg::Word}}},
      {"shot", {{Arg::Rest}}},
      {"drawlist", {{Arg::Rest}}},
      {"dump", {{}}},
      {"quit", {{}}},
  };
  return table;
}

bool IsInt(const std::string& text) { return engine::ParseInt(text).has_value(); }

bool IsNumber(const std::string& text) { return engine::ParseFloat(text).has_value(); }

bool IsSeconds(const std::string& text) {
  const std::optional<float> seconds = engine::ParseFloat(text);
  return seconds && *seconds >= 0 && *seconds <= kLongestWait;
}

// Rest wants exactly one argument, because ParseScript has already joined the line into one. A
// Word accepts anything: "tap menu" fails the two-number form on its count and fits the second.
bool Fits(const std::vector<Arg>& form, const std::vector<std::string>& args) {
  if (!form.empty() && form.back() == Arg::Rest) return args.size() == 1;
  if (form.size() != args.size()) return false;
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == Arg::Int && !IsInt(args[i])) return false;
    if (form[i] == Arg::Number && !IsNumber(args[i])) return false;
    if (form[i] == Arg::Seconds && !IsSeconds(args[i])) return false;
  }
  return true;
}

std::string Trim(std::string_view text) {
  // Stripping \r lets scripts with Windows line endings read the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool IsSetupCommand(const std::string& name) {
  return name == "lang" || name == "screen" || name == "seed" || name == "prefs" || name == "pref";
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  std::istringstream in{std::string(text)};
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    // The comment is cut before the words are split, so not even a path can contain a '#'.
    const std::string content = Trim(std::string_view(raw).substr(0, raw.find('#')));
    if (content.empty()) continue;
    Command command{line, {}, {}};
    std::istringstream words(content);
    words >> command.name;
    const Syntax* syntax = nullptr;
    for (const Syntax& s : Commands())
      if (s.name == command.name) syntax = &s;
    if (!syntax) {
      script.error = ScriptError{line, "unknown command '" + command.name + "'"};
      return script;
    }
    // A path (prefs DIR, shot FILE, drawlist FILE) is the rest of the line, spaces and all.
    if (!syntax->forms.front().empty() && syntax->forms.front().back() == Arg::Rest) {
      std::string rest;
      // std::ws drops the gap after the name. When nothing follows, no argument is added and Fits
      // refuses the line.
      std::getline(words >> std::ws, rest);
      if (!rest.empty()) command.args.push_back(rest);
    } else {
      for (std::string word; words >> word;) command.args.push_back(word);
    }
    bool fits = false;
    for (const auto& form : syntax->forms) fits = fits || Fits(form, command.args);
    // "wait 5000" is a proper number but over the limit, so it gets a message that names the
    // range.
    if (!fits && command.name == "wait" && command.args.size() == 1 && IsNumber(command.args[0])) {
      script.error = ScriptError{line, "'wait' takes 0 to " + std::to_string(static_cast<int>(kLongestWait)) + " seconds"};
      return script;
    }
    if (!fits) {
      script.error = ScriptError{line, "wrong arguments for '" + command.name + "'"};
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace driver
