// The driver's script reader: any text is either a script or a script error with
// its line, every wait it accepts can be played, and a script written back out one
// command a line reads as the same commands.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/driver/Script.h"
#include "fuzz/FuzzFiles.h"

namespace {

std::string WriteBack(const std::vector<driver::Command>& script) {
  std::string text;
  for (const driver::Command& command : script) {
    text += command.name;
    for (const std::string& arg : command.args) text += " " + arg;
    text += '\n';
  }
  return text;
}

// A wait the headless runtime can turn into a whole number of frames: finite, not
// negative, and short enough for the count of 1/60 s frames to fit an int.
bool IsPlayableWait(const std::string& text) {
  const float seconds = std::strtof(text.c_str(), nullptr);
  return std::isfinite(seconds) && seconds >= 0 && seconds * 60 < float(std::numeric_limits<int>::max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const driver::ParsedScript script = driver::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (script.error) {
    FUZZ_REQUIRE(script.error->line >= 1);
    for (const driver::Command& command : script.commands) FUZZ_REQUIRE(command.line < script.error->line);
    return 0;
  }
  for (const driver::Command& command : script.commands)
    if (command.name == "wait") FUZZ_REQUIRE(IsPlayableWait(command.args.at(0)));
  const driver::ParsedScript reread = driver::ParseScript(WriteBack(script.commands));
  FUZZ_REQUIRE(!reread.error);
  FUZZ_REQUIRE(reread.commands.size() == script.commands.size());
  for (size_t i = 0; i < script.commands.size(); ++i) {
    FUZZ_REQUIRE(reread.commands[i].name == script.commands[i].name);
    FUZZ_REQUIRE(reread.commands[i].args == script.commands[i].args);
  }
  return 0;
}
