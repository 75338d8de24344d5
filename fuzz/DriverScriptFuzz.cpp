// The driver's script reader: any text is either a script or a script error with
// its line, and a script written back out one command a line reads as the same
// commands.

#include <cstdint>
#include <sstream>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<driver::Command> script;
  try {
    script = driver::ParseScript(in);
  } catch (const driver::ScriptError& error) {
    FUZZ_REQUIRE(error.line() >= 1);
    return 0;
  }
  std::istringstream again(WriteBack(script));
  const std::vector<driver::Command> reread = driver::ParseScript(again);
  FUZZ_REQUIRE(reread.size() == script.size());
  for (size_t i = 0; i < script.size(); ++i) {
    FUZZ_REQUIRE(reread[i].name == script[i].name);
    FUZZ_REQUIRE(reread[i].args == script[i].args);
  }
  return 0;
}
