// brawnelle-driver SCRIPT [--log FILE]: plays the game headless from a script and
// writes the log of everything it did. The log is written only when the whole
// script ran; a script error writes nothing, says where it is, and exits with 2.
//
// The same source builds the native driver and the WebAssembly one, so it keeps
// to standard C files.

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/driver/Driver.h"
#include "app/driver/Script.h"
#include "engine/Files.h"

namespace {

constexpr int kUsageOrScriptError = 2;

int Usage() {
  std::fputs("usage: brawnelle-driver SCRIPT [--log FILE]\n", stderr);
  return kUsageOrScriptError;
}

bool WriteLines(std::FILE* out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fputc('\n', out) == EOF) return false;
  return std::fflush(out) == 0;
}

// Replaces the log file whole, so a reader never sees half a log. A log that is
// not a file (/dev/null, a pipe) is written as it stands: renaming over it would
// put a file in the place of the device.
bool WriteLog(const std::string& file, const std::vector<std::string>& lines) {
  struct stat existing;
  const bool inPlace = stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode);
  const std::string target = inPlace ? file : file + ".partial";
  std::FILE* out = std::fopen(target.c_str(), "wb");
  if (!out) return false;
  const bool written = WriteLines(out, lines);
  if (std::fclose(out) != 0 || !written) {
    if (!inPlace) std::remove(target.c_str());
    return false;
  }
  return inPlace || std::rename(target.c_str(), file.c_str()) == 0;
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

  const std::optional<std::string> text = engine::files::Read(scriptPath);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the script\n", scriptPath.c_str());
    return kUsageOrScriptError;
  }
  const driver::ParsedScript script = driver::ParseScript(*text);
  // The driver lives on the heap: a whole game is more than a small stack holds.
  auto game = std::make_unique<driver::Driver>();
  driver::Outcome error = script.error ? script.error : game->Run(script.commands);
  if (error) {
    std::fprintf(stderr, "%s:%s\n", scriptPath.c_str(), error->what().c_str());
    return kUsageOrScriptError;
  }
  if (logPath.empty()) return WriteLines(stdout, game->log()) ? 0 : 1;
  if (!WriteLog(logPath, game->log())) {
    std::fprintf(stderr, "%s: cannot write the log\n", logPath.c_str());
    return 1;
  }
  return 0;
}
