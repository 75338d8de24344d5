// brawnelle-driver SCRIPT [--log FILE]: plays the game headless from a script and
// writes the log of everything it did. The log is written only when the whole
// script ran; a script error writes nothing, says where it is, and exits with 2.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/driver/Driver.h"
#include "app/driver/Script.h"

namespace {

constexpr int kUsageOrScriptError = 2;

int Usage() {
  std::cerr << "usage: brawnelle-driver SCRIPT [--log FILE]\n";
  return kUsageOrScriptError;
}

// Replaces the log file whole, so a reader never sees half a log.
bool WriteLog(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::filesystem::path temporary = file;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  std::string logPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--log" && i + 1 < argc) logPath = argv[++i];
    else if (scriptPath.empty() && arg.rfind("--", 0) != 0) scriptPath = arg;
    else return Usage();
  }
  if (scriptPath.empty()) return Usage();

  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << scriptPath << ": cannot read the script\n";
    return kUsageOrScriptError;
  }
  driver::Driver game;
  try {
    game.Run(driver::ParseScript(in));
  } catch (const driver::ScriptError& error) {
    std::cerr << scriptPath << ":" << error.what() << '\n';
    return kUsageOrScriptError;
  }
  if (logPath.empty()) {
    for (const std::string& line : game.log()) std::cout << line << '\n';
    return 0;
  }
  if (!WriteLog(logPath, game.log())) {
    std::cerr << logPath << ": cannot write the log\n";
    return 1;
  }
  return 0;
}
