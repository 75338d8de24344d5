#include "app/driver/Script.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace driver {

namespace {

enum class Arg { Word, Int, Number, Rest };

struct Syntax {
  std::string_view name;
  std::vector<std::vector<Arg>> forms;  // the argument lists the command accepts
};

const std::vector<Syntax>& Commands() {
  static const std::vector<Syntax> table = {
      {"lang", {{Arg::Word}}},
      {"screen", {{Arg::Int, Arg::Int}}},
      {"seed", {{Arg::Int}}},
      {"prefs", {{Arg::Rest}}},
      {"pref", {{Arg::Word, Arg::Word}}},
      {"frames", {{Arg::Int}}},
      {"wait", {{Arg::Number}}},
      {"tap", {{Arg::Number, Arg::Number}, {Arg::Word}}},
      {"key", {{Arg::Word}}},
      {"drag", {{Arg::Word, Arg::Number}}},
      {"wheel", {{Arg::Word, Arg::Number}}},
      {"stage", {{Arg::Int}}},
      {"load", {{Arg::Word}}},
      {"shot", {{Arg::Rest}}},
      {"dump", {{}}},
      {"quit", {{}}},
  };
  return table;
}

bool IsInt(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsNumber(const std::string& text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool Fits(const std::vector<Arg>& form, const std::vector<std::string>& args) {
  if (!form.empty() && form.back() == Arg::Rest) return args.size() == 1;
  if (form.size() != args.size()) return false;
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == Arg::Int && !IsInt(args[i])) return false;
    if (form[i] == Arg::Number && !IsNumber(args[i])) return false;
  }
  return true;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool IsSetupCommand(const std::string& name) {
  return name == "lang" || name == "screen" || name == "seed" || name == "prefs" || name == "pref";
}

std::vector<Command> ParseScript(std::istream& in) {
  std::vector<Command> script;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    const std::string text = Trim(std::string_view(raw).substr(0, raw.find('#')));
    if (text.empty()) continue;
    Command command{line, {}, {}};
    std::istringstream words(text);
    words >> command.name;
    const Syntax* syntax = nullptr;
    for (const Syntax& s : Commands())
      if (s.name == command.name) syntax = &s;
    if (!syntax) throw ScriptError(line, "unknown command '" + command.name + "'");
    // A path (prefs DIR, shot FILE) is the rest of the line, spaces and all.
    if (!syntax->forms.front().empty() && syntax->forms.front().back() == Arg::Rest) {
      std::string rest;
      std::getline(words >> std::ws, rest);
      if (!rest.empty()) command.args.push_back(rest);
    } else {
      for (std::string word; words >> word;) command.args.push_back(word);
    }
    bool fits = false;
    for (const auto& form : syntax->forms) fits = fits || Fits(form, command.args);
    if (!fits) throw ScriptError(line, "wrong arguments for '" + command.name + "'");
    script.push_back(std::move(command));
  }
  return script;
}

}  // namespace driver
